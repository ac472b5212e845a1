#include <gtest/gtest.h>

#include "tests/clique_graphs.h"

namespace {

TEST(CliqueStress, EverySizeInOneFile) {
  std::vector<Graph> tests = everySize(1107);
  expectBrute({"clique_reference", "clique_pooled", "clique_pivoting"}, tests);
  expectBrute({"clique_subsets"}, upTo(18, tests));
}

// clique_reference's random freeing and clique_pooled's pool carry over from test to test;
// neither may change an answer.
TEST(CliqueStress, EachTestAlone) {
  std::vector<Graph> tests = everySize(1107);
  for (int n : {0, 1, 7, 16, 23, 24, 25, 40})
    expectBrute({"clique_reference", "clique_pooled", "clique_pivoting"}, {tests[n]});
  for (int n : {0, 1, 7, 16}) expectBrute({"clique_subsets"}, {tests[n]});
}

}  // namespace
