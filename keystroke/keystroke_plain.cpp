#include "keystroke/keystroke_core.h"

// Every query is answered by typing it whole and printing once.
int main() {
  read_input("keystroke_plain");
  for (int i = 0; i < q; i++) {
    int l0, r;
    read_query(l0, r);
    naive(l0, r);
  }
  return 0;
}
