/*
 * Checks the reference program at n = 2000 and the closed-form and plain programs at n = 200000;
 * every answer is replayed on the editor, and short answers are also checked against the
 * breadth-first minimum.
 */
#include <gtest/gtest.h>

#include "tests/keystroke_editor.h"

using namespace std;

// Every strategy of keystroke_reference at n = 2000; block mode keeps about 444 MB of tables.
TEST(KeystrokeHeavy, ReferenceAtTwoThousand) {
  int n = 2000;
  auto a = random_seq(n, 3);
  a[0] = 3;
  check_run("keystroke_reference", a, random_queries(n, 400), 6);
  // Exact_upto 0 skips the breadth-first search, which is far too costly for a whole
  // 2000-character query.
  check_run("keystroke_reference", a, {{1, n}}, 0);
  check_run("keystroke_reference", vector<int>(n, 1), random_queries(n, 400), 8);
  vector<int> mix(n, 1);
  mix[1234] = 2;
  check_run("keystroke_reference", mix, random_queries(n, 400), 8);
}

TEST(KeystrokeHeavy, ClosedFormsAndPlainOnLongQueries) {
  int n = 200000;
  auto qs = random_queries(n, 200);
  check_run("keystroke_plain", random_seq(n, 1000), qs, 0);
  check_run("keystroke_ones", vector<int>(n, 1), qs, 0);
  vector<int> mix(n, 1);
  mix[n / 3] = 2;
  check_run("keystroke_mixed", mix, qs, 0);
}
