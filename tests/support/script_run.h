// Runs the real program headless with a script, as a player's recorded session: its standard output
// (the dumps), its error output (the log) and its exit status.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_dir.h"

struct ScriptRun {
  int status = -1;
  std::string out, err;
};

// Runs riichi-duel with the script text, its profile in `dir`, the extra arguments, and `environment`
// ("NAME=value ..." put before the command) set.
inline ScriptRun runScriptText(const TempDir& dir, const std::string& script, const std::string& args,
                               const std::string& environment = "") {
  const std::string file = dir.file("menu.script"), err = dir.file("err.txt");
  std::ofstream(file) << script;
  const std::string cmd = environment + " " + std::string(RD_BINARY_DIR) + "/src/riichi-duel --headless --data " +
                          dir.file("profile") + " " + args + " --script " + file + " 2>" + err;
  ScriptRun run;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return run;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, p)) run.out += buf;
  const int raw = ::pclose(p);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(err);
  run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}
