#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <queue>
#include <string>
#include <utility>
#include <vector>

using namespace std;

typedef unsigned long long ull;

// Totals wrap modulo 2^64, so they are kept unsigned and read back as signed.
long double count_p(long long a, long long b) {
  if (a == 0) return 0;
  return (long double)a / b;
}

void refuse(const string& what) {
  cerr << "meanweight_reference: " << what << "\n";
  exit(1);
}

// Tells the end of the input from a bad token, which only a header can afford.
int count_field(const char* name) {
  int v;
  if ((cin >> ws).eof()) refuse(string(name) + ": the input ends early");
  if (!(cin >> v)) refuse(string(name) + ": not a 32-bit integer");
  if (v < 0) refuse(string(name) + " = " + to_string(v) + " is below 0");
  return v;
}

string cut_short(const char* kind, int i) {
  return kind + to_string(i + 1) +
         ": the input ends early or holds a token that is not a 64-bit integer";
}

long long negated(long long v) { return (long long)(0 - (ull)v); }

// One monotone sweep over the items from the end. The upper side keeps negated values in the
// largest-first heap, so that its smallest value comes first.
void sweep(vector<long long>& answers, ull W, ull S, const vector<pair<long long, long long>>& items,
           const vector<pair<long long, long long>>& queries, bool upper) {
  int n = items.size();
  int p = n - 1;
  priority_queue<long long> taken;
  map<long long, ull> weights;
  for (auto [t, index] : queries) {
    while (true) {
      while (!taken.empty()) {
        long long v = upper ? negated(taken.top()) : taken.top();
        if (upper ? v > t : v < t) break;
        taken.pop();
        ull c = weights[v];
        W -= c;
        S -= (ull)v * c;
        weights[v] = 0;
      }
      long double mean = count_p((long long)S, (long long)W);
      if (upper && mean == 0) mean = 1000000000000000000LL;
      if (upper ? mean >= t : t >= mean) {
        answers[index] = n - 1 - p;
        break;
      }
      // Only input outside the limits runs out of items; every item is taken then.
      if (p < 0) {
        answers[index] = n;
        break;
      }
      weights[items[p].first] += items[p].second;
      taken.push(upper ? negated(items[p].first) : items[p].first);
      p--;
    }
  }
}

void solve1(vector<long long>& answers, ull W, ull S, const vector<pair<long long, long long>>& items,
            const vector<pair<long long, long long>>& lower) {
  sweep(answers, W, S, items, lower, false);
}

void solve2(vector<long long>& answers, ull W, ull S, const vector<pair<long long, long long>>& items,
            const vector<pair<long long, long long>>& upper) {
  sweep(answers, W, S, items, upper, true);
}

int main() {
  int n = count_field("n");
  int q = count_field("q");
  vector<pair<long long, long long>> items;
  ull W = 0, S = 0;
  long long xmin = 1000000000000000000LL, xmax = -1000000000000000000LL;
  for (int i = 0; i < n; i++) {
    long long x, w;
    if (!(cin >> x >> w)) refuse(cut_short("item ", i));
    items.push_back({x, w});
    W += w;
    S += (ull)x * w;
    if (x < xmin) xmin = x;
    if (x > xmax) xmax = x;
  }
  // Grown as the queries come, so a count far beyond the input costs nothing before it ends.
  vector<long long> answers;
  vector<pair<long long, long long>> lower, upper;
  long double mean = (long double)(long long)S / (long double)(long long)W;
  for (int i = 0; i < q; i++) {
    long long t;
    if (!(cin >> t)) refuse(cut_short("query ", i));
    if (t < xmin || t > xmax) {
      answers.push_back(-1);
      continue;
    }
    answers.push_back(0);
    if (mean >= t)
      lower.push_back({t, i});
    else
      upper.push_back({t, i});
  }
  sort(lower.rbegin(), lower.rend());
  sort(upper.begin(), upper.end());
  solve1(answers, W, S, items, lower);
  solve2(answers, W, S, items, upper);
  for (long long a : answers) cout << a << "\n";
  return 0;
}
