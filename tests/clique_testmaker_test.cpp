// clique_testmaker end to end: whole files against a model built on the test's own generator
// model (every draw 64-bit), the failures of empty draws and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/run.h"
#include "tests/testlib_model.h"

using namespace std;

namespace {

// Runs clique_testmaker with empty standard input and the given arguments.
auto make(const vector<string>& args) { return run("clique_testmaker", "", args); }

// Rebuilds the file the maker should write from the argument list alone, making the same draws in
// the same order. Each test draws n, then k, then one value per vertex, then one draw per vertex
// pair. Only vertex 1's drawn value is written; every other vertex is written as 0. The draw is
// still made for every vertex, so the pair draws after it stay in step.
string expected(const vector<string>& args) {
  Lcg lcg(args);
  vector<long long> a;
  // atoi turns "0100" into 100, so rows 1 and 2 of FilesMatchTheModel give equal numbers. Only the
  // Lcg, built from the strings themselves, tells them apart.
  for (auto& s : args) a.push_back(atoi(s.c_str()));
  long long total = a[0], minN = a[1], maxN = a[2], minK = a[3], maxK = a[4], p = a[5], q = a[6];
  long long sum = 0, t = 0;
  ostringstream tests;
  // A new test starts only while minN more vertices still fit the total. For total 10 and minN 3,
  // tests stop once sum passes 7.
  while (sum + minN <= total) {
    // n is capped by the vertices left. For total 10, sum 7 and maxN 5 the range is 3..3, so n is
    // 3 without choice but still costs a draw.
    long long n = minN + lcg.next64(min(maxN, total - sum) - minN + 1);
    long long k = minK + lcg.next64(maxK - minK + 1);
    string values;
    for (long long i = 1; i <= n; i++) {
      long long v = lcg.next64(1LL << k);
      values += i == 1 ? to_string(v) : " 0";
    }
    string pairs;
    long long edges = 0;
    for (long long u = 1; u <= n; u++)
      for (long long v = u + 1; v <= n; v++)
        if (lcg.next64(q) < p) {
          pairs += to_string(u) + " " + to_string(v) + "\n";
          edges++;
        }
    tests << n << " " << edges << " " << k << "\n" << values << "\n" << pairs;
    sum += n;
    t++;
  }
  return to_string(t) + "\n" + tests.str();
}

// Each row must match the model byte for byte. A second run must give the same file, and rows 1
// and 2 must differ even though their numbers are equal.
TEST(CliqueTestmaker, FilesMatchTheModel) {
  vector<vector<string>> lines = {
      {"10", "3", "5", "0", "3", "1", "2"},  {"100", "1", "40", "0", "31", "1", "3"},
      {"0100", "1", "40", "0", "31", "1", "3"}, {"7", "7", "7", "5", "5", "0", "1"},
      {"6", "3", "3", "2", "2", "5", "5"},    {"5", "1", "1", "0", "0", "1", "2"},
      {"120", "40", "40", "62", "62", "1", "2"}, {"3", "1", "1", "0", "3", "1", "0"},
      {"45", "1", "9", "0", "62", "-1", "4", "extra"},
  };
  for (auto& args : lines) {
    auto r = make(args);
    EXPECT_EQ(r.out, expected(args)) << args[0] << " " << args[1] << " " << args[2];
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(make(args).out, r.out);
  }
  EXPECT_NE(make(lines[1]).out, make(lines[2]).out);
}

// A total of 0 or below writes only "0". With k = 0 every value is drawn below 1, so it is 0, and
// p/q = 1/1 joins every pair.
TEST(CliqueTestmaker, FixedFiles) {
  struct Case {
    vector<string> args;
    string out;
  } cases[] = {
      {{"0", "1", "5", "0", "3", "1", "2"}, "0\n"},
      {{"-1", "0", "3", "0", "3", "1", "2"}, "0\n"},
      {{"2", "1", "1", "0", "0", "1", "2"}, "2\n1 0 0\n0\n1 0 0\n0\n"},
      {{"6", "3", "3", "0", "0", "1", "1"}, "2\n3 3 0\n0 0 0\n1 2\n1 3\n2 3\n3 3 0\n0 0 0\n1 2\n1 3\n2 3\n"},
  };
  for (auto& c : cases) {
    auto r = make(c.args);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.status, 0);
  }
}

// Every failure leaves standard output empty and exits with status 3. A draw over an empty range
// gives the "must be positive" text, whether the range is for n, k, a value below 2^63 or q.
TEST(CliqueTestmaker, Failures) {
  const string positive = "FAIL random_t::next(long long n): n must be positive\n";
  struct Case {
    vector<string> args;
    string err;
  } cases[] = {
      {{"10", "5", "3", "0", "3", "1", "2"}, positive},
      {{"10", "3", "5", "4", "3", "1", "2"}, positive},
      {{"10", "3", "5", "63", "63", "1", "2"}, positive},
      {{"10", "3", "5", "0", "3", "1", "0"}, positive},
      {{"10", "3", "5", "0", "3", "1", "-4"}, positive},
      {{"10", "3", "5", "0", "3", "1"},
       "FAIL clique_testmaker: a Clique-XOR test file needs seven arguments: total minN maxN minK maxK p "
       "q\n"},
      {{}, "FAIL clique_testmaker: a Clique-XOR test file needs seven arguments: total minN maxN minK "
           "maxK p q\n"},
      {{"10", "0", "3", "0", "3", "1", "2"},
       "FAIL clique_testmaker: minN = 0 below 1 never uses up the Clique-XOR vertex budget\n"},
      {{"5", "-2", "3", "0", "3", "1", "1"},
       "FAIL clique_testmaker: minN = -2 below 1 never uses up the Clique-XOR vertex budget\n"},
      // minN below 1 keeps every failure a draw can still give, at its own draw
      {{"10", "-4", "-5", "0", "3", "1", "2"}, positive},
      {{"5", "0", "-1", "0", "0", "1", "1"}, positive},
      {{"5", "0", "3", "1", "0", "1", "1"}, positive},
      {{"5", "0", "3", "63", "63", "1", "1"}, positive},
      {{"5", "0", "3", "0", "0", "1", "0"}, positive},
      // a test of 2 vertices fails at its pair draw; after a test of 1 none can come any more
      {{"2", "0", "2", "0", "0", "6", "0"}, positive},
      {{"2", "0", "2", "0", "0", "1", "0"},
       "FAIL clique_testmaker: minN = 0 below 1 never uses up the Clique-XOR vertex budget\n"},
      {{"5", "-3", "3", "0", "64", "1", "1"},
       "FAIL clique_testmaker: the bit width k = 64 of a Clique-XOR test lies outside 0..63\n"},
      {{"10", "3", "5", "64", "64", "1", "2"},
       "FAIL clique_testmaker: the bit width k = 64 of a Clique-XOR test lies outside 0..63\n"},
      {{"10", "3", "5", "-1", "-1", "1", "2"},
       "FAIL clique_testmaker: the bit width k = -1 of a Clique-XOR test lies outside 0..63\n"},
  };
  for (auto& c : cases) {
    auto r = make(c.args);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, 3);
  }
}

}  // namespace
