// Table-driven end-to-end checks: each case is one whole standard input and the exact bytes
// expected on standard output.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/run.h"

struct Case {
  std::string input, output;
};

// Accepted input: exactly the expected output, nothing on standard error, status 0.
inline void expect_answers(const std::string& program, const std::vector<Case>& cases,
                           const std::vector<std::string>& args = {}) {
  for (const Case& c : cases) {
    Outcome r = run(program, c.input, args);
    EXPECT_EQ(r.out, c.output) << c.input;
    EXPECT_EQ(r.err, "") << c.input;
    EXPECT_EQ(r.status, 0) << c.input;
  }
}

// Refused input: the answers made before the fault, then one line on standard error that names
// the program, and status 1.
inline void expect_refusals(const std::string& program, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    Outcome r = run(program, c.input);
    EXPECT_EQ(r.out, c.output) << c.input;
    EXPECT_EQ(r.status, 1) << c.input;
    EXPECT_EQ(r.err.rfind(program + ": ", 0), 0u) << c.input << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.input << r.err;
  }
}
