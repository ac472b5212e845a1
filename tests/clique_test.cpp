#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "tests/cases.h"
#include "tests/clique_graphs.h"

namespace {

const std::vector<std::string> all = {"clique_reference", "clique_pooled", "clique_subsets",
                                      "clique_pivoting"};
// The solutions whose reads keep a default when the input runs out.
const std::vector<std::string> withDefaults = {"clique_reference", "clique_pooled",
                                               "clique_subsets"};

void expectAnswers(const std::vector<std::string>& programs, const std::vector<Case>& cases) {
  for (const std::string& program : programs) {
    SCOPED_TRACE(program);
    expect_answers(program, cases);
  }
}

void expectRefusals(const std::vector<std::string>& programs, const std::vector<Refusal>& cases) {
  for (const std::string& program : programs) expect_refusals(program, cases);
}

TEST(Clique, Answers) {
  expectAnswers(all, {
      {"0\n", ""},
      {"1\n0 0 0\n\n", "-1 -1\n"},
      {"1\n1 0 4\n13\n", "1 13\n"},
      // No edges: the largest value.
      {"1\n4 0 4\n3 9 4 1\n", "1 9\n"},
      // Size wins over XOR: a triangle of XOR 0 beside an edge of XOR 7.
      {"1\n5 4 3\n1 2 3 3 4\n1 2\n2 3\n1 3\n4 5\n", "3 0\n"},
      // Equal triangles: the larger XOR, whichever comes first.
      {"1\n6 6 3\n1 2 4 1 1 1\n1 2\n2 3\n1 3\n4 5\n5 6\n4 6\n", "3 7\n"},
      {"1\n6 6 3\n1 1 1 1 2 4\n1 2\n2 3\n1 3\n4 5\n5 6\n4 6\n", "3 7\n"},
      {"1\n4 2 0\n0 0 0 0\n1 2\n3 4\n", "2 0\n"},
      // Vertex 4 lies in no maximum clique.
      {"1\n4 4 5\n1 2 4 16\n1 2\n2 3\n1 3\n3 4\n", "3 7\n"},
      // Tokens spread over lines, blanks and tabs.
      {"1 6\t6 3 1 1 1\n\n1 2 4 1\t2\n2   3 1\n3 4 5 5 6 4\n6\n", "3 7\n"},
      // Edges twice and in both orders.
      {"1\n3 5 3\n1 2 4\n1 2\n2 1\n2 3\n3 2\n1 2\n", "2 6\n"},
      {"3\n1 0 2\n3\n0 0 0\n\n2 1 3\n5 2\n2 1\n", "1 3\n-1 -1\n2 7\n"},
      {"2\n2 1 -1\n0 0\n1 2\n2 1 63\n5 6\n1 2\n", "2 0\n2 3\n"},
      // Values missing at the end read as 0.
      {"1\n3 0 5\n7", "1 7\n"},
  });
  expectAnswers({"clique_subsets"},
                {{"1\n2 1 41\n4294967296 1099511627776\n1 2\n", "2 1103806595072\n"}});
  // The best XOR restarts at 0 with each larger size, so negative values show as 0.
  expectAnswers({"clique_pivoting"}, {{"1\n2 0 3\n-5 -3\n", "1 0\n"}});
}

TEST(Clique, MissingInput) {
  expectAnswers(withDefaults, {
      {"", "-1 -1\n"},
      {"3\n1 0 5\n7\n", "1 7\n-1 -1\n-1 -1\n"},
  });
  expectRefusals({"clique_pivoting"}, {
      {"", "", "test count: the input ends early"},
      {"2\n1 0 5\n7\n", "1 7\n", "test 2: n: the input ends early"},
      {"1\n2", "", "test 1: m: the input ends early"},
      {"1\n2 1 ", "", "test 1: k: the input ends early"},
      {"2\n1 0 2\n3\n2 1 3\n1 1\n1", "1 3\n", "edge 1 of test 2: the input ends early"},
      {"1\n2 1 3\n1 1\n1 x\n", "", "edge 1 of test 1: an end is not a 32-bit integer"},
  });
  // Every solution needs the edges that m announces.
  expectRefusals(all, {
      {"2\n1 0 1\n1\n2 2 1\n1 1\n1 2\n", "1 1\n", "edge 2 of test 2: the input ends early"},
      {"1\n2 1 0\n1 1\n1", "", "edge 1 of test 1: the input ends early"},
  });
}

TEST(Clique, Refusals) {
  expectRefusals(all, {
      {"-1\n", "", "test count = -1 is below 0"},
      {"1\n-1 0 0\n", "", "test 1: n = -1 is outside 0..40"},
      {"2\n1 0 0\n5\n41 0 0\n", "1 5\n", "test 2: n = 41 is outside 0..40"},
      {"1\n2 -1 0\n1 2\n", "", "test 1: m = -1 is below 0"},
      {"1\n1 0 -2\n0\n", "", "test 1: k = -2 is below -1"},
      {"2\n1 0 1\n1\n2 1 1\n1 1\n0 2\n", "1 1\n",
       "edge 1 of test 2: 0 2 has an end outside 1..n (n = 2)"},
      {"1\n2 1 1\n1 1\n2 3\n", "", "edge 1 of test 1: 2 3 has an end outside 1..n (n = 2)"},
      {"3\n1 0 0\n5\n4 6 3\n1 2 3 4\n1 2\n1 3\n1 4\n2 3\n3 7\n3 4\n1 0 0\n6\n", "1 5\n",
       "edge 5 of test 2: 3 7 has an end outside 1..n (n = 4)"},
  });
}

// A token that is there but does not fit the reader's width is refused where it stands; it is
// never taken for the end of the input or clamped into a count.
TEST(Clique, NotAnInteger) {
  for (const std::string& program : all) {
    std::string width = program == "clique_subsets" ? "64-bit" : "32-bit";
    expectRefusals({program}, {
        {"x\n", "", "test count: not a " + width + " integer"},
        {"2\n1 0 1\n1\n- 0 0\n", "1 1\n", "test 2: n: not a " + width + " integer"},
        {"1\n1 + 0\n", "", "test 1: m: not a " + width + " integer"},
        {"1\n3 0 5\n5 x 7\n", "", "value 2 of test 1: not a " + width + " integer"},
        {"1\n2 1 3\n1 1\n1 -\n", "", "edge 1 of test 1: an end is not a " + width + " integer"},
    });
  }
  const std::vector<std::string> narrow = {"clique_reference", "clique_pooled",
                                           "clique_pivoting"};
  expectRefusals(narrow, {
      {"2147483648\n", "", "test count: not a 32-bit integer"},
      {"-2147483649\n", "", "test count: not a 32-bit integer"},
      {"2\n1 0 1\n1\n2147483648 0 0\n", "1 1\n", "test 2: n: not a 32-bit integer"},
      {"1\n1 4294967296 0\n", "", "test 1: m: not a 32-bit integer"},
      {"1\n1 0 2147483648\n", "", "test 1: k: not a 32-bit integer"},
      {"2\n1 0 1\n1\n3 0 31\n1 2 2147483648\n", "1 1\n", "value 3 of test 2: not a 32-bit integer"},
      {"1\n2 1 3\n1 1\n1 -2147483649\n", "", "edge 1 of test 1: an end is not a 32-bit integer"},
  });
  expectRefusals({"clique_subsets"}, {
      {"9223372036854775808\n", "", "test count: not a 64-bit integer"},
      {"2\n1 0 1\n1\n2147483648 0 0\n", "1 1\n", "test 2: n = 2147483648 is outside 0..40"},
      {"1\n1 0 -9223372036854775809\n", "", "test 1: k: not a 64-bit integer"},
      {"1\n1 0 5\n9223372036854775808\n", "", "value 1 of test 1: not a 64-bit integer"},
      {"1\n2 1 3\n1 1\n4294967297 1\n", "",
       "edge 1 of test 1: 4294967297 1 has an end outside 1..n (n = 2)"},
  });
}

// An edge from a vertex to itself is outside the format; clique_pivoting refuses it, the others
// take it as no edge.
TEST(Clique, SelfLoops) {
  expectAnswers(withDefaults, {
      {"1\n1 1 3\n5\n1 1\n", "1 5\n"},
      {"1\n2 2 3\n5 6\n1 1\n1 2\n", "2 3\n"},
  });
  expectRefusals({"clique_pivoting"}, {
      {"1\n1 1 3\n5\n1 1\n", "", "edge 1 of test 1: 1 1 joins a vertex to itself"},
      {"2\n1 0 3\n4\n3 3 3\n5 6 7\n1 2\n2 3\n3 3\n", "1 4\n",
       "edge 3 of test 2: 3 3 joins a vertex to itself"},
  });
}

// k has no upper bound: a trie walks bits 31..0 for every k of 31 or more, and values below 2^31
// have nothing above.
TEST(Clique, WideBitWidths) {
  expectAnswers(all, {
      {"1\n1 0 64\n0\n", "1 0\n"},
      {"2\n2 1 2147483647\n5 6\n1 2\n1 0 1000\n9\n", "2 3\n1 9\n"},
  });
  expectAnswers({"clique_subsets"}, {{"1\n1 0 9223372036854775807\n7\n", "1 7\n"}});
  // Cliques across the halves of both trie solutions, found through their tries.
  std::mt19937_64 rng(1101);
  std::vector<Graph> tests;
  for (int k : {31, 32, 64, 2147483647}) {
    Graph g = planted(rng, 30, 30), h = multipartite(rng, 40, 30);
    g.k = h.k = k;
    tests.push_back(g);
    tests.push_back(h);
  }
  expectBrute({"clique_reference", "clique_pooled", "clique_pivoting"}, tests);
}

// Around the sizes where the trie solutions switch from one subset pass to the split (24 and 25
// for clique_reference, 23 and 24 for clique_pooled): two cliques of 8 vertices tie, one of them
// across the halves, and complete graphs are found whole.
TEST(Clique, SplitThresholds) {
  std::mt19937_64 rng(1103);
  std::vector<Graph> tests;
  for (int n : {22, 23, 24, 25, 26, 31}) {
    Graph g = randomGraph(rng, n, 0, 20);
    addClique(g, {1, 2, 3, 4, 5, 6, 7, 8});
    addClique(g, {n - 7, n - 6, n - 5, n - 4, n - 3, n - 2, n - 1, n});
    tests.push_back(g);
  }
  // Complete graphs, with the widest k on the tries for most of them.
  for (int n : {23, 24, 25, 30, 40}) {
    Graph g = randomGraph(rng, n, 1, 30);
    if (n < 40) g.k = 63;
    tests.push_back(g);
  }
  std::string expected = bruteLines(tests);
  for (const char* program : {"clique_reference", "clique_pooled", "clique_pivoting"}) {
    Outcome r = run(program, text(tests));
    EXPECT_EQ(r.out, expected) << program;
    EXPECT_EQ(r.status, 0) << program;
  }
}

// A non-clique second-half subset with 35 distinct XORs is combined pair by pair, one with 36
// goes through its trie. The two agree within the contract, so values with bits above k = 0
// show which way it went: the trie reads bit 0 only. The subset is the whole second half of
// clique_pooled, two parts of a complete bipartite graph, and vertex 1 is joined to all of it.
TEST(Clique, PooledBruteForceLimit) {
  for (int part : {5, 6}) {
    Graph g;
    g.n = 35;
    g.k = 0;
    g.a.assign(35, 0);
    g.a[0] = 1;
    for (int j = 0; j < 12; j++) g.a[23 + j] = 2LL << j;
    for (int u = 24; u <= 35; u++) g.edges.push_back({1, u});
    for (int u = 24; u < 24 + part; u++)
      for (int v = 24 + part; v <= 35; v++) g.edges.push_back({u, v});
    Outcome r = run("clique_pooled", text({g}));
    EXPECT_EQ(r.out, part == 5 ? "3 " + std::to_string(1 + (2 << 4) + (2 << 11)) + "\n" : "3 1\n")
        << part;
    EXPECT_EQ(r.status, 0);
  }
}

// clique_subsets takes 2^n bits; under a limit of 1 GiB of address space n = 40 cannot have them.
TEST(Clique, SubsetsTableOutOfMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "an address-space limit leaves the sanitizer no room for its shadow memory";
#endif
  Graph small = {1, 3, {5}, {}}, big = {40, 3, std::vector<long long>(40, 1), {}};
  expect_refusals("clique_subsets",
                  {{text({small, big}), "1 5\n", "test 2: no memory for the table of 2^40 bits"}},
                  1024);
}

}  // namespace
