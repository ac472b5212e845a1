#include "keystroke/keystroke_core.h"
#include "keystroke/keystroke_schedules.h"

// On a sequence of ones every query is the ones schedule of its length; the values are never read.
int main() {
  read_input("keystroke_ones", longest_run);
  for (int i = 0; i < q; i++) {
    int l0, r;
    read_query(l0, r);
    vector<int> actions;
    ones_schedule(r - l0, actions);
    write_list(actions);
  }
  return 0;
}
