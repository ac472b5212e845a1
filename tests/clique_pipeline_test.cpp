// clique_testmaker's files fed to the four solutions: every line agrees with the brute force.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/clique_graphs.h"

namespace {

// Reads back the layout that text() writes: the test count, then for each test "n m k", n values
// and m edge pairs. This lets the maker's output go through bruteLines, and lets a subset of it be
// rewritten with text().
std::vector<Graph> parse(const std::string& file) {
  std::istringstream in(file);
  int t;
  in >> t;
  std::vector<Graph> tests(t);
  for (Graph& g : tests) {
    int m;
    in >> g.n >> m >> g.k;
    g.a.resize(g.n);
    for (long long& v : g.a) in >> v;
    g.edges.resize(m);
    for (auto& [u, v] : g.edges) in >> u >> v;
  }
  return tests;
}

TEST(CliquePipeline, MakerFilesAnsweredAlike) {
  // Each row is the seven maker arguments total minN maxN minK maxK p q. The p/q pairs 1/1 and 0/1
  // force every edge and no edge.
  const std::vector<std::vector<std::string>> lines = {
      {"150", "1", "40", "0", "30", "1", "2"},
      {"90", "12", "30", "5", "31", "3", "4"},
      {"60", "1", "10", "0", "31", "1", "1"},   // every pair joined
      {"30", "5", "15", "0", "20", "0", "1"},   // no edges
      {"50", "25", "25", "30", "30", "9", "10"},
  };
  for (const auto& args : lines) {
    Outcome file = run("clique_testmaker", "", args);
    // ASSERT rather than EXPECT, because parsing a failed maker's output would give tests that
    // mean nothing.
    ASSERT_EQ(file.status, 0);
    std::vector<Graph> tests = parse(file.out);
    std::string expected = bruteLines(tests);
    for (const char* program : {"clique_reference", "clique_pooled", "clique_pivoting"}) {
      Outcome r = run(program, file.out);
      EXPECT_EQ(r.out, expected) << program << " on " << args[0] << " " << args[1];
      EXPECT_EQ(r.status, 0);
    }
    // clique_subsets gets only tests of at most 18 vertices. Its work doubles with each vertex, so
    // it runs on a file rebuilt from those tests, not on the maker's file.
    std::vector<Graph> small = upTo(18, tests);
    Outcome r = run("clique_subsets", text(small));
    EXPECT_EQ(r.out, bruteLines(small));
  }
}

}  // namespace
