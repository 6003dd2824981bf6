// The support items on a real table: offered only when owned, answered through their dialogs'
// buttons, consumed and saved at once (never below 0), and what each does to the wall: repeated
// exchanges during the countdown, the one-shot tile one beyond the next draw with the opponent kept
// from calling, the last-tile and houtei wins, the replacement-draw win.
#include <set>

#include "items_fixture.h"
#include "table/autoplay.h"
#include "ui/main_item_dialogs.h"

namespace {

// 123m 456m 789m 1234p: ready on 1p and 4p.
const int kReady[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr int k1p = 10, k4p = 13, k9s = 27, kWhite = 32;

// The player's 13 tiles and the wall still to be drawn.
std::multiset<int> handAndWall(const MainScene* t) {
  std::multiset<int> out(t->tehai[0], t->tehai[0] + 13);
  out.insert(t->yama + t->yama_idx, t->yama + 136);
  return out;
}

int committedCount(const std::string& db, int item) {
  return committedInt(db, ("p_item_list" + std::to_string(item)).c_str());
}

}  // namespace

TEST_F(ItemsTest, NoDialogEverOpensWithoutItems) {
  // Whole hands with the bot: no offer at any moment.
  for (uint64_t seed : {3, 5, 8}) {
    rd::seed_random(seed);
    MainScene* t = startTable();
    ASSERT_NE(t, nullptr);
    for (int f = 0; f < 60 * 60 * 10 && t->agari_kakutei == 0 && t->ryukyoku == 0 && t->game_mode != 2; f++) {
      ASSERT_EQ(dialogOn(t), nullptr) << "seed " << seed << " frame " << f;
      autoplayBotAct(*t);
      frame();
    }
    EXPECT_EQ(t->last_item_offer, 0);
    EXPECT_NE(t->haitei_item_st, 1);
    EXPECT_NE(t->houtei_item_st, 1);
  }
  // And asked directly at each moment: the offer counts as declined and the loop does not wait.
  MainScene* t = runningTable();
  for (int item = 17; item <= 21; item++) {
    SCOPED_TRACE(item);
    t->item_modal = item >= 19 ? 1 : 0;
    t->item_offer_r(item);
    EXPECT_EQ(dialogOn(t), nullptr);
    EXPECT_NE(t->item_modal, 1);
    EXPECT_EQ(Global::item_num, 0);
  }
}

TEST_F(ItemsTest, ExchangeSwapsAnyNumberOfTilesWithTheWallFromPositionThirty) {
  Global::p_item_list[17] = 2;
  MainScene* t = startTable();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->game_mode, 4);
  ModalLayer* offer = dialogOn(t);
  ASSERT_NE(dynamic_cast<ModalMainItem*>(offer), nullptr);
  EXPECT_EQ(offer->getLocalZOrder(), 30);
  answer(offer, 0);
  EXPECT_EQ(t->game_mode, 3);
  EXPECT_EQ(dialogOn(t), nullptr);
  EXPECT_TRUE(t->exchange_prompt->isVisible());
  EXPECT_EQ(Global::p_item_list[17], 1);
  EXPECT_EQ(committedCount(db_, 17), 1);  // on disk before the first exchange

  const double began = t->total_time;
  for (int k = 0; k < 12; k++) {
    const int slot = (k * 5) % 13;
    int before[136];
    std::copy(t->yama, t->yama + 136, before);
    const std::multiset<int> tiles = handAndWall(t);
    const int old = t->tehai[0][slot];
    tap(face(t, slot));
    tap(face(t, slot));
    frame(3);
    EXPECT_EQ(t->game_mode, 3);
    int changed = -1, changes = 0;
    for (int p = 0; p < 136; p++)
      if (t->yama[p] != before[p]) changed = p, changes++;
    if (changes == 0) continue;  // swapped with a copy of itself
    EXPECT_EQ(changes, 1) << "exchange " << k;
    EXPECT_GE(changed, 30);
    EXPECT_EQ(t->yama[changed], old);
    // The new tile is in the hand, which is sorted again at once.
    EXPECT_NE(std::find(t->tehai[0], t->tehai[0] + 13, before[changed]), t->tehai[0] + 13);
    EXPECT_TRUE(std::is_sorted(t->tehai[0], t->tehai[0] + 13, [](int a, int b) { return rd::norm(a) < rd::norm(b); }));
    EXPECT_EQ(handAndWall(t), tiles);  // a swap: nothing gained, nothing lost
  }
  EXPECT_LT(t->total_time - began, 5.0);
  ASSERT_TRUE(frameUntil([t] { return t->game_mode == 0; }, 6 * 60));
  EXPECT_FALSE(t->exchange_prompt->isVisible());
  EXPECT_TRUE(frameUntil([t] { return rd::is_tile(t->tehai[0][13]); }));  // then the player draws
}

TEST_F(ItemsTest, DecliningTheExchangeKeepsTheItem) {
  for (size_t button : {1u, 2u}) {  // no, close
    SCOPED_TRACE(button);
    Global::p_item_list[17] = 1;
    MainScene* t = startTable();
    answer(dialogOn(t), button);
    EXPECT_EQ(t->game_mode, 0);
    EXPECT_EQ(Global::item_num, 0);
    EXPECT_EQ(Global::p_item_list[17], 1);
    EXPECT_EQ(t->reach_btn->getLocalZOrder(), 2);
    EXPECT_TRUE(frameUntil([t] { return rd::is_tile(t->tehai[0][13]); }));
  }
}

TEST_F(ItemsTest, OneShotPlacesTheWinOneBeyondTheNextDrawAndKeepsTheOpponentFromCalling) {
  struct Case {
    bool winner_left;  // a winning tile is still in the wall
    bool owned = true;  // without the item: the control, where the opponent calls
  };
  for (Case c : {Case{true}, Case{false}, Case{true, false}}) {
    SCOPED_TRACE(std::to_string(c.winner_left) + std::to_string(c.owned));
    Global::p_item_list[18] = c.owned ? 1 : 0;
    MainScene* t = startTable();
    // The opponent holds a pair of the riichi discard and would always call it.
    const int com[13] = {27, 27, 1, 4, 7, 11, 15, 18, 20, 24, 29, 30, 31};
    giveHand(t, 1, com);
    t->uchisuji[0] = 1000;
    t->com_ai_on = 0;
    giveHand(t, 0, kReady);
    nextDraw(t, k9s);
    ASSERT_EQ(t->yama[t->yama_idx], k9s);
    if (!c.winner_left) {
      hideFromWall(t, {k1p, k4p});
    }
    ASSERT_TRUE(untilPlayerDiscards(t));
    ASSERT_EQ(t->reach_ok, 1);
    t->agari_btn->setLocalZOrder(10);
    tap(t->reach_btn);
    if (!c.owned) {
      EXPECT_EQ(dialogOn(t), nullptr);
      frameUntil([t] { return t->skip_frames == 0; });
      tap(face(t, 13));
      tap(face(t, 13));
      ASSERT_TRUE(frameUntil([t] { return t->naki_num(1) == 1; }, 600));  // the pung it always makes
      continue;
    }
    ModalLayer* offer = dialogOn(t);
    ASSERT_NE(dynamic_cast<ModalMainItemIpatsu*>(offer), nullptr);
    EXPECT_EQ(t->agari_btn->getLocalZOrder(), 0);  // lowered under the dialog
    answer(offer, 0);
    EXPECT_EQ(Global::item_num, 18);
    EXPECT_EQ(t->agari_btn->getLocalZOrder(), 10);  // given back
    EXPECT_EQ(t->reach_btn->getLocalZOrder(), 2);

    frameUntil([t] { return t->skip_frames == 0; });
    tap(face(t, 13));
    tap(face(t, 13));  // the riichi discard: the 9s the opponent could pung
    ASSERT_EQ(t->reach[0], 2);
    const int next = t->yama_idx;  // the opponent draws this one, the player the one after
    EXPECT_EQ(completes(t, t->yama[next + 1]), c.winner_left);
    EXPECT_EQ(Global::p_item_list[18], c.winner_left ? 0 : 1);  // used only when it placed a tile
    EXPECT_EQ(committedCount(db_, 18), c.winner_left ? 0 : 1);  // saved either way

    ASSERT_TRUE(frameUntil([t] { return t->teban == 0 && rd::is_tile(t->tehai[0][13]); }, 3000));
    EXPECT_EQ(t->naki_num(1), 0);       // no pung of the riichi discard
    EXPECT_EQ(Global::item_num, 0);     // over at the player's draw
    EXPECT_EQ(t->agari_flg == 2, c.winner_left);  // the draw completes the hand
    if (c.winner_left) {
      EXPECT_EQ(t->tehai[0][13], t->yama[next + 1]);
    }
  }
}

TEST_F(ItemsTest, LastTileItemsMakeTheLastDrawOrTheOpponentsLastDiscardWin) {
  struct Case {
    int item;
    bool winner_left;
  };
  for (Case c : {Case{19, true}, Case{19, false}, Case{20, true}, Case{20, false}}) {
    SCOPED_TRACE(std::to_string(c.item) + (c.winner_left ? " found" : " none"));
    Global::p_item_list[c.item] = 1;
    MainScene* t = startTable();
    t->com_ai_on = 0;
    giveHand(t, 0, kReady);
    nextDraw(t, k9s);
    ASSERT_EQ(t->yama[t->yama_idx], k9s);
    if (!c.winner_left) {
      hideFromWall(t, {k1p, k4p});
    }
    ASSERT_TRUE(untilPlayerDiscards(t));
    if (c.item == 19) {
      // The player throws the 9s; its next draw is the last one.
      tap(face(t, 13));
      tap(face(t, 13));
      t->tsumo_cnt = t->tsumo_max - 2;  // the opponent's draw makes it tsumo_max - 1
    } else {
      t->tsumo_cnt = t->tsumo_max - 1;  // the opponent's coming draw is its last
      tap(face(t, 13));
      tap(face(t, 13));
    }
    ASSERT_TRUE(frameUntil([t] { return t->item_modal == 1; }, 600));
    ModalLayer* offer = dialogOn(t);
    if (c.item == 19) EXPECT_NE(dynamic_cast<ModalMainItemhaitei1*>(offer), nullptr);
    else EXPECT_NE(dynamic_cast<ModalMainItemhaitei2*>(offer), nullptr);
    EXPECT_EQ(c.item == 19 ? t->haitei_item_st : t->houtei_item_st, 1);
    const int counted = t->tsumo_cnt;
    frame(60);
    EXPECT_EQ(t->tsumo_cnt, counted);  // the hand waits for the answer
    t->com_sute_idx = t->h_ichi(1);    // the opponent's own choice would be its first tile
    const int at = t->yama_idx;
    answer(offer, 0);
    EXPECT_EQ(t->item_modal, 2);
    EXPECT_EQ(Global::p_item_list[c.item], 0);  // used even when no tile could be placed
    EXPECT_EQ(committedCount(db_, c.item), 0);
    EXPECT_EQ(completes(t, t->yama[at]), c.winner_left);

    const int placed = t->yama[at];
    // The hand goes on to its last tile: a win, or the player's plain draw, or the end of the wall.
    ASSERT_TRUE(frameUntil([t] {
      return t->agari_flg == 2 || t->ryukyoku == 1 || (t->teban == 0 && rd::is_tile(t->tehai[0][13]));
    }, 3000));
    if (!c.winner_left) {
      EXPECT_NE(t->agari_flg, 2);
      continue;
    }
    EXPECT_EQ(t->agari_flg, 2);
    if (c.item == 19) {
      EXPECT_EQ(t->ron_flg, 0);
      EXPECT_EQ(t->tehai[0][13], placed);
    } else {
      // The opponent drew it and had to throw it instead of its own choice.
      EXPECT_EQ(t->ron_flg, 1);
      EXPECT_EQ(t->sute_last, placed);
      EXPECT_EQ(t->tsumo_cnt, t->tsumo_max);
    }
  }
}

TEST_F(ItemsTest, ReplacementDrawItemAfterAKong) {
  for (bool winner_left : {true, false}) {
    SCOPED_TRACE(winner_left);
    Global::p_item_list[21] = 1;
    MainScene* t = startTable();
    t->com_ai_on = 0;
    // 1111m 234p 234s EEE: after the kong of 1m, ready on a single white dragon.
    const int hand[13] = {1, 1, 1, 1, 11, 12, 13, 20, 21, 22, 28, 28, 28};
    giveHand(t, 0, hand);
    nextDraw(t, kWhite);
    ASSERT_EQ(t->yama[t->yama_idx], kWhite);
    ASSERT_TRUE(untilPlayerDiscards(t));
    if (!winner_left) hideFromWall(t, {kWhite});
    ASSERT_TRUE(t->kan_btn->isVisible());
    tap(t->kan_btn);
    ModalLayer* offer = dialogOn(t);
    ASSERT_NE(dynamic_cast<ModalMainItemRinsyan*>(offer), nullptr);
    EXPECT_EQ(t->item_modal, 1);
    EXPECT_EQ(t->rinshan_item_st, 1);
    const int at = t->yama_idx;
    answer(offer, 0);
    EXPECT_EQ(t->item_modal, 0);
    EXPECT_EQ(Global::p_item_list[21], 0);
    EXPECT_EQ(committedCount(db_, 21), 0);
    EXPECT_EQ(completes(t, t->yama[at]), winner_left);
    ASSERT_TRUE(frameUntil([t] { return rd::is_tile(t->tehai[0][13]); }));
    EXPECT_EQ(t->replacement_draws, 1);
    EXPECT_EQ(t->agari_flg == 2, winner_left);
  }
}

TEST_F(ItemsTest, AnAnswerNeverTakesACountBelowZero) {
  MainScene* t = startTable();
  for (int item : {17, 19, 20, 21}) {
    SCOPED_TRACE(item);
    Global::p_item_list[item] = 0;  // spent elsewhere while the offer was open
    Global::item_num = item;
    t->modalCallBack();
    EXPECT_EQ(Global::p_item_list[item], 0);
    EXPECT_EQ(committedCount(db_, item), 0);
    t->game_mode = 0;
  }
}

TEST_F(ItemsTest, DecliningTheOneShotLeavesTheRiichiToTakeBack) {
  Global::p_item_list[18] = 1;
  MainScene* t = startTable();
  t->com_ai_on = 0;
  giveHand(t, 0, kReady);
  nextDraw(t, k9s);
  ASSERT_EQ(t->yama[t->yama_idx], k9s);
  ASSERT_TRUE(untilPlayerDiscards(t));
  tap(t->reach_btn);
  answer(dialogOn(t), 1);
  EXPECT_EQ(Global::item_num, 0);
  EXPECT_EQ(Global::p_item_list[18], 1);
  EXPECT_EQ(t->reach_btn->getLocalZOrder(), 2);
  frameUntil([t] { return t->skip_frames == 0; });
  ASSERT_TRUE(t->cancel_btn->isVisible());
  tap(t->cancel_btn);
  EXPECT_EQ(t->reach[0], 0);  // taken back: the cancel button still answers
  EXPECT_EQ(t->reach_ok, 1);
}
