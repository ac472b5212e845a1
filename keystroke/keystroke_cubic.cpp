#include "keystroke/keystroke_core.h"

// Common prefixes of the suffixes at i and j by direct comparison; n x n, no empty suffix.
table direct_prefixes() {
  table P(n, vector<int>(n));
  for (int i = 0; i < n; i++)
    for (int j = 0; j < n; j++) {
      int c = 0;
      while (i + c < n && j + c < n && a[i + c] == a[j + c]) c++;
      P[i][j] = c;
    }
  return P;
}

// Every state (t, t + m) straight from every earlier segment k .. t - 1: delete down to what the
// next segment begins with, type the rest, print. No passes; the smallest k wins a tie.
pair<table, table> cubic(int l0, int r, const table& P) {
  int L = r - l0;
  table segCost(L + 1, vector<int>(L + 1, L + 1)), par(L + 1, vector<int>(L + 1, -1));
  for (int e = 0; e <= L; e++) segCost[0][e] = e + 1, par[0][e] = 0;
  for (int t = 1; t < L; t++)
    for (int k = 0; k < t; k++)
      for (int m = 1; m <= L - t; m++) {
        int c = min(min(t - k, m), P[l0 + k][l0 + t]);
        int cand = segCost[k][t] + (t - k - c) + (m - c) + 1;
        if (cand < segCost[t][t + m]) segCost[t][t + m] = cand, par[t][t + m] = k;
      }
  return {move(segCost), move(par)};
}

int main() {
  read_input("keystroke_cubic");
  table P = direct_prefixes();
  for (int i = 0; i < q; i++) {
    int l0, r;
    read_query(l0, r);
    auto tables = cubic(l0, r, P);
    stream(trace(tables.first, tables.second, r - l0), l0, P);
  }
  return 0;
}
