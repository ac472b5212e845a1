#include <cstdlib>
#include <iostream>
#include <vector>

using namespace std;

void refuse(const char* what) {
  cout.flush();
  cerr << "zeroone_reference: " << what << "\n";
  exit(1);
}

// The answer keeps n's digits above the raise position, sets a 1 there and clears everything below.
void solve_all(long long n, long long k) {
  if (n <= 0) {
    cout << n << "\n";
    return;
  }
  if (k < 2) refuse("a base below 2 with a positive n");
  vector<long long> digits;
  long long e = -1;
  long long v = n;
  do {
    digits.push_back(v % k);
    if (digits.back() > 1) e = (long long)digits.size() - 1;
    v /= k;
  } while (v > 0);
  if (e == -1) {
    cout << n << "\n";
    return;
  }
  // Every power formed up to the top digit is part of the answer, so an overflow on the way
  // means the answer itself does not fit.
  const char* overflow = "the answer does not fit in a signed 64-bit integer";
  long long p = 1, o;
  for (long long j = 1;; j++) {
    if (__builtin_mul_overflow(p, k, &p)) refuse(overflow);
    if (j == (long long)digits.size()) {
      digits.push_back(1);
      o = j;
      break;
    }
    if (digits[j] == 0 && j > e) {
      digits[j] = 1;
      o = j;
      break;
    }
  }
  long long answer = 0;
  long long last = (long long)digits.size() - 1;
  for (long long j = o; j <= last; j++) {
    if (__builtin_add_overflow(answer, digits[j] * p, &answer)) refuse(overflow);
    if (j < last && __builtin_mul_overflow(p, k, &p)) refuse(overflow);
  }
  cout << answer << "\n";
}

int main() {
  long long T;
  if (!(cin >> T)) refuse("the input does not start with a pair count");
  if (T < 0) refuse("a negative pair count");
  while (T--) {
    long long n, k;
    if (!(cin >> n >> k)) refuse("the input ends early or holds a token that is not an integer");
    solve_all(n, k);
  }
  return 0;
}
