// Where a match goes when it ends: a hand the player did not win, and a run whose chips the player
// takes (after their count), both end on the home menu, played by the autoplayer's bot on the real
// table.
#include <string>

#include "engine/menu.h"
#include "result/continuation_dialogs.h"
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
  // Taps a dialog's button once it has popped in.
  static void press(eng::Node* button) {
    Headless::step(20);
    tapNode(button);
  }
  // After the hand: taps through the result screen and takes the run's chips when asked, until the home menu runs (or 60 s of game time).
  static void leaveForHome() {
    for (int f = 0; f < 3600 && !home(); f++) {
      MainScene* table = MainScene::fromScene(eng::Director::getInstance()->getRunningScene());
      ModalLayer* top = table ? topModal(table) : nullptr;
      if (auto* stake = dynamic_cast<ModalMainResult*>(top); stake && stake->answerMenu->isVisible()) {
        press(stake->answerMenu->getChildren()[1]);  // no: take the chips
        continue;
      }
      if (auto* end = dynamic_cast<ModalMainResultEnd*>(top); end && end->nextMenu->isVisible()) {
        tapNode(end->nextMenu->getChildren()[0]);
        continue;
      }
      // The result screen: the bot taps on as a player would.
      if (table && !top && !eng::Director::getInstance()->isTransitioning()) autoplayBotAct(*table);
      Headless::step();
    }
  }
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
    leaveForHome();
    ASSERT_NE(home(), nullptr) << "seed " << seed << " winner " << r.winner;
    Headless::stepSeconds(1);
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
