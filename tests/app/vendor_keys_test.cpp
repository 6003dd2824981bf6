// The vendor keys come from the environment and the log shows their lengths, never the keys.
#include <gtest/gtest.h>

#include "support/run_game.h"
#include "support/temp_dir.h"

TEST(VendorKeys, TheLogShowsTheLengthNotTheKey) {
  TempDir dir;
  // The keys are set as shell assignments in front of the command, so they reach this one run and
  // no other test.
  const RunResult r = runCommand("RIICHI_DUEL_TAPJOY_KEY=x RIICHI_DUEL_APPC_KEY=appc-secret-key "
                                 "RIICHI_DUEL_ADG_TOP=top-location-id " +
                                 gameBinary() + " --headless --data " + dir.file("data") + " --screenshot " +
                                 dir.file("f.png") + " 2>&1");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("RIICHI_DUEL_TAPJOY_KEY 1 characters"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("RIICHI_DUEL_APPC_KEY 15 characters"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("appc-secret-key"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("top-location-id"), std::string::npos) << r.output;
  // The one-letter key can't be searched for by itself, because an x may turn up in ordinary log
  // words. Together with its equals sign it matches an echoed assignment.
  EXPECT_EQ(r.output.find("=x"), std::string::npos) << r.output;
}
