// The game's headless runs say when something failed: a second copy on the same data folder stops
// before it touches the profile, a profile that cannot be saved or an output that cannot be written
// ends the run non-zero with the reason.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "support/child_process.h"
#include "support/committed_value.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

std::string autoplay(const std::string& data, int hands) {
  return gameBinary() + " --autoplay " + std::to_string(hands) + " --seed 5 --data " + data;
}

TEST(HonestExitTest, ASecondCopyOnTheSameFolderStopsAndTheFirstRecordsEveryHand) {
  TempDir dir;
  const std::string data = dir.file("data");
  // The first copy holds the folder while it plays; the second is started once the lock is taken.
  const std::string first = autoplay(data, 12) + " > " + dir.file("first.out") + " 2>&1 & echo $!";
  RunResult started = runCommand(first);
  const std::string pid = started.output.substr(0, started.output.find('\n'));
  RunResult owner = runCommand("for i in $(seq 6000); do [ \"$(cat " + data + "/riichi-duel.lock 2>/dev/null)\" = " +
                               pid + " ] && exit 0; sleep 0.01; done; exit 1");
  ASSERT_EQ(owner.status, 0) << "the first copy never took the folder";
  RunResult second = runCommand(autoplay(data, 3) + " 2>&1");
  EXPECT_EQ(second.status, 2) << second.output;
  EXPECT_NE(second.output.find("another copy of the game"), std::string::npos) << second.output;
  RunResult waited = runCommand("while kill -0 " + pid + " 2>/dev/null; do sleep 0.05; done; cat " + dir.file("first.out"));
  EXPECT_NE(waited.output.find("\"hands\": 12"), std::string::npos) << waited.output;
  EXPECT_EQ(committedInt(data + "/profile.db", "taikyoku_num"), 12);  // no hand of the first copy lost
}

TEST(HonestExitTest, AProfileThatCannotBeSavedEndsTheRunNonZeroWithTheReason) {
  TempDir dir;
  const std::string data = dir.file("data");
  ASSERT_EQ(runCommand(autoplay(data, 2) + " 2>/dev/null").status, 0);
  ASSERT_EQ(committedInt(data + "/profile.db", "taikyoku_num"), 2);
  chmod(dir.path().c_str(), 0755);
  for (mode_t folder_mode : {mode_t(0755), mode_t(0555)}) {  // read-only file, then read-only folder too
    SCOPED_TRACE(folder_mode);
    RunResult r;
    int status = runAsNobody({data, data + "/profile.db", data + "/riichi-duel.lock"}, [&] {
      chmod((data + "/profile.db").c_str(), 0444);
      chmod(data.c_str(), folder_mode);
      r = runCommand(autoplay(data, 3) + " 2>&1");
      return r.status == 1 && r.output.find("cannot be saved") != std::string::npos &&
                     r.output.find(data) != std::string::npos
                 ? 0
                 : 1;
    });
    ASSERT_NE(status, kChildSkipped);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(committedInt(data + "/profile.db", "taikyoku_num"), 2);
    chmod(data.c_str(), 0755);
  }
}

TEST(HonestExitTest, AnOutputThatCannotBeWrittenEndsTheRunNonZero) {
  TempDir dir;
  RunResult r = runCommand(autoplay(dir.file("data"), 2) + " 2>&1 >/dev/full");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("cannot write the output"), std::string::npos) << r.output;
}

}  // namespace

namespace {

// Standard error of a run, without the engine's trace lines.
std::string errorLines(const std::string& output) {
  std::string out, line;
  for (size_t i = 0; i < output.size();) {
    size_t nl = output.find('\n', i);
    line = output.substr(i, nl == std::string::npos ? std::string::npos : nl - i);
    i = nl == std::string::npos ? output.size() : nl + 1;
    if (line.rfind("riichi-duel: ", 0) == 0) out += line + "\n";
  }
  return out;
}

TEST(StartUpRefusalTest, AWindowWithoutADisplayIsRefusedNeverRunInvisibly) {
  TempDir dir;
  // (The X11 attempt loads D-Bus, whose allocations live until the process ends: not ours to count.)
  for (const char* env : {"SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER=dummy",
                          "SDL_VIDEODRIVER=x11 DISPLAY=:9 ASAN_OPTIONS=detect_leaks=0"}) {
    SCOPED_TRACE(env);
    RunResult r = runCommand(std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + env + " timeout 60 " + gameBinary() +
                             " --data " + dir.file("data") + " 2>&1");
    EXPECT_EQ(r.status, 2) << r.output;
    const std::string said = errorLines(r.output);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << r.output;  // one clear line
    EXPECT_NE(said.find("display"), std::string::npos) << said;
  }
}

TEST(StartUpRefusalTest, AnAssetFolderThatIsNotTheBakedTreeIsRefused) {
  TempDir dir;
  RunResult none = runCommand(gameBinary() + " --autoplay 1 --assets " + dir.path() + " --data " + dir.file("data") + " 2>&1");
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(errorLines(none.output).find("no manifest.txt"), std::string::npos) << none.output;

  // The manifest of the real tree, but only some of its files.
  const std::string tree = std::string(RD_ASSET_DIR);
  ASSERT_EQ(runCommand("cp " + tree + "/manifest.txt " + dir.path() + " && cp -r " + tree + "/text " + dir.path()).status, 0);
  RunResult some = runCommand(gameBinary() + " --autoplay 1 --assets " + dir.path() + " --data " + dir.file("data") + " 2>&1");
  EXPECT_EQ(some.status, 2);
  const std::string said = errorLines(some.output);
  EXPECT_NE(said.find("lacks"), std::string::npos) << some.output;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
}

}  // namespace
