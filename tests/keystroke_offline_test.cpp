#include <gtest/gtest.h>

#include "tests/keystroke_cases.h"
#include "tests/keystroke_direct.h"
#include "tests/keystroke_editor.h"

TEST(KeystrokeUniform, EqualSequences) {
  expect_answers("keystroke_uniform", {
      // Starts 3 and 4 tie at 5; the smaller wins.
      {keystroke_input(repeat(7, 6), {{1, 6}}), "5\n7 7 7 0 0 \n"},
      {keystroke_input(repeat(7, 5), {{1, 5}}), "5\n7 7 0 7 0 \n"},
      {keystroke_input(repeat(7, 4), {{1, 4}}), "4\n7 7 0 0 \n"},
      // Equal lengths anywhere in the sequence get the same list.
      {keystroke_input(repeat(7, 10), {{1, 10}, {3, 3}, {2, 5}, {6, 9}, {1, 4}}),
       "7\n7 7 7 7 7 0 0 \n2\n7 0 \n4\n7 7 0 0 \n4\n7 7 0 0 \n4\n7 7 0 0 \n"},
      // len + 1 codes are written as a stream, never as the naive list.
      {keystroke_input(repeat(7, 3), {{1, 2}}), "3\n7 7 0 \n"},
      {keystroke_input(repeat(7, 3), {}), ""},
  });
}

// Other sequences get the lists of an equal sequence of the same length, each typed value read
// from its own position: these print something else than the query.
TEST(KeystrokeUniform, UnequalSequenceTypesFromItsOwnPositions) {
  expect_answers("keystroke_uniform", {
      {keystroke_input({1, 2, 3, 4, 5}, {{1, 5}, {2, 4}}), "5\n1 2 0 5 0 \n4\n2 3 4 0 \n"},
      {keystroke_input({1, 2, 3, 4}, {{1, 4}}), "4\n1 2 0 0 \n"},
  });
}

TEST(KeystrokeOffline, AllEqualMode) {
  expect_answers("keystroke_offline", {
      {keystroke_input({5}, {{1, 1}}), "2\n5 0 \n"},
      {keystroke_input(repeat(3, 12), {{4, 4}, {2, 3}, {1, 3}, {9, 12}, {8, 12}, {1, 10}}),
       "2\n3 0 \n3\n3 3 0 \n4\n3 0 3 0 \n4\n3 3 0 0 \n5\n3 3 0 3 0 \n7\n3 3 0 3 3 0 0 \n"},
      {keystroke_input(repeat(3, 12), {}), ""},
  });
}

TEST(KeystrokeOffline, OfflineMode) {
  vector<int> twos = {2, 1, 2, 2, 2, 1, 2, 2};
  string seven = "7\n2 1 2 2 0 -1 0 \n", eight = "6\n2 1 2 2 0 0 \n";
  expect_answers("keystroke_offline", {
      {keystroke_input({1, 2, 1}, {{2, 2}}), "2\n2 0 \n"},
      // States (0, 2) and (1, 2) tie; the smaller start wins.
      {keystroke_input({1, 1, 2}, {{1, 2}}), "3\n1 1 0 \n"},
      {keystroke_input({1, 2, 1, 2, 1, 2}, {{1, 6}}), "5\n1 2 0 0 0 \n"},
      {keystroke_input({1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3}, {{1, 8}, {1, 12}}),
       "7\n1 2 3 0 1 2 0 \n7\n1 2 3 0 0 0 0 \n"},
      // The bound 7 keeps three of the four printed characters; bound 8 keeps all four.
      {keystroke_input(twos, {{1, 7}}), seven},
      {keystroke_input(twos, {{1, 8}}), eight},
      {keystroke_input(twos, {{1, 7}, {1, 8}}), seven + eight},
      {keystroke_input(twos, {{1, 8}, {1, 7}}), eight + seven},
      // Out of order and repeated: each list at its own input position.
      {keystroke_input(twos, {{1, 8}, {4, 4}, {1, 7}, {2, 3}, {1, 8}, {4, 4}}),
       eight + "2\n2 0 \n" + seven + "3\n1 2 0 \n" + eight + "2\n2 0 \n"},
      {keystroke_input(twos, {}), ""},
  });
}

// The query 1 10 ties at state (6, 10) between the prints from rows 1 and 2. Alone, the print
// from row 1 keeps four characters and lands there first; in a run bounded by 11 it keeps five,
// and its delete back to (6, 10) loses the tie to typing after the print from row 2.
TEST(KeystrokeOffline, RunBoundBreaksATieOtherwise) {
  vector<int> seq = {1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2};
  string alone = "9\n1 0 1 1 1 2 0 -1 0 \n", bounded = "9\n1 1 0 1 2 0 -1 1 0 \n",
         whole = "8\n1 0 1 1 1 2 0 0 \n";
  EXPECT_EQ(direct(seq, {{1, 10}}), alone);
  expect_answers("keystroke_offline", {
      {keystroke_input(seq, {{1, 10}}), alone},
      {keystroke_input(seq, {{1, 10}, {1, 11}}), bounded + whole},
      {keystroke_input(seq, {{1, 10}, {2, 11}}), alone + direct(seq, {{2, 11}})},
  });
  check_run("keystroke_offline", seq, {{1, 10}, {1, 11}}, 0);
}

// The tables hold row and column n up to n = 2047.
TEST(KeystrokeOffline, TableLimit) {
  auto seq = random_seq(2047, 2);
  expect_offline_like_direct(seq, {{1, 2047}, {2047, 2047}, {2000, 2047}, {1, 3}}, 3);
  seq.push_back(1);
  string err = "n = 2048 is above 2047 and the values are not all equal";
  expect_refusals("keystroke_offline",
                 {{keystroke_input(seq, {{1, 2}}), "", err}, {keystroke_input(seq, {}), "", err}});
}

// Beyond the tables the all-equal mode needs none; its counts are those of the closed form for
// ones, whatever the value.
TEST(KeystrokeOffline, AllEqualBeyondTheTables) {
  int n = 100000;
  auto qs = random_queries(n, 200);
  vector<int> counts, ones;
  check_run("keystroke_offline", vector<int>(n, 2), qs, 8, counts);
  check_run("keystroke_ones", vector<int>(n, 1), qs, 0, ones);
  EXPECT_EQ(counts, ones);
}

// The counts and lists of the dynamic program on the query alone.
TEST(KeystrokeUniformStress, EqualSequencesMatchTheDirectProgram) {
  for (int round = 0; round < 30; round++) {
    int n = draw(1, 120);
    expect_like_direct("keystroke_uniform", repeat(draw(1, 9), n), random_queries(n, 20), 8,
                       [](size_t) { return true; });
  }
}

TEST(KeystrokeOfflineStress, CountsMatchTheDirectProgram) {
  for (int round = 0; round < 60; round++) {
    int n = draw(1, 60);
    auto seq = round % 4 ? random_seq(n, draw(2, 3)) : repeat(draw(1, 5), n);
    expect_offline_like_direct(seq, run_queries(n, 12), 6);
  }
}
