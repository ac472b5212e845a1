// vanish_peelmaker end to end: whole files against a model built on the test's own generator
// model, the delay rules, the failures and refusals, and the files vanish_reference answers n·m.
#include "vanish/vanish_maker.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/run.h"
#include "tests/testlib_model.h"

using namespace std;

namespace {

// The frame brings testlib's exit-time checks into this binary; a registered run passes them.
char name[] = "vanish_peelmaker_test";
char* line[] = {name, nullptr};
const bool registered = (registerGen(1, line, 1), true);

auto make(const vector<string>& args) { return run("vanish_peelmaker", "", args); }

// The defaults match the maker's own: k of 1000000000 and strategy on. The other flags are passed
// only when set.
struct Options {
  int n, m, k = 1000000000;
  bool strategy = true, k1_nm = false, rc_1 = false;
};

vector<string> command_line(const Options& o) {
  // pts is fixed at 5 and -k is always written out; expected builds its generator from this same
  // list, so both sides see identical arguments.
  vector<string> args = {"-n", to_string(o.n), "-m", to_string(o.m), "-pts", "5", "-k", to_string(o.k)};
  if (!o.strategy) args.insert(args.end(), {"-strategy", "false"});
  if (o.k1_nm) args.insert(args.end(), {"-k1_nm", "true"});
  if (o.rc_1) args.insert(args.end(), {"-rc_1", "true"});
  return args;
}

// The whole file: path draws (32-bit), start-cell draws, then one 64-bit draw per delay.
string expected(const Options& o) {
  Lcg lcg(command_line(o));
  auto path = peel(o.n, o.m, [&] { return lcg.next32(2); });
  long long a = lcg.next64(o.n), b = lcg.next64(o.m);
  // Both start draws are made even when rc_1 pins the start to 1 1, as start() does, so the later
  // draws stay aligned.
  int r = o.rc_1 ? 1 : a + 1, c = o.rc_1 ? 1 : b + 1, p = (r + c) % 2;
  ostringstream out;
  out << o.n << " " << o.m << " " << r << " " << c << "\n5\n";
  for (size_t i = 0; i < path.size(); i++) {
    auto [x, y] = path[i];
    long long d;
    // The n + m event takes no draw and, as in the maker, is not added to p.
    if (i == 0 && o.k1_nm) {
      out << o.n + o.m << " 1 1\n";
      continue;
    }
    if (o.strategy) {
      // Example: k = 7, cell 2 3 and p = 1 give low = 4 % 7 + 1 = 5 and (7 - 5) / 2 + 1 = 2
      // choices, so d is 5 or 7.
      long long low = (x + y - p) % o.k + 1;
      d = low + 2 * lcg.next64((o.k - low) / 2 + 1);
    } else {
      d = lcg.next64(o.k) + 1;
    }
    out << d << " " << x << " " << y << "\n";
    p ^= d & 1;
  }
  return out.str();
}

TEST(VanishPeelmaker, FilesMatchTheModel) {
  Options cases[] = {
      {4, 5},
      {5, 4, 2},
      {3, 3, 1},
      {6, 2, 7, true, true},
      {2, 6, 9, false},
      {7, 7, 1000000000, false, true, true},
      {1, 9, 2, true, false, true},
      {1, 1},
      {1, 1, 1000000000, true, true},
      {30, 40, 4},
  };
  for (auto& o : cases) {
    auto r = make(command_line(o));
    EXPECT_EQ(r.out, expected(o)) << o.n << " x " << o.m << " k " << o.k;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
  }
  // On a 1 x 1 grid the single event is the k1_nm one, with delay n + m = 2.
  EXPECT_EQ(make({"-n", "1", "-m", "1", "-pts", "7", "-k1_nm", "true"}).out, "1 1 1 1\n7\n2 1 1\n");
}

vector<vector<int>> events(const string& file) {
  istringstream in(file);
  int n, m, r, c, pts;
  in >> n >> m >> r >> c >> pts;
  // The first entry is the start cell; each later entry is a delay, a row and a column.
  vector<vector<int>> list = {{r, c}};
  for (int d, x, y; in >> d >> x >> y;) list.push_back({d, x, y});
  return list;
}

TEST(VanishPeelmaker, DelayRules) {
  for (int k : {1, 2, 5}) {
    for (bool strategy : {true, false}) {
      auto list = events(make(command_line({6, 5, k, strategy})).out);
      // One start entry plus the 30 cells of the 6 x 5 grid.
      ASSERT_EQ(list.size(), 31u);
      for (size_t i = 1; i < list.size(); i++) {
        EXPECT_GE(list[i][0], 1);
        EXPECT_LE(list[i][0], k);
      }
    }
  }
  // With n + m odd the first event leaves the parity off by one: from then on every removed cell
  // has the token's true parity.
  auto list = events(make(command_line({4, 5, 1000000000, true, true})).out);
  // r + c plus the first delay, which here is n + m = 9.
  long long parity = (list[0][0] + list[0][1] + list[1][0]) % 2;
  for (size_t i = 2; i < list.size(); i++) {
    parity = (parity + list[i][0]) % 2;
    EXPECT_EQ((list[i][1] + list[i][2]) % 2, parity) << i;
  }
}

// A non-positive draw bound fails inside the random source. With strategy, a negative k gives a
// choice count (k - low) / 2 + 1 below 1; without strategy, rnd.next(k) gets such a bound. A
// non-positive n or m fails at the early start, before any header. The k1_nm event is printed
// before the failing draw, and a 1 x 1 grid with k1_nm draws no delay, so k = 0 succeeds there.
TEST(VanishPeelmaker, Failures) {
  const string positive = "FAIL random_t::next(long long n): n must be positive\n";
  const string zero = "FAIL vanish_peelmaker: k = 0 leaves no range for a parity-keeping delay\n";
  struct Case {
    Options o;
    string out, err;
    int status;
  } cases[] = {
      {{3, 2, -3, true, false, true}, "3 2 1 1\n5\n", positive, 3},
      {{3, 2, -3, true, true, true}, "3 2 1 1\n5\n5 1 1\n", positive, 3},
      {{3, 2, 0, false, false, true}, "3 2 1 1\n5\n", positive, 3},
      {{3, 2, -1, false, true, true}, "3 2 1 1\n5\n5 1 1\n", positive, 3},
      {{3, 2, -2147483647 - 1, true, false, true}, "3 2 1 1\n5\n", positive, 3},
      {{3, 2, 0, true, false, true}, "3 2 1 1\n5\n", zero, 3},
      {{3, 2, 0, true, true, true}, "3 2 1 1\n5\n5 1 1\n", zero, 3},
      {{1, 1, 0, true, true}, "1 1 1 1\n5\n2 1 1\n", "", 0},
      {{0, 5}, "", positive, 3},
      {{5, -1}, "", positive, 3},
      {{-2000000000, -2000000000}, "", positive, 3},
  };
  for (auto& c : cases) {
    auto r = make(command_line(c.o));
    EXPECT_EQ(r.out, c.out) << c.o.n << " x " << c.o.m << " k " << c.o.k;
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, c.status);
  }
}

// With an even k, low has the parity of x + y - p, so every delay leaves the new parity different
// from the removed cell's, and the reference answers n·m.
TEST(VanishPeelmaker, EvenCapFilesAreAnsweredNM) {
  mt19937 gen(3104);
  for (int round = 0; round < 120; round++) {
    Options o{int(gen() % 8) + 1, int(gen() % 8) + 1, vector<int>{2, 4, 10, 1000000000}[gen() % 4]};
    o.rc_1 = gen() % 2;
    auto file = make(command_line(o));
    ASSERT_EQ(file.status, 0) << file.err;
    auto answer = run("vanish_reference", file.out);
    EXPECT_EQ(answer.out, to_string(o.n * o.m) + "\n") << file.out;
    EXPECT_EQ(answer.err, "");
  }
}

}  // namespace
