// A run of hands can be reconciled from the autoplayer's output line by line: each hand's line
// carries its settled points, the run's chips after a win (the table's base, a hundredth of the
// points, the run bonus) and the chips the player came to own with it; they add up to the totals
// line and to the chips in the profile.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "support/committed_value.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

// The whole number after "key": in a JSON line (the autoplayer's lines are flat).
long long field(const std::string& line, const char* key) {
  const std::string at = std::string("\"") + key + "\": ";
  size_t i = line.find(at);
  EXPECT_NE(i, std::string::npos) << key << " in " << line;
  return i == std::string::npos ? 0 : std::strtoll(line.c_str() + i + at.size(), nullptr, 10);
}

TEST(AutoplayReconcileTest, TheLinesChipsAddUpToTheTotalsAndToTheProfile) {
  TempDir dir;
  const std::string data = dir.file("data");
  RunResult r = runCommand(gameBinary() + " --autoplay 100 --seed 7 --runs --data " + data + " 2>/dev/null");
  ASSERT_EQ(r.status, 0) << r.output;
  std::istringstream in(r.output);
  std::string line, totals;
  long long chips = 0;
  int wins = 0, streak = 0, run = 0;
  while (std::getline(in, line)) {
    if (line.find("\"hands\"") != std::string::npos) {
      totals = line;
      continue;
    }
    chips += field(line, "chips");
    if (field(line, "winner") != 0) {
      streak = run = 0;
      EXPECT_EQ(field(line, "run_chips"), 0) << line;
      continue;
    }
    // The free table pays no base: the first win is a hundredth of its points, each later one adds
    // a tenth per win already in the run on the carried chips (in single precision).
    const int points = int(field(line, "points"));
    const int expected = streak == 0 ? points / 100
                                     : int(std::floor(float(run) * (1.0f + float(streak) / 10.0f) + float(points / 100)));
    EXPECT_EQ(field(line, "run_chips"), expected) << line;
    ++wins;
    run = expected;
    if (++streak == 5) streak = run = 0;  // the fifth win takes the chips
  }
  ASSERT_FALSE(totals.empty());
  EXPECT_GT(wins, 20);
  EXPECT_GT(chips, 0);
  EXPECT_EQ(field(totals, "chips_gained"), chips);
  EXPECT_EQ(field(totals, "chips"), chips);  // a fresh profile: all it owns came from these hands
  EXPECT_EQ(committedInt(data + "/profile.db", "p_chip"), chips);
}

}  // namespace
