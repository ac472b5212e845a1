// The part of testlib 0.9.42's generator interface that the test makers use, with its bytes,
// messages and exit statuses: registerGen, rnd, opt, has_opt, println, quitf, exit-time checks.
// A draw costs O(1) expected steps; reading an option costs O(length of its text).
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

// The only value quitf accepts; quitf ignores it and always ends in fail, with status 3.
enum TResult { _fail };

namespace testlib {

struct option {
  // The option's text as given on the command line, or "true" for a bare key.
  std::string value;
  // Set by take, so it is also set when a value fails to parse; the exit check reports only keys
  // that stay false.
  bool used;
};

// Defined before rnd and before the program's own globals, so it is destroyed after them:
// the exit-time checks are the last thing a run does.
struct exit_checks {
  // registered is set by registerGen, unused_check by the first has_opt, and running by the
  // destructor, so that fail knows the exit checks are under way.
  bool registered = false, unused_check = false, running = false;
  std::map<std::string, option> opts;
  ~exit_checks();
};
// One inline object shared by every file that includes the header.
inline exit_checks state;

[[noreturn]] inline void fail(std::string msg) {
  const char* blanks = " \t\r\n";
  size_t first = msg.find_first_not_of(blanks);
  // Trims blanks at both ends; for "  ab \n", first is 2 and the last non-blank is at 3, so the
  // length is 3 + 1 - 2 = 2 and the result is "ab".
  msg = first == std::string::npos ? "" : msg.substr(first, msg.find_last_not_of(blanks) + 1 - first);
  const size_t limit = 32000;
  if (msg.size() > limit) {
    std::string warning = "message length exceeds 32000, the message is truncated: ";
    // The result stays at exactly 32000 characters, the warning included.
    msg = warning + msg.substr(0, limit - warning.size());
  }
  size_t open = msg.find('\x0B'), close = msg.find('\x11');
  // Only a single 0x0B byte followed by a single 0x11 byte is rewritten; any other count or order
  // leaves both bytes as they are.
  if (open < close && close != std::string::npos && msg.find('\x0B', open + 1) == std::string::npos &&
      msg.find('\x11', close + 1) == std::string::npos) {
    msg[open] = '(';
    msg[close] = ')';
  }
  // Colour codes are added only when standard error is a terminal.
  std::string line = isatty(2) ? "\033[1;31mFAIL \033[0m\033[0m" + msg + "\033[0m\n\033[0m"
                               : "FAIL " + msg + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  // exit may not be called again while it runs the exit-time checks: flush by hand and leave.
  if (state.running) {
    std::cout.flush();
    std::fflush(stdout);
    std::_Exit(3);
  }
  std::exit(3);
}

inline std::string quoted(const std::string& s) {
  // Texts over 64 characters keep their first 30 and last 31 characters around "...".
  return "'" + (s.size() > 64 ? s.substr(0, 30) + "..." + s.substr(s.size() - 31) : s) + "'";
}

inline exit_checks::~exit_checks() {
  running = true;
  // Registration is checked first; fail exits, so unused keys are only reported for a registered
  // run.
  if (!registered)
    fail("Call register-function in the first line of the main (registerTestlibCmd or other similar)");
  if (unused_check)
    for (auto& [key, o] : opts)
      if (!o.used) fail("Opts: unused key " + quoted(key));
}

// The 48-bit linear congruential step shared by rnd and by the seed mixing in registerGen.
const unsigned long long multiplier = 0x5DEECE66DULL, addend = 0xBULL, mask = (1ULL << 48) - 1;

}  // namespace testlib

class random_t {
 public:
  unsigned long long seed = 3905348978240129619ULL;
  int version = 1;

  int next(int n) {
    if (n <= 0) testlib::fail("random_t::next(int n): n must be positive");
    // A power of two takes the top bits; for n = 4, (4 * bits) >> 31 is bits >> 29, which lies in
    // 0..3.
    if ((n & -n) == n) return int(((long long)n * nextBits(31)) >> 31);
    // Draws at or above the largest multiple of n below 2^31 - 1 are redrawn, so every residue is
    // equally likely; for n = 3 the limit is 2147483646.
    long long limit = 2147483647LL / n * n, bits;
    do bits = nextBits(31);
    while (bits >= limit);
    return int(bits % n);
  }

  long long next(long long n) {
    if (n <= 0) testlib::fail("random_t::next(long long n): n must be positive");
    long long limit = 9223372036854775807LL / n * n, bits;
    do bits = nextBits(63);
    while (bits >= limit);
    return bits % n;
  }

  // The width hi - lo + 1 wraps like testlib's: a range beyond 2^63 - 1 fails as not positive.
  long long next(long long lo, long long hi) {
    return lo + next((long long)((unsigned long long)hi - (unsigned long long)lo + 1));
  }

 private:
  long long nextBits(int bits) {
    if (bits > 48) {
      // A draw of 63 bits joins two steps; version 1 takes 32 low bits, version 0 only 31.
      long long hi = nextBits(31), lo = nextBits(version == 1 ? 32 : 31);
      return (hi << 32) ^ lo;
    }
    seed = (seed * testlib::multiplier + testlib::addend) & testlib::mask;
    // The top bits of the 48-bit state are returned.
    return (long long)(seed >> (48 - bits));
  }
};

inline random_t rnd;

namespace testlib {

inline bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

inline bool is_key(const std::string& s) {
  // A key is "-x" or "--x" with x a letter, so "-5" is never a key and can be a value.
  return s.size() > 1 && s[0] == '-' && (letter(s[1]) || (s[1] == '-' && s.size() > 2 && letter(s[2])));
}

inline void parse(int argc, char* argv[]) {
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    if (!is_key(arg)) continue;
    // Forms: "-k=v", "-k v", "-n10" (one letter then a digit, so key n, value "10"), or a bare key
    // meaning "true".
    std::string key = arg.substr(arg[1] == '-' ? 2 : 1), value;
    size_t eq = key.find('=');
    if (eq != std::string::npos) {
      value = key.substr(eq + 1);
      key.resize(eq);
    } else if (i + 1 < argc && !is_key(argv[i + 1])) {
      value = argv[++i];
    } else if (key.size() > 1 && key[1] >= '0' && key[1] <= '9') {
      value = key.substr(1);
      key.resize(1);
    } else {
      value = "true";
    }
    // A repeated key overwrites the earlier value and clears its used flag.
    state.opts[key] = {value, false};
  }
}

inline const std::string& take(const std::string& key) {
  auto it = state.opts.find(key);
  // An unknown key fails, so opt never invents a default; only opt<bool> checks has_opt first.
  if (it == state.opts.end()) fail("Opts: unknown key " + quoted(key));
  it->second.used = true;
  return it->second.value;
}

template <typename T>
T integer(const std::string& s);

// Moves the decimal point of num by e places and writes the result in plain form, except for
// zeros that cannot change the outcome (the text is judged, never shown): those left of the
// first digit, and those beyond 21 appended, since the value then has over 20 digits or is 0.
inline std::string shifted(std::string num, int e) {
  bool negative = !num.empty() && num[0] == '-';
  if (negative) num.erase(0, 1);
  size_t dot = num.find('.');
  long long point = dot == std::string::npos ? num.size() : dot;
  if (dot != std::string::npos) num.erase(dot, 1);
  long long size = num.size();
  // Example: shifted("1.5", 2) moves the point from 1 to 3 in "15", pads one zero and gives "150".
  point = std::min(std::max(point + e, 0LL), size + 21);
  std::string whole = num.substr(0, std::min(point, size)) + std::string(std::max(point - size, 0LL), '0');
  std::string fraction = num.substr(std::min(point, size));
  whole.erase(0, whole.find_first_not_of('0'));
  fraction.erase(fraction.find_last_not_of('0') + 1);
  return (negative ? "-" : "") + (whole.empty() ? "0" : whole) +
         (fraction.empty() ? "" : "." + fraction);
}

inline std::string plain(const std::string& s) {
  size_t at = s.find_first_of("eE");
  if (at == std::string::npos) return s;
  std::string notation = "Opts: expected typical exponential notation but " + quoted(s) + " found";
  // At most one e or E, at most 20 characters in the exponent after an optional plus sign, and at
  // most 20 in the mantissa.
  if (s.find_first_of("eE", at + 1) != std::string::npos) fail(notation);
  std::string num = s.substr(0, at), exp = s.substr(at + 1);
  if (!exp.empty() && exp[0] == '+') exp.erase(0, 1);
  if (exp.empty() || exp.size() > 20) fail(notation);
  // The exponent has no e, so plain returns it unchanged and this call only parses it.
  int e = integer<int>(exp);
  if (num.size() > 20) fail(notation);
  if (!num.empty() && num[0] == '+') num.erase(0, 1);
  size_t body = !num.empty() && num[0] == '-';
  if (num.empty() || num.find_first_not_of("0123456789.", body) != std::string::npos ||
      std::count(num.begin(), num.end(), '.') > 1)
    fail("Opts: expected float number but " + quoted(num) + " found");
  return shifted(num, e);
}

template <typename T>
T integer(const std::string& s) {
  std::string text = plain(s);
  size_t body = !text.empty() && text[0] == '-';
  if (text.empty() || text.find_first_not_of("0123456789", body) != std::string::npos)
    fail("Opts: expected integer but " + quoted(s) + " found");
  // Digits accumulate both wrapped in the unsigned type and approximately in long double; overflow
  // shows as a gap between the two.
  std::make_unsigned_t<T> value = 0;
  long double about = 0;
  for (size_t i = body; i < text.size(); i++) {
    value = value * 10 + (text[i] - '0');
    about = about * 10 + (text[i] - '0');
  }
  if (body) {
    value = -value;
    about = -about;
  }
  // For int, "2147483648" casts to -2147483648 against about 2147483648 and fails, while
  // "-2147483648" wraps to the same value and passes.
  if (std::fabs((long double)(T)value - about) > 0.1)
    fail("Opts: integer overflow: expected integer but " + quoted(s) + " found");
  return (T)value;
}

}  // namespace testlib

inline void registerGen(int argc, char* argv[], int version) {
  if (version != 0 && version != 1) testlib::fail("Random generator version is expected to be 0 or 1.");
  rnd.version = version;
  unsigned long long seed = 3905348978240129619ULL;
  // Every byte of every argument, options included, feeds the seed, so the same command line
  // always gives the same draws.
  for (int i = 1; i < argc; i++) {
    for (const char* p = argv[i]; *p; p++)
      seed = seed * testlib::multiplier + (unsigned int)*p + testlib::addend;
    // Added once after each argument.
    seed += testlib::multiplier / testlib::addend;
  }
  rnd.seed = seed & testlib::mask;
  // The seed is set before the options are parsed, and registered is set last.
  testlib::parse(argc, argv);
  testlib::state.registered = true;
}

inline bool has_opt(const std::string& key) {
  // After any has_opt call, a key that is given but never read fails the run at exit.
  testlib::state.unused_check = true;
  return testlib::state.opts.count(key) > 0;
}

template <typename T>
T opt(const std::string& key);

template <>
inline int opt<int>(const std::string& key) {
  return testlib::integer<int>(testlib::take(key));
}

template <>
inline long long opt<long long>(const std::string& key) {
  return testlib::integer<long long>(testlib::take(key));
}

template <>
inline bool opt<bool>(const std::string& key) {
  // A missing key gives false without failing.
  if (!has_opt(key)) return false;
  const std::string& value = testlib::take(key);
  if (value == "true" || value == "1") return true;
  if (value == "false" || value == "0") return false;
  testlib::fail("Opts: key " + testlib::quoted(key) + ": expected bool true/false or 0/1 but " +
                testlib::quoted(value) + " found");
}

template <typename T, typename... R>
void println(const T& first, const R&... rest) {
  static_assert(sizeof...(rest) <= 6, "println takes one to seven values");
  std::cout << first;
  ((std::cout << ' ' << rest), ...);
  // endl flushes after every line.
  std::cout << std::endl;
}

[[noreturn, gnu::format(printf, 2, 3)]] inline void quitf(TResult, const char* format, ...) {
  va_list args, again;
  va_start(args, format);
  // The first vsnprintf only measures the length and uses up args, so the copy is kept for the
  // second pass that writes the text.
  va_copy(again, args);
  std::vector<char> text(std::vsnprintf(nullptr, 0, format, args) + 1);
  va_end(args);
  std::vsnprintf(text.data(), text.size(), format, again);
  va_end(again);
  testlib::fail(text.data());
}
