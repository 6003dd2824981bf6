// Runs of hands on real tables, by tapping the result screen and the dialogs: the fifth win takes
// the chips without asking and unlocks the character, a stake carries the run into a new table and a
// lost hand then loses its chips, and quitting loses the run's chips and counts one more hand —
// each checked against the profile as saved on disk.
#include "items_fixture.h"
#include "profile/save_data.h"
#include "result/continuation_dialogs.h"
#include "ui/game_select_item.h"
#include "ui/game_select_start.h"

namespace {

// 123m 456m 789m 1234p: ready on 1p, the first draw.
const int kReady[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr int k1p = 10;

bool shown(const eng::Node* n) { return n && n->isVisible(); }

}  // namespace

class RunTest : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    Global::p_chip = 5000;
    SaveData::saveInt("p_chip", 5000);
    Global::chara_flg_list[1] = 1;
  }
  // The player wins on the first draw and the result screen shows its way on.
  static void winHand(MainScene* t) {
    inertOpponent(t);
    giveHand(t, 0, kReady);
    nextDraw(t, k1p);
    ASSERT_EQ(t->yama[t->yama_idx], k1p);
    ASSERT_TRUE(frameUntil([t] { return t->agari_flg == 2; }, 600));
    tap(t->agari_btn);
    ASSERT_TRUE(frameUntil([t] { return shown(t->result_btn); }, 3000));
    ASSERT_EQ(t->agari_seat, 0);
  }
  // A table whose next draw finds the wall's limit reached; the drawn-hand screen is tapped through.
  static void drawnHand(MainScene* t) {
    ASSERT_TRUE(frameUntil([t] { return t->game_mode != 5; }));
    t->tsumo_cnt = t->tsumo_max;
    ASSERT_TRUE(frameUntil([t] { return shown(t->tap_area); }, 600));
    tap(t->tap_area);
    ASSERT_TRUE(frameUntil([t] { return shown(t->result_btn); }, 600));
  }
};

TEST_F(RunTest, TheFifthWinTakesTheChipsWithoutAskingAndUnlocksTheCharacter) {
  Global::renzoku_win = 4;
  Global::renzoku_win_flg = 1;
  Global::get_chip = 2000;
  MainScene* t = startTable();
  ASSERT_NE(t, nullptr);
  winHand(t);
  ASSERT_EQ(Global::renzoku_win, 5);
  const int chips = Global::get_chip;
  EXPECT_GT(chips, 2000 * 14 / 10);  // the run bonus on the carried chips

  tap(t->result_btn);  // the win voice, and the character beaten with five wins in a row
  EXPECT_TRUE(played("voice/voice01_11.mp3"));
  EXPECT_TRUE(played("sound/se_15.mp3"));
  EXPECT_EQ(Global::chara_flg_list[1], 2);
  EXPECT_EQ(committedInt(db_, "chara_flg_list1"), 2);
  EXPECT_TRUE(shown(t->unlock_label));
  EXPECT_EQ(dialogOn(t), nullptr);

  tap(t->result_btn);
  auto* end = dynamic_cast<ModalMainResultEnd*>(dialogOn(t));
  ASSERT_NE(end, nullptr);  // no stake question after the fifth win
  EXPECT_EQ(end->getParent(), t);
  EXPECT_EQ(Global::p_chip, 5000 + chips);
  EXPECT_EQ(committedInt(db_, "p_chip"), 5000 + chips);
  EXPECT_EQ(Global::get_chip, 0);
  EXPECT_EQ(Global::renzoku_win, 0);
  EXPECT_EQ(Global::renzoku_win_flg, 0);
  EXPECT_TRUE(Global::disp_review);

  ASSERT_TRUE(frameUntil([end] { return shown(end->nextMenu); }, 120));
  answer(end, 0);
  MainScene* next = nextTable(t);
  ASSERT_NE(next, nullptr);  // a new match (until the home menu exists)
  EXPECT_EQ(Global::renzoku_win, 0);
  EXPECT_EQ(committedInt(db_, "p_chip"), 5000 + chips);
}

TEST_F(RunTest, AStakeCarriesTheRunAndALostHandLosesItsChips) {
  Global::game_info = GameInfo{1, 0, 3};  // the high-stakes table: its fee is not charged again
  Global::p_item_list[3] = 2;
  SaveData::saveInt("p_item_list3", 2);
  MainScene* t = startTable();
  ASSERT_NE(t, nullptr);
  winHand(t);
  const int chips = Global::get_chip;
  ASSERT_GT(chips, 0);
  tap(t->result_btn);
  EXPECT_TRUE(played("voice/voice01_11.mp3"));
  EXPECT_FALSE(played("sound/se_15.mp3"));  // one win is no unlock
  EXPECT_EQ(Global::chara_flg_list[1], 1);
  tap(t->result_btn);
  auto* ask = dynamic_cast<ModalMainResult*>(dialogOn(t));
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(Global::renzoku_win_flg, 1);
  answer(ask, 0);  // stake

  // The run's next hand: the item choice (no way out of it), then the confirmation with back only.
  auto* items = dynamic_cast<ModalGameSelectItem*>(dialogOn(t));
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->closeButton, nullptr);
  EXPECT_EQ(items->backButton, nullptr);
  EXPECT_FALSE(shown(ask->window));
  frame(20);
  tap(items->itemButtons[2]);  // item 3, held twice
  auto* start = dynamic_cast<ModalGameSelectStart*>(dialogOn(t));
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->closeButton, nullptr);
  ASSERT_NE(start->backButton, nullptr);
  EXPECT_TRUE(start->backButton->isVisible());
  frame(20);
  eng::AudioEngine::getInstance()->clearRecordedCalls();
  tap(start->startButton);
  EXPECT_FALSE(played("sound/se_14.mp3"));  // no fee, so no count
  EXPECT_EQ(committedInt(db_, "p_item_list3"), 1);

  MainScene* t2 = nextTable(t);
  ASSERT_NE(t2, nullptr);
  EXPECT_EQ(Global::game_info.item, 3);
  EXPECT_EQ(Global::game_info.seat, 3);  // the run keeps its table, free now
  EXPECT_EQ(Global::renzoku_win, 1);
  EXPECT_EQ(Global::get_chip, chips);
  EXPECT_EQ(Global::p_chip, 5000);
  EXPECT_EQ(committedInt(db_, "p_chip"), 5000);

  drawnHand(t2);
  eng::AudioEngine::getInstance()->clearRecordedCalls();
  tap(t2->result_btn);
  EXPECT_TRUE(played("voice/voice01_10.mp3"));
  EXPECT_EQ(Global::renzoku_win, 0);
  EXPECT_EQ(Global::renzoku_win_flg, 0);
  EXPECT_EQ(Global::get_chip, 0);
  EXPECT_EQ(dialogOn(t2), nullptr);  // nothing to stake
  tap(t2->result_btn);
  MainScene* t3 = nextTable(t2);
  ASSERT_NE(t3, nullptr);
  EXPECT_EQ(Global::p_chip, 5000);
  EXPECT_EQ(committedInt(db_, "p_chip"), 5000);
  EXPECT_EQ(committedInt(db_, "renzoku_all_win"), 0);
}

TEST_F(RunTest, QuittingLosesTheRunsChipsAndCountsOneMoreHand) {
  Global::renzoku_win = Global::renzoku_all_win = 2;
  Global::renzoku_win_flg = 1;
  Global::get_chip = 1500;
  Global::taikyoku_num = 10;
  MainScene* t = startTable();
  ASSERT_NE(t, nullptr);
  ASSERT_TRUE(shown(t->quit_btn));
  t->agari_btn->setLocalZOrder(10);
  t->kan_btn->setLocalZOrder(7);

  tap(t->quit_btn);
  auto* check = dynamic_cast<ModalMainResultcheck*>(dialogOn(t));
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->getLocalZOrder(), 30);
  EXPECT_EQ(t->modal_open, 1);
  EXPECT_EQ(Global::result_modal_flg, 8);
  EXPECT_EQ(t->agari_btn->getLocalZOrder(), 0);
  EXPECT_EQ(t->kan_btn->getLocalZOrder(), 0);
  const int draws = t->tsumo_cnt;
  frame(60);
  EXPECT_EQ(t->tsumo_cnt, draws);  // play waits under the question

  answer(check, 1);  // no: back to the table
  EXPECT_EQ(dialogOn(t), nullptr);
  EXPECT_EQ(t->modal_open, 0);
  EXPECT_EQ(t->agari_btn->getLocalZOrder(), 10);
  EXPECT_EQ(t->kan_btn->getLocalZOrder(), 7);
  EXPECT_TRUE(frameUntil([t, draws] { return t->tsumo_cnt > draws; }));

  tap(t->quit_btn);
  answer(dialogOn(t), 0);  // yes: the match is abandoned
  EXPECT_EQ(Global::renzoku_win, 0);
  EXPECT_EQ(Global::renzoku_win_flg, 0);
  EXPECT_EQ(Global::get_chip, 0);
  EXPECT_EQ(committedInt(db_, "taikyoku_num"), 11);
  EXPECT_EQ(committedInt(db_, "renzoku_all_win"), 0);
  EXPECT_EQ(committedInt(db_, "p_chip"), 5000);
  EXPECT_NE(nextTable(t), nullptr);
}
