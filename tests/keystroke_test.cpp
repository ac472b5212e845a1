#include <gtest/gtest.h>

#include <random>

#include "tests/keystroke_cases.h"

using namespace std;

vector<int> ones_and_2(int len, int pos) {
  vector<int> a(len, 1);
  a[pos] = 2;
  return a;
}

// Values 3, 4, ... all distinct but a[49] = a[50]: a head of one character whose last segment
// the tail begins with.
vector<int> distinct_201() {
  vector<int> a(201);
  for (int i = 0; i < 201; i++) a[i] = i + 3;
  a[49] = a[50];
  return a;
}

TEST(KeystrokePlain, NaiveLists) {
  expect_answers("keystroke_plain", {
      {keystroke_input({5, 5, 6}, {{1, 3}}), "4\n5 5 6 0\n"},
      {keystroke_input({7}, {{1, 1}}, -9, 123456789), "2\n7 0\n"},
      {keystroke_input({7}, {}), ""},
  });
}

TEST(KeystrokeOnes, OnesSchedules) {
  expect_answers("keystroke_ones", {
      {keystroke_input(repeat(1, 10), {{3, 9}, {1, 1}, {1, 10}}),
       "6\n1 0 1 0 0 0 \n2\n1 0 \n7\n1 1 0 0 0 0 0 \n"},
  });
}

TEST(KeystrokeMixed, ClosedForms) {
  expect_answers("keystroke_mixed", {
      // The leading rule ties b = 1 and b = 2 and takes 2.
      {keystroke_input({1, 1, 2}, {{1, 3}}), list_text({1, 1, 2, 0, -1})},
      {keystroke_input({2, 1, 1, 1, 1, 1}, {{1, 6}}), list_text({2, 0, -1, 1, 0, 1, 0, 0})},
      // One code longer than the naive list, and written as built.
      {keystroke_input({1, 1, 1, 2, 1, 1}, {{1, 6}}), list_text({1, 1, 1, 2, 0, -1, -1, 0})},
      // No candidate: b >= 2 T + 1.
      {keystroke_input(repeat(1, 9) + vector<int>{2, 1}, {{1, 11}}),
       list_text({1, 1, 1, 0, 0, 2, 0, -1, -1, -1, 0})},
      {keystroke_input(ones_and_2(13, 5), {{1, 13}, {7, 13}}),
       list_text({1, 1, 1, 1, 1, 2, 0, -1, 1, 1, 0}) + list_text({1, 0, 1, 0, 0, 0})},
  });
}

TEST(KeystrokeReference, EqualAndDivider) {
  expect_answers("keystroke_reference", {
      // All ones take solve_equal also beyond 200 values.
      {keystroke_input(repeat(1, 250), {{1, 10}, {2, 60}, {7, 7}}),
       list_text({1, 1, 1, 1, 1, 0, 0}) +
           list_text({1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0}) + "2\n1 0 \n"},
      {keystroke_input(ones_and_2(60, 55), {{1, 10}, {3, 60}}),
       list_text({1, 1, 1, 1, 1, 0, 0}) +
           list_text(repeat(1, 8) + vector<int>{0, 1, 0, 0, 0, 0, 2, 0} + repeat(-1, 6) +
                     vector<int>{0})},
      // 51 characters take the closed form, 50 the exact plan.
      {keystroke_input(ones_and_2(51, 48), {{1, 51}, {2, 51}}),
       list_text(repeat(1, 8) + repeat(0, 5) + vector<int>{2, 0} + repeat(-1, 7) +
                 vector<int>{0}) +
           list_text(repeat(1, 7) + vector<int>{0, 1, 0, 0, 0, 0, 2, 1, 1, 0})},
      // Carry 6 shrinks to 5 over four prints; carry 1 grows to 5, the first of the tied sizes.
      {keystroke_input(ones_and_2(53, 30), {{1, 53}}),
       list_text(repeat(1, 6) + repeat(0, 4) + vector<int>{2, 0, -1, 0, 0, -1, 0, 0})},
      {keystroke_input(ones_and_2(52, 1), {{1, 52}}),
       list_text(vector<int>{1, 2, 0, -1, 1, 1, 1, 1} + repeat(0, 10))},
      // Starting at the 2: the middle block, then the ones plan from an empty buffer.
      {keystroke_input(ones_and_2(60, 5), {{6, 60}}),
       list_text(vector<int>{2, 0, -1} + repeat(1, 9) + repeat(0, 6))},
  });
}

TEST(KeystrokeReference, FullPrecalcAndBlocks) {
  vector<int> threes = repeat(3, 250), distinct = distinct_201();
  vector<int> joined = {distinct[49], 0};
  joined.insert(joined.end(), distinct.begin() + 51, distinct.begin() + 150);
  joined.push_back(0);
  vector<int> exact = {3, 3, 3, 3, 3, 3, 0, 3, 3, 3, 0, 0, 0, 0, 0};
  vector<int> split = repeat(3, 7) + repeat(0, 7) + repeat(-1, 5) + vector<int>{0};
  expect_answers("keystroke_reference", {
      // An action stream: no fallback to the naive list at len + 1 codes.
      {keystroke_input({3, 1, 3}, {{1, 3}, {2, 3}}), "4\n3 1 3 0 \n3\n1 3 0 \n"},
      {keystroke_input({1, 2, 1, 2, 1, 2}, {{1, 6}}), list_text({1, 2, 0, 0, 0})},
      {keystroke_input(repeat(3, 200), {{2, 52}, {2, 52}}), list_text(exact) + list_text(exact)},
      {keystroke_input(repeat(3, 201), {{2, 52}, {5, 5}}), list_text(split) + "2\n3 0 \n"},
      {keystroke_input(threes, {{2, 51}, {2, 52}, {1, 250}, {51, 250}}),
       list_text({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0}) + list_text(split) +
           list_text(repeat(3, 16) + vector<int>{0, 3, 3} + repeat(0, 13)) +
           list_text(repeat(3, 13) + vector<int>{0} + repeat(3, 4) + repeat(0, 11))},
      // A single query is always direct.
      {keystroke_input(threes, {{2, 52}}), list_text(exact)},
      {keystroke_input(distinct, {{50, 150}, {50, 150}}), list_text(joined) + list_text(joined)},
      {keystroke_input(distinct, {{49, 150}, {49, 150}}),
       naive_text(distinct, 49, 150) + naive_text(distinct, 49, 150)},
  });
}

// Every program reads through the core: a bad item is refused by its place, after the answers
// to every earlier query, also where the answers wait for the last query.
class KeystrokeRefusals : public testing::TestWithParam<string> {};

TEST_P(KeystrokeRefusals, NameThePlace) {
  expect_refusals(GetParam(), keystroke_refusals(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Keystroke, KeystrokeRefusals,
                         testing::Values("keystroke_reference", "keystroke_blocks",
                                         "keystroke_everystart", "keystroke_cubic",
                                         "keystroke_quadratic", "keystroke_uniform",
                                         "keystroke_mixed", "keystroke_ones", "keystroke_plain",
                                         "keystroke_offline"),
                         [](const testing::TestParamInfo<string>& info) { return info.param; });

// The closed forms' 32-bit sums hold runs of up to 2^30; a longer n is refused before its values.
TEST(KeystrokePrograms, ClosedFormsRefuseLongerSequences) {
  string input = "1073741825 1 0 0\n1 1 1\n";
  for (string program : {"keystroke_ones", "keystroke_mixed"})
    expect_refusals(program, {{input, "", "n = 1073741825 is above 1073741824, the longest "
                                         "sequence this program's 32-bit arithmetic holds"}});
  expect_refusals("keystroke_plain", {{input, "", "value 4: " + cut_text}});
}

TEST(KeystrokeEditorChecker, CatchesEveryFault) {
  vector<int> a = {7, 7, 8};
  queries_t qs = {{1, 2}};
  struct Case {
    string out;
    bool good;
  } cases[] = {
      {"3\n7 0 0 \n", true},
      {"3\n7 7 0\n", true},
      {"3\n7 0 0\n", false},
      {"2\n7 0 0 \n", false},
      {"3\n7 0 0 \n\n", false},
      {"3\n-1 7 7 0 \n", false},
      {"3\n7 8 0 \n", false},
      {"4\n7 7 0 0 \n", false},
      {"3\n7  0 0 \n", false},
      {"3\n7 -2 0 \n", false},
      {"3\n", false},
  };
  for (auto& c : cases) EXPECT_EQ(check_answers(c.out, a, qs).empty(), c.good) << c.out;
}

TEST(KeystrokeStress, PlainOnesMixed) {
  for (int round = 0; round < 30; round++) {
    int n = draw(1, 120);
    auto qs = random_queries(n, 20);
    vector<int> counts;
    check_run("keystroke_plain", random_seq(n, 4), qs, 0, counts);
    ASSERT_EQ(counts.size(), qs.size());
    for (size_t i = 0; i < qs.size(); i++) EXPECT_EQ(counts[i], qs[i].second - qs[i].first + 2);
    check_run("keystroke_ones", repeat(1, n), qs, 9);
    check_run("keystroke_mixed", ones_and_2(n, draw(0, n - 1)), qs, 0);
  }
}

TEST(KeystrokeStress, ReferenceEveryStrategy) {
  for (int round = 0; round < 25; round++) {
    int n = round % 2 ? draw(1, 40) : draw(201, 260);
    check_run("keystroke_reference", repeat(1, n), random_queries(n, 20), 8);
    n = draw(1, 130);
    check_run("keystroke_reference", ones_and_2(n, draw(0, n - 1)), random_queries(n, 20), 8);
    vector<int> a;
    int top;
    do {
      a = random_seq(draw(2, 200), draw(2, 3));
      top = *max_element(a.begin(), a.end());
    } while (top == 1 || (top == 2 && count(a.begin(), a.end(), 2) < 2));
    check_run("keystroke_reference", a, random_queries(a.size(), 20), 6);
    a = random_seq(draw(201, 280), draw(1, 3));
    a[draw(0, a.size() - 1)] = 3;
    check_run("keystroke_reference", a, random_queries(a.size(), 20), 6);
    check_run("keystroke_reference", a, random_queries(a.size(), 1), 6);
  }
}

// Built with NDEBUG and with a replay that appends one stray code, the program must still stop
// at its checks with the assertion report.
TEST(KeystrokeChecks, FireWhenTheReplayIsBroken) {
  string dir = string(BIN_DIR) + "/../keystroke_fault";
  string cmd = "mkdir -p " + dir + " && cd " + SOURCE_DIR +
               " && g++ -std=c++17 -DNDEBUG -I. -include tests/keystroke_fault.h "
               "keystroke/keystroke_reference.cpp -o " + dir + "/keystroke_reference";
  ASSERT_EQ(system(cmd.c_str()), 0);
  struct Check {
    string input, text;
  } checks[] = {
      {keystroke_input(repeat(3, 201), {{1, 5}, {1, 5}}), "actions.size() == answer"},
      {keystroke_input(ones_and_2(60, 55), {{3, 60}}), "actions.back() == 0"},
  };
  for (auto& c : checks) {
    Outcome r = run("../keystroke_fault/keystroke_reference", c.input);
    EXPECT_EQ(r.status, 134) << c.text;
    EXPECT_EQ(r.out, "") << c.text;
    EXPECT_NE(r.err.find("keystroke/keystroke_reference.cpp:"), string::npos) << r.err;
    EXPECT_NE(r.err.find("Assertion `" + c.text + "' failed"), string::npos) << r.err;
  }
}
