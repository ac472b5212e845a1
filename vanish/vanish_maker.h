// The frame of the two vanishing-cells test makers: options in their fixed order, the grid bound,
// the start-cell draws and the two header lines, in O(1); and vanish_peelmaker's peeling path,
// O(n·m), which takes its draws from the caller so that a test can choose them.
#pragma once

#include "testlib.h"

#include <climits>
#include <string>
#include <utility>
#include <vector>

int n, m, k, pts, r, c, parity;
bool k1_nm, rc_1;

// Reads the options in their fixed order, which decides the failure a bad command line gets;
// returns the maker's own boolean option, true when absent.
bool read_options(const std::string& own) {
  n = opt<int>("n");
  m = opt<int>("m");
  k = has_opt("k") ? opt<int>("k") : 1000000000;
  pts = opt<int>("pts");
  k1_nm = has_opt("k1_nm") ? opt<bool>("k1_nm") : false;
  rc_1 = has_opt("rc_1") ? opt<bool>("rc_1") : false;
  return has_opt(own) ? opt<bool>(own) : true;
}

// The removal file marks an unreached cell with n·m + 1, so that must fit in 32 bits; checked
// before any cell order is built.
void check_grid(const char* maker) {
  if (n > 0 && m > 0 && (long long)n * m + 1 > INT_MAX)
    quitf(_fail, "%s: a %d x %d grid has more cells than a removal test file can count", maker, n, m);
}

// Draws the start cell (both draws always, 64-bit), writes the header lines, sets the parity.
void start() {
  long long a = rnd.next((long long)n);
  long long b = rnd.next((long long)m);
  r = rc_1 ? 1 : int(a + 1);
  c = rc_1 ? 1 : int(b + 1);
  println(n, m, r, c);
  println(pts);
  parity = (r + c) % 2;
}

// Peels whole rows (draw 1) and columns (draw 0) off the remaining rectangle, each pass starting
// at the corner beside the end of the previous one; a draw is made for every pass.
template <typename Draw>
std::vector<std::pair<int, int>> peel(int n, int m, Draw draw) {
  std::vector<std::pair<int, int>> path;
  int x = 1, y = 1, X = n, Y = m;
  // Walks line `at` from `from` to `to`; unless it was the last line (`at` = `far`), moves `at`
  // one line toward `far` and turns the next walk around.
  auto pass = [&](bool row, int& at, int& far, int& from, int& to) {
    int step = from < to ? 1 : -1;
    for (int t = from;; t += step) {
      path.push_back(row ? std::pair{at, t} : std::pair{t, at});
      if (t == to) break;
    }
    if (at == far) return true;
    at += at < far ? 1 : -1;
    std::swap(from, to);
    return false;
  };
  while (!(draw() == 1 ? pass(true, x, X, y, Y) : pass(false, y, Y, x, X))) {
  }
  return path;
}
