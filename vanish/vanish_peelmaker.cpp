/*
 * Writes a removal file along a randomly peeled path. Delays are either uniform in 1..k or, under
 * strategy, start from (x + y - parity) % k + 1 and step by 2 up to k, so they keep its parity.
 */
#include "testlib.h"
#include "vanish_maker.h"

#include <utility>
#include <vector>

using namespace std;

int main(int argc, char* argv[]) {
  registerGen(argc, argv, 1);
  bool strategy = read_options("strategy");
  check_grid("vanish_peelmaker");
  // The start-cell draw of an empty grid fails; make it before walking the rows and columns.
  if (n < 1 || m < 1) start();
  vector<pair<int, int>> path = peel(n, m, [] { return rnd.next(2); });
  start();
  size_t first = 0;
  if (k1_nm) {
    // This n + m delay leaves parity untouched.
    println(n + m, path[0].first, path[0].second);
    first = 1;
  }
  for (size_t i = first; i < path.size(); i++) {
    auto [x, y] = path[i];
    int d;
    if (strategy) {
      if (k == 0)
        quitf(_fail, "vanish_peelmaker: k = 0 leaves no range for a parity-keeping delay");
      int A = (x + y - parity) % k + 1;
      long long N = ((long long)k - A) / 2 + 1;
      d = int(A + 2 * rnd.next(N));
    } else {
      d = int(rnd.next((long long)k) + 1);
    }
    println(d, x, y);
    parity ^= d & 1;
  }
  return 0;
}
