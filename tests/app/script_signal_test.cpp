// A script run stopped from outside (Ctrl-C, a kill) while it waits for a scene: it says so and ends
// with status 1 at once, rather than waiting out its `until`.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/run_game.h"
#include "support/temp_dir.h"

TEST(ScriptSignal, AKillEndsAWaitingScriptWithItsReason) {
  TempDir dir;
  const std::string script = dir.file("hold.script");
  // The dump tells the shell the script runs; the splash never becomes a table.
  std::ofstream(script) << "dump\nuntil MainScene 25\n";
  for (const char* signal : {"TERM", "INT"}) {
    const std::string out = dir.file(std::string("out_") + signal);
    const std::string command = "(" + gameBinary() + " --headless --server 127.0.0.1:1 --data " + dir.file("data") +
                                " --script " + script + " >" + out + " 2>" + out + ".err & pid=$!; " +
                                "until grep -q scene " + out + " 2>/dev/null; do sleep 0.05; done; kill -" + signal +
                                " $pid; wait $pid; echo status=$?; grep 'riichi-duel:' " + out + ".err)";
    RunResult r = runCommand(command);
    EXPECT_NE(r.output.find("status=1"), std::string::npos) << signal << ": " << r.output;
    EXPECT_NE(r.output.find("line 2: stopped by a signal"), std::string::npos) << signal << ": " << r.output;
  }
}
