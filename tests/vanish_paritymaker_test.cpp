// vanish_paritymaker end to end: fixed files, the refusals, and files that vanish_reference
// answers with n·m (so they are also complete, in-grid and without a repeated cell).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/run.h"

using namespace std;

namespace {

// Runs the maker with empty standard input and these options, and returns its output, error text
// and exit status.
auto make(const vector<string>& args) { return run("vanish_paritymaker", "", args); }

// Traced for the 1 x 3 case: the first delay 4 is even, so the parity stays 0 and cell 1 2 is
// taken. The second delay 1 takes 1 1. Then no cell of the other parity is left, so the delay
// grows to 2 and 1 3 is taken.
TEST(VanishParitymaker, Files) {
  struct Case {
    vector<string> args;
    string out;
  } cases[] = {
      {{"-n", "2", "-m", "2", "-pts", "7", "-rc_1", "true"}, "2 2 1 1\n7\n1 1 1\n1 1 2\n1 2 2\n1 2 1\n"},
      {{"-n", "1", "-m", "3", "-pts", "7", "-rc_1", "true", "-k1_nm", "true"},
       "1 3 1 1\n7\n4 1 2\n1 1 1\n2 1 3\n"},
      {{"-n", "2", "-m", "3", "-k", "3", "-k1_nm", "true", "-rc_1", "true", "-pts", "0"},
       "2 3 1 1\n0\n3 1 1\n1 1 2\n1 1 3\n1 2 1\n1 2 2\n1 2 3\n"},
      {{"-n", "1", "-m", "2", "-pts", "7", "-rc_1", "1", "-k", "-3"}, "1 2 1 1\n7\n-3 1 1\n-3 1 2\n"},
      {{"-n", "1", "-m", "1", "-pts", "7", "-k1_nm", "true", "-k", "1"}, "1 1 1 1\n7\n1 1 1\n"},
      {{"-n", "1", "-m", "1", "-pts", "-7"}, "1 1 1 1\n-7\n1 1 1\n"},
  };
  for (auto& c : cases) {
    auto r = make(c.args);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
  }
}

TEST(VanishParitymaker, ReverseTurnsTheOddRows) {
  for (string reverse : {"true", "false"}) {
    string out = make({"-n", "3", "-m", "3", "-pts", "1", "-rc_1", "true", "-reverse", reverse}).out;
    // With rc_1, only event lines can end in these patterns, so the two positions order cells 2 1
    // and 2 3. Row 2 runs left to right exactly when reverse is "true".
    size_t first = out.find(" 2 1\n"), third = out.find(" 2 3\n");
    ASSERT_NE(first, string::npos);
    ASSERT_NE(third, string::npos);
    EXPECT_EQ(first < third, reverse == "true") << out;
  }
}

// Every refusal exits with status 3. The 1 x 1 refusals come after the header is printed; with k =
// 0 the first delay min(2, 0) is 0, which, like 2, leaves the parity unchanged. 46341 squared is
// 2147488281, so n·m + 1 passes INT_MAX before anything is printed.
TEST(VanishParitymaker, Refusals) {
  const string empty_queue =
      "FAIL vanish_paritymaker: the first event must take a cell of the other parity, and the 1 x 1 "
      "grid has none\n";
  struct Case {
    vector<string> args;
    string out, err;
  } cases[] = {
      {{"-n", "1", "-m", "1", "-pts", "7", "-k1_nm", "true"}, "1 1 1 1\n7\n", empty_queue},
      {{"-n", "1", "-m", "1", "-pts", "7", "-k1_nm", "true", "-k", "0"}, "1 1 1 1\n7\n", empty_queue},
      {{"-n", "1", "-m", "1", "-pts", "7", "-k1_nm", "true", "-x", "1"}, "1 1 1 1\n7\n",
       empty_queue + "FAIL Opts: unused key 'x'\n"},
      {{"-n", "46341", "-m", "46341", "-pts", "7"}, "",
       "FAIL vanish_paritymaker: a 46341 x 46341 grid has more cells than a removal test file can "
       "count\n"},
      {{"-n", "1", "-m", "2147483647", "-pts", "7"}, "",
       "FAIL vanish_paritymaker: a 1 x 2147483647 grid has more cells than a removal test file can "
       "count\n"},
  };
  for (auto& c : cases) {
    auto r = make(c.args);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, 3);
  }
}

TEST(VanishParitymaker, EveryFileWithANonNegativeCapIsAnsweredNM) {
  mt19937 gen(3103);
  const vector<string> caps = {"", "0", "1", "2", "3", "7", "1000000000"};
  for (int round = 0; round < 150; round++) {
    int n = gen() % 7 + 1, m = gen() % 7 + 1;
    string k = caps[gen() % caps.size()];
    vector<string> args = {"-n", to_string(n), "-m", to_string(m), "-pts", to_string(int(gen() % 21) - 10)};
    if (!k.empty()) args.insert(args.end(), {"-k", k});
    // k1_nm on a 1 x 1 grid is only allowed with k = 1, whose first delay min(2, 1) = 1 flips the
    // parity so the single cell can be taken; any other cap would hit the refusal.
    if (gen() % 2 && (n * m > 1 || k == "1")) args.insert(args.end(), {"-k1_nm", "true"});
    if (gen() % 2) args.insert(args.end(), {"-rc_1", gen() % 2 ? "true" : "false"});
    if (gen() % 2) args.insert(args.end(), {"-reverse", gen() % 2 ? "1" : "0"});
    auto file = make(args);
    ASSERT_EQ(file.status, 0) << file.err;
    auto answer = run("vanish_reference", file.out);
    EXPECT_EQ(answer.out, to_string(n * m) + "\n") << file.out;
    EXPECT_EQ(answer.err, "");
  }
}

}  // namespace
