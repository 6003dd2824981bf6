// Where a match goes when it ends: a hand the player did not win, and a run whose chips the player
// takes (after their count), both end on the home menu, played by the autoplayer's bot on the real
// table.
#include <string>

#include "rules/random.h"
#include "scenes/home_scene.h"
#include "scenes_fixture.h"
#include "table/autoplay.h"
#include "table/main_scene.h"
#include "table/table_sound.h"
#include "ui/count_label.h"

using eng::Headless;

namespace {

class MatchEnd : public ScenesTest {
 protected:
  void SetUp() override {
    ScenesTest::SetUp();
    table_sound_mute(true);
    match_exit::setHomeSceneFactory(&HomeScene::createScene);
  }
  void TearDown() override {
    rd::unseed_random();
    table_sound_mute(false);
    ScenesTest::TearDown();
  }
  static HomeScene* home() { return HomeScene::fromScene(eng::Director::getInstance()->getRunningScene()); }
};

TEST_F(MatchEnd, ALostHandAndATakenRunBothGoHome) {
  bool lost = false, won = false;
  for (uint64_t seed = 1; seed <= 60 && !(lost && won); seed++) {
    rd::seed_random(seed);
    Global::renzoku_win = 0;
    Global::p_chip = 1000;
    HandRecord r = playAutoHand(GameInfo{1, 0, 1});
    ASSERT_FALSE(r.error) << r.error_text;
    if ((r.winner == 0 && won) || (r.winner != 0 && lost)) continue;  // not needed again; the next seed
    MainScene* table = MainScene::fromScene(eng::Director::getInstance()->getRunningScene());
    std::string error;
    ASSERT_TRUE(leaveAutoMatch(table, error)) << error;
    Headless::stepSeconds(1);
    ASSERT_NE(home(), nullptr) << "seed " << seed << " winner " << r.winner;
    EXPECT_EQ(home()->chipLabel->getString(), CountLabel::makeString(Global::p_chip));
    if (r.winner == 0) {
      EXPECT_GT(Global::p_chip, 1000);  // the run's chips were taken
      won = true;
    } else {
      EXPECT_EQ(Global::p_chip, 1000);
      lost = true;
    }
  }
  EXPECT_TRUE(lost && won);
}

}  // namespace
