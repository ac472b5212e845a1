#include <gtest/gtest.h>

#include "tests/keystroke_cases.h"
#include "tests/keystroke_variants.h"

vector<int> nineteen = {1, 1, 2, 1, 1, 1, 1, 2, 2, 2, 1, 2, 2, 2, 1, 1, 2, 2, 2};

// Compiles source (relative to the repository) with flags into the folder dir beside the
// binaries; returns the name to run the program by.
string build_in(const string& dir, const string& program, const string& source,
                const string& flags) {
  string out = string(BIN_DIR) + "/../" + dir;
  string cmd = "mkdir -p " + out + " && cd " + SOURCE_DIR + " && g++ -std=c++17 -I. " + flags +
               " " + source + " -o " + out + "/" + program;
  EXPECT_EQ(system(cmd.c_str()), 0) << cmd;
  return "../" + dir + "/" + program;
}

TEST(KeystrokeBlocks, SplitsEveryLongQuery) {
  vector<int> threes = repeat(3, 250), ones = repeat(1, 60);
  string direct = list_text(repeat(3, 10) + repeat(0, 5));
  string split = list_text(repeat(3, 7) + repeat(0, 7) + repeat(-1, 5) + vector<int>{0});
  string whole = list_text(repeat(3, 16) + vector<int>{0, 3, 3} + repeat(0, 13));
  string from_51 = list_text(repeat(3, 13) + vector<int>{0} + repeat(3, 4) + repeat(0, 11));
  string ones_split = list_text(repeat(1, 7) + repeat(0, 7) + vector<int>{-1, -1, 0, 0});
  expect_answers("keystroke_blocks", {
      // A single long query is split too.
      {keystroke_input(threes, {{2, 52}}), split},
      {keystroke_input(threes, {{51, 250}, {2, 52}, {2, 51}, {1, 250}, {2, 52}, {51, 250}}),
       from_51 + split + direct + whole + split + from_51},
      {keystroke_input(ones, {{2, 60}}), ones_split},
      {keystroke_input(ones, {{2, 60}, {1, 60}, {2, 60}}),
       ones_split + list_text(repeat(1, 10) + repeat(0, 6)) + ones_split},
      // With n below 50 every query is direct.
      {keystroke_input({7}, {{1, 1}}), "2\n7 0 \n"},
      {keystroke_input({3, 1, 3}, {{1, 3}, {2, 3}}), "4\n3 1 3 0 \n3\n1 3 0 \n"},
  });
}

// Values 3, 4, ... all distinct but a[49] = a[50]: a head of one character whose last segment
// the tail begins with, then distinct values that all have to be typed.
TEST(KeystrokeBlocks, JoinedListOrNaiveList) {
  vector<int> d(201);
  for (int i = 0; i < 201; i++) d[i] = i + 3;
  d[49] = d[50];
  vector<int> joined = vector<int>{d[49], 0} + vector<int>(d.begin() + 51, d.begin() + 150);
  joined.push_back(0);
  expect_answers("keystroke_blocks", {
      {keystroke_input(d, {{50, 150}}), list_text(joined)},
      {keystroke_input(d, {{49, 150}}), naive_text(d, 49, 150)},
  });
}

TEST(KeystrokeEverystart, StreamsFromTheTablesOfItsStart) {
  expect_answers("keystroke_everystart", {
      {keystroke_input({7}, {{1, 1}}), "2\n7 0 \n"},
      // Never the naive list: the single segment keeps its blank after the 0.
      {keystroke_input({3, 1, 3}, {{1, 3}, {2, 3}}), "4\n3 1 3 0 \n3\n1 3 0 \n"},
      {keystroke_input(nineteen, {{1, 19}, {1, 1}, {1, 19}}),
       list_text({1, 0, 2, 0, -1, 0, 0, 0, 2, 2, 2, 0, 1, 0, -1, 0}) + "2\n1 0 \n" +
           list_text({1, 0, 2, 0, -1, 0, 0, 0, 2, 2, 2, 0, 1, 0, -1, 0})},
  });
}

TEST(KeystrokePerQuery, ExamplesOfBothPrograms) {
  string quadratic = list_text({1, 0, 2, 0, -1, 0, 0, 0, 2, 2, 2, 0, 1, 0, -1, 0});
  string cubic = list_text({1, 1, 2, 0, -1, 0, -1, 0, 2, 2, 2, 0, 1, 0, -1, 0});
  vector<Case> both = {
      {keystroke_input({7}, {{1, 1}}), "2\n7 0 \n"},
      {keystroke_input({1, 1, 1, 1}, {{1, 4}, {2, 3}, {1, 4}}), "4\n1 1 0 0 \n3\n1 1 0 \n4\n1 1 0 0 \n"},
      {keystroke_input({3, 1, 3}, {{1, 3}}), "4\n3 1 3 0 \n"},
      {keystroke_input({5, 5, 6}, {{1, 3}}), "4\n5 5 6 0 \n"},
  };
  expect_answers("keystroke_quadratic", both);
  expect_answers("keystroke_cubic", both);
  queries_t qs = {{1, 19}, {1, 1}, {1, 19}};
  expect_answers("keystroke_quadratic",
                 {{keystroke_input(nineteen, qs), quadratic + "2\n1 0 \n" + quadratic}});
  expect_answers("keystroke_cubic", {{keystroke_input(nineteen, qs), cubic + "2\n1 0 \n" + cubic}});
}

// Built with NDEBUG and with a replay that appends one stray code, the direct branch must still
// stop at its check with the assertion report.
TEST(KeystrokeBlocks, CheckFiresWhenTheReplayIsBroken) {
  string program = build_in("keystroke_fault", "keystroke_blocks", "keystroke/keystroke_blocks.cpp",
                            "-DNDEBUG -include tests/keystroke_fault.h");
  Outcome r = run(program, keystroke_input(repeat(3, 60), {{2, 6}}));
  EXPECT_EQ(r.status, 134);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("keystroke/keystroke_blocks.cpp:"), string::npos) << r.err;
  EXPECT_NE(r.err.find("Assertion `actions.size() == answer' failed"), string::npos) << r.err;
}

// With a window of 8 a query of 9 characters or more is planned over itself alone, as the
// quadratic program plans it; shorter ones still come from the tables of their start.
TEST(KeystrokeEverystart, QueriesLongerThanTheWindow) {
  string copy = string(BIN_DIR) + "/../keystroke_window.cpp";
  string cmd = "sed 's/^const int window = 2000;$/const int window = 8;/' " + string(SOURCE_DIR) +
               "/keystroke/keystroke_everystart.cpp > " + copy + " && grep -q 'window = 8;' " + copy;
  ASSERT_EQ(system(cmd.c_str()), 0) << cmd;
  string program = build_in("keystroke_window", "keystroke_everystart", copy, "-O2");
  for (int round = 0; round < 20; round++) {
    int n = draw(9, 40);
    auto a = random_seq(n, draw(1, 3));
    queries_t longer, any = random_queries(n, 20);
    for (int i = 0; i < 10; i++) {
      int l = draw(1, n - 8);
      longer.push_back({l, draw(l + 8, n)});
    }
    string input = keystroke_input(a, longer);
    Outcome r = run(program, input);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(r.out, run("keystroke_quadratic", input).out) << input;
    check_exact(program, a, any);
  }
}

// The three exact programs write the direct program's count for every query.
TEST(KeystrokeVariantsStress, CountsOfTheExactPrograms) {
  for (int round = 0; round < 40; round++) {
    int n = draw(1, 90);
    auto a = random_seq(n, draw(1, 4));
    auto qs = random_queries(n, 20);
    qs.push_back(qs[0]);
    qs.push_back({1, n});
    for (string program : {"keystroke_everystart", "keystroke_cubic", "keystroke_quadratic"})
      check_exact(program, a, qs);
  }
}

TEST(KeystrokeVariantsStress, Blocks) {
  for (int round = 0; round < 30; round++) {
    int n = draw(1, 320);
    auto a = random_seq(n, draw(1, 3));
    auto qs = random_queries(n, 20);
    qs.push_back({block * draw(0, (n - 1) / block) + 1, n});
    check_blocks(a, qs);
    check_blocks(a, {qs.back()});
    check_blocks(a, {{draw(1, n), n}});
  }
}
