#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cases.h"

namespace {

TEST(Vanish, AnswersTheFirstCatch) {
  const std::vector<Case> cases = {
      {"1 1 1 1\n0\n0 1 1\n", "1\n"},
      {"1 1 1 1\n7\n4 1 1\n", "1\n"},
      {"1 1 1 1\n7\n3 1 1\n", "1\n"},  // no catch, and n*m is 1 as well
      {"1 2 1 1\n0\n1 1 2\n1 1 1\n", "1\n"},
      {"1 2 1 1\n0\n2 1 2\n1 1 1\n", "2\n"},
      {"1 3 1 1\n0\n2 1 3\n0 1 2\n0 1 1\n", "1\n"},
      {"1 3 1 1\n0\n0 1 2\n2 1 3\n1 1 1\n", "3\n"},
      {"1 4 1 1\n0\n0 1 2\n10 1 3\n1 1 1\n1 1 4\n", "4\n"},
      {"2 2 1 1\n0\n1 2 2\n1 1 2\n1 2 1\n1 1 1\n", "3\n"},
      {"2 2 1 1 -5 1 2 2 1 1 2 1 2 1 1 1 1", "3\n"},  // line breaks carry no meaning
      {"2 2 1 1\r\n0\r\n1 2 2\r\n1 1 2\r\n1 2 1\r\n1 1 1\r\n", "3\n"},
      // reading stops at the catch: what follows is never looked at
      {"2 2 1 1\n0\n0 1 1\nrubbish 9 9\n", "1\n"},
      {"2 2 2 2\n0\n0 2 2\n0 2 2\n", "1\n"},
  };
  expect_answers("vanish_reference", cases);
}

TEST(Vanish, RepeatedCellFailsTheCheck) {
  Outcome r = run("vanish_reference", "1 3 1 1\n0\n1 1 3\n1 1 3\n1 1 2\n");
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("vanish_reference"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("!del[r][c]"), std::string::npos) << r.err;
  EXPECT_EQ(r.status, 128 + SIGABRT);
}

const std::string cut = ": the input ends early or holds a token that is not a 32-bit integer";

TEST(Vanish, RefusesInputOutsideTheFormatNamingThePlace) {
  // Twelve events at time 0 on cells the token has not reached, the last outside the grid.
  std::string eleven;
  for (int y = 2; y <= 12; y++) eleven += "0 1 " + std::to_string(y) + "\n";
  const std::vector<Refusal> cases = {
      {"", "", "n: the input ends early"},
      {"2 2 1", "", "c: the input ends early"},
      {"2 2 1 1\n", "", "pts: the input ends early"},
      {"2 2 1 1\nabc\n", "", "pts: not a 32-bit integer"},
      {"1 2147483648 1 1\n0\n", "", "m: not a 32-bit integer"},
      {"x 2 1 1\n0\n", "", "n: not a 32-bit integer"},
      {"0 2 1 1\n0\n", "", "n = 0 is below 1"},
      {"-1 -1 1 1\n0\n", "", "n = -1 is below 1"},
      {"2 0 1 1\n0\n", "", "m = 0 is below 1"},
      {"65536 32768 1 1\n0\n", "",
       "n*m + 1 = 2147483649 is beyond 2147483647 for the 65536 x 32768 grid"},
      {"1 2147483647 1 1\n0\n", "",
       "n*m + 1 = 2147483648 is beyond 2147483647 for the 1 x 2147483647 grid"},
      {"2 2 3 1\n0\n1 1 1\n", "", "r = 3 is outside 1..n (n = 2)"},
      {"2 2 1 0\n0\n1 1 1\n", "", "c = 0 is outside 1..m (m = 2)"},
      {"2 2 1 1\n0\n1 3 1\n", "", "event 1: cell 3 1 lies outside the 2 x 2 grid"},
      {"2 2 1 1\n0\n1 1 0\n", "", "event 1: cell 1 0 lies outside the 2 x 2 grid"},
      {"1 20 1 1\n0\n" + eleven + "0 5 1\n", "", "event 12: cell 5 1 lies outside the 1 x 20 grid"},
      {"2 2 1 1\n0\n-1 2 2\n", "", "event 1: delay -1 is below 0"},
      {"2 2 1 1\n0\n1 2 2\n1 1 2\n", "", "event 3" + cut},  // too few events, none catches
      {"2 2 1 1\n0\n1 2 2\n1 x 2\n", "", "event 2" + cut},
      {"2 2 1 1\n0\n2147483648 2 2\n", "", "event 1" + cut},
      {"1 20 1 1\n0\n" + eleven, "", "event 12" + cut},
  };
  expect_refusals("vanish_reference", cases);
}

// Under 256 MiB of address space: the tables of 2000 x 2000 fit and are built, those of the
// larger grids are refused before any event is read.
TEST(Vanish, GridBeyondTheMemoryRefused) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "an address-space limit leaves the sanitizer no room for its shadow memory";
#endif
  const std::vector<Refusal> cases = {
      {"2000 2000 1 1\n0\n", "", "event 1" + cut},
      {"20000 20000 1 1\n0\n", "", "no memory for the two tables of the 20000 x 20000 grid"},
      {"1 2147483646 1 1\n0\n", "", "no memory for the two tables of the 1 x 2147483646 grid"},
      {"2147483646 1 1 1\n0\n", "", "no memory for the two tables of the 2147483646 x 1 grid"},
  };
  expect_refusals("vanish_reference", cases, 256);
}

// Earliest arrivals computed afresh from every cell's vanishing time: a cell can be passed
// through at time a only if it vanishes after a, and it catches the token when it is reached by
// its vanishing time with the token's parity then.
int by_vanishing_times(int n, int m, int r, int c, const std::vector<std::array<int, 3>>& events) {
  std::vector<long long> gone(n * m);
  long long time = 0;
  for (auto [d, x, y] : events) gone[(x - 1) * m + (y - 1)] = time += d;
  const long long never = -1;
  std::vector<long long> at(n * m, never);
  std::deque<int> todo = {(r - 1) * m + (c - 1)};
  at[todo.front()] = 0;
  while (!todo.empty()) {
    int cell = todo.front();
    todo.pop_front();
    if (gone[cell] <= at[cell]) continue;
    int x = cell / m, y = cell % m;
    int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (auto& [nx, ny] : next) {
      if (nx < 0 || nx >= n || ny < 0 || ny >= m) continue;
      int to = nx * m + ny;
      if (at[to] == never && gone[to] >= at[cell] + 1) {
        at[to] = at[cell] + 1;
        todo.push_back(to);
      }
    }
  }
  for (size_t i = 0; i < events.size(); i++) {
    auto [d, x, y] = events[i];
    int cell = (x - 1) * m + (y - 1);
    long long t = gone[cell];
    if (at[cell] != never && at[cell] <= t && (x + y) % 2 == (r + c + t) % 2) return i + 1;
  }
  return n * m;
}

TEST(Vanish, MatchesArrivalSearchOnRandomGrids) {
  std::mt19937 gen(3102);
  for (int round = 0; round < 400; round++) {
    int n = 1 + gen() % 5, m = 1 + gen() % 5, r = 1 + gen() % n, c = 1 + gen() % m;
    int spread = 1 + gen() % 4;
    std::vector<std::array<int, 3>> events;
    for (int x = 1; x <= n; x++)
      for (int y = 1; y <= m; y++) events.push_back({(int)(gen() % spread), x, y});
    std::shuffle(events.begin(), events.end(), gen);
    std::ostringstream in;
    in << n << " " << m << " " << r << " " << c << "\n" << round << "\n";
    for (auto [d, x, y] : events) in << d << " " << x << " " << y << "\n";
    Outcome got = run("vanish_reference", in.str());
    ASSERT_EQ(got.out, std::to_string(by_vanishing_times(n, m, r, c, events)) + "\n") << in.str();
  }
}

}  // namespace
