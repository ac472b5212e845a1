#include <cassert>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <utility>
#include <vector>

using namespace std;

vector<pair<int, int>> D = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

void refuse(const char* what) {
  cerr << "vanish_reference: " << what << "\n";
  exit(1);
}

// The search of earliest arrivals is resumed at every event and advanced exactly to its time;
// a cell vanishing at time T catches the token when it was reached by T with the token's parity.
int main() {
  ios::sync_with_stdio(false);
  cin.tie(nullptr);
  cout.tie(nullptr);
  int n, m, r, c, pts;
  if (!(cin >> n >> m >> r >> c >> pts)) refuse("the header is cut short or not integer");
  if (n < 1 || m < 1) refuse("the grid must have at least one row and one column");
  if ((long long)n * m + 1 > 2147483647) refuse("n*m + 1 is beyond the signed 32-bit range");
  if (r < 1 || r > n || c < 1 || c > m) refuse("the start cell lies outside the grid");
  r--;
  c--;
  int unreached = n * m + 1;
  deque<pair<int, int>> frontier = {{r, c}};
  vector<vector<int>> arrival(n, vector<int>(m, unreached));
  arrival[r][c] = 0;
  vector<vector<int>> del(n, vector<int>(m, 0));
  int parity = (r + c) % 2;
  long long elapsed = 0;
  for (int i = 1; i <= n * m; i++) {
    int d;
    if (!(cin >> d >> r >> c)) refuse("the events end early or hold a token that is not an integer");
    if (d < 0) refuse("an event has a negative delay");
    if (r < 1 || r > n || c < 1 || c > m) refuse("an event's cell lies outside the grid");
    r--;
    c--;
    assert(!del[r][c]);
    elapsed += d;
    parity ^= d % 2;
    while (!frontier.empty()) {
      auto [fr, fc] = frontier.front();
      if (arrival[fr][fc] == elapsed) break;
      frontier.pop_front();
      for (auto [dr, dc] : D) {
        int nr = fr + dr, nc = fc + dc;
        if (nr < 0 || nr >= n || nc < 0 || nc >= m || del[nr][nc]) continue;
        if (arrival[fr][fc] + 1 < arrival[nr][nc]) {
          arrival[nr][nc] = arrival[fr][fc] + 1;
          frontier.push_back({nr, nc});
        }
      }
    }
    if (arrival[r][c] != unreached && arrival[r][c] <= elapsed && (r + c) % 2 == parity) {
      cout << i << "\n";
      return 0;
    }
    del[r][c] = 1;
  }
  cout << n * m << "\n";
  return 0;
}
