// A model of testlib's generator written for the tests, apart from the header: the seed that a
// command line gives, and the 32-bit and 64-bit uniform draws.
#pragma once

#include <string>
#include <vector>

struct Lcg {
  unsigned long long s;
  int version = 1;

  explicit Lcg(const std::vector<std::string>& args) : s(3905348978240129619ULL) {
    for (const std::string& a : args) {
      for (char ch : a) s = s * 0x5DEECE66DULL + (unsigned int)ch + 11;
      s += 2292263992ULL;
    }
    s %= 1ULL << 48;
  }

  unsigned long long step(int keep) {
    s = (s * 0x5DEECE66DULL + 11) % (1ULL << 48);
    return s >> (48 - keep);
  }

  long long next32(long long n) {
    if ((n & (n - 1)) == 0) return (long long)(step(31) * n >> 31);
    unsigned long long b;
    do b = step(31);
    while (b >= 2147483647ULL / n * n);
    return b % n;
  }

  long long next64(long long n) {
    unsigned long long b;
    do {
      unsigned long long hi = step(31);
      b = hi << 32 ^ step(version == 1 ? 32 : 31);
    } while (b >= 9223372036854775807ULL / n * n);
    return b % n;
  }
};
