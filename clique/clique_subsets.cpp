/*
 * Tries every subset of the n vertices with 64-bit counts: a table marks each clique, then the
 * largest cliques compete by XOR. A test without vertices prints -1 -1.
 */
#include <new>

#include "clique/clique_core.h"

using namespace std;

const char programName[] = "clique_subsets";

void solve() {
  long long n, k;
  vector<long long> a;
  vector<vector<long long>> adjacency;
  readTest(withDefaults, n, k, a, adjacency);
  vector<bool> subsetIsClique;
  try {
    subsetIsClique.assign(1ULL << n, false);
  } catch (const bad_alloc&) {
    refuse(thisTest() + ": no memory for the table of 2^" + to_string(n) + " bits");
  }
  subsetIsClique[0] = true;
  if (n == 0) {
    cout << "-1 -1\n";
    return;
  }
  // Walking the members by their bits keeps the subset passes cheap for n up to about 28.
  for (long long s = 1; s < 1LL << n; s++) {
    // s is a clique when rest is one and its lowest member f is joined to each member of rest; for
    // s = 11 (binary 1011), f = 0 and rest = 1010, so the edges 0-1 and 0-3 are checked.
    long long f = __builtin_ctzll(s), rest = s & (s - 1);
    bool clique = subsetIsClique[rest];
    for (long long r = rest; clique && r; r &= r - 1)
      clique = adjacency[f][__builtin_ctzll(r)] != 0;
    subsetIsClique[s] = clique;
  }
  long long bestSize = -1, bestXor = -1;
  for (long long s = 1; s < 1LL << n; s++) {
    if (!subsetIsClique[s]) continue;
    long long size = 0, x = 0;
    for (long long r = s; r; r &= r - 1) size++, x ^= a[__builtin_ctzll(r)];
    if (size > bestSize) {
      bestSize = size;
      bestXor = x;
    } else if (size == bestSize) {
      bestXor = max(bestXor, x);
    }
  }
  cout << bestSize << " " << bestXor << "\n";
}

int main() { return runTests<long long>(solve, withDefaults); }
