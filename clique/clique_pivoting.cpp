#include <bitset>

#include "clique/clique_core.h"

using namespace std;

const char programName[] = "clique_pivoting";

// Position i stands for vertex i + 1; setting a position from 40 on throws.
using VertexSet = bitset<40>;

int lowest(const VertexSet& s) { return __builtin_ctzll(s.to_ullong()); }

// Reports every maximal clique that holds currentClique and nothing of excluded. Each of them
// holds a vertex not joined to the pivot (the pivot itself is one), so only those are tried.
template <class Report>
void cliques(const vector<VertexSet>& adjacency, Report& report, VertexSet candidates,
             VertexSet excluded, VertexSet currentClique) {
  if (candidates.none()) {
    if (excluded.none()) report(currentClique);
    return;
  }
  VertexSet c = candidates & ~adjacency[lowest(candidates | excluded)];
  for (size_t i = 0; i < adjacency.size(); i++) {
    if (!c.test(i)) continue;
    VertexSet grown = currentClique;
    grown.set(i);
    cliques(adjacency, report, candidates & adjacency[i], excluded & adjacency[i], grown);
    candidates.reset(i);
    excluded.set(i);
  }
}

void solveTest() {
  int n, k;
  vector<int> a;
  vector<VertexSet> adjacency;
  readTest(strict, n, k, a, adjacency);
  if (n == 0) {
    cout << "-1 -1\n";
    return;
  }
  int bestSize = 0, bestXor = 0;
  auto reportClique = [&](const VertexSet& r) {
    int size = r.count();
    if (size > bestSize) bestSize = size, bestXor = 0;
    if (size == bestSize) {
      int x = 0;
      for (int i = 0; i < n; i++)
        if (r.test(i)) x ^= a[i];
      bestXor = max(bestXor, x);
    }
  };
  cliques(adjacency, reportClique, VertexSet().set(), VertexSet(), VertexSet());
  cout << bestSize << " " << bestXor << "\n";
}

int main() { return runTests<int>(solveTest, strict); }
