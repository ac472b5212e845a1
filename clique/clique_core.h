// What the Clique-XOR solutions share: reading a test and refusing input they are not built for,
// the XOR trie walk in either node form, and the meet in the middle of the two trie solutions,
// whose first-half passes spend a few bit operations and table look-ups on each of 2^h subsets.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Defined by each program: the name its refusals start with.
extern const char programName[];

// The test being read, counted from 1, so that a refusal can name it.
inline long long testNumber = 0;

[[noreturn]] inline void refuse(const std::string& line) {
  std::cout.flush();
  std::cerr << programName << ": " << line << "\n";
  std::exit(1);
}

inline std::string thisTest() { return "test " + std::to_string(testNumber); }

// clique_pivoting requires every count and edge and refuses an edge from a vertex to itself;
// the others read a number the input no longer holds as its default (t as 1, n, m, k and the
// values as 0) and take a self-loop as no edge.
enum Reading { withDefaults, strict };

// Reads x; when the input has ended x keeps its value, unless it is required. A token that is
// there but is not an integer of x's width is refused at its place: "<where>: <what>not a ...".
template <class Int, class Where>
void readNumber(Int& x, bool required, Where where, const char* what = "") {
  if ((std::cin >> std::ws).eof()) {
    if (required) refuse(where() + ": the input ends early");
  } else if (!(std::cin >> x)) {
    refuse(where() + ": " + what + "not a " + std::to_string(8 * sizeof(Int)) + "-bit integer");
  }
}

// One test: n, m, k, the n values into a, and the edges into adjacency, whose rows are n
// integers or a vertex set. The tables hold at most 40 vertices; no bound on k is needed, since
// the tries walk at most 32 levels.
template <class Int, class Row>
void readTest(Reading reading, Int& n, Int& k, std::vector<Int>& a,
              std::vector<Row>& adjacency) {
  auto field = [](const char* name) { return [name] { return thisTest() + ": " + name; }; };
  Int m = 0;
  n = k = 0;
  readNumber(n, reading == strict, field("n"));
  if (n < 0 || n > 40) refuse(thisTest() + ": n = " + std::to_string(n) + " is outside 0..40");
  readNumber(m, reading == strict, field("m"));
  if (m < 0) refuse(thisTest() + ": m = " + std::to_string(m) + " is below 0");
  readNumber(k, reading == strict, field("k"));
  if (k < -1) refuse(thisTest() + ": k = " + std::to_string(k) + " is below -1");
  a.assign(n, 0);
  for (Int i = 0; i < n; i++)
    readNumber(a[i], false, [&] { return "value " + std::to_string(i + 1) + " of " + thisTest(); });
  if constexpr (std::is_same_v<Row, std::vector<Int>>)
    adjacency.assign(n, Row(n, 0));
  else
    adjacency.assign(n, Row());
  for (Int e = 0; e < m; e++) {
    auto where = [&] { return "edge " + std::to_string(e + 1) + " of " + thisTest(); };
    Int u = 0, v = 0;
    readNumber(u, true, where, "an end is ");
    readNumber(v, true, where, "an end is ");
    std::string pair = std::to_string(u) + " " + std::to_string(v);
    if (u < 1 || u > n || v < 1 || v > n)
      refuse(where() + ": " + pair + " has an end outside 1..n (n = " + std::to_string(n) + ")");
    if (u == v && reading == strict) refuse(where() + ": " + pair + " joins a vertex to itself");
    adjacency[u - 1][v - 1] = adjacency[v - 1][u - 1] = 1;
  }
}

// The solutions' main: t is 1 when the input holds no number, unless the reading is strict.
template <class Int>
int runTests(void (*solve)(), Reading reading) {
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  Int t = 1;
  readNumber(t, reading == strict, [] { return std::string("test count"); });
  if (t < 0) refuse("test count = " + std::to_string(t) + " is below 0");
  while (t--) {
    testNumber++;
    solve();
  }
  return 0;
}

// The highest level a trie walks. Above bit 31 a 32-bit value widened to more bits only repeats
// its sign bit, so those levels would copy the choice made at bit 31 and add powers of two that
// wrap to nothing in the 32-bit sum: every k of 31 or more gives the results of k = 31.
inline int topBit(int k) { return std::min(k, 31); }

inline int bitOf(int x, int b) { return (unsigned)x >> b & 1; }

// The trie over bits k..0, for either node form: node(v) is the record that link v names, take()
// hands out a fresh record with two empty links, nil is the empty link.
template <class Link, class Node, class Take>
void trieInsert(int x, int k, Link v, Link nil, Node node, Take take) {
  for (int b = topBit(k); b >= 0; b--) {
    Link& c = bitOf(x, b) ? node(v).child1 : node(v).child0;
    if (c == nil) c = take();
    v = c;
  }
}

// The largest x XOR y over the stored y, bits k..0: the greedy walk takes the opposite bit
// wherever it can.
template <class Link, class Node>
int trieGt(int x, int k, Link v, Link nil, Node node) {
  if (k == -1 || v == nil) return 0;
  unsigned sum = 0;
  for (int b = topBit(k); b >= 0 && v != nil; b--) {
    Link opposite = bitOf(x, b) ? node(v).child0 : node(v).child1;
    if (opposite != nil) {
      sum += 1u << b;
      v = opposite;
    } else {
      v = bitOf(x, b) ? node(v).child1 : node(v).child0;
    }
  }
  return (int)sum;
}

// The best pair of a test: a candidate wins by size first, then by XOR, both signed.
struct BestPair {
  int bestSize = -1, bestXor = -1;
  void improve(int size, int x) {
    if (size > bestSize || (size == bestSize && x > bestXor)) bestSize = size, bestXor = x;
  }
};

// Bit j for every vertex from + j (j < count) that vertex v is joined to.
inline int neighbourMask(const std::vector<std::vector<int>>& adjacency, int v, int from,
                         int count) {
  int mask = 0;
  for (int j = 0; j < count; j++)
    if (from + j != v && adjacency[v][from + j]) mask |= 1 << j;
  return mask;
}

// The XOR of the values of the members of a mask over vertices 0..h-1 (h at most 24), from
// two tables of up to 2^12 entries.
struct MaskXor {
  std::vector<int> low, high;
  MaskXor(const std::vector<int>& a, int h)
      : low(1 << std::min(h, 12)), high(1 << std::max(h - 12, 0)) {
    for (size_t s = 1; s < low.size(); s++) low[s] = low[s & (s - 1)] ^ a[__builtin_ctz(s)];
    for (size_t s = 1; s < high.size(); s++) high[s] = high[s & (s - 1)] ^ a[12 + __builtin_ctz(s)];
  }
  int operator()(int mask) const { return low[mask & 4095] ^ high[mask >> 12]; }
};

// The cliques among vertices 0..h-1, a bit per mask: a mask is one when it is without its
// lowest member and that member is joined to the rest. Every clique, in ascending order of
// masks, is a candidate (member count, XOR of the values).
inline std::vector<bool> cliquesBelow(int h, const std::vector<std::vector<int>>& adjacency,
                                      const MaskXor& xorOf, BestPair& best) {
  std::vector<int> adj(h);
  for (int v = 0; v < h; v++) adj[v] = neighbourMask(adjacency, v, 0, h);
  std::vector<bool> isClique(1u << h);
  isClique[0] = true;
  for (int mask = 1; mask < (1 << h); mask++) {
    int lowest = __builtin_ctz(mask), rest = mask & (mask - 1);
    if (!isClique[rest] || (adj[lowest] & rest) != rest) continue;
    isClique[mask] = true;
    best.improve(__builtin_popcount(mask), xorOf(mask));
  }
  return isClique;
}

// One test of a meet-in-the-middle solution whose first half holds h vertices; a test of at
// most h vertices is one subset pass. For every second-half subset i, ascending, once its clique
// bit, the size of its largest cliques and their distinct XORs are known, examine(clique, size,
// xors, firsts, k, best) gets the first-half cliques whose common neighbours are exactly i.
template <class Examine>
void solveMeet(int h, int xorsRoom, Examine examine) {
  int n, k;
  std::vector<int> a;
  std::vector<std::vector<int>> adjacency;
  readTest(withDefaults, n, k, a, adjacency);
  BestPair best;
  MaskXor xorOf(a, std::min(n, h));
  if (n <= h) {
    cliquesBelow(n, adjacency, xorOf, best);
    std::cout << best.bestSize << " " << best.bestXor << "\n";
    return;
  }
  int Z = n - h, full = 1 << Z;
  std::vector<bool> firstHalfClique = cliquesBelow(h, adjacency, xorOf, best);

  std::vector<int> commonNeighbours(1u << h);
  commonNeighbours[0] = full - 1;
  std::vector<int> reach(h);
  for (int v = 0; v < h; v++) reach[v] = neighbourMask(adjacency, v, h, Z);
  for (int mask = 1; mask < (1 << h); mask++)
    if (firstHalfClique[mask])
      commonNeighbours[mask] = commonNeighbours[mask & (mask - 1)] & reach[__builtin_ctz(mask)];

  // Only the largest first-half cliques per set of common neighbours are kept, and none that
  // could not reach the best size even with the whole second half.
  std::vector<std::vector<std::pair<int, int>>> bestFirstHalf(full);
  for (auto& list : bestFirstHalf) list.reserve(10);
  for (int mask = 1; mask < (1 << h); mask++) {
    if (!firstHalfClique[mask]) continue;
    int size = __builtin_popcount(mask);
    if (Z + size < best.bestSize) continue;
    auto& list = bestFirstHalf[commonNeighbours[mask]];
    if (!list.empty()) {
      if (list[0].first > size) continue;
      if (list[0].first < size) list.clear();
    }
    list.emplace_back(size, xorOf(mask));
  }

  std::vector<int> secondAdj(Z);
  for (int j = 0; j < Z; j++) secondAdj[j] = neighbourMask(adjacency, h + j, h, Z);
  std::vector<bool> secondHalfClique(full);
  secondHalfClique[0] = true;
  std::vector<int> maxCliqueSize(full);
  std::vector<std::vector<int>> maxCliqueXors(full);
  for (auto& list : maxCliqueXors) list.reserve(xorsRoom);
  maxCliqueXors[0] = {0};
  for (int i = 1; i < full; i++) {
    int lowest = __builtin_ctz(i), rest = i & (i - 1);
    bool clique = secondHalfClique[rest] && (secondAdj[lowest] & rest) == rest;
    auto& xors = maxCliqueXors[i];
    if (clique) {
      secondHalfClique[i] = true;
      maxCliqueSize[i] = __builtin_popcount(i);
      // A clique's list holds its own XOR alone, and i without its lowest member is a clique.
      xors.push_back(maxCliqueXors[rest][0] ^ a[h + lowest]);
    } else {
      // A largest clique of i misses a member of i, so it lies in a largest subset without one.
      for (int j = 0; j < Z; j++)
        if (i >> j & 1) maxCliqueSize[i] = std::max(maxCliqueSize[i], maxCliqueSize[i ^ 1 << j]);
      for (int j = 0; j < Z; j++) {
        int c = i ^ 1 << j;
        if (i >> j & 1 && maxCliqueSize[c] == maxCliqueSize[i])
          xors.insert(xors.end(), maxCliqueXors[c].begin(), maxCliqueXors[c].end());
      }
      std::sort(xors.begin(), xors.end());
      xors.erase(std::unique(xors.begin(), xors.end()), xors.end());
    }
    examine(clique, maxCliqueSize[i], xors, bestFirstHalf[i], k, best);
  }
  for (int i = 1; i < full; i++)
    if (secondHalfClique[i]) best.improve(maxCliqueSize[i], maxCliqueXors[i][0]);
  std::cout << best.bestSize << " " << best.bestXor << "\n";
}
