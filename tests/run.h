// Runs a built program on a given standard input and captures what it writes.
// Streams go through temporary files, so inputs and outputs of any size cannot deadlock.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct Outcome {
  std::string out, err;
  int status;  // exit status, or 128 + signal number
};

inline std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::string binary(const std::string& program) { return std::string(BIN_DIR) + "/" + program; }

// address_mib, when not 0, limits the program's address space, so that a refusal of an allocation
// it cannot have shows in a few seconds.
inline Outcome run(const std::string& program, const std::string& input,
                   const std::vector<std::string>& args = {}, long long address_mib = 0) {
  char dir[] = "/tmp/run.XXXXXX";
  if (!mkdtemp(dir)) abort();
  std::string in = std::string(dir) + "/in", out = std::string(dir) + "/out",
              err = std::string(dir) + "/err";
  std::ofstream(in, std::ios::binary) << input;
  pid_t pid = fork();
  if (pid == 0) {
    int fd0 = open(in.c_str(), O_RDONLY);
    int fd1 = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int fd2 = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd0, 0);
    dup2(fd1, 1);
    dup2(fd2, 2);
    if (address_mib) {
      rlimit limit{rlim_t(address_mib) << 20, rlim_t(address_mib) << 20};
      setrlimit(RLIMIT_AS, &limit);
    }
    // clique_reference keeps some tries allocated until exit on purpose.
    if (program == "clique_reference") setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    std::vector<std::string> words{binary(program)};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(&w[0]);
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  Outcome r{slurp(out), slurp(err),
            WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus)};
  std::remove(in.c_str());
  std::remove(out.c_str());
  std::remove(err.c_str());
  rmdir(dir);
  return r;
}
