// Judges keystroke answers without trusting the solution: parses the answers of a run, replays
// every list on the editor and compares the printed text with the queried substring. Also the
// fewest actions for a short target, by breadth-first search over every editor state, and the
// random inputs and whole-run check of the stress tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/run.h"

typedef std::vector<std::pair<int, int>> queries_t;  // 1-based l and r, both inclusive

inline std::string keystroke_input(const std::vector<int>& a, const queries_t& qs, int x = 0,
                                   int y = 0) {
  std::ostringstream s;
  s << a.size() << " " << qs.size() << " " << x << " " << y << "\n";
  for (int v : a) s << v << " ";
  s << "\n";
  for (auto [l, r] : qs) s << l << " " << r << "\n";
  return s.str();
}

// Runs codes on an empty editor; "" when the output is target, else what went wrong.
inline std::string replay_on_editor(const std::vector<int>& codes, const std::vector<int>& target) {
  std::vector<int> buffer, output;
  for (int c : codes) {
    if (c >= 1) {
      buffer.push_back(c);
    } else if (c == -1) {
      if (buffer.empty()) return "a delete from an empty buffer";
      buffer.pop_back();
    } else if (c == 0) {
      output.insert(output.end(), buffer.begin(), buffer.end());
    } else {
      return "the code " + std::to_string(c);
    }
  }
  return output == target ? "" : "the output differs from the query";
}

inline bool parse_int(const std::string& token, int& v) {
  size_t used = 0;
  try {
    v = std::stoi(token, &used);
  } catch (...) {
    return false;
  }
  return used == token.size() && (token[0] != '0' || token.size() == 1);
}

// Checks the whole output of a run: per query a count line and a code line whose every code is
// followed by a blank, or the naive list ending in "0\n"; the count equals the number of codes
// and the codes print the query. counts receives each count. Returns "" or the first fault.
inline std::string check_answers(const std::string& out, const std::vector<int>& a,
                                 const queries_t& qs, std::vector<int>* counts = nullptr) {
  size_t p = 0;
  auto line = [&](std::string& s) {
    size_t e = out.find('\n', p);
    if (e == std::string::npos) return false;
    s = out.substr(p, e - p);
    p = e + 1;
    return true;
  };
  for (size_t i = 0; i < qs.size(); i++) {
    std::string where = "query " + std::to_string(i + 1) + ": ";
    std::string head, body;
    int k;
    if (!line(head) || !parse_int(head, k)) return where + "no count line";
    if (!line(body) || body.empty()) return where + "no code line";
    std::vector<int> target(a.begin() + qs[i].first - 1, a.begin() + qs[i].second);
    bool naive = body.back() != ' ';
    if (naive) body += ' ';
    std::vector<int> codes;
    for (size_t s = 0; s < body.size();) {
      size_t e = body.find(' ', s);
      int v;
      if (!parse_int(body.substr(s, e - s), v)) return where + "a malformed code line";
      codes.push_back(v);
      s = e + 1;
    }
    if (naive) {
      std::vector<int> typed = target;
      typed.push_back(0);
      if (codes != typed) return where + "no trailing blank, yet not the naive list";
    }
    if ((int)codes.size() != k) return where + "the count differs from the number of codes";
    std::string fault = replay_on_editor(codes, target);
    if (!fault.empty()) return where + fault;
    if (counts) counts->push_back(k);
  }
  return p == out.size() ? "" : "text after the last answer";
}

// The fewest codes that print target, over every buffer of at most target.size() characters
// drawn from target's values. Only for short targets.
inline int fewest_actions(const std::vector<int>& target) {
  int len = target.size();
  std::vector<int> alphabet;
  for (int v : target)
    if (std::find(alphabet.begin(), alphabet.end(), v) == alphabet.end()) alphabet.push_back(v);
  typedef std::pair<int, std::vector<int>> state;  // printed count, buffer
  std::map<state, int> dist{{{0, {}}, 0}};
  std::queue<state> todo;
  todo.push({0, {}});
  while (!todo.empty()) {
    state s = todo.front();
    todo.pop();
    int d = dist[s];
    auto [out, buf] = s;
    std::vector<state> next;
    if ((int)buf.size() < len)
      for (int v : alphabet) {
        auto b = buf;
        b.push_back(v);
        next.push_back({out, b});
      }
    if (!buf.empty()) next.push_back({out, std::vector<int>(buf.begin(), buf.end() - 1)});
    if (!buf.empty() && out + (int)buf.size() <= len &&
        std::equal(buf.begin(), buf.end(), target.begin() + out)) {
      if (out + (int)buf.size() == len) return d + 1;
      next.push_back({out + (int)buf.size(), buf});
    }
    for (auto& t : next)
      if (dist.emplace(t, d + 1).second) todo.push(t);
  }
  return -1;
}

inline std::mt19937 rng(2104);

inline int draw(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

inline std::vector<int> random_seq(int n, int sigma) {
  std::vector<int> a(n);
  for (int& v : a) v = draw(1, sigma);
  return a;
}

// Half the queries are short enough for the brute force, the rest of any length.
inline queries_t random_queries(int n, int q) {
  queries_t qs;
  for (int i = 0; i < q; i++) {
    int l = draw(1, n), r = i % 2 ? draw(l, std::min(n, l + 5)) : draw(l, n);
    qs.push_back({l, r});
  }
  return qs;
}

// Runs program on a and qs: every answer replays to its query, and answers of at most exact_upto
// characters are also optimal. counts receives each count.
inline void check_run(const std::string& program, const std::vector<int>& a, const queries_t& qs,
                      int exact_upto, std::vector<int>& counts) {
  std::string input = keystroke_input(a, qs);
  Outcome r = run(program, input);
  ASSERT_EQ(r.status, 0) << program;
  ASSERT_EQ(r.err, "") << program;
  ASSERT_EQ(check_answers(r.out, a, qs, &counts), "") << program << "\n" << input;
  for (size_t i = 0; i < qs.size(); i++) {
    auto [l, rr] = qs[i];
    if (rr - l + 1 <= exact_upto) {
      ASSERT_EQ(counts[i], fewest_actions(std::vector<int>(a.begin() + l - 1, a.begin() + rr)))
          << program << " query " << l << " " << rr << "\n" << input;
    }
  }
}

inline void check_run(const std::string& program, const std::vector<int>& a, const queries_t& qs,
                      int exact_upto) {
  std::vector<int> counts;
  check_run(program, a, qs, exact_upto, counts);
}
