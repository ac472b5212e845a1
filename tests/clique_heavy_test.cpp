#include <gtest/gtest.h>

#include "tests/clique_graphs.h"

namespace {

TEST(CliqueHeavy, MoreSizesInOneFile) {
  for (unsigned seed : {2, 3, 4, 5}) {
    SCOPED_TRACE(seed);
    std::vector<Graph> tests = everySize(seed);
    expectBrute({"clique_reference", "clique_pooled", "clique_pivoting"}, tests);
    expectBrute({"clique_subsets"}, upTo(25, tests));
  }
}

TEST(CliqueHeavy, EveryTestAlone) {
  for (const Graph& g : everySize(6)) {
    SCOPED_TRACE(g.n);
    expectBrute({"clique_reference", "clique_pooled", "clique_pivoting"}, {g});
    if (g.n <= 25) expectBrute({"clique_subsets"}, {g});
  }
}

// A test within every limit of the file format whose tries outgrow clique_pooled's pool: the
// second half of 17 vertices is complete multipartite with parts of 5, 4, 4 and 4, so its
// subsets hold up to 320 largest cliques of distinct XORs, and no first-half clique reaches into
// it to prune them. clique_pooled refuses it after the line of the test before; clique_reference
// answers.
TEST(CliqueHeavy, PoolOutgrown) {
  std::mt19937_64 rng(1105);
  Graph small = randomGraph(rng, 5, 0.5, 30), big = randomGraph(rng, 40, 0, 30);
  std::vector<int> part;
  for (int p = 0; p < 4; p++) part.insert(part.end(), p == 0 ? 5 : 4, p);
  for (int u = 0; u < 17; u++)
    for (int v = u + 1; v < 17; v++)
      if (part[u] != part[v]) big.edges.push_back({24 + u, 24 + v});
  std::string input = text({small, big});
  Outcome pooled = run("clique_pooled", input);
  EXPECT_EQ(pooled.out, bruteLine(small));
  EXPECT_EQ(pooled.err, "clique_pooled: test 2: the tries need more than 30000005 nodes\n");
  EXPECT_EQ(pooled.status, 1);
  expectBrute({"clique_reference", "clique_pivoting"}, {small, big});
}

}  // namespace
