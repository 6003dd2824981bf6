// Runs the game's own programs from a test: a shell command line in, its exit status and what it
// wrote (standard output, or both streams when the command says 2>&1) out.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

struct RunResult {
  int status = -1;  // exit status; -1 when it did not exit by itself
  std::string output;
};

inline RunResult runCommand(const std::string& command) {
  RunResult r;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
  int status = ::pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// The game binary of this build.
inline std::string gameBinary() { return std::string(RD_BINARY_DIR) + "/src/riichi-duel"; }
