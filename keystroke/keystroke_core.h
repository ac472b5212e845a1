// Keystroke core: the common-prefix table of the sequence ((n+1)^2 ints, n^2 steps), the segment
// dynamic program over a stretch of length L (2(L+1)^2 ints, about 1.5 L^2 steps), the trace of a
// plan, its replay into action codes or straight onto the output, the printers and block mode.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

using namespace std;

typedef vector<vector<int>> table;

int n, q;
vector<int> a;
table lcp;
vector<pair<table, table>> dp_all;
const char* prog;

void refuse(const string& what) {
  cout.flush();
  cerr << prog << ": " << what << "\n";
  exit(1);
}

// Telling the two apart would cost every number of the hot loops a look ahead.
const char* cut_short = "the input ends early or holds a token that is not a 32-bit integer";

string place(const char* kind, int number) { return kind + (" " + to_string(number)) + ": "; }

// A header field, read once: here the end of the input and a bad token are told apart.
int read_field(const char* name) {
  int v;
  cin >> ws;
  if (cin.eof()) refuse(name + string(": the input ends early"));
  if (!(cin >> v)) refuse(name + string(": not a 32-bit integer"));
  return v;
}

// Stream set-up, then the header and the sequence; x and y are read and not used. A program
// whose arithmetic holds only shorter sequences passes its own bound on n.
void read_input(const char* name, int most_n = 2147483647) {
  prog = name;
  ios::sync_with_stdio(false);
  cin.tie(nullptr);
  n = read_field("n");
  q = read_field("q");
  read_field("x");
  read_field("y");
  if (n < 1) refuse("n = " + to_string(n) + " is below 1");
  if (n > most_n)
    refuse("n = " + to_string(n) + " is above " + to_string(most_n) +
           ", the longest sequence this program's 32-bit arithmetic holds");
  if (q < 0) refuse("q = " + to_string(q) + " is below 0");
  // Grown value by value, so that a short input with a huge n is refused instead of allocated.
  for (int i = 0; i < n; i++) {
    int v;
    if (!(cin >> v)) refuse(place("value", i + 1) + cut_short);
    if (v < 1) refuse(place("value", i + 1) + to_string(v) + " is below 1");
    a.push_back(v);
  }
}

int asked = 0;  // queries read so far, to number the one at fault

// One query as l0 (0-based first position) and r (exclusive end); the fault, or "".
string scan_query(int& l0, int& r) {
  int l;
  asked++;
  if (!(cin >> l >> r)) return place("query", asked) + cut_short;
  if (l < 1 || r > n || l > r)
    return place("query", asked) + to_string(l) + " " + to_string(r) +
           " breaks 1 <= l <= r <= n (n = " + to_string(n) + ")";
  l0 = l - 1;
  return "";
}

void read_query(int& l0, int& r) {
  string fault = scan_query(l0, r);
  if (!fault.empty()) refuse(fault);
}

void build_lcp() {
  lcp.assign(n + 1, vector<int>(n + 1, 0));
  for (int i = n - 1; i >= 0; i--)
    for (int j = n - 1; j >= 0; j--) lcp[i][j] = a[i] == a[j] ? lcp[i + 1][j + 1] + 1 : 0;
}

// The prefix table P is anything indexed P[i][j]; it must be symmetric, since the print step reads
// row t for column t. Every comparison is strict, so the first candidate found wins a tie.
template <class P = table>
pair<table, table> calc(int a0, int b0, const P& pre = lcp) {
  int L = b0 - a0;
  table segCost(L + 1, vector<int>(L + 1, L + 1)), par(L + 1, vector<int>(L + 1, -1));
  for (int e = 0; e <= L; e++) segCost[0][e] = e + 1, par[0][e] = 0;
  for (int j = 0; j < L; j++) {
    int* c = segCost[j].data();
    int* p = par[j].data();
    for (int m = j + 1; m <= L; m++)
      if (c[m - 1] + 1 < c[m]) c[m] = c[m - 1] + 1, p[m] = p[m - 1];
    for (int m = L - 1; m >= j; m--)
      if (c[m + 1] + 1 < c[m]) c[m] = c[m + 1] + 1, p[m] = p[m + 1];
    int t = j + 1;
    auto&& row = pre[a0 + t];
    int* ct = segCost[t].data();
    int* pt = par[t].data();
    for (int k = 0; k < t; k++) {
      int kept = min(min(L - t, t - k), (int)row[a0 + k]);
      int cand = segCost[k][t] + (t - k - kept) + 1;
      if (cand < ct[t + kept]) ct[t + kept] = cand, pt[t + kept] = k;
    }
  }
  return {move(segCost), move(par)};
}

// The all-ones sequence of length n, read in place of lcp and a where a run of ones is planned.
struct ones_row {
  int i;
  int operator[](int j) const { return n - max(i, j); }
};
struct ones_lcp {
  ones_row operator[](int i) const { return {i}; }
};
struct ones_seq {
  int operator[](int) const { return 1; }
};

struct trace_result {
  int answer;
  vector<int> plan;
};

// Row 0 (type everything, print once) costs len + 1 and loses every tie.
trace_result trace(const table& segCost, const table& par, int len) {
  int best = 0, value = len + 1;
  for (int i = 1; i < len; i++)
    if (segCost[i][len] < value) value = segCost[i][len], best = i;
  vector<int> plan = {len, best};
  for (int idx = best, end = len; idx != 0;) {
    int k = par[idx][end];
    plan.push_back(k);
    end = idx;
    idx = k;
  }
  reverse(plan.begin(), plan.end());
  return {value, plan};
}

// The plan of one query over tables of its own stretch, released once it is traced.
trace_result trace_alone(int l0, int r) {
  auto tables = calc(l0, r);
  return trace(tables.first, tables.second, r - l0);
}

// Walks a plan on a private copy of the buffer and hands every action code to emit. The first
// skip typed characters are already in the editor's buffer and are not emitted.
template <class P, class S, class E>
void replay(const vector<int>& plan, int offset, int skip, const P& pre, const S& ch, E emit) {
  if (plan.size() < 2) return;
  vector<int> buf;
  int typed = 0;
  for (size_t i = 1; i < plan.size(); i++) {
    int s = offset + plan[i - 1], d = plan[i] - plan[i - 1];
    while ((int)buf.size() > d || (i > 1 && pre[s][offset + plan[i - 2]] < (int)buf.size())) {
      emit(-1);
      buf.pop_back();
    }
    while ((int)buf.size() < d) {
      int c = ch[s + buf.size()];
      if (typed >= skip) emit(c);
      buf.push_back(c);
      typed++;
    }
    emit(0);
  }
}

template <class P = table, class S = vector<int>>
void restore(const vector<int>& plan, vector<int>& actions, int offset, int skip,
             const P& pre = lcp, const S& ch = a) {
  replay(plan, offset, skip, pre, ch, [&](int code) { actions.push_back(code); });
}

// The action stream: the traced cost, then the replay's tokens as they come.
template <class P = table, class S = vector<int>>
void stream(const trace_result& res, int offset, const P& pre = lcp, const S& ch = a) {
  cout << res.answer << "\n";
  replay(res.plan, offset, 0, pre, ch, [](int code) { cout << code << ' '; });
  cout << "\n";
}

void write_list(const vector<int>& actions) {
  cout << actions.size() << "\n";
  for (int c : actions) cout << c << ' ';
  cout << "\n";
}

void naive(int l0, int r) {
  cout << (long long)(r - l0) + 1 << "\n";
  for (int i = l0; i < r; i++) cout << a[i] << ' ';
  cout << "0\n";
}

void print(const vector<int>& actions, int l0, int r) {
  if (unsigned(r - l0 + 1) < unsigned(actions.size()))
    naive(l0, r);
  else
    write_list(actions);
}

const int block = 50;

// dp_all[b] holds the tables of the stretch from block start 50 b to the end.
void precalc_blocks() {
  dp_all.resize(n / block + 1);
  for (int b = 0; b <= n / block; b++) dp_all[b] = calc(block * b, n);
}

// The split answer of a query longer than a block: its head up to the first block start L at or
// after l0, solved alone, then the tail's plan from dp_all, keeping in the buffer what the head's
// last segment and the tail's first segment share.
void split(int l0, int r, vector<int>& actions) {
  int B = (l0 + block - 1) / block, L = block * B, m = L;
  if (l0 < L) {
    auto head = calc(l0, L);
    auto h = trace(head.first, head.second, L - l0);
    restore(h.plan, actions, l0, 0);
    m = l0 + h.plan[h.plan.size() - 2];
  }
  auto tail = trace(dp_all[B].first, dp_all[B].second, r - L);
  int d = L - m, kept = min(min(d, tail.plan[1] - tail.plan[0]), lcp[L][m]);
  actions.insert(actions.end(), d - kept, -1);
  restore(tail.plan, actions, L, kept);
}
