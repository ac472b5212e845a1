// The project's testlib header, driven through testlib_probe: a script of calls on standard
// input, the command line that registerGen sees as arguments.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>

#include <climits>
#include <csignal>
#include <string>
#include <vector>

#include "tests/run.h"
#include "tests/testlib_model.h"

using namespace std;

namespace {

// Expected on standard error whenever a script ends without a successful register call. It comes
// after any earlier failure line, as the register 2 case below shows.
const string kRegisterFail =
    "FAIL Call register-function in the first line of the main (registerTestlibCmd or other "
    "similar)\n";
// Shared by next64 and range failures; a range of width 0, or one whose width does not fit in a
// long long, ends with this message too.
const string kPositive64 = "FAIL random_t::next(long long n): n must be positive\n";

// The script goes to testlib_probe's standard input and args become its command line, which
// registerGen sees.
auto probe(const vector<string>& args, const string& script) { return run("testlib_probe", script, args); }

// Checks output, error text and exit status together; the script is printed with any mismatch so
// the failing case can be identified.
void expect(const vector<string>& args, const string& script, const string& out, const string& err,
            int status) {
  auto r = probe(args, script);
  EXPECT_EQ(r.out, out) << script;
  EXPECT_EQ(r.err, err) << script;
  EXPECT_EQ(r.status, status) << script;
}

// Bound 8 is a power of two and takes next32's multiply-and-shift path. 1073741825 (2^30 + 1) and
// 4611686018427387905 (2^62 + 1) make the rejection loop throw away about half of all raw draws.
// The "\xe9" argument feeds a byte above 127 into the seed.
TEST(TestlibDraws, KnownSequences) {
  // Worked out apart from both the header and the test's model.
  struct Case {
    vector<string> args;
    string script, out;
  } cases[] = {
      {{"-n", "5"}, "register 1\nnext32 10\nnext32 10\nnext32 10\n", "9\n2\n9\n"},
      {{"-n", "5"}, "register 1\nnext64 10\nnext64 10\nnext64 10\n", "8\n6\n8\n"},
      {{"-n", "5"}, "register 0\nnext64 10\nnext64 10\nnext64 10\n", "6\n5\n5\n"},
      {{"a"}, "register 1\nnext32 8\nnext32 8\nnext32 8\n", "7\n1\n6\n"},
      {{},
       "register 1\nnext32 1073741825\nnext32 1073741825\nnext32 1073741825\nnext32 1073741825\n",
       "657276543\n705084821\n414333100\n495622138\n"},
      {{"\xe9"},
       "register 1\nnext64 4611686018427387905\nnext64 4611686018427387905\nnext64 "
       "4611686018427387905\n",
       "4150561224735499952\n4495217693214962492\n2128636844089255081\n"},
  };
  // Every sequence is expected with an empty error stream and exit status 0.
  for (auto& c : cases) expect(c.args, c.script, c.out, "", 0);
}

TEST(TestlibDraws, MatchTheModel) {
  // These command lines cover no arguments, an empty argument, bytes above 127, long text and
  // words with two dashes, since every byte of every argument enters the seed.
  vector<vector<string>> lines = {
      {}, {"x"}, {"-n", "5", "-m", "7"}, {"-pts=1", "\x80\xff", "", "long argument text"}, {"--a", "-b"}};
  // The powers of two 1, 2, 8 and 1 << 30 take the shift path; the others go through rejection
  // against 2147483647 / n * n.
  vector<long long> bounds32 = {1, 2, 3, 7, 8, 10, 1 << 30, (1 << 30) + 1, 1500000001, INT_MAX};
  // For (1LL << 62) + 1, 3LL << 61 and 6000000000000000001, LLONG_MAX / n is 1, so only raw values
  // below n are kept. That rejects about a half, a quarter and a third of the draws.
  vector<long long> bounds64 = {1,        2,           3, 10, 1LL << 40, (1LL << 62) + 1,
                                3LL << 61, LLONG_MAX, 6000000000000000001LL};
  // The register argument and lcg.version must agree, because version 0 builds each 64-bit draw
  // from two 31-bit steps instead of 31 and 32.
  for (int version : {0, 1})
    for (auto& args : lines) {
      // The model is seeded from the same arguments the probe receives, so both start from the
      // same state.
      Lcg lcg(args);
      lcg.version = version;
      // Each call is added to script at the same moment its model answer is added to out, which
      // keeps the two in order.
      string script = "register " + to_string(version) + "\n", out;
      for (int round = 0; round < 5; round++) {
        for (long long b : bounds32) {
          script += "next32 " + to_string(b) + "\n";
          out += to_string(lcg.next32(b)) + "\n";
        }
        for (long long b : bounds64) {
          script += "next64 " + to_string(b) + "\n";
          out += to_string(lcg.next64(b)) + "\n";
        }
        script += "range -5 5\nrange 7 7\nrange -4611686018427387904 4611686018427387902\n";
        // range lo hi is modelled as lo + next64(hi - lo + 1): for -5..5 that is -5 + next64(11).
        out += to_string(-5 + lcg.next64(11)) + "\n7\n";
        // range 7 7 still consumes one draw, next64(1), even though it can only print 7; the model
        // advances to stay in step.
        lcg.next64(1);
        // The width of -2^62..2^62-2 is 4611686018427387902 + 4611686018427387904 + 1 = LLONG_MAX,
        // the widest range that still fits.
        out += to_string(-4611686018427387904LL + lcg.next64(LLONG_MAX)) + "\n";
      }
      expect(args, script, out, "", 0);
    }
}

// Draws made before any register call come from the starting constant alone. The probe's -n 1
// arguments do not enter them, and the run still ends with the register failure.
TEST(TestlibDraws, DefaultSeedBeforeRegistering) {
  Lcg lcg({});
  lcg.s = 3905348978240129619ULL;
  string out = to_string(lcg.next32(1000)) + "\n";
  out += to_string(lcg.next64(1000)) + "\n";
  // Both draws are printed before the exit-time check fails with status 3.
  expect({"-n", "1"}, "next32 1000\nnext64 1000\n", out, kRegisterFail, 3);
}

// The output "print before" must appear and "print after" must not: a failing draw stops the
// script at once. next32 reports the int form of the message, while next64 and range report the
// long long form.
TEST(TestlibDraws, EmptyRangesFail) {
  struct Case {
    string call, err;
  } cases[] = {
      {"next32 0", "FAIL random_t::next(int n): n must be positive\n"},
      {"next32 -3", "FAIL random_t::next(int n): n must be positive\n"},
      {"next64 0", kPositive64},
      {"next64 -9223372036854775808", kPositive64},
      {"range 5 4", kPositive64},
      {"range -9223372036854775808 9223372036854775807", kPositive64},
  };
  for (auto& c : cases) expect({}, "register 1\nprint before\n" + c.call + "\nprint after\n", "before\n", c.err, 3);
}

// The cases show how the command line is parsed. A key ends at its first digit, so -n10 gives n =
// 10 and -k1_nm gives k = 1_nm, while -rc_1 stays one key. A following word that is not an option
// becomes the value, and a key with no value reads as bool true. For a repeated key the last value
// wins. Bare "-", "--" and words without a dash are ignored.
TEST(TestlibOptions, CommandLineForms) {
  struct Case {
    vector<string> args;
    // err is empty exactly when the run must succeed, which selects status 0 or 3 below.
    string script, out, err;
  } cases[] = {
      {{"-n", "-5"}, "int n\n", "-5\n", ""},
      {{"-n10"}, "int n\n", "10\n", ""},
      {{"-n10", "5"}, "int n10\nhas n\n", "5\n0\n", ""},
      {{"-n10", "-m"}, "int n\nbool m\n", "10\n1\n", ""},
      {{"-k1_nm"}, "has k1_nm\nhas k\n", "0\n1\n", "FAIL Opts: unused key 'k'\n"},
      {{"-rc_1"}, "bool rc_1\n", "1\n", ""},
      {{"--n=7", "-m=", "-s=a=b"}, "int n\nhas m\nbool s\n", "7\n1\n",
       "FAIL Opts: key 's': expected bool true/false or 0/1 but 'a=b' found\n"
       "FAIL Opts: unused key 'm'\n"},
      {{"-m="}, "int m\n", "", "FAIL Opts: expected integer but '' found\n"},
      {{"--len", "12", "-", "--", "--5", "x", "-5", "---a", "y=1"}, "ll len\nhas 5\nhas -a\nhas y\n",
       "12\n0\n0\n0\n", ""},
      {{"-n", "1", "-n", "2"}, "int n\n", "2\n", ""},
      {{"-flag", "-n", "3"}, "bool flag\nint n\n", "1\n3\n", ""},
      {{"-a", "true", "-b", "1", "-c", "false", "-d", "0"}, "bool a\nbool b\nbool c\nbool d\nbool e\n",
       "1\n1\n0\n0\n0\n", ""},
      {{"-n", "1"}, "int m\n", "", "FAIL Opts: unknown key 'm'\n"},
      {{"-n", "1"}, "ll m\n", "", "FAIL Opts: unknown key 'm'\n"},
  };
  for (auto& c : cases) expect(c.args, "register 1\n" + c.script, c.out, c.err, c.err.empty() ? 0 : 3);
}

// Integer options also accept exponent notation when the result is whole: 120e-1 gives 12, but
// 1.5e0 and 5e-1 are refused. A plain "+5" is refused, yet a sign is allowed inside exponent
// forms. An empty mantissa after a sign reads as 0. Each message names the part that failed: the
// whole text, the mantissa or the exponent.
TEST(TestlibOptions, IntegerTexts) {
  struct Case {
    // Empty out means nothing is printed. err holds only the text after the "FAIL Opts: " prefix.
    string type, text, out, err;  // err is the message after "FAIL Opts: "
  } cases[] = {
      {"int", "1e3", "1000", ""},
      {"int", "1E3", "1000", ""},
      {"int", "1.5e1", "15", ""},
      {"int", "120e-1", "12", ""},
      {"int", "+1.5e+1", "15", ""},
      {"int", "-1.5e1", "-15", ""},
      {"int", "0.000e5", "0", ""},
      {"int", ".5e1", "5", ""},
      {"int", "-e3", "0", ""},
      {"int", ".e2", "0", ""},
      {"int", "+-e1", "0", ""},
      {"int", "-e-1", "0", ""},
      {"int", "007", "7", ""},
      {"int", "-0", "0", ""},
      {"int", "-", "0", ""},
      {"int", "2147483647", "2147483647", ""},
      {"int", "-2147483648", "-2147483648", ""},
      {"ll", "2147483648", "2147483648", ""},
      {"ll", "9223372036854775807", "9223372036854775807", ""},
      {"ll", "-9223372036854775808", "-9223372036854775808", ""},
      {"ll", "0e2000000000", "0", ""},
      {"ll", "5e18", "5000000000000000000", ""},
      {"int", "1.5e0", "", "expected integer but '1.5e0' found"},
      {"int", "5e-1", "", "expected integer but '5e-1' found"},
      {"ll", "1.5e-2000000000", "", "expected integer but '1.5e-2000000000' found"},
      {"int", "+5", "", "expected integer but '+5' found"},
      {"int", "abc", "", "expected integer but 'abc' found"},
      {"int", "1_nm", "", "expected integer but '1_nm' found"},
      {"int", "", "", "expected integer but '' found"},
      {"int", "true", "", "expected typical exponential notation but 'true' found"},
      {"int", "1e1e1", "", "expected typical exponential notation but '1e1e1' found"},
      {"int", "1e+", "", "expected typical exponential notation but '1e+' found"},
      {"int", "1e123456789012345678901", "",
       "expected typical exponential notation but '1e123456789012345678901' found"},
      {"int", "123456789012345678901e0", "",
       "expected typical exponential notation but '123456789012345678901e0' found"},
      {"int", "1ex", "", "expected integer but 'x' found"},
      {"int", "1e++2", "", "expected integer but '+2' found"},
      {"int", "1e99999999999", "", "integer overflow: expected integer but '99999999999' found"},
      {"int", "1.2.3e1", "", "expected float number but '1.2.3' found"},
      {"int", "-+1e1", "", "expected float number but '-+1' found"},
      // nothing before the exponent, once one '+' is dropped
      {"int", "e5", "", "expected float number but '' found"},
      {"int", "+e5", "", "expected float number but '' found"},
      {"int", "E3", "", "expected float number but '' found"},
      {"ll", "e-5", "", "expected float number but '' found"},
      {"int", "++e1", "", "expected float number but '+' found"},
      {"int", "ex", "", "expected integer but 'x' found"},
      {"int", "2147483648", "", "integer overflow: expected integer but '2147483648' found"},
      {"int", "-2147483649", "", "integer overflow: expected integer but '-2147483649' found"},
      {"int", "3e9", "", "integer overflow: expected integer but '3e9' found"},
      {"ll", "9223372036854775808", "",
       "integer overflow: expected integer but '9223372036854775808' found"},
      {"ll", "1e2000000000", "", "integer overflow: expected integer but '1e2000000000' found"},
      {"ll", "99999999999999999999999999", "",
       "integer overflow: expected integer but '99999999999999999999999999' found"},
      {"int", string(70, '7'), "",
       "integer overflow: expected integer but '" + string(30, '7') + "..." + string(31, '7') + "' found"},
  };
  for (auto& c : cases) {
    // Passing the text as -v=text keeps empty values and leading signs inside a single argument.
    auto r = probe({"-v=" + c.text}, "register 1\n" + c.type + " v\n");
    EXPECT_EQ(r.out, c.out.empty() ? "" : c.out + "\n") << c.text;
    EXPECT_EQ(r.err, c.err.empty() ? "" : "FAIL Opts: " + c.err + "\n") << c.text;
    EXPECT_EQ(r.status, c.err.empty() ? 0 : 3) << c.text;
  }
}

// The fail command is followed by exactly message.size() bytes, so a message may contain newlines
// and any other bytes. "print kept" checks that earlier output survives the failure.
string fail_script(const string& message) {
  return "register 1\nprint kept\nfail " + to_string(message.size()) + "\n" + message;
}

// The cases show the message rules. Space, tab, CR and LF are trimmed from both ends, but \v and
// \f are kept. A single \v followed later by a single \x11 becomes "(" and ")", while reversed or
// repeated markers stay as they are. A message longer than 32000 bytes is shown as the warning
// plus enough text to total exactly 32000 bytes.
TEST(TestlibFailure, MessageForm) {
  string warning = "message length exceeds 32000, the message is truncated: ";
  string longer = " \n" + string(40000, 'x') + "\n";
  struct Case {
    string message, shown;
  } cases[] = {
      {"plain", "plain"},
      {" \t\r\n inner  text \n\r\t ", "inner  text"},
      {"\v kept \f", "\v kept \f"},
      {"a\vb\x11" "c", "a(b)c"},
      {"a\x11" "b\vc", "a\x11" "b\vc"},
      {"a\vb\vc\x11", "a\vb\vc\x11"},
      {"a\vb\x11\x11", "a\vb\x11\x11"},
      {string(32000, 'y'), string(32000, 'y')},
      {longer, warning + string(32000 - warning.size(), 'x')},
  };
  for (auto& c : cases) expect({}, fail_script(c.message), "kept\n", "FAIL " + c.shown + "\n", 3);
}

TEST(TestlibFailure, ColoursOnATerminal) {
  // A pseudo-terminal makes the child's standard error a terminal, which the run helper's
  // temporary files cannot do.
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  // The slave's name is taken before fork so that the child can open it.
  string slave = ptsname(master);
  pid_t pid = fork();
  if (pid == 0) {
    int fd = open(slave.c_str(), O_RDWR);
    termios mode;
    tcgetattr(fd, &mode);
    // Raw mode turns off output processing, so "\n" reaches the master as-is instead of as "\r\n".
    cfmakeraw(&mode);
    tcsetattr(fd, TCSANOW, &mode);
    int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(fd, 2);
    string program = binary("testlib_probe");
    // The probe runs with no arguments and an empty script, so the register failure is its only
    // output.
    execl(program.c_str(), program.c_str(), (char*)nullptr);
    _exit(127);
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  string err;
  char buf[4096];
  // Reading happens after the child has exited: the pty keeps what was written, and read stops
  // returning data once no slave end is open.
  for (ssize_t got; (got = read(master, buf, sizeof buf)) > 0;) err.append(buf, got);
  close(master);
  EXPECT_EQ(err,
            "\033[1;31mFAIL \033[0m\033[0mCall register-function in the first line of the main "
            "(registerTestlibCmd or other similar)\033[0m\n\033[0m");
  // The coloured form must keep the same exit status 3 as the plain one.
  EXPECT_EQ(WEXITSTATUS(wstatus), 3);
}

// Output printed before the end still appears when registration is missing. register 2 fails on
// the version first, the register message follows, and "print never" is not run.
TEST(TestlibExitChecks, RegisterCheck) {
  expect({}, "", "", kRegisterFail, 3);
  expect({}, "print 5\n", "5\n", kRegisterFail, 3);
  expect({"-n", "1"}, "register 2\nprint never\n", "",
         "FAIL Random generator version is expected to be 0 or 1.\n" + kRegisterFail, 3);
}

TEST(TestlibExitChecks, UnusedKeys) {
  // The keys B, ab, a\xc3 and b sort in byte order as B < ab < a\xc3 < b, which fixes which key
  // each case names first.
  vector<string> args = {"-b", "1", "-ab", "2", "-a\xc3", "3", "-B", "4"};
  // The key is 71 bytes, so the message shortens it to its first 30 bytes, "..." and its last 31.
  string key70 = "k" + string(69, 'q') + "Z";
  struct Case {
    vector<string> args;
    string script, out, err;
    int status;
  } cases[] = {
      // Off until has_opt is called; keys are visited in byte order and only the first is named.
      {args, "register 1\nint b\n", "1\n", "", 0},
      {args, "register 1\nhas zz\n", "0\n", "FAIL Opts: unused key 'B'\n", 3},
      {args, "register 1\nint B\nhas b\n", "4\n1\n", "FAIL Opts: unused key 'ab'\n", 3},
      {args, "register 1\nint B\nint ab\nint b\nbool zz\n", "4\n2\n1\n0\n",
       "FAIL Opts: unused key 'a\xc3'\n", 3},
      {args, "register 1\nint B\nint ab\nint b\nint a\xc3\nhas b\n", "4\n2\n1\n3\n1\n", "", 0},
      {{"-" + key70}, "register 1\nhas x\n", "0\n",
       "FAIL Opts: unused key '" + key70.substr(0, 30) + "..." + key70.substr(key70.size() - 31) + "'\n", 3},
      // A failure on the way runs the checks too; output written before stays.
      {{"-n", "2", "-m", "2", "-pts", "1", "-k1_nm"},
       "register 1\nint n\nint m\nhas k\nwrite pending\nint k\n", "2\n2\n1\npending",
       "FAIL Opts: expected integer but '1_nm' found\nFAIL Opts: unused key 'pts'\n", 3},
      {{"-n", "e5", "-pts", "1"}, "register 1\nhas m\nint n\n", "0\n",
       "FAIL Opts: expected float number but '' found\nFAIL Opts: unused key 'pts'\n", 3},
      {{"-x", "1"}, "register 1\nhas x\nwrite unflushed\n", "1\nunflushed", "FAIL Opts: unused key 'x'\n", 3},
      {{"-x", "1"}, "register 1\nbool y\n", "0\n", "FAIL Opts: unused key 'x'\n", 3},
      {{"-x", "1"}, "has x\nregister 1\n", "0\n", "FAIL Opts: unused key 'x'\n", 3},
  };
  // Cases above also show that a bool read of an absent key turns the check on, and that has
  // before register still counts.
  for (auto& c : cases) expect(c.args, c.script, c.out, c.err, c.status);
}

TEST(TestlibPrintln, ValuesAndFlush) {
  expect({}, "register 1\nprint 1\nprint a -2\nprint 1 2 3 4 5 6 7\n", "1\na -2\n1 2 3 4 5 6 7\n", "", 0);
  // Each line is flushed at once: an abort that skips every exit step still leaves them.
  auto r = probe({}, "register 1\nprint 1 2 3\nwrite lost\nabort\n");
  EXPECT_EQ(r.out, "1 2 3\n");
  // abort ends the probe by SIGABRT, which run reports as 128 plus the signal number.
  EXPECT_EQ(r.status, 128 + SIGABRT);
}

}  // namespace
