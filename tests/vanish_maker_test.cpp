// The frame the two vanishing-cells test makers share: the peeling path with chosen draws, and
// through both makers the option reads, the start-cell draws, the header lines and the failures.
#include "vanish/vanish_maker.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/run.h"
#include "tests/testlib_model.h"

using namespace std;

namespace {

// The frame brings testlib's exit-time checks into this binary; a registered run passes them.
char name[] = "vanish_maker_test";
// The array ends with a null pointer as argv does; argc 1 means registerGen sees no options.
char* line[] = {name, nullptr};
// The comma expression runs registerGen during static initialisation, before any test and before
// peel is called.
const bool registered = (registerGen(1, line, 1), true);

using Path = vector<pair<int, int>>;

// peel receives the chosen draws in order. used counts how many it consumed, and at() throws if
// peel asks for more than the case gives.
Path peel_with(int rows, int cols, const vector<int>& draws, size_t& used) {
  used = 0;
  return peel(rows, cols, [&] { return draws.at(used++); });
}

TEST(VanishPeel, Examples) {
  struct Case {
    int rows, cols;
    vector<int> draws;
    // In the first case, draw 1 peels row 1 left to right and 0 then peels column 3 downward. The
    // next 1 peels row 3 right to left, 0 peels column 1 upward, and the last 1 takes the lone
    // cell (2, 2). Every pass costs one draw, even when one row or column is left.
    Path path;
  } cases[] = {
      {3, 3, {1, 0, 1, 0, 1}, {{1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}, {3, 2}, {3, 1}, {2, 1}, {2, 2}}},
      {3, 3, {0, 0, 0}, {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {1, 3}, {2, 3}, {3, 3}}},
      {3, 4, {1, 1, 0, 1},
       {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {2, 3}, {2, 2}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {3, 4}}},
      {1, 1, {0}, {{1, 1}}},
      {1, 1, {1}, {{1, 1}}},
      {1, 4, {0, 0, 0, 0}, {{1, 1}, {1, 2}, {1, 3}, {1, 4}}},
      {1, 4, {1}, {{1, 1}, {1, 2}, {1, 3}, {1, 4}}},
      {2, 3, {0, 1, 1}, {{1, 1}, {2, 1}, {2, 2}, {2, 3}, {1, 3}, {1, 2}}},
  };
  for (auto& c : cases) {
    size_t used;
    EXPECT_EQ(peel_with(c.rows, c.cols, c.draws, used), c.path) << c.rows << " x " << c.cols;
    // The count must match exactly, so a case with a surplus draw fails as well.
    EXPECT_EQ(used, c.draws.size()) << c.rows << " x " << c.cols;
  }
}

TEST(VanishPeel, RandomDrawsGiveAWalkOverEveryCell) {
  mt19937 gen(3104);
  for (int round = 0; round < 400; round++) {
    int rows = gen() % 7 + 1, cols = gen() % 7 + 1;
    // Each pass removes a whole row or column, so rows + cols draws can never run out.
    vector<int> draws(rows + cols);
    for (int& d : draws) d = gen() % 2;
    size_t used;
    Path path = peel_with(rows, cols, draws, used);
    ASSERT_EQ(path.size(), size_t(rows * cols));
    EXPECT_EQ(path[0], make_pair(1, 1));
    EXPECT_EQ((set<pair<int, int>>(path.begin(), path.end()).size()), path.size());
    for (size_t i = 1; i < path.size(); i++)
      EXPECT_EQ(abs(path[i].first - path[i - 1].first) + abs(path[i].second - path[i - 1].second), 1);
    // Every pass peels a whole row or column, and the last one ends the path.
    EXPECT_LE(used, size_t(rows + cols - 1));
  }
}

// own is the option key that only this maker reads. path_draws replays the draws the maker spends
// on its cell order before drawing the start cell.
struct Maker {
  string program, own;
  int path_draws(int rows, int cols, Lcg& lcg) const {
    // The parity maker spends no draws before the start cell.
    if (own == "reverse") return 0;
    size_t used = 0;
    peel(rows, cols, [&] {
      used++;
      // The peeling maker spends one next32(2) per pass, the same choice peel_with feeds by hand.
      return lcg.next32(2);
    });
    return used;
  }
};
// Each maker's own key is unread by the other one, which the last test relies on.
const Maker makers[] = {{"vanish_paritymaker", "reverse"}, {"vanish_peelmaker", "strategy"}};

string first_lines(const string& out) {
  // The result runs up to and including the second newline: the size-and-start line and the points
  // line.
  size_t end = out.find('\n', out.find('\n') + 1);
  return out.substr(0, end + 1);
}

// The start cell is next64(rows) then next64(cols), drawn after any path draws and printed
// 1-based. Option order does not matter because the seed is built from the argument words exactly
// as given.
TEST(VanishFrame, StartCellDrawsAndHeaderLines) {
  struct Case {
    vector<string> args;
    int rows, cols;
    string pts;
  } cases[] = {
      {{"-n", "5", "-m", "7", "-pts", "3"}, 5, 7, "3"},
      {{"-m", "7", "-n", "5", "-pts", "3"}, 5, 7, "3"},
      {{"-n", "40", "-m", "1", "-pts", "-2", "-k", "2"}, 40, 1, "-2"},
      {{"-n", "1", "-m", "30", "-pts", "0", "-k1_nm", "true", "-rc_1", "false"}, 1, 30, "0"},
      {{"-n=3", "-m=3", "-pts=100", "-k=5"}, 3, 3, "100"},
  };
  for (auto& maker : makers)
    for (auto& c : cases) {
      auto r = run(maker.program, "", c.args);
      Lcg lcg(c.args);
      maker.path_draws(c.rows, c.cols, lcg);
      // The row draw must come before the column draw; swapping them changes both values whenever
      // rows and cols differ.
      long long a = lcg.next64(c.rows), b = lcg.next64(c.cols);
      EXPECT_EQ(first_lines(r.out), to_string(c.rows) + " " + to_string(c.cols) + " " +
                                        to_string(a + 1) + " " + to_string(b + 1) + "\n" + c.pts + "\n")
          << maker.program << " " << c.args[0];
      EXPECT_EQ(r.status, 0);
    }
}

TEST(VanishFrame, StartCellOneOneAndRepeatable) {
  for (auto& maker : makers) {
    // With -rc_1 true the start cell is 1 1. A second run with the same arguments must print the
    // same file, because the seed depends only on them.
    vector<string> args = {"-n", "6", "-m", "9", "-pts", "4", "-rc_1", "true"};
    auto r = run(maker.program, "", args);
    EXPECT_EQ(first_lines(r.out), "6 9 1 1\n4\n");
    EXPECT_EQ(r.out, run(maker.program, "", args).out);
  }
}

// Missing keys are reported in the order n, m, pts. Non-positive sizes reach next64 and fail on
// its bound, even two negative sizes whose product is positive. The unused-key check still runs
// after the failure.
TEST(VanishFrame, Failures) {
  const string positive = "FAIL random_t::next(long long n): n must be positive\n";
  struct Case {
    vector<string> args;
    string err;
  } cases[] = {
      {{"-pts", "1"}, "FAIL Opts: unknown key 'n'\n"},
      {{"-n", "2", "-pts", "1"}, "FAIL Opts: unknown key 'm'\n"},
      {{"-n", "2", "-m", "2"}, "FAIL Opts: unknown key 'pts'\n"},
      {{"-n", "two", "-m", "2", "-pts", "1"}, "FAIL Opts: expected integer but 'two' found\n"},
      {{"-n", "2", "-m", "2", "-pts", "1", "-k1_nm"},
       "FAIL Opts: expected integer but '1_nm' found\nFAIL Opts: unused key 'pts'\n"},
      {{"-n", "2", "-m", "2", "-pts", "1", "-rc_1", "yes"},
       "FAIL Opts: key 'rc_1': expected bool true/false or 0/1 but 'yes' found\n"},
      {{"-n", "0", "-m", "3", "-pts", "1"}, positive},
      {{"-n", "3", "-m", "-1", "-pts", "1"}, positive},
      {{"-n", "-2000000000", "-m", "-2000000000", "-pts", "1"}, positive},
      {{"-n", "0", "-m", "3", "-pts", "1", "-zz", "1"}, positive + "FAIL Opts: unused key 'zz'\n"},
  };
  for (auto& maker : makers)
    for (auto& c : cases) {
      auto r = run(maker.program, "", c.args);
      EXPECT_EQ(r.out, "") << maker.program << " " << c.err;
      EXPECT_EQ(r.err, c.err) << maker.program;
      EXPECT_EQ(r.status, 3) << maker.program << " " << c.err;
    }
}

// One check in both makers, before any cell order is built: the peeling path of 70000 x 70000
// alone would take 39 GB.
TEST(VanishFrame, GridBeyondTheFileFailsBeforeAnyOutput) {
  // 46341 x 46341 = 2147488281 cells, just above 2^31 - 1. A single row of 2147483647 cells is
  // refused too.
  struct Case {
    vector<string> args;
    string grid, after;
  } cases[] = {
      {{"-n", "70000", "-m", "70000", "-pts", "1"}, "70000 x 70000", ""},
      {{"-n", "46341", "-m", "46341", "-pts", "1"}, "46341 x 46341", ""},
      {{"-n", "1", "-m", "2147483647", "-pts", "1"}, "1 x 2147483647", ""},
      {{"-n", "2147483647", "-m", "1", "-pts", "1", "-k1_nm", "true"}, "2147483647 x 1", ""},
      {{"-n", "70000", "-m", "70000", "-pts", "1", "-zz", "1"}, "70000 x 70000",
       "FAIL Opts: unused key 'zz'\n"},
  };
  for (auto& maker : makers)
    for (auto& c : cases) {
      auto r = run(maker.program, "", c.args);
      EXPECT_EQ(r.out, "") << maker.program << " " << c.grid;
      // The message names the maker and the grid, and the unused-key check still runs after it.
      EXPECT_EQ(r.err, "FAIL " + maker.program + ": a " + c.grid +
                           " grid has more cells than a removal test file can count\n" + c.after)
          << maker.program;
      EXPECT_EQ(r.status, 3) << maker.program << " " << c.grid;
    }
}

TEST(VanishFrame, UnreadKeysFailAfterTheWholeFile) {
  for (auto& maker : makers)
    for (string key : {string(maker.own == "reverse" ? "strategy" : "reverse"), string("extra")}) {
      vector<string> args = {"-n", "3", "-m", "4", "-pts", "1", "-k", "2"};
      auto full = run(maker.program, "", args);
      args.push_back("-" + key);
      args.push_back("false");
      auto r = run(maker.program, "", args);
      EXPECT_EQ(r.err, "FAIL Opts: unused key '" + key + "'\n");
      EXPECT_EQ(r.status, 3);
      // The failing run writes as many lines as the run without the extra key, so the unused-key
      // check fires only at exit, after the whole file.
      EXPECT_EQ(count(r.out.begin(), r.out.end(), '\n'), count(full.out.begin(), full.out.end(), '\n'))
          << maker.program;
    }
}

}  // namespace
