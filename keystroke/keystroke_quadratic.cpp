#include "keystroke/keystroke_core.h"

// The segment tables of every query over the query alone.
int main() {
  read_input("keystroke_quadratic");
  build_lcp();
  for (int i = 0; i < q; i++) {
    int l0, r;
    read_query(l0, r);
    auto tables = calc(l0, r);
    stream(trace(tables.first, tables.second, r - l0), l0);
  }
  return 0;
}
