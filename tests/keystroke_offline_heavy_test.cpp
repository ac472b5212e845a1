#include <gtest/gtest.h>

#include "tests/keystroke_direct.h"
#include "tests/keystroke_editor.h"

// Tables of 2 x 5001^2 integers (about 200 MB), compared with the direct program on queries of
// every length up to the whole sequence.
TEST(KeystrokeOfflineHeavy, UniformAtFiveThousand) {
  int n = 5000;
  auto qs = random_queries(n, 40);
  qs.push_back({1, n});
  expect_like_direct("keystroke_uniform", vector<int>(n, 6), qs, 8, [](size_t) { return true; });
}

// Hundreds of runs over the full tables.
TEST(KeystrokeOfflineHeavy, OfflineAtTheTableLimit) {
  int n = 2047;
  auto seq = random_seq(n, 3);
  seq[0] = 3;
  expect_offline_like_direct(seq, run_queries(n, 300), 6);
}
