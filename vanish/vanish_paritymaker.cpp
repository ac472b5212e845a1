/*
 * Writes a removal file from two queues of cells split by parity, filled in row order. Each event
 * pops a cell whose parity differs from the token's after the delay. When that queue is the
 * shorter one, the delay grows by 1 and the other queue is used.
 */
#include "testlib.h"
#include "vanish_maker.h"

#include <algorithm>
#include <queue>
#include <utility>

using namespace std;

int main(int argc, char* argv[]) {
  registerGen(argc, argv, 1);
  bool reverse = read_options("reverse");
  check_grid("vanish_paritymaker");
  queue<pair<int, int>> q[2];
  for (int i = 0; i < n; i++)
    for (int s = 0; s < m; s++) {
      int j = !reverse && i % 2 ? m - 1 - s : s;
      q[(i + j) % 2].push({i, j});
    }
  start();
  int v = k1_nm ? n + m : 1;
  for (int s = 0; s < n * m; s++) {
    int d = min(v, k);
    parity ^= d & 1;
    int from = parity ^ 1;
    // The first k1_nm event is exempt from this balancing.
    if (!(s == 0 && k1_nm) && q[from].size() < q[parity].size()) {
      from = parity;
      d++;
      parity ^= 1;
    }
    if (q[from].empty())
      quitf(_fail, "vanish_paritymaker: the first event must take a cell of the other parity, "
                   "and the 1 x 1 grid has none");
    auto [i, j] = q[from].front();
    q[from].pop();
    println(d, i + 1, j + 1);
    v = 1;
  }
  return 0;
}
