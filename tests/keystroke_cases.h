// Expected texts of keystroke answers and the table of input that every keystroke program refuses.
#pragma once

#include <string>
#include <vector>

#include "tests/cases.h"
#include "tests/keystroke_editor.h"

inline std::string list_text(const std::vector<int>& codes) {
  std::string s = std::to_string(codes.size()) + "\n";
  for (int c : codes) s += std::to_string(c) + " ";
  return s + "\n";
}

inline std::string naive_text(const std::vector<int>& a, int l, int r) {
  std::vector<int> codes(a.begin() + l - 1, a.begin() + r);
  codes.push_back(0);
  std::string s = list_text(codes);
  return s.substr(0, s.size() - 2) + "\n";
}

inline std::vector<int> repeat(int v, int k) { return std::vector<int>(k, v); }

inline std::vector<int> operator+(std::vector<int> x, const std::vector<int>& y) {
  x.insert(x.end(), y.begin(), y.end());
  return x;
}

// The input of a and good with one more query announced, whose text is tail.
inline std::string with_bad_query(const std::vector<int>& a, const queries_t& good,
                                  const std::string& tail) {
  std::string s = keystroke_input(a, good);
  size_t n_end = s.find(' '), q_end = s.find(' ', n_end + 1);
  return s.substr(0, n_end + 1) + std::to_string(good.size() + 1) + s.substr(q_end) + tail;
}

inline const std::string cut_text =
    "the input ends early or holds a token that is not a 32-bit integer";

// Bad header fields and values, refused before any answer; then bad queries, each after the
// answers the program gives to the good queries before it.
inline std::vector<Refusal> keystroke_refusals(const std::string& program) {
  std::vector<Refusal> cases = {
      {"", "", "n: the input ends early"},
      {"3", "", "q: the input ends early"},
      {"3 1\n0 ", "", "y: the input ends early"},
      {"2147483648 1 0 0\n", "", "n: not a 32-bit integer"},
      {"3 x 0 0\n", "", "q: not a 32-bit integer"},
      {"3 1 - 0\n", "", "x: not a 32-bit integer"},
      {"3 1 0 -2147483649", "", "y: not a 32-bit integer"},
      {"0 1 0 0\n", "", "n = 0 is below 1"},
      {"-2147483648 -1 0 0\n", "", "n = -2147483648 is below 1"},
      {"3 -1 0 0\n1 1 1\n", "", "q = -1 is below 0"},
      {"3 1 0 0\n1 0 1\n1 3\n", "", "value 2: 0 is below 1"},
      {"3 1 0 0\n1 1 -2147483648\n1 3\n", "", "value 3: -2147483648 is below 1"},
      {"3 1 0 0\n1 1\n", "", "value 3: " + cut_text},
      {"3 1 0 0\n1 x 1\n1 3\n", "", "value 2: " + cut_text},
      {"3 1 0 0\n1 99999999999 1\n1 3\n", "", "value 2: " + cut_text},
      {"3 1 0 0\n1 1.5 1\n1 3\n", "", "value 3: " + cut_text},
  };
  // These sequences take every reading loop: each strategy of keystroke_reference and both modes
  // of keystroke_offline. The first meets every kind of bad query, the others the first two.
  std::vector<std::vector<int>> sequences = {{1, 2, 1}, {1, 1, 1}, {3, 1, 3}, repeat(3, 201)};
  for (auto& a : sequences) {
    std::string n = std::to_string(a.size()), bound = " breaks 1 <= l <= r <= n (n = " + n + ")";
    std::string past = std::to_string(a.size() + 1);
    std::vector<std::pair<std::string, std::string>> tails = {
        {"2 " + past + "\n", "2 " + past + bound},
        {"2.5 3\n", cut_text},
        {"0 2\n", "0 2" + bound},
        {"3 2\n", "3 2" + bound},
        {"-2147483648 2147483647\n", "-2147483648 2147483647" + bound},
        {"", cut_text},
        {"2\n", cut_text},
        {"x 2\n", cut_text},
        {"2 x\n", cut_text},
        {"1 4294967297\n", cut_text},
    };
    if (&a != &sequences[0]) tails.resize(2);
    for (queries_t good : {queries_t{}, queries_t{{1, 3}, {2, 2}, {1, 2}}}) {
      std::string where = "query " + std::to_string(good.size() + 1) + ": ";
      std::string out = run(program, keystroke_input(a, good)).out;
      for (auto& [tail, err] : tails)
        cases.push_back({with_bad_query(a, good, tail), out, where + err});
    }
  }
  return cases;
}
