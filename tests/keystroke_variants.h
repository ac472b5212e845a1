// Checks that the light and heavy tests of the variant solutions share: the counts of the direct
// dynamic program (calc and trace over each query alone), which the exact programs must write,
// and the bounds of block answers.
#pragma once

#include "keystroke/keystroke_core.h"
#include "tests/keystroke_editor.h"

inline vector<int> direct_counts(const vector<int>& v, const queries_t& qs) {
  a = v;
  n = v.size();
  build_lcp();
  vector<int> counts;
  for (auto [l, r] : qs) {
    auto t = calc(l - 1, r);
    counts.push_back(trace(t.first, t.second, r - l + 1).answer);
  }
  return counts;
}

// Every list replays to its query and has the direct program's count.
inline void check_exact(const string& program, const vector<int>& v, const queries_t& qs) {
  vector<int> counts;
  check_run(program, v, qs, 6, counts);
  ASSERT_EQ(counts, direct_counts(v, qs)) << program << "\n" << keystroke_input(v, qs);
}

// Block answers replay to their queries; they are exact when direct or when the query starts at
// a block start, and never longer than the naive list otherwise.
inline void check_blocks(const vector<int>& v, const queries_t& qs) {
  vector<int> counts, direct = direct_counts(v, qs);
  check_run("keystroke_blocks", v, qs, 6, counts);
  for (size_t i = 0; i < qs.size(); i++) {
    auto [l, r] = qs[i];
    if (r - l + 1 <= block || (l - 1) % block == 0) {
      ASSERT_EQ(counts[i], direct[i]) << l << " " << r << "\n" << keystroke_input(v, qs);
    }
    ASSERT_GE(counts[i], direct[i]);
    ASSERT_LE(counts[i], r - l + 2);
  }
}
