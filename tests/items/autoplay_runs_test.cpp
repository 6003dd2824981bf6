// The autoplayer in a run: after a won hand it taps through the result screen and the dialogs on its
// own, staking the chips on the next table, and after the fifth win it takes them; a lost hand
// starts a new match. Each hand is won (or drawn) by arranging the wall, the rest is the bot's.
#include "items_fixture.h"
#include "table/autoplay.h"

namespace {
const int kReady[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};  // ready on 1p, the first draw
constexpr int k1p = 10;
}  // namespace

TEST_F(ItemsTest, TheAutoplayerStakesAfterAWinAndTakesTheChipsAfterTheFifth) {
  struct Case {
    int streak;  // wins already in the run
    bool takes;  // this win is the fifth
  };
  for (Case c : {Case{0, false}, Case{3, false}, Case{4, true}}) {
    SCOPED_TRACE(c.streak);
    Global::p_chip = 5000;
    Global::renzoku_win = c.streak;
    Global::get_chip = c.streak ? 1000 : 0;
    MainScene* t = startTable();
    ASSERT_NE(t, nullptr);
    inertOpponent(t);  // which also frees the tiles its stacked hand held
    giveHand(t, 0, kReady);
    nextDraw(t, k1p);
    ASSERT_EQ(t->yama[t->yama_idx], k1p);
    HandRecord r = playAutoTable(t);
    ASSERT_FALSE(r.error) << r.error_text;
    ASSERT_EQ(r.winner, 0);
    const int chips = Global::get_chip;

    int streak = -1;
    std::string error;
    MainScene* next = continueAutoRun(t, streak, error);
    ASSERT_NE(next, nullptr) << error;
    EXPECT_EQ(runningTable(), next);
    EXPECT_EQ(streak, c.streak + 1);
    if (c.takes) {
      EXPECT_EQ(Global::renzoku_win, 0);  // a new run
      EXPECT_EQ(Global::get_chip, 0);
      EXPECT_EQ(Global::p_chip, 5000 + chips);
      EXPECT_EQ(committedInt(db_, "p_chip"), 5000 + chips);
    } else {
      EXPECT_EQ(Global::renzoku_win, c.streak + 1);  // the run goes on at the new table
      EXPECT_EQ(Global::get_chip, chips);
      EXPECT_EQ(Global::p_chip, 5000);
      EXPECT_EQ(Global::game_info.item, 0);  // through the item choice's next and the confirmation
    }
    frameUntil([] { return !eng::Director::getInstance()->isTransitioning(); });  // before the next table
  }
}

TEST_F(ItemsTest, TheAutoplayerStartsANewMatchAfterALostRun) {
  Global::renzoku_win = 2;
  Global::get_chip = 1200;
  MainScene* t = startTable();
  ASSERT_NE(t, nullptr);
  t->tsumo_cnt = t->tsumo_max;  // the player's draw finds the wall's limit: a drawn hand
  HandRecord r = playAutoTable(t);
  ASSERT_FALSE(r.error) << r.error_text;
  EXPECT_EQ(r.winner, -1);
  int streak = -1;
  std::string error;
  MainScene* next = continueAutoRun(t, streak, error);
  ASSERT_NE(next, nullptr) << error;
  EXPECT_EQ(streak, 0);
  EXPECT_EQ(Global::renzoku_win, 0);
  EXPECT_EQ(Global::get_chip, 0);
  EXPECT_EQ(Global::game_info.item, 0);  // the match as configured, not a run's next hand
}
