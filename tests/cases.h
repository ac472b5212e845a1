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

struct Refusal {
  std::string input, output, reason;  // reason: the line after "<program>: "
};

// Refused input: the answers made before the fault, then exactly the line "<program>: <reason>"
// on standard error, and status 1. address_mib, when not 0, limits the program's address space.
inline void expect_refusals(const std::string& program, const std::vector<Refusal>& cases,
                            long long address_mib = 0) {
  for (const Refusal& c : cases) {
    Outcome r = run(program, c.input, {}, address_mib);
    EXPECT_EQ(r.out, c.output) << program << "\n" << c.input;
    EXPECT_EQ(r.err, program + ": " + c.reason + "\n") << program << "\n" << c.input;
    EXPECT_EQ(r.status, 1) << program << "\n" << c.input;
  }
}
