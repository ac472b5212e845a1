/*
 * Generates a Clique-XOR input with testlib. Each test draws a vertex count within the budget
 * left, a bit width k, values and edges, until the next minN vertices would overrun the total;
 * then all tests are printed.
 */
#include "testlib.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

using namespace std;

vector<long long> aha, ck;
vector<vector<long long>> aa;
vector<vector<pair<long long, long long>>> edges;

void gen(long long n, long long k, long long p, long long q) {
  ck.push_back(k);
  aha.push_back(n);
  vector<long long> a;
  if (n > 0) {
    if (k < 0 || k > 63)
      quitf(_fail, "clique_testmaker: the bit width k = %lld of a Clique-XOR test lies outside 0..63", k);
    long long b = (long long)(1ULL << k);
    for (long long i = 1; i <= n; i++) a.push_back(rnd.next(b));
    fill(a.begin() + 1, a.end(), 0);
  }
  aa.push_back(a);
  vector<pair<long long, long long>> e;
  // Each pair u < v becomes an edge with probability p/q.
  for (long long u = 1; u < n; u++)
    for (long long v = u + 1; v <= n; v++)
      if (rnd.next(q) < p) e.push_back({u, v});
  edges.push_back(e);
}

int main(int argc, char* argv[]) {
  registerGen(argc, argv, 1);
  if (argc < 8)
    quitf(_fail, "clique_testmaker: a Clique-XOR test file needs seven arguments: "
                 "total minN maxN minK maxK p q");
  long long total = atoi(argv[1]), minN = atoi(argv[2]), maxN = atoi(argv[3]), minK = atoi(argv[4]),
            maxK = atoi(argv[5]), p = atoi(argv[6]), q = atoi(argv[7]);
  long long sum = 0;
  // With minN below 1 the budget is never used up, so the run can only end in a failed draw:
  // it goes on while one can still come and is refused once none can. No file is ever written,
  // so no test is kept.
  auto endless = [&] {
    // hi is the largest n the next draw may take; if it is below minN, or the k range is empty,
    // that draw fails by itself.
    long long hi = min(maxN, total - sum);
    if (hi < minN || maxK < minK) return;
    long long reach = minN < 0 ? maxN : hi;
    bool badK = minK < 0 || maxK > 62;
    // The run is left to go on while reach, the largest n still possible, allows a vertex with k
    // outside 0..62, or two vertices with q <= 0; those draws can fail.
    if ((badK && reach >= 1) || (q <= 0 && reach >= 2)) return;
    quitf(_fail, "clique_testmaker: minN = %lld below 1 never uses up the Clique-XOR vertex budget",
          minN);
  };
  while (sum + minN <= total) {
    if (minN < 1) endless();
    long long n = rnd.next(minN, min(maxN, total - sum));
    long long k = rnd.next(minK, maxK);
    gen(n, k, p, q);
    sum += n;
    if (minN < 1) aha.clear(), ck.clear(), aa.clear(), edges.clear();
  }
  // The output is the test count, then for each test a line n m k, a line of values and one line
  // per edge.
  cout << aha.size() << "\n";
  for (size_t i = 0; i < aha.size(); i++) {
    cout << aha[i] << " " << edges[i].size() << " " << ck[i] << "\n";
    for (size_t j = 0; j < aa[i].size(); j++) cout << (j ? " " : "") << aa[i][j];
    cout << "\n";
    for (auto [u, v] : edges[i]) cout << u << " " << v << "\n";
  }
  return 0;
}
