#include "keystroke/keystroke_core.h"

// The segment tables of every query over the query alone.
int main() {
  read_input("keystroke_quadratic");
  build_lcp();
  for (int i = 0; i < q; i++) {
    int l0, r;
    read_query(l0, r);
    stream(trace_alone(l0, r), l0);
  }
  return 0;
}
