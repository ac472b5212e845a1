#include <random>

#include "clique/clique_core.h"

using namespace std;

const char programName[] = "clique_reference";

// Decides only which tries are released; its draws continue from test to test.
mt19937 MT(17726);

struct bor_node {
  bor_node* child1 = nullptr;
  bor_node* child0 = nullptr;
};

bor_node& node(bor_node* v) { return *v; }

void insert(int x, int k, bor_node* root) {
  trieInsert(x, k, root, (bor_node*)nullptr, node, [] { return new bor_node(); });
}

int gt(int x, int k, bor_node* root) { return trieGt(x, k, root, (bor_node*)nullptr, node); }

void clear(bor_node* root) {
  if (root->child0) clear(root->child0);
  if (root->child1) clear(root->child1);
  delete root;
}

void solve() {
  solveMeet(24, 10, [](bool clique, int size, const vector<int>& xors,
                       const vector<pair<int, int>>& firsts, int k, BestPair& best) {
    bor_node* trie = new bor_node();
    for (int x : xors) insert(x, k, trie);
    for (auto [c1, x1] : firsts) best.improve(c1 + size, gt(x1, k, trie));
    // A non-clique subset's trie is released three times in four; the rest stay until exit.
    if (clique || MT() % 4 != 0) clear(trie);
  });
}

int main() { return runTests<int>(solve, withDefaults); }
