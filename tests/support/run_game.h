// Runs the game's own programs from a test: a shell command line in, its exit status and what it
// wrote (standard output, or both streams when the command says 2>&1) out.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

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

// The dump lines of a script's output (each one JSON line starting {"scene").
inline std::vector<std::string> scriptDumps(const std::string& output) {
  std::vector<std::string> out;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("{\"scene\"", 0) == 0) out.push_back(line);
  return out;
}

// The build's content server on a free loopback port, writing its port into `portFile`; stopped when
// this goes. `host` is "127.0.0.1:PORT", empty when it did not start.
struct ContentServer {
  explicit ContentServer(const std::string& portFile) {
    const std::string server = std::string(RD_BINARY_DIR) + "/server/riichi-duel-server";
    RunResult started = runCommand(server + " --port 0 --port-file " + portFile + " > /dev/null 2>&1 & echo $!");
    pid = started.output.substr(0, started.output.find('\n'));
    RunResult port =
        runCommand("for i in $(seq 400); do [ -s " + portFile + " ] && break; sleep 0.05; done; cat " + portFile);
    if (!port.output.empty()) host = "127.0.0.1:" + port.output.substr(0, port.output.find('\n'));
  }
  ~ContentServer() {
    if (!pid.empty()) runCommand("kill " + pid);
  }
  ContentServer(const ContentServer&) = delete;
  ContentServer& operator=(const ContentServer&) = delete;
  std::string pid, host;
};
