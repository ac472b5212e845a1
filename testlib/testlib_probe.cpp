// Drives the testlib header for its unit test: its arguments are the command line that
// registerGen sees (when the script registers at all); standard input is a script, one call per
// line, and every result is printed through println.
//   register V | next32 N | next64 N | range LO HI | int KEY | ll KEY | bool KEY | has KEY
//   print V1 .. V7 | write TEXT (no line end, no flush) | abort | fail LEN, then LEN raw bytes
#include "testlib.h"

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using namespace std;

int main(int argc, char* argv[]) {
  // Untied, reading the script flushes nothing: what reaches the output early is println's doing.
  cin.tie(nullptr);
  string line;
  while (getline(cin, line)) {
    istringstream in(line);
    string op, a, b;
    in >> op;
    if (op == "register") {
      in >> a;
      registerGen(argc, argv, stoi(a));
    } else if (op == "next32") {
      in >> a;
      println(rnd.next(stoi(a)));
    } else if (op == "next64") {
      in >> a;
      println(rnd.next(stoll(a)));
    } else if (op == "range") {
      in >> a >> b;
      println(rnd.next(stoll(a), stoll(b)));
    } else if (op == "int") {
      in >> a;
      println(opt<int>(a));
    } else if (op == "ll") {
      in >> a;
      println(opt<long long>(a));
    } else if (op == "bool") {
      in >> a;
      println(opt<bool>(a));
    } else if (op == "has") {
      in >> a;
      println(has_opt(a));
    } else if (op == "print") {
      vector<string> v;
      while (in >> a) v.push_back(a);
      switch (v.size()) {
        case 1: println(v[0]); break;
        case 2: println(v[0], v[1]); break;
        case 3: println(v[0], v[1], v[2]); break;
        case 4: println(v[0], v[1], v[2], v[3]); break;
        case 5: println(v[0], v[1], v[2], v[3], v[4]); break;
        case 6: println(v[0], v[1], v[2], v[3], v[4], v[5]); break;
        case 7: println(v[0], v[1], v[2], v[3], v[4], v[5], v[6]); break;
      }
    } else if (op == "write") {
      cout << line.substr(6);
    } else if (op == "abort") {
      abort();
    } else if (op == "fail") {
      in >> a;
      string text(stoul(a), '\0');
      cin.read(&text[0], text.size());
      quitf(_fail, "%s", text.c_str());
    }
  }
  return 0;
}
