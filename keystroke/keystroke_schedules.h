// Closed-form action lists for runs of ones: the ones schedule (len steps for a run of len), and
// the shrink and grow schedules that print T ones from a carried buffer (one step per code).
#pragma once

#include <vector>

using namespace std;

// Sums such as x + y - 1 and products such as g * i stay within 32 bits for runs up to 2^30.
const int longest_run = 1 << 30;

int ceil_div(int x, int y) { return (x + y - 1) / y; }

// k ones typed, one early print of len mod k ones, then len / k prints of all k.
void ones_list(int len, int k, vector<int>& actions) {
  int rem = len % k;
  for (int i = 1; i <= k; i++) {
    actions.push_back(1);
    if (i == rem) actions.push_back(0);
  }
  actions.insert(actions.end(), len / k, 0);
}

// The buffer size k with the fewest codes k + ceil(len / k); ties go to the smallest k.
void ones_schedule(int len, vector<int>& actions) {
  int k = 1, best = len + 1;
  for (int i = 1; i <= len; i++)
    if (i + ceil_div(len, i) < best) best = i + ceil_div(len, i), k = i;
  ones_list(len, k, actions);
}

// g prints from a buffer of c ones that only shrinks, to h ones at the last print.
void shrink(int c, int h, int g, int T, vector<int>& actions) {
  int extra = c - h, remaining = T - h * g;
  for (int j = 0; j < g; j++) {
    for (; extra > remaining; extra--) actions.push_back(-1);
    actions.push_back(0);
    remaining -= extra;
  }
}

// ceil(T / i) prints from a buffer of c ones that only grows, to i ones at the last print.
void grow(int c, int i, int T, vector<int>& actions) {
  int p = ceil_div(T, i), R = T - c * p, t = 0;
  for (int j = p; j >= 1; j--) {
    for (; j * (t + 1) <= R; t++) actions.push_back(1);
    actions.push_back(0);
    R -= t;
  }
}

// The T ones after the 2, from a carried buffer of carry ones, ending at the chosen size.
void trailing(int carry, int size, int T, vector<int>& actions) {
  if (carry > size)
    shrink(carry, size, ceil_div(T, carry), T, actions);
  else
    grow(carry, size, T, actions);
}
