// The segment dynamic program of the keystroke core run on each query alone: the yardstick for
// the solutions that plan another way. Includes the core and its globals.
#pragma once

#include "keystroke/keystroke_core.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "tests/keystroke_editor.h"

// What calc and trace on the query's stretch give, written as an action stream.
inline string direct(const vector<int>& seq, const queries_t& qs) {
  a = seq;
  n = seq.size();
  build_lcp();
  ostringstream s;
  auto old = cout.rdbuf(s.rdbuf());
  for (auto [l, r] : qs) {
    auto t = calc(l - 1, r);
    stream(trace(t.first, t.second, r - l + 1), l - 1);
  }
  cout.rdbuf(old);
  return s.str();
}

// The answers of a run, each its count line and code line.
inline vector<string> answers_of(const string& out) {
  vector<string> answers;
  for (size_t p = 0; p < out.size();) {
    size_t e = out.find('\n', out.find('\n', p) + 1) + 1;
    answers.push_back(out.substr(p, e - p));
    p = e;
  }
  return answers;
}

// Every list of program replays to its query (and is optimal up to exact_upto characters) and
// has the direct program's count; query i also gets its list when same(i).
template <class F>
void expect_like_direct(const string& program, const vector<int>& seq, const queries_t& qs,
                        int exact_upto, F same) {
  check_run(program, seq, qs, exact_upto);
  string input = keystroke_input(seq, qs);
  auto got = answers_of(run(program, input).out), want = answers_of(direct(seq, qs));
  ASSERT_EQ(got.size(), qs.size());
  ASSERT_EQ(want.size(), qs.size());
  for (size_t i = 0; i < qs.size(); i++) {
    EXPECT_EQ(got[i].substr(0, got[i].find('\n')), want[i].substr(0, want[i].find('\n')))
        << program << " query " << i + 1 << "\n" << input;
    if (same(i)) {
      EXPECT_EQ(got[i], want[i]) << program << " query " << i + 1 << "\n" << input;
    }
  }
}

// q random queries, two thirds as many more at the same left ends, and a repeated one.
inline queries_t run_queries(int n, int q) {
  auto qs = random_queries(n, q);
  for (int i = 0; i < q * 2 / 3; i++) qs.push_back({qs[i].first, draw(qs[i].first, n)});
  qs.push_back(qs[draw(0, qs.size() - 1)]);
  return qs;
}

// The direct program's counts everywhere. Its lists, too, in offline mode for a query that bounds
// its run (the largest r of its left end); a shorter one may break a tie otherwise.
inline void expect_offline_like_direct(const vector<int>& seq, const queries_t& qs,
                                       int exact_upto) {
  map<int, int> bound;
  for (auto [l, r] : qs) bound[l] = max(bound[l], r);
  bool equal = count(seq.begin(), seq.end(), seq[0]) == (int)seq.size();
  expect_like_direct("keystroke_offline", seq, qs, exact_upto,
                     [&](size_t i) { return !equal && qs[i].second == bound[qs[i].first]; });
}
