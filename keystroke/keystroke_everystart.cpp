#include "keystroke/keystroke_core.h"

const int window = 2000;

// The tables of the window of start i: the next min(n - i, window) positions.
pair<table, table> calc(int i) { return calc(i, i + min(n - i, window)); }

trace_result trace(int from, int to) {
  return trace(dp_all[from].first, dp_all[from].second, to - from);
}

// Tables for every start before the first query; a query then costs a trace and its replay. A
// query longer than the window gets tables of its own, which give it the same count.
int main() {
  read_input("keystroke_everystart");
  build_lcp();
  dp_all.resize(n);
  for (int i = 0; i < n; i++) dp_all[i] = calc(i);
  for (int i = 0; i < q; i++) {
    int l0, r;
    read_query(l0, r);
    if (r - l0 <= window) {
      stream(trace(l0, r), l0);
    } else {
      stream(trace_alone(l0, r), l0);
    }
  }
  return 0;
}
