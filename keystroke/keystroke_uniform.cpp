#include "keystroke/keystroke_core.h"

// For sequences whose values are all equal: every substring of one length is the same text, so
// one segment dynamic program over the lengths 0..n, with no common-prefix table, serves every
// query. The values are never compared; each typed value is read from its own position.
int main() {
  read_input("keystroke_uniform");
  table segCost(n + 1, vector<int>(n + 1, n + 1)), par(n + 1, vector<int>(n + 1, -1));
  vector<int> best(n + 1, 0);
  for (int e = 0; e <= n; e++) segCost[0][e] = e + 1, par[0][e] = 0;
  for (int j = 0; j <= n; j++) {
    int* c = segCost[j].data();
    int* p = par[j].data();
    for (int e = j + 1; e <= n; e++)
      if (c[e - 1] + 1 < c[e]) c[e] = c[e - 1] + 1, p[e] = p[e - 1];
    for (int e = n - 1; e >= j; e--)
      if (c[e + 1] + 1 < c[e]) c[e] = c[e + 1] + 1, p[e] = p[e + 1];
    // Rows 0..j are final: the cheapest last segment of a list of length j, the first on ties.
    for (int k = 0, value = n + 2; k < j; k++)
      if (segCost[k][j] < value) value = segCost[k][j], best[j] = k;
    if (j == n) break;
    int t = j + 1;
    for (int k = 0; k < t; k++) {
      int kept = min(t - k, n - t), cand = segCost[k][t] + (t - k - kept) + 1;
      if (cand < segCost[t][t + kept]) segCost[t][t + kept] = cand, par[t][t + kept] = k;
    }
  }
  for (int i = 0; i < q; i++) {
    int l0, r;
    read_query(l0, r);
    int len = r - l0, b = best[len];
    vector<int> plan = {len, b};
    for (int idx = b, end = len; idx != 0; end = idx, idx = plan.back())
      plan.push_back(par[idx][end]);
    reverse(plan.begin(), plan.end());
    cout << segCost[b][len] << "\n";
    // Every segment is a prefix of the next or the other way round: cut back to length, type on.
    vector<int> buf;
    for (size_t s = 1; s < plan.size(); s++) {
      int c = plan[s - 1], d = plan[s] - c;
      for (; (int)buf.size() > d; buf.pop_back()) cout << "-1 ";
      while ((int)buf.size() < d) {
        buf.push_back(a[l0 + c + buf.size()]);
        cout << buf.back() << ' ';
      }
      cout << "0 ";
    }
    cout << "\n";
  }
  return 0;
}
