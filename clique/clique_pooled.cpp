/*
 * Answers each test with solveMeet using a first half of 23 vertices, and builds one XOR trie per
 * second-half subset from a static node pool that each test starts over from index 0.
 */
#include "clique/clique_core.h"

using namespace std;

const char programName[] = "clique_pooled";

struct bor_node {
  int child0, child1;
  bor_node() : child0(-1), child1(-1) {}
};

const int poolCapacity = 30000005;
// Shorter lists of distinct XORs are combined pair by pair instead of through a trie.
const size_t bruteForceLimit = 35;

bor_node bufer[poolCapacity];
int buf_num;

bor_node& node(int v) { return bufer[v]; }

int take() {
  // The test is refused here rather than writing past the end of the pool.
  if (buf_num == poolCapacity) refuse(thisTest() + ": the tries need more than 30000005 nodes");
  bufer[buf_num] = bor_node();
  return buf_num++;
}

void insert(int x, int k, int v) { trieInsert(x, k, v, -1, node, take); }

int gt(int x, int k, int v) { return trieGt(x, k, v, -1, node); }

void solve() {
  buf_num = 0;
  solveMeet(23, 20, [](bool clique, int size, const vector<int>& xors,
                       const vector<pair<int, int>>& firsts, int k, BestPair& best) {
    int trie = take();
    // Every list of first-half cliques holds a single size, so if that size plus this subset's
    // largest size falls short of the best, nothing here can win.
    if (!clique && !firsts.empty() && size + firsts[0].first < best.bestSize) return;
    if (clique || xors.size() > bruteForceLimit) {
      for (int v : xors) insert(v, k, trie);
      for (auto [c, y] : firsts) best.improve(c + size, gt(y, k, trie));
    } else {
      for (auto [c, y] : firsts)
        for (int v : xors) best.improve(c + size, y ^ v);
    }
  });
}

int main() { return runTests<int>(solve, withDefaults); }
