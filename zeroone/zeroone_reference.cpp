#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

using namespace std;

long long pair_no;  // the 1-based number of the pair being read or answered; 0 for T

[[noreturn]] void refuse(const string& what) {
  cout.flush();
  cerr << "zeroone_reference: " << what << "\n";
  exit(1);
}

string at_pair() { return "pair " + to_string(pair_no) + ": "; }

// A stream that runs out before a token leaves v as it was; one that meets a token it cannot
// read stores 0 or a bound there. So a start of 1 tells the two apart at no cost.
void read(long long& v, const char* name) {
  v = 1;
  if (cin >> v) return;
  string where = pair_no ? at_pair() : string(name) + ": ";
  if (v == 1) refuse(where + "the input ends early");
  refuse(where + (pair_no ? string(name) + " is " : "") + "not a 64-bit integer");
}

void too_large(long long n, long long k) {
  refuse(at_pair() + "the answer for n = " + to_string(n) + " in base " + to_string(k) +
         " does not fit in a signed 64-bit integer");
}

// The answer keeps n's digits above the raise position, sets a 1 there and clears everything below.
void solve_all(long long n, long long k) {
  if (n <= 0) {
    cout << n << "\n";
    return;
  }
  if (k < 2)
    refuse(at_pair() + "base " + to_string(k) + " is below 2 with n = " + to_string(n) + " above 0");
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
  long long p = 1, o;
  for (long long j = 1;; j++) {
    if (__builtin_mul_overflow(p, k, &p)) too_large(n, k);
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
    if (__builtin_add_overflow(answer, digits[j] * p, &answer)) too_large(n, k);
    if (j < last && __builtin_mul_overflow(p, k, &p)) too_large(n, k);
  }
  cout << answer << "\n";
}

int main() {
  long long T;
  read(T, "T");
  if (T < 0) refuse("T = " + to_string(T) + " is below 0");
  for (pair_no = 1; T--; pair_no++) {
    long long n, k;
    read(n, "n");
    read(k, "k");
    solve_all(n, k);
  }
  return 0;
}
