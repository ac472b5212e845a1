// Clique test files built in code, and a brute force that the solutions' lines are checked
// against: every clique, found by extending with higher vertices, except branches too small to
// reach the best size so far.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/run.h"

struct Graph {
  int n = 0, k = 30;
  std::vector<long long> a;
  std::vector<std::pair<int, int>> edges;  // 1-based
};

inline std::string text(const std::vector<Graph>& tests) {
  std::string s = std::to_string(tests.size()) + "\n";
  for (const Graph& g : tests) {
    s += std::to_string(g.n) + " " + std::to_string(g.edges.size()) + " " + std::to_string(g.k) +
         "\n";
    for (int i = 0; i < g.n; i++) s += (i ? " " : "") + std::to_string(g.a[i]);
    s += "\n";
    for (auto [u, v] : g.edges) s += std::to_string(u) + " " + std::to_string(v) + "\n";
  }
  return s;
}

// Values below 2^k; each pair joined with probability p.
inline Graph randomGraph(std::mt19937_64& rng, int n, double p, int k) {
  Graph g;
  g.n = n;
  g.k = k;
  for (int i = 0; i < n; i++) g.a.push_back(rng() & ((1LL << k) - 1));
  std::bernoulli_distribution joined(p);
  for (int u = 1; u <= n; u++)
    for (int v = u + 1; v <= n; v++)
      if (joined(rng)) g.edges.push_back({u, v});
  return g;
}

// Vertices in random parts, every two of different parts joined: many maximum cliques that tie.
inline Graph multipartite(std::mt19937_64& rng, int n, int k) {
  Graph g = randomGraph(rng, n, 0, k);
  std::vector<int> part(n);
  int parts = 1 + rng() % std::max(1, n / 2);
  for (int& p : part) p = rng() % parts;
  for (int u = 1; u <= n; u++)
    for (int v = u + 1; v <= n; v++)
      if (part[u - 1] != part[v - 1]) g.edges.push_back({u, v});
  return g;
}

// Joins every two vertices of the 1-based list.
inline void addClique(Graph& g, const std::vector<int>& vertices) {
  for (size_t i = 0; i < vertices.size(); i++)
    for (size_t j = i + 1; j < vertices.size(); j++) g.edges.push_back({vertices[i], vertices[j]});
}

inline void extend(const std::vector<uint64_t>& adj, const Graph& g, uint64_t candidates,
                   int size, long long x, long long& bestSize, long long& bestXor) {
  if (size > 0 && (size > bestSize || (size == bestSize && x > bestXor)))
    bestSize = size, bestXor = x;
  while (candidates) {
    int v = __builtin_ctzll(candidates);
    candidates &= candidates - 1;
    uint64_t next = candidates & adj[v];
    if (size + 1 + __builtin_popcountll(next) >= bestSize)
      extend(adj, g, next, size + 1, x ^ g.a[v], bestSize, bestXor);
  }
}

inline std::string bruteLine(const Graph& g) {
  std::vector<uint64_t> adj(g.n);
  for (auto [u, v] : g.edges) {
    adj[u - 1] |= 1ULL << (v - 1);
    adj[v - 1] |= 1ULL << (u - 1);
  }
  long long bestSize = -1, bestXor = -1;
  extend(adj, g, (1ULL << g.n) - 1, 0, 0, bestSize, bestXor);
  return std::to_string(bestSize) + " " + std::to_string(bestXor) + "\n";
}

// A sparse graph with a clique planted on random vertices, so that it spans both halves.
inline Graph planted(std::mt19937_64& rng, int n, int k) {
  Graph g = randomGraph(rng, n, 0.2, k);
  std::vector<int> vertices;
  for (int v = 1; v <= n; v++)
    if (rng() % 3 == 0) vertices.push_back(v);
  addClique(g, vertices);
  return g;
}

inline std::string bruteLines(const std::vector<Graph>& tests) {
  std::string s;
  for (const Graph& g : tests) s += bruteLine(g);
  return s;
}

// One test of every size from 0 to 40: random density, then complete multipartite, then a
// planted clique, in turn; values below 2^k for a random k up to 30.
inline std::vector<Graph> everySize(unsigned seed) {
  std::mt19937_64 rng(seed);
  std::vector<Graph> tests;
  for (int n = 0; n <= 40; n++) {
    int k = rng() % 31;
    double p = std::uniform_real_distribution<>()(rng);
    if (n % 3 == 0) tests.push_back(randomGraph(rng, n, p, k));
    if (n % 3 == 1) tests.push_back(multipartite(rng, n, k));
    if (n % 3 == 2) tests.push_back(planted(rng, n, k));
  }
  return tests;
}

// The programs' lines on one file holding all the tests, against the brute force.
inline void expectBrute(const std::vector<std::string>& programs, const std::vector<Graph>& tests) {
  std::string expected = bruteLines(tests);
  for (const std::string& program : programs) {
    Outcome r = run(program, text(tests));
    EXPECT_EQ(r.out, expected) << program;
    EXPECT_EQ(r.err, "") << program;
    EXPECT_EQ(r.status, 0) << program;
  }
}

// The tests up to the given size, for clique_subsets, whose work doubles with every vertex.
inline std::vector<Graph> upTo(int n, const std::vector<Graph>& tests) {
  std::vector<Graph> small;
  for (const Graph& g : tests)
    if (g.n <= n) small.push_back(g);
  return small;
}
