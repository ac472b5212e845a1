#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "clique/clique_core.h"

// The XOR trie in the two node forms the programs give it: each program is compiled here in its
// own namespace, with its main renamed, so that the tests reach its own bor_node, insert and gt.
namespace reference {
#define main referenceMain
#include "clique/clique_reference.cpp"
#undef main
}  // namespace reference

namespace pooled {
#define main pooledMain
#include "clique/clique_pooled.cpp"
#undef main
}  // namespace pooled

const char programName[] = "clique_core_test";

namespace {

int count(const reference::bor_node* v) {
  return v ? 1 + count(v->child0) + count(v->child1) : 0;
}

struct PointerTrie {
  reference::bor_node* root = new reference::bor_node();
  ~PointerTrie() { reference::clear(root); }
  void insert(int x, int k) { reference::insert(x, k, root); }
  int gt(int x, int k) { return reference::gt(x, k, root); }
  int nodes() { return count(root); }
};

struct PooledTrie {
  int root = (pooled::buf_num = 0, pooled::take());
  void insert(int x, int k) { pooled::insert(x, k, root); }
  int gt(int x, int k) { return pooled::gt(x, k, root); }
  int nodes() { return pooled::buf_num; }
};

template <class Trie>
class CliqueTrie : public testing::Test {};
using Forms = testing::Types<PointerTrie, PooledTrie>;
TYPED_TEST_SUITE(CliqueTrie, Forms);

struct TrieCase {
  int k;
  std::vector<int> stored;
  int x, best, nodes;
};

TYPED_TEST(CliqueTrie, LargestXor) {
  const TrieCase cases[] = {
      {-1, {5}, 3, 0, 1},              // k = -1 stores nothing
      {4, {}, 9, 0, 1},                // an empty trie answers 0
      {0, {0, 1}, 0, 1, 3},
      {3, {13}, 6, 6 ^ 13, 5},         // one value: x XOR y
      {1, {5}, 0, 1, 3},               // bits above k are cut
      {2, {6, 6}, 1, 7, 4},            // a value stored twice takes no new node
      {2, {3, 5, 6}, 1, 7, 9},
      {31, {0}, -1, -1, 33},           // bit 31 wraps to a negative result
      {63, {0}, -1, -1, 33},           // a wider k walks bits 31..0 only
      {63, {1}, 0, 1, 33},
      {2147483647, {5}, 3, 6, 33},
  };
  for (const TrieCase& c : cases) {
    TypeParam trie;
    for (int y : c.stored) trie.insert(y, c.k);
    EXPECT_EQ(trie.gt(c.x, c.k), c.best) << c.k << " " << c.x;
    EXPECT_EQ(trie.nodes(), c.nodes) << c.k << " " << c.x;
  }
}

// Against a direct maximum over the stored values, on random values and widths.
TYPED_TEST(CliqueTrie, RandomSets) {
  std::mt19937 rng(1102);
  for (int round = 0; round < 200; round++) {
    int k = rng() % 31;
    std::vector<int> stored(1 + rng() % 40);
    TypeParam trie;
    for (int& y : stored) trie.insert(y = rng() & 0x7fffffff, k);
    for (int q = 0; q < 20; q++) {
      int x = rng() & 0x7fffffff, best = 0;
      for (int y : stored) best = std::max(best, (x ^ y) & (int)((2LL << k) - 1));
      EXPECT_EQ(trie.gt(x, k), best);
    }
  }
}

// Every k of 31 or more answers as the walk over bits k..0 of the values widened to 64 bits,
// whose bits above 31 repeat the sign: the largest XOR over all 32 bits, taken unsigned.
TYPED_TEST(CliqueTrie, WideWidthsAsWidenedValues) {
  std::mt19937 rng(1105);
  for (int k : {31, 32, 47, 63, 64, 2147483647}) {
    std::vector<int> stored(1 + rng() % 40);
    TypeParam trie;
    for (int& y : stored) trie.insert(y = rng(), k);
    for (int q = 0; q < 20; q++) {
      int x = rng();
      unsigned long long mask = k >= 63 ? ~0ULL : (2ULL << k) - 1, best = 0;
      for (int y : stored) best = std::max(best, ((long long)x ^ (long long)y) & mask);
      EXPECT_EQ(trie.gt(x, k), (int)(unsigned)best) << k;
    }
    EXPECT_LE(trie.nodes(), 1 + 32 * (int)stored.size()) << k;
  }
}

TEST(CliqueTrie, NoTrie) {
  EXPECT_EQ(reference::gt(5, 3, nullptr), 0);
  EXPECT_EQ(pooled::gt(5, 3, -1), 0);
}

// A node that clear misses, or frees twice, fails the sanitizer build's checks at exit.
TEST(CliqueTrie, ClearReleasesEveryNode) {
  reference::clear(new reference::bor_node());
  reference::bor_node* root = new reference::bor_node();
  for (int y : {3, 5, 6, 100, 1 << 20}) reference::insert(y, 25, root);
  reference::clear(root);
}

// The pool hands out its last node and refuses the one after it, naming the test.
TEST(CliqueTrie, PoolFull) {
  testNumber = 3;
  pooled::buf_num = pooled::poolCapacity - 2;
  int root = pooled::take();
  pooled::insert(1, 0, root);
  EXPECT_EQ(pooled::buf_num, pooled::poolCapacity);
  EXPECT_EQ(pooled::gt(0, 0, root), 1);
  EXPECT_EXIT(pooled::insert(0, 0, root), testing::ExitedWithCode(1),
              "^clique_core_test: test 3: the tries need more than 30000005 nodes\n$");
}

}  // namespace
