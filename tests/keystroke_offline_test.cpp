#include "keystroke/keystroke_core.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "tests/cases.h"
#include "tests/keystroke_editor.h"

// What the segment dynamic program writes for each query on its own: calc and trace on the
// query's stretch, replayed as an action stream.
string direct(const vector<int>& seq, const queries_t& qs) {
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
vector<string> answers_of(const string& out) {
  vector<string> answers;
  for (size_t p = 0; p < out.size();) {
    size_t e = out.find('\n', out.find('\n', p) + 1) + 1;
    answers.push_back(out.substr(p, e - p));
    p = e;
  }
  return answers;
}

string count_of(const string& answer) { return answer.substr(0, answer.find('\n')); }

vector<int> repeat(int v, int k) { return vector<int>(k, v); }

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

// The tables hold row and column n up to n = 2047; a sequence of one value needs none.
TEST(KeystrokeOffline, TableLimit) {
  auto seq = random_seq(2047, 2);
  queries_t qs = {{1, 2047}, {2047, 2047}, {2000, 2047}, {1, 3}};
  vector<int> counts, want;
  check_run("keystroke_offline", seq, qs, 3, counts);
  ASSERT_EQ(check_answers(direct(seq, qs), seq, qs, &want), "");
  EXPECT_EQ(counts, want);
  vector<int> threes = repeat(3, 3000);
  counts.clear();
  check_run("keystroke_offline", threes, {{1, 3000}, {5, 5}}, 1, counts);
  EXPECT_EQ(counts[0], 110);
  seq.push_back(1);
  expect_refusals("keystroke_offline", {{keystroke_input(seq, {{1, 2}}), ""},
                                        {keystroke_input(seq, {}), ""}});
}

// The good queries, then one more whose text is tail.
string with_bad_query(const vector<int>& seq, queries_t good, const string& tail) {
  good.push_back({0, 0});
  string s = keystroke_input(seq, good);
  return s.substr(0, s.size() - 4) + tail;
}

// A bad item is refused after the answers to every earlier query, also when the answers wait
// for the last query.
TEST(KeystrokeOffline, RefuseInputOutsideTheContract) {
  vector<string> header_faults = {"0 1 0 0\n", "2 1 0", "2 -1 0 0\n1 2\n", "2 0 0 0\n1 0\n",
                                  "2 1 0 0\n2\n", "2 1 0 0\n1 y\n1 1\n"};
  for (string program : {"keystroke_uniform", "keystroke_offline"}) {
    vector<Case> cases;
    for (auto& input : header_faults) cases.push_back({input, ""});
    for (auto seq : {repeat(4, 3), vector<int>{1, 2, 1}})
      for (queries_t good : {queries_t{}, queries_t{{1, 3}, {2, 2}, {1, 2}}})
        for (string tail : {"0 2\n", "2 4\n", "3 2\n", "", "2\n", "2 x\n", "1 4294967297\n"})
          cases.push_back(
              {with_bad_query(seq, good, tail), run(program, keystroke_input(seq, good)).out});
    expect_refusals(program, cases);
  }
}

// Every list replays to its query, short ones are optimal, and the counts and lists are those of
// the dynamic program on the query alone.
TEST(KeystrokeUniformStress, EqualSequencesMatchTheDirectProgram) {
  for (int round = 0; round < 30; round++) {
    int n = draw(1, 120);
    auto seq = repeat(draw(1, 9), n);
    auto qs = random_queries(n, 20);
    check_run("keystroke_uniform", seq, qs, 8);
    EXPECT_EQ(run("keystroke_uniform", keystroke_input(seq, qs)).out, direct(seq, qs));
  }
}

// Counts are the direct program's everywhere. Its lists, too, in offline mode for a query that
// bounds its run (the largest r of its left end); a shorter one may break a tie otherwise.
TEST(KeystrokeOfflineStress, CountsMatchTheDirectProgram) {
  for (int round = 0; round < 60; round++) {
    int n = draw(1, 60);
    auto seq = round % 4 ? random_seq(n, draw(2, 3)) : repeat(draw(1, 5), n);
    auto qs = random_queries(n, 12);
    for (int i = 0; i < 8; i++) qs.push_back({qs[i].first, draw(qs[i].first, n)});
    qs.push_back(qs[draw(0, qs.size() - 1)]);
    check_run("keystroke_offline", seq, qs, 6);
    auto got = answers_of(run("keystroke_offline", keystroke_input(seq, qs)).out);
    auto want = answers_of(direct(seq, qs));
    ASSERT_EQ(got.size(), qs.size());
    ASSERT_EQ(want.size(), qs.size());
    map<int, int> bound;
    for (auto [l, r] : qs) bound[l] = max(bound[l], r);
    bool equal = count(seq.begin(), seq.end(), seq[0]) == n;
    for (size_t i = 0; i < qs.size(); i++) {
      EXPECT_EQ(count_of(got[i]), count_of(want[i])) << keystroke_input(seq, qs) << i;
      if (!equal && qs[i].second == bound[qs[i].first]) {
        EXPECT_EQ(got[i], want[i]) << keystroke_input(seq, qs) << i;
      }
    }
  }
}
