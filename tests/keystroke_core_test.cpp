/*
 * Checks the keystroke core piece by piece. It covers the table of common prefixes of suffixes,
 * calc's tables over a stretch, trace's cost and cut plan for a prefix, restore's replay codes,
 * the printers, and the ones, grow and shrink schedules. load sets the shared globals a and n and
 * rebuilds lcp, so each test calls it before calc, trace or restore. Optimality is judged by
 * fewest_actions, and correctness by replaying the codes on the editor model.
 */
#include "keystroke/keystroke_core.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "keystroke/keystroke_schedules.h"
#include "tests/keystroke_editor.h"

// The core functions tested here work on these globals, so each case has to load its sequence
// before calling them.
void load(const vector<int>& v) {
  a = v;
  n = v.size();
  build_lcp();
}

// Points cout at a string buffer while f runs, then puts the old buffer back, so printed text can
// be compared. If f throws, cout stays redirected.
template <class F>
string captured(F f) {
  ostringstream s;
  auto old = cout.rdbuf(s.rdbuf());
  f();
  cout.rdbuf(old);
  return s.str();
}

// lcp[i][j] is the length of the common prefix of the suffixes starting at i and j, so it is
// symmetric. Index n, the empty suffix, is valid and gives 0. lcp[4][4] is 1 because that suffix
// holds one element.
TEST(KeystrokeLcp, CommonPrefixesOfSuffixes) {
  load({1, 2, 1, 2, 3});
  EXPECT_EQ(lcp[0][2], 2);
  EXPECT_EQ(lcp[2][0], 2);
  EXPECT_EQ(lcp[1][3], 1);
  EXPECT_EQ(lcp[0][1], 0);
  EXPECT_EQ(lcp[4][4], 1);
  EXPECT_EQ(lcp[5][0], 0);
  EXPECT_EQ(lcp[0][5], 0);
}

TEST(KeystrokeCalc, EmptyStretch) {
  load({5});
  auto t = calc(0, 0);
  EXPECT_EQ(t.first, table{{1}});
  EXPECT_EQ(t.second, table{{0}});
}

TEST(KeystrokeCalc, Stretches) {
  struct Case {
    vector<int> seq;
    int answer;
    vector<int> plan;
  } cases[] = {
      {{5, 5, 6}, 4, {0, 3}},
      {{1, 1, 1, 1}, 4, {0, 2, 4}},
      {vector<int>(10, 1), 7, {0, 5, 10}},
      {{3, 1, 3, 1, 3}, 5, {0, 2, 5}},
      {{1, 2, 1, 2, 1, 2}, 5, {0, 2, 4, 6}},
      {{1, 1, 2, 1, 1, 1, 1, 2, 2, 2, 1, 2, 2, 2, 1, 1, 2, 2, 2},
       16,
       {0, 1, 3, 4, 5, 6, 10, 15, 19}},
      // The print steps from starts 2 and 3 tie on state [4][7]; the smaller start keeps it.
      {{1, 1, 1, 1, 1, 2, 2, 1, 2, 2}, 9, {0, 2, 4, 7, 10}},
  };
  for (auto& c : cases) {
    load(c.seq);
    auto t = calc(0, n);
    auto res = trace(t.first, t.second, n);
    EXPECT_EQ(res.answer, c.answer) << c.seq.size();
    EXPECT_EQ(res.plan, c.plan) << c.seq.size();
  }
}

// Several split points reach the same cost, and the table keeps the value found first. For ten 1s,
// rows 5 to 8 all end at cost 7.
TEST(KeystrokeCalc, TiesKeepTheFirstCandidate) {
  load({5, 5, 6});
  auto t = calc(0, 3);
  EXPECT_EQ(t.first[1][3], 4);
  EXPECT_EQ(t.first[2][3], 4);
  load(vector<int>(10, 1));
  t = calc(0, 10);
  for (int i = 5; i <= 8; i++) EXPECT_EQ(t.first[i][10], 7) << i;
}

// The stretch 1..6 is {3,1,3,1,3}. It yields the same plan as that sequence loaded alone, so plans
// count from the stretch start.
TEST(KeystrokeCalc, StretchInsideTheSequence) {
  load({9, 3, 1, 3, 1, 3, 9});
  auto t = calc(1, 6);
  auto res = trace(t.first, t.second, 5);
  EXPECT_EQ(res.answer, 5);
  EXPECT_EQ(res.plan, (vector<int>{0, 2, 5}));
}

// Only a prefix of length 1 is traced: one type and one print, so the cost is 2 and the cut is at
// 1.
TEST(KeystrokeTrace, OneCharacterPrefix) {
  load({4, 4, 4});
  auto t = calc(0, 3);
  auto res = trace(t.first, t.second, 1);
  EXPECT_EQ(res.answer, 2);
  EXPECT_EQ(res.plan, (vector<int>{0, 1}));
}

// Every prefix of every stretch: the traced cost is the true optimum, and the replay has that
// many codes and prints the prefix.
TEST(KeystrokeCalc, MatchesBruteForceOnEveryPrefix) {
  mt19937 rng(2102);
  for (int round = 0; round < 40; round++) {
    int len = 1 + rng() % 8, sigma = 1 + rng() % 3;
    vector<int> v(len);
    for (int& x : v) x = 1 + rng() % sigma;
    load(v);
    for (int a0 = 0; a0 < n; a0++)
      for (int b0 = a0 + 1; b0 <= n; b0++) {
        auto t = calc(a0, b0);
        for (int m = 1; m <= b0 - a0; m++) {
          vector<int> target(v.begin() + a0, v.begin() + a0 + m);
          auto res = trace(t.first, t.second, m);
          vector<int> codes;
          // restore starts at position a0, so the codes come from the stretch and not from the
          // front of a.
          restore(res.plan, codes, a0, 0);
          ASSERT_EQ(res.answer, fewest_actions(target)) << round << " " << a0 << " " << m;
          ASSERT_EQ((int)codes.size(), res.answer);
          ASSERT_EQ(replay_on_editor(codes, target), "");
        }
      }
  }
}

TEST(KeystrokeRestore, Examples) {
  struct Case {
    vector<int> seq, plan;
    int skip;
    vector<int> codes;
  } cases[] = {
      {{7}, {0, 1}, 0, {7, 0}},
      {{1, 1, 1, 1}, {0, 2, 4}, 0, {1, 1, 0, 0}},
      {{3, 1, 3, 1, 3}, {0, 2, 5}, 0, {3, 1, 0, 3, 0}},
      {{1, 1, 1, 2, 1, 1, 1}, {0, 4, 7}, 0, {1, 1, 1, 2, 0, -1, 0}},
      {{4, 5, 6}, {0, 3}, 2, {6, 0}},
      {{1, 1, 2, 1, 1, 1, 1, 2, 2, 2, 1, 2, 2, 2, 1, 1, 2, 2, 2},
       {0, 1, 3, 4, 5, 6, 10, 15, 19},
       0,
       {1, 0, 2, 0, -1, 0, 0, 0, 2, 2, 2, 0, 1, 0, -1, 0}},
      {{4, 5, 6}, {0}, 0, {}},
  };
  for (auto& c : cases) {
    load(c.seq);
    // The leading 9 checks that restore appends to codes without clearing them. With skip 2 on
    // {4,5,6}, only 6 and a print remain; the plan {0} gives no codes.
    vector<int> codes = {9};
    restore(c.plan, codes, 0, c.skip);
    codes.erase(codes.begin());
    EXPECT_EQ(codes, c.codes) << c.seq.size();
  }
}

// Passing ones_lcp and ones_seq makes calc and restore work as if every element were 1. The loaded
// a is left as it was.
TEST(KeystrokeRestore, AllOnesTableInPlaceOfLcp) {
  load({2, 2, 2, 2, 2});
  auto t = calc(0, n, ones_lcp());
  auto res = trace(t.first, t.second, 4);
  vector<int> codes;
  restore(res.plan, codes, 1, 0, ones_lcp(), ones_seq());
  EXPECT_EQ(codes, (vector<int>{1, 1, 0, 0}));
  EXPECT_EQ(a, (vector<int>(5, 2)));
}

TEST(KeystrokeStream, SameTextAsPrint) {
  load({1, 1, 1, 2, 1, 1, 1});
  trace_result res{7, {0, 4, 7}};
  vector<int> codes;
  restore(res.plan, codes, 0, 0);
  EXPECT_EQ(captured([&] { stream(res, 0); }), "7\n1 1 1 2 0 -1 0 \n");
  EXPECT_EQ(captured([&] { print(codes, 0, 7); }), "7\n1 1 1 2 0 -1 0 \n");
  EXPECT_EQ(captured([&] { stream(trace_result{0, {0}}, 0); }), "0\n\n");
}

// print falls back to the naive list when the codes are longer than the r−l+1 naive codes.
// {7,0,-1,8,0} has 5 codes against 3, so it falls back. {7,0} has 2 codes against 2 and keeps its
// own list, with the trailing blank.
TEST(KeystrokePrint, ListOrNaiveList) {
  load({7, 8});
  EXPECT_EQ(captured([] { print({7, 0}, 0, 1); }), "2\n7 0 \n");
  EXPECT_EQ(captured([] { naive(0, 1); }), "2\n7 0\n");
  EXPECT_EQ(captured([] { print({7, 8, 0}, 0, 2); }), "3\n7 8 0 \n");
  EXPECT_EQ(captured([] { print({7, 0, -1, 8, 0}, 0, 2); }), "3\n7 8 0\n");
  EXPECT_EQ(captured([] { write_list({7, 0, -1, 8, 0}); }), "5\n7 0 -1 8 0 \n");
}

TEST(KeystrokeOnesSchedule, FirstTenLengths) {
  vector<vector<int>> want = {
      {1, 0},
      {1, 0, 0},
      {1, 0, 0, 0},
      {1, 1, 0, 0},
      {1, 0, 1, 0, 0},
      {1, 1, 0, 0, 0},
      {1, 0, 1, 0, 0, 0},
      {1, 1, 0, 0, 0, 0},
      {1, 1, 1, 0, 0, 0},
      {1, 1, 0, 0, 0, 0, 0},
  };
  for (int len = 1; len <= 10; len++) {
    vector<int> codes;
    ones_schedule(len, codes);
    EXPECT_EQ(codes, want[len - 1]) << len;
  }
}

TEST(KeystrokeOnesSchedule, OptimalForEveryLength) {
  for (int len = 1; len <= 9; len++) {
    vector<int> codes;
    ones_schedule(len, codes);
    EXPECT_EQ((int)codes.size(), fewest_actions(vector<int>(len, 1))) << len;
    EXPECT_EQ(replay_on_editor(codes, vector<int>(len, 1)), "") << len;
  }
}

TEST(KeystrokeSchedules, Examples) {
  struct Case {
    bool grows;
    int c, size, g, T;
    vector<int> codes;
  } cases[] = {
      {false, 9, 3, 1, 4, {-1, -1, -1, -1, -1, 0}},
      {false, 3, -1, 1, 1, {-1, -1, 0}},
      {false, 3, 2, 1, 2, {-1, 0}},
      {false, 5, 3, 2, 8, {0, -1, -1, 0}},
      {true, 0, 2, 0, 5, {1, 0, 1, 0, 0}},
      {true, 5, 7, 0, 7, {1, 1, 0}},
      {true, 3, 3, 0, 9, {0, 0, 0}},
  };
  for (auto& c : cases) {
    vector<int> codes;
    if (c.grows)
      grow(c.c, c.size, c.T, codes);
    else
      shrink(c.c, c.size, c.g, c.T, codes);
    EXPECT_EQ(codes, c.codes) << c.c << " " << c.size << " " << c.T;
  }
}

// Runs codes from a buffer of c ones: the ones printed, or -1 on a delete from an empty buffer.
int printed_from(int c, const vector<int>& codes, bool& grew, bool& shrank) {
  int buffer = c, out = 0;
  grew = shrank = false;
  for (int x : codes) {
    if (x == 1) buffer++, grew = true;
    // The delete lowers the buffer before the check, so deleting from a buffer of 0 returns -1 at
    // once.
    if (x == -1 && --buffer < 0) return -1;
    if (x == -1) shrank = true;
    if (x == 0) out += buffer;
  }
  return out;
}

// Every valid size prints exactly T ones, moves the buffer one way only, and costs no more than
// the searches count for it.
TEST(KeystrokeSchedules, PrintExactlyTOnes) {
  // shrink goes from c ones to h, with g = ceil(T/c) prints. h = -1 is tried only when g is 1. For
  // c = 3 and T = 9, g is 3, so h runs 0..2. grow tries each size i from max(c,1) up to T,
  // skipping those where ceil(T/i)·c exceeds T.
  for (int c = 0; c <= 12; c++)
    for (int T = 1; T <= 30; T++) {
      bool grew, shrank;
      if (c >= 1) {
        int g = ceil_div(T, c);
        for (int h = -1; h < c; h++) {
          if (h * g > T || (h < 0 && g > 1)) continue;
          vector<int> codes;
          shrink(c, h, g, T, codes);
          EXPECT_EQ(printed_from(c, codes, grew, shrank), T) << c << " " << h << " " << T;
          EXPECT_FALSE(grew);
          EXPECT_LE((int)codes.size(), g + (c - h)) << c << " " << h << " " << T;
        }
      }
      for (int i = max(c, 1); i <= T; i++) {
        if (ceil_div(T, i) * c > T) continue;
        vector<int> codes;
        grow(c, i, T, codes);
        EXPECT_EQ(printed_from(c, codes, grew, shrank), T) << c << " " << i << " " << T;
        EXPECT_FALSE(shrank);
        EXPECT_LE((int)codes.size(), ceil_div(T, i) + (i - c)) << c << " " << i << " " << T;
      }
    }
}
