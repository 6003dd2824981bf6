// Hands kept and played again by the real program: fifty autoplayed hands of runs, each replayed from
// the history to the same end; one whose record was tampered with stops at the frame it parts; the
// listing; a hand written as a script that the script driver plays to the same dump.
#include <gtest/gtest.h>

#include <string>

#include "engine/user_default.h"
#include "support/run_game.h"
#include "support/temp_dir.h"
#include "table/hand_history.h"

namespace {

std::string lastDump(const std::string& output) {
  std::string last;
  for (size_t at = output.find("{\"scene\""); at != std::string::npos; at = output.find("{\"scene\"", at + 1))
    last = output.substr(at, output.find('\n', at) - at);
  return last;
}

class ReplayTest : public ::testing::Test {
 protected:
  std::string game(const std::string& args) { return gameBinary() + " --data " + dir_.path() + " " + args + " 2>/dev/null"; }
  TempDir dir_;
};

TEST_F(ReplayTest, FiftyAutoplayedHandsReplayToTheirOwnEnds) {
  ASSERT_EQ(runCommand(game("--autoplay 50 --seed 8 --runs")).status, 0);
  const RunResult list = runCommand(game("--history"));
  ASSERT_EQ(list.status, 0);
  EXPECT_NE(list.output.find(" 49  "), std::string::npos) << list.output;
  for (int n = 0; n < 50; n++) {
    const RunResult r = runCommand(game("--headless --replay " + std::to_string(n)));
    EXPECT_EQ(r.status, 0) << "hand " << n << ":\n" << r.output;
    EXPECT_TRUE(r.output.find("ended as it was played") != std::string::npos ||
                r.output.find("stood as it was left") != std::string::npos)
        << r.output;
  }
  EXPECT_EQ(runCommand(game("--headless --replay 50")).status, 2);  // none such

  // A record tampered with: the replay stops where it no longer matches.
  eng::UserDefault* store = eng::UserDefault::getInstance();
  store->setDatabasePath(dir_.file("profile.db"));
  const int slot = (store->getIntegerForKey("hand_history_next") + hand_history::KEEP - 2) % hand_history::KEEP;
  char key[32];
  std::snprintf(key, sizeof key, "hand_history_%03d", slot);
  HistoryEntry e;
  ASSERT_TRUE(hand_history::decode(store->getStringForKey(key), e));
  ASSERT_GT(e.events.size(), 4u);
  e.events[3].check ^= 1;
  ASSERT_TRUE(store->setStringForKey(key, hand_history::encode(e)));
  store->setDatabasePath("");
  const RunResult parted = runCommand(game("--headless --replay 1"));
  EXPECT_EQ(parted.status, 1);
  EXPECT_NE(parted.output.find("parts at frame " + std::to_string(e.events[3].frame)), std::string::npos)
      << parted.output;
}

TEST_F(ReplayTest, AHandWrittenAsAScriptPlaysToTheSameDump) {
  ASSERT_EQ(runCommand(game("--autoplay 2 --seed 12 --runs")).status, 0);
  const RunResult replayed = runCommand(game("--headless --replay 0"));
  ASSERT_EQ(replayed.status, 0) << replayed.output;
  const std::string script = dir_.file("hand.script");
  ASSERT_EQ(runCommand(game("--export-replay 0 " + script)).status, 0);
  TempDir scratch;
  const RunResult played =
      runCommand(gameBinary() + " --headless --data " + scratch.path() + " --script " + script + " 2>/dev/null");
  ASSERT_EQ(played.status, 0) << played.output;
  EXPECT_EQ(lastDump(played.output), lastDump(replayed.output));
  EXPECT_NE(lastDump(played.output).find("MainScene"), std::string::npos);
}

}  // namespace
