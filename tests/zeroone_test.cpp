/*
 * Checks zeroone_reference, which reads T and then T pairs n k. For each pair it prints the least
 * number not below n whose base-k digits are all 0 or 1, or n itself when n is at most 0. A
 * refusal keeps the answers already printed and names the failing pair. Seeded random runs compare
 * the answers against an upward scan and a digit-mask binary search.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <sstream>
#include <string>

#include "tests/cases.h"

namespace {

TEST(Zeroone, AnswersEveryPairInOrder) {
  const std::vector<Case> cases = {
      {"0\n", ""},
      {"2\n0 7\n-5 3\n", "0\n-5\n"},
      {"2\n0 0\n-5 -1\n", "0\n-5\n"},  // the base is not looked at for n <= 0
      {"3\n1 2\n1 3\n1 1000000000000000000\n", "1\n1\n1\n"},
      {"3\n6 2\n9223372036854775807 2\n12345 2\n", "6\n9223372036854775807\n12345\n"},
      {"5\n2 3\n4 3\n5 3\n7 3\n11 3\n", "3\n4\n9\n9\n12\n"},
      {"3\n12345 10\n1000000000000000000 10\n999999999999999999 10\n",
       "100000\n1000000000000000000\n1000000000000000000\n"},
      {"1 2\n\n   3", "3\n"},  // whitespace of any kind separates numbers
  };
  expect_answers("zeroone_reference", cases);
}

TEST(Zeroone, RefusesInputOutsideItsLimitsNamingThePair) {
  expect_refusals("zeroone_reference", {
      {"", "", "T: the input ends early"},
      {"\n \n", "", "T: the input ends early"},
      {"x\n", "", "T: not a 64-bit integer"},
      {"9223372036854775808\n", "", "T: not a 64-bit integer"},
      {"-1\n", "", "T = -1 is below 0"},
      {"3\n2 3\n4 3\n", "3\n4\n", "pair 3: the input ends early"},
      {"3\n2 3\n4 3\n5", "3\n4\n", "pair 3: the input ends early"},
      {"2\n2 3\n4 three\n", "3\n", "pair 2: k is not a 64-bit integer"},
      {"2\n2 3\n- 3\n", "3\n", "pair 2: n is not a 64-bit integer"},
      {"1\n99999999999999999999 10\n", "", "pair 1: n is not a 64-bit integer"},
      {"1\n5 -99999999999999999999\n", "", "pair 1: k is not a 64-bit integer"},
      {"2\n2 3\n5 1\n", "3\n", "pair 2: base 1 is below 2 with n = 5 above 0"},  // never ends
      {"2\n2 3\n5 0\n", "3\n", "pair 2: base 0 is below 2 with n = 5 above 0"},  // divides by 0
      {"1\n5 -3\n", "", "pair 1: base -3 is below 2 with n = 5 above 0"},
      {"2\n2 3\n1000000000000000000 4000000000\n", "3\n",  // the answer is 1.6e19
       "pair 2: the answer for n = 1000000000000000000 in base 4000000000 does not fit in a signed "
       "64-bit integer"},
      {"1\n9223372036854775807 10\n", "",
       "pair 1: the answer for n = 9223372036854775807 in base 10 does not fit in a signed 64-bit "
       "integer"},
  });
}

// True when every base-k digit of v is 0 or 1, and true for v = 0. Example: 12 in base 3 is 110,
// so it is true.
bool zero_one(long long v, long long k) {
  for (; v > 0; v /= k)
    if (v % k > 1) return false;
  return true;
}

TEST(Zeroone, MatchesUpwardScanOnSmallPairs) {
  std::mt19937_64 gen(5101);
  std::ostringstream in, want;
  const int pairs = 3000;
  in << pairs << "\n";
  for (int i = 0; i < pairs; i++) {
    // k runs over 2..13 and n over -20..2979, so non-positive n, whose answer is n itself, are
    // included.
    long long k = 2 + gen() % 12, n = (long long)(gen() % 3000) - 20;
    in << n << " " << k << "\n";
    long long v = n;
    if (v > 0)
      while (!zero_one(v, k)) v++;
    want << v << "\n";
  }
  Outcome r = run("zeroone_reference", in.str());
  EXPECT_EQ(r.out, want.str());
  EXPECT_EQ(r.status, 0);
}

// Zero-one numbers in base k grow with the bit mask that spells their digits, so the answer is
// the value of the least mask whose value reaches n.
__int128 spelled(unsigned long long mask, long long k) {
  // Bit i of the mask adds k^i: mask 110 in binary with k = 3 gives 3 + 9 = 12.
  __int128 v = 0, p = 1;
  for (; mask; mask >>= 1, p *= k) {
    if (mask & 1) v += p;
    // The cap of 4·LLONG_MAX is returned only when the true value exceeds it. It stays above every
    // n, keeps results ordered for the binary search, and bounds p before the next multiplication
    // by k.
    if (v > (__int128)LLONG_MAX * 4 || p > (__int128)LLONG_MAX * 4) return (__int128)LLONG_MAX * 4;
  }
  return v;
}

TEST(Zeroone, MatchesMaskSearchOnLargePairs) {
  std::mt19937_64 gen(5102);
  for (int i = 0; i < 300; i++) {
    // One pair in three uses a base of 2..10; the rest use a base up to about 3·10^9.
    long long k = (i % 3 == 0) ? 2 + gen() % 9 : 2 + gen() % 3000000000LL;
    // Shifting by a random 1..63 bits spreads n over many magnitudes.
    long long n = 1 + (long long)(gen() >> (1 + gen() % 63));
    // Finds the least mask whose spelled value reaches n; its value is the expected answer.
    unsigned long long lo = 0, hi = ~0ULL;
    while (lo < hi) {
      unsigned long long mid = lo + (hi - lo) / 2;
      if (spelled(mid, k) >= n)
        hi = mid;
      else
        lo = mid + 1;
    }
    __int128 answer = spelled(lo, k);
    std::ostringstream in;
    in << "1\n" << n << " " << k << "\n";
    Outcome r = run("zeroone_reference", in.str());
    // An answer above LLONG_MAX must be refused with status 1 and no output.
    if (answer > LLONG_MAX) {
      EXPECT_EQ(r.status, 1) << in.str();
      EXPECT_EQ(r.out, "") << in.str();
    } else {
      EXPECT_EQ(r.out, std::to_string((long long)answer) + "\n") << in.str();
      EXPECT_EQ(r.status, 0) << in.str();
    }
  }
}

}  // namespace
