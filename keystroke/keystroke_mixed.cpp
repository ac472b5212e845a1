#include "keystroke/keystroke_core.h"
#include "keystroke/keystroke_schedules.h"

// Ones with a single 2: the ones before the 2 are printed but for the buffer's last b, the 2 is
// typed, printed and deleted, and the ones after it are printed from the carried b.
int main() {
  read_input("keystroke_mixed", longest_run);
  int pos = max_element(a.begin(), a.end()) - a.begin();
  for (int i = 0; i < q; i++) {
    int l0, r;
    read_query(l0, r);
    vector<int> actions;
    if (r <= pos || l0 > pos) {
      ones_schedule(r - l0, actions);
    } else {
      int d = pos - l0, T = r - pos - 1, b = 0;
      if (d > 0) {
        // Ties go to the larger buffer, which carries more ones past the 2.
        int best = d + 1;
        b = 1;
        for (int k = 1; k <= d; k++) {
          int v = k + ceil_div(d, k) + (d % k > 0);
          if (v <= best) best = v, b = k;
        }
        ones_list(d, b, actions);
        actions.pop_back();
      }
      actions.insert(actions.end(), {2, 0, -1});
      if (T > 0) {
        int size = -1, best = T + 2;
        for (int k = 1; k <= T; k++) {
          int cost;
          if (k <= b) {
            int g = ceil_div(T, b);
            if (g * k > T) continue;
            cost = g + (b - k);
          } else {
            int p = ceil_div(T, k);
            if (p * b > T) continue;
            cost = p + (k - b);
          }
          if (cost < best) best = cost, size = k;
        }
        trailing(b, size, T, actions);
      }
    }
    write_list(actions);
  }
  return 0;
}
