#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cases.h"

namespace {

TEST(Meanweight, AnswersEveryQueryInInputOrder) {
  const std::vector<Case> cases = {
      {"3 5\n1 1\n5 1\n3 1\n2 4 3 6 1\n", "2\n3\n0\n-1\n2\n"},
      {"0 2\n5\n-5\n", "-1\n-1\n"},
      {"0 0\n", ""},
      {"2 0\n1 1\n2 2\n", ""},
      // t at the ends of the range; t equal to the overall mean 3 is a lower query answered at once
      {"3 3\n1 1\n5 1\n3 1\n1 5 3\n", "2\n3\n0\n"},
      // equal t, equal answers, whatever the positions of the queries
      {"3 4\n1 1\n5 1\n3 1\n2 4 2 4\n", "2\n3\n2\n3\n"},
      // every weight 0: the mean is NaN, every query is an upper one and the mean 0 counts as 10^18
      {"2 2\n5 0\n3 0\n3 5\n", "0\n0\n"},
      // once only zeros stay counted, the upper side sees a mean of 10^18: alone, t = 3 stops after
      // one item; after t = 2 on the same side the heap holds both items and it answers 2
      {"2 1\n0 1\n3 1\n3\n", "1\n"},
      {"2 2\n0 1\n3 1\n2\n3\n", "2\n2\n"},
      // a negative weight keeps the mean above t after every item is taken: all n count
      {"3 1\n1 -1\n5 3\n10 1\n6\n", "3\n"},
      {"1 1\n7 3\n 7", "0\n"},
  };
  expect_answers("meanweight_reference", cases);
}

TEST(Meanweight, WrappedTotalsStayDefined) {
  Outcome r = run("meanweight_reference",
                  "3 3\n4000000000000000000 3\n9000000000000000000 7\n-9000000000000000000 5\n"
                  "0 4000000000000000000 -9000000000000000000\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3);
}

const std::string item = ": the input ends early or holds a token that is not a 64-bit integer";

TEST(Meanweight, RefusesMalformedInputNamingThePlace) {
  const std::vector<Refusal> cases = {
      {"", "", "n: the input ends early"},
      {" \n\t", "", "n: the input ends early"},
      {"x 1\n", "", "n: not a 32-bit integer"},
      {"2147483648 0\n", "", "n: not a 32-bit integer"},
      {"-1 2\n", "", "n = -1 is below 0"},
      {"3", "", "q: the input ends early"},
      {"3 -\n", "", "q: not a 32-bit integer"},
      {"2 -1\n1 1\n2 2\n", "", "q = -1 is below 0"},
      {"2 1\n1 1\n", "", "item 2" + item},
      {"1 1\n1 x\n1\n", "", "item 1" + item},
      {"1 1\n1.5 1\n1\n", "", "item 1" + item},
      {"1 1\n5 99999999999999999999\n1\n", "", "item 1" + item},
      {"2 2\n1 1\n2 2\n1\n", "", "query 2" + item},
      {"2 3\n1 1\n2 2\n1 2 z\n", "", "query 3" + item},
      // the count of queries costs nothing before the input shows it false
      {"0 2147483647\n", "", "query 1" + item},
      {"0 400000000\n5\n", "", "query 2" + item},
      {"2147483647 0\n", "", "item 1" + item},
  };
  expect_refusals("meanweight_reference", cases);
}

// 400000000 queries would need 3.2 GB of answers; refusing the short file takes a few MB.
TEST(Meanweight, HugeQueryCountRefusedInFewMegabytes) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "an address-space limit leaves the sanitizer no room for its shadow memory";
#endif
  expect_refusals("meanweight_reference",
                  {{"0 2147483647\n", "", "query 1" + item},
                   {"0 400000000\n5\n", "", "query 2" + item},
                   {"1 400000000\n3 1\n4 3\n", "", "query 3" + item}},
                  32);
}

long double mean_of(long long s, long long w) { return s == 0 ? 0 : (long double)s / w; }

// Each query alone: take items from the end until the mean of what is still counted reaches t.
long long by_definition(const std::vector<std::pair<long long, long long>>& items, long long t) {
  long long n = items.size(), lo = 1000000000000000000LL, hi = -lo, W = 0, S = 0;
  for (auto [x, w] : items) {
    lo = std::min(lo, x);
    hi = std::max(hi, x);
    W += w;
    S += x * w;
  }
  if (t < lo || t > hi) return -1;
  bool lower = (long double)S / W >= t;
  for (long long taken = 0; taken <= n; taken++) {
    long long w = 0, s = 0;
    for (long long i = 0; i < n; i++) {
      auto [x, wi] = items[i];
      bool counted = i < n - taken || (lower ? x < t : x > t);
      if (counted) w += wi, s += x * wi;
    }
    long double mean = mean_of(s, w);
    if (lower ? t >= mean : (mean == 0 ? 1e18L : mean) >= t) return taken;
  }
  return -2;
}

TEST(Meanweight, MatchesEachQueryAloneOnRandomLists) {
  std::mt19937 gen(4101);
  for (int round = 0; round < 300; round++) {
    int n = gen() % 9, q = 1 + gen() % 12, top = 1 + gen() % 20;
    std::vector<std::pair<long long, long long>> items(n);
    std::ostringstream in, want;
    in << n << " " << q << "\n";
    for (auto& [x, w] : items) {
      x = 1 + gen() % top;
      w = 1 + gen() % 5;
      in << x << " " << w << "\n";
    }
    for (int i = 0; i < q; i++) {
      long long t = (long long)(gen() % (top + 3)) - 1;
      in << t << "\n";
      want << by_definition(items, t) << "\n";
    }
    Outcome r = run("meanweight_reference", in.str());
    ASSERT_EQ(r.out, want.str()) << in.str();
  }
}

}  // namespace
