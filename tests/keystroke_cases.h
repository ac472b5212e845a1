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

// Bad headers, values and queries, each after the answers the program gives to the good queries
// before it.
inline std::vector<Case> keystroke_refusals(const std::string& program) {
  std::vector<std::string> header_faults = {
      "0 1 0 0\n",
      "3 1 0",
      "3 -1 0 0\n1 1 1\n",
      "3 1 0 0\n1 0 1\n1 3\n",
      "3 1 0 0\n1 -1 1\n1 3\n",
      "3 1 0 0\n1 1\n",
      "3 1 0 0\n1 x 1\n1 3\n",
      "3 1 0 0\n1 99999999999 1\n1 3\n",
  };
  std::vector<std::vector<int>> sequences = {{1, 1, 1}, {1, 2, 1}, {3, 1, 3}, repeat(3, 201)};
  std::vector<Case> cases;
  for (auto& input : header_faults) cases.push_back({input, ""});
  for (auto& a : sequences)
    for (queries_t good : {queries_t{}, queries_t{{1, 3}, {2, 2}}})
      for (std::string tail : std::vector<std::string>{
               "0 2\n", "2 " + std::to_string(a.size() + 1) + "\n", "3 2\n", "", "2\n", "2.5 3\n",
               "x 2\n"})
        cases.push_back({with_bad_query(a, good, tail), run(program, keystroke_input(a, good)).out});
  return cases;
}
