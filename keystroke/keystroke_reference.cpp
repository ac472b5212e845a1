// The checks below must fire in every build.
#undef NDEBUG
#include <cassert>

#include "keystroke/keystroke_core.h"
#include "keystroke/keystroke_schedules.h"

// Every query of an all-ones sequence equals the sequence's prefix of its length.
void solve_equal() {
  auto tables = calc(0, n);
  for (int i = 0; i < q; i++) {
    int l0, r;
    read_query(l0, r);
    int len = r - l0;
    auto res = trace(tables.first, tables.second, len);
    vector<int> actions;
    restore(res.plan, actions, 0, 0);
    print(actions, 0, len);
  }
}

// The T ones after the 2 from a carried buffer of f ones: shrink to h, keep f when it divides T,
// or grow to some i > f, whichever costs least; ties keep the earlier candidate.
void trail(int f, int T, vector<int>& actions) {
  int g = ceil_div(T, f), size = f, best = g;
  if (T % f > 0) size = ceil_div(T, g) - 1, best = g + (f - size);
  if (g >= 2)
    for (int i = ceil_div(T, g - 1); i <= T; i++)
      if (ceil_div(T, i) + (i - f) < best) best = ceil_div(T, i) + (i - f), size = i;
  trailing(f, size, T, actions);
}

// One largest value 2: runs of ones are planned on the tables of the all-ones sequence; a long
// query holding the 2 joins the ones before it, the 2 and the ones after it.
void solve_divider() {
  int pos = max_element(a.begin(), a.end()) - a.begin();
  auto ones = calc(0, n, ones_lcp());
  for (int i = 0; i < q; i++) {
    int l0, r;
    read_query(l0, r);
    int len = r - l0, d = pos - l0, T = r - pos - 1;
    vector<int> actions;
    if (l0 > pos || r <= pos) {
      restore(trace(ones.first, ones.second, len).plan, actions, 0, 0, ones_lcp(), ones_seq());
    } else if (len <= 50) {
      restore(trace_alone(l0, r).plan, actions, l0, 0);
    } else {
      int f = 0;
      if (d > 0) {
        auto res = trace(ones.first, ones.second, d);
        f = d - res.plan[res.plan.size() - 2];
        restore(res.plan, actions, 0, 0, ones_lcp(), ones_seq());
        assert(actions.back() == 0);
        actions.pop_back();
      }
      actions.insert(actions.end(), {2, 0, -1});
      if (T > 0 && d > 0) {
        trail(f, T, actions);
      } else if (T > 0) {
        auto res = trace(ones.first, ones.second, T);
        restore(res.plan, actions, pos + 1, 0, ones_lcp(), ones_seq());
      }
    }
    print(actions, l0, r);
  }
}

void solve_full_precalc() {
  dp_all.resize(n);
  for (int i = 0; i < n; i++) dp_all[i] = calc(i, n);
  for (int i = 0; i < q; i++) {
    int l0, r;
    read_query(l0, r);
    stream(trace(dp_all[l0].first, dp_all[l0].second, r - l0), l0);
  }
}

int main() {
  read_input("keystroke_reference");
  build_lcp();
  int top = *max_element(a.begin(), a.end());
  if (top == 1) {
    solve_equal();
  } else if (top == 2 && count(a.begin(), a.end(), 2) == 1) {
    solve_divider();
  } else if (n <= 200) {
    solve_full_precalc();
  } else {
    precalc_blocks();
    for (int i = 0; i < q; i++) {
      int l0, r;
      read_query(l0, r);
      int len = r - l0;
      vector<int> actions;
      if (len <= block || q == 1) {
        auto res = trace_alone(l0, r);
        restore(res.plan, actions, l0, 0);
        size_t answer = res.answer;
        assert(actions.size() == answer);
      } else {
        split(l0, r, actions);
      }
      print(actions, l0, r);
    }
  }
  return 0;
}
