// An opener program for tests: it writes down every address the game hands it (one a line) in a
// scratch folder instead of starting a browser or a mail program.
#pragma once

#include <sys/stat.h>
#include <time.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/native_launcher.h"
#include "support/temp_dir.h"

class RecordingOpener {
 public:
  RecordingOpener() {
    script_ = dir_.file("opener.sh");
    std::ofstream(script_) << "#!/bin/sh\necho \"$1\" >> '" << dir_.file("opened.txt") << "'\n";
    ::chmod(script_.c_str(), 0755);
    NativeLauncher::setOpener(script_);
  }
  ~RecordingOpener() { NativeLauncher::setOpener(""); }
  RecordingOpener(const RecordingOpener&) = delete;
  RecordingOpener& operator=(const RecordingOpener&) = delete;

  // The addresses handed over so far, one a line.
  std::string opened() const {
    std::ifstream in(dir_.file("opened.txt"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The opener program itself (for a game started as another process).
  const std::string& program() const { return script_; }
  // Opens run on worker threads: waits (a bounded while) until `lines` addresses have arrived.
  bool waitFor(int lines) const;

 private:
  TempDir dir_;
  std::string script_;
};

inline bool RecordingOpener::waitFor(int lines) const {
  for (int i = 0; i < 20000; i++) {
    const std::string s = opened();
    int n = 0;
    for (char c : s) n += c == '\n';
    if (n >= lines) return true;
    struct timespec pause = {0, 1000000};
    ::nanosleep(&pause, nullptr);
  }
  return false;
}
