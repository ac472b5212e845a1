// The check below must fire in every build.
#undef NDEBUG
#include <cassert>

#include "keystroke/keystroke_core.h"

// Block mode for every input: a query of at most one block is solved alone, a longer one is split
// at the next block start, even when it is the only query.
int main() {
  read_input("keystroke_blocks");
  build_lcp();
  precalc_blocks();
  for (int i = 0; i < q; i++) {
    int l0, r;
    read_query(l0, r);
    vector<int> actions;
    if (r - l0 <= block) {
      auto res = trace_alone(l0, r);
      restore(res.plan, actions, l0, 0);
      size_t answer = res.answer;
      assert(actions.size() == answer);
    } else {
      split(l0, r, actions);
    }
    print(actions, l0, r);
  }
  return 0;
}
