#include "keystroke/keystroke_core.h"

// All queries read first and grouped by left end; one fill of three fixed tables per left end
// gives the fewest actions to every editor state (i, j): the output holds a[l0..i) and the
// buffer a[i..j). A sequence of one repeated value needs no table.
const int side = 2048, unreached = 1000000007;
int up[side][side], prv[side][side], dp[side][side];

// Type k = ceil(sqrt(len)) characters, printing the first len mod k of them once on the way,
// then print all k len / k times.
vector<int> equal_run(int len) {
  int k = 1;
  while ((long long)k * k < len) k++;
  vector<int> cnt(k + 1, 0), list;
  cnt[k] = len / k;
  if (len % k > 0) cnt[len % k]++;
  for (int j = 1; j <= k; j++) {
    list.push_back(a[0]);
    list.insert(list.end(), cnt[j], 0);
  }
  return list;
}

// Every state of the triangle l <= i <= j <= R; prv holds -1 for a typed character, -2 for a
// deleted one, or the row p of the print from (p, i) that the deletions followed.
void ask(int l, int R) {
  for (int i = l; i <= R; i++)
    for (int j = i; j <= R; j++) dp[i][j] = unreached, prv[i][j] = -unreached;
  dp[l][l] = 0;
  for (int i = l; i <= R; i++) {
    for (int j = i + 1; j <= R; j++)
      if (dp[i][j - 1] + 1 < dp[i][j]) dp[i][j] = dp[i][j - 1] + 1, prv[i][j] = -1;
    for (int j = R - 1; j >= i; j--)
      if (dp[i][j + 1] + 1 < dp[i][j]) dp[i][j] = dp[i][j + 1] + 1, prv[i][j] = -2;
    // A print keeps the longest part of its buffer that the rest begins with.
    for (int x = 0; x <= R - i; x++) {
      int c = min(min(x, up[i][i + x]), R - i - x), cand = dp[i][i + x] + (x - c) + 1;
      int& to = dp[i + x][i + x + c];
      if (cand < to) to = cand, prv[i + x][i + x + c] = i;
    }
  }
}

// The list of the query (l0, r) from the fill of its run, whose bound is R.
vector<int> rebuild(int l0, int r, int R) {
  int k = l0;
  for (int i = l0 + 1; i <= r; i++)
    if (dp[i][r] < dp[k][r]) k = i;
  vector<int> list = {0};
  for (int j = r; k != l0 || j != l0;) {
    int p = prv[k][j];
    if (p == -1) {
      list.push_back(a[--j]);
    } else if (p == -2) {
      j++;
      list.push_back(-1);
    } else {
      int c = min(min(k - p, up[p][k]), R - k);
      list.insert(list.end(), k - p - c, -1);
      list.push_back(0);
      j = k;
      k = p;
    }
  }
  reverse(list.begin(), list.end());
  return list;
}

void solve() {
  read_input("keystroke_offline");
  if (adjacent_find(a.begin(), a.end(), not_equal_to<int>()) == a.end()) {
    for (int i = 0; i < q; i++) {
      int l0, r;
      read_query(l0, r);
      write_list(equal_run(r - l0));
    }
    return;
  }
  if (n > side - 1)
    refuse("n = " + to_string(n) + " is above " + to_string(side - 1) +
           " and the values are not all equal");
  for (int i = n - 1; i >= 0; i--)
    for (int j = 0; j < n; j++) up[i][j] = a[i] == a[j] ? up[i + 1][j + 1] + 1 : 0;
  // A bad query ends the reading; the queries before it are still answered.
  vector<pair<pair<int, int>, int>> recs;
  string fault;
  for (int i = 0; i < q && fault.empty(); i++) {
    int l0, r;
    fault = scan_query(l0, r);
    if (fault.empty()) recs.push_back({{l0, r}, i});
  }
  sort(recs.begin(), recs.end());
  vector<vector<int>> answers(recs.size());
  for (size_t s = 0; s < recs.size();) {
    int l0 = recs[s].first.first;
    size_t e = s;
    while (e < recs.size() && recs[e].first.first == l0) e++;
    int R = recs[e - 1].first.second;
    ask(l0, R);
    for (; s < e; s++) answers[recs[s].second] = rebuild(l0, recs[s].first.second, R);
  }
  for (auto& list : answers) write_list(list);
  if (!fault.empty()) refuse(fault);
}

int main() {
  solve();
  return 0;
}
