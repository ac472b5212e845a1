/*
 * Reads a grid, a start cell and up to n·m cell removals with delays. It prints the number of the
 * first removal that catches the token, or n·m when none does. Malformed or out-of-range input
 * gets a message and exit status 1.
 */
#include <cassert>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <new>
#include <string>
#include <utility>
#include <vector>

using namespace std;

vector<pair<int, int>> D = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

void refuse(const string& what) {
  cerr << "vanish_reference: " << what << "\n";
  exit(1);
}

// Tells the end of the input from a bad token, which only the header can afford.
void field(int& v, const char* name) {
  // Skipping whitespace first lets an exhausted input be told apart from a token that fails to
  // parse.
  if ((cin >> ws).eof()) refuse(string(name) + ": the input ends early");
  if (!(cin >> v)) refuse(string(name) + ": not a 32-bit integer");
}

string at_event(int i) { return "event " + to_string(i) + ": "; }

// The search of earliest arrivals is resumed at every event and advanced exactly to its time;
// a cell vanishing at time T catches the token when it was reached by T with the token's parity.
int main() {
  ios::sync_with_stdio(false);
  cin.tie(nullptr);
  cout.tie(nullptr);
  int n, m, r, c, pts;
  field(n, "n");
  field(m, "m");
  field(r, "r");
  field(c, "c");
  field(pts, "pts");
  if (n < 1) refuse("n = " + to_string(n) + " is below 1");
  if (m < 1) refuse("m = " + to_string(m) + " is below 1");
  string grid = to_string(n) + " x " + to_string(m) + " grid";
  // unreached is stored as n·m + 1 in an int, so it must fit.
  if ((long long)n * m + 1 > 2147483647)
    refuse("n*m + 1 = " + to_string((long long)n * m + 1) + " is beyond 2147483647 for the " + grid);
  if (r < 1 || r > n) refuse("r = " + to_string(r) + " is outside 1..n (n = " + to_string(n) + ")");
  if (c < 1 || c > m) refuse("c = " + to_string(c) + " is outside 1..m (m = " + to_string(m) + ")");
  r--;
  c--;
  int unreached = n * m + 1;
  deque<pair<int, int>> frontier = {{r, c}};
  vector<vector<int>> arrival, del;
  // A grid too large to allocate is refused with a message here.
  try {
    arrival.assign(n, vector<int>(m, unreached));
    del.assign(n, vector<int>(m, 0));
  } catch (const bad_alloc&) {
    refuse("no memory for the two tables of the " + grid);
  }
  arrival[r][c] = 0;
  int parity = (r + c) % 2;
  long long elapsed = 0;
  for (int i = 1; i <= n * m; i++) {
    int d;
    if (!(cin >> d >> r >> c))
      refuse(at_event(i) + "the input ends early or holds a token that is not a 32-bit integer");
    if (d < 0) refuse(at_event(i) + "delay " + to_string(d) + " is below 0");
    if (r < 1 || r > n || c < 1 || c > m)
      refuse(at_event(i) + "cell " + to_string(r) + " " + to_string(c) + " lies outside the " + grid);
    r--;
    c--;
    // A cell removed twice aborts the run.
    assert(!del[r][c]);
    elapsed += d;
    parity ^= d % 2;
    while (!frontier.empty()) {
      auto [fr, fc] = frontier.front();
      // New arrivals never exceed elapsed, so the front is at elapsed or the deque empties. Cells
      // reached exactly at elapsed wait for a later event, and entries made at or before a removal
      // time happen before that cell is marked removed.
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
    // Example: start 1 1 and cell 1 2 removed after delay 1 give arrival 1, elapsed 1 and parity 1
    // on both sides, so event 1 catches.
    if (arrival[r][c] != unreached && arrival[r][c] <= elapsed && (r + c) % 2 == parity) {
      cout << i << "\n";
      return 0;
    }
    del[r][c] = 1;
  }
  cout << n * m << "\n";
  return 0;
}
