#include <gtest/gtest.h>

#include "tests/keystroke_variants.h"

// keystroke_blocks keeps about 444 MB of tables at n = 2000.
TEST(KeystrokeVariantsHeavy, BlocksAtTwoThousand) {
  int n = 2000;
  auto a = random_seq(n, 3);
  auto qs = random_queries(n, 300);
  qs.insert(qs.end(), {{1, n}, {51, n}, {1001, 1500}, {1001, 1500}, {2, n}});
  check_blocks(a, qs);
  check_blocks(a, {{2, n}});
  check_blocks(vector<int>(n, 1), random_queries(n, 100));
}

// About 170 MB of tables for every start.
TEST(KeystrokeVariantsHeavy, ExactProgramsAtFourHundred) {
  int n = 400;
  for (int sigma : {1, 2, 4}) {
    auto a = random_seq(n, sigma);
    auto qs = random_queries(n, 40);
    qs.push_back({1, n});
    for (string program : {"keystroke_everystart", "keystroke_cubic", "keystroke_quadratic"})
      check_exact(program, a, qs);
  }
}
