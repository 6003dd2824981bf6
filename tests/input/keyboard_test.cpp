// The table played by keyboard alone, through the taps' own handlers: a closed kong, riichi, the
// discard, a self-drawn win and the result screen; then the dialogs after it answer Enter and Escape.
#include "engine/headless.h"
#include "input_fixture.h"
#include "result/continuation_dialogs.h"
#include "support/kept_shots.h"
#include "ui/modal_layer.h"

namespace {
using eng::KeyCode;

void key(KeyCode k) { eng::Headless::pressKey(k); }

// 333m 234p 567p 789s 5s: the fourth 3m makes a closed kong; then ready on the 5s.
const int kKongHand[13] = {3, 3, 3, 11, 12, 13, 14, 15, 16, 23, 25, 26, 27};
}  // namespace

TEST_F(InputTest, AHandPlayedByKeysAloneThroughAKongRiichiAndAWin) {
  MainScene* t = startTable();
  ASSERT_NE(t, nullptr);
  inertOpponent(t);
  giveHand(t, 0, kKongHand);
  nextDraw(t, 3);
  ASSERT_TRUE(untilPlayerDiscards(t));
  ASSERT_TRUE(t->kan_btn->isVisible());
  EXPECT_FALSE(t->key_marks.front()->isVisible());

  key(KeyCode::KEY_K);  // the closed kong
  EXPECT_TRUE(t->key_mode);
  EXPECT_EQ(t->naki_num(0), 1);
  nextDraw(t, 9);  // the replacement draw: 9m, ready on 5s (and 9m)
  ASSERT_TRUE(untilPlayerDiscards(t));
  ASSERT_EQ(t->tehai[0][13], 9);
  ASSERT_EQ(t->reach_ok, 1);

  keepShot("keyboard", "key_marks");  // the keys on the buttons' corners
  key(KeyCode::KEY_SPACE);  // riichi
  EXPECT_EQ(t->reach[0], 1);
  frame(40);
  key(KeyCode::KEY_LEFT_ARROW);  // raises the rightmost tile, the drawn 9m
  EXPECT_EQ(t->sel_idx, 13);
  key(KeyCode::KEY_ENTER);  // and throws it
  EXPECT_EQ(t->sute_cnt[0], 1);
  EXPECT_EQ(t->sutehai[0][0], 9);
  EXPECT_EQ(t->reach[0], 2);

  nextDraw(t, 23);  // the player's next draw: 5s
  ASSERT_TRUE(frameUntil([t] { return t->agari_flg == 2; }));
  key(KeyCode::KEY_A);  // the win
  EXPECT_EQ(t->agari_kakutei, 1);
  EXPECT_TRUE(t->key_marks.front()->isVisible());
  tap(face(t, 3));  // a click, even one a tile takes, puts the marks away
  EXPECT_FALSE(t->key_marks.front()->isVisible());
  ASSERT_TRUE(frameUntil([t] { return t->result_btn->isVisible() && t->yaku_line >= 11; }, 3000));
  key(KeyCode::KEY_ENTER);  // the result leads on
  EXPECT_EQ(t->result_continued, 1);
  // The next Enter opens the run question, which the same key must not answer as well (staking the
  // run unasked).
  frame(5);
  key(KeyCode::KEY_ENTER);
  frame(5);
  EXPECT_NE(dynamic_cast<ModalMainResult*>(topModal(t)), nullptr);
}

TEST_F(InputTest, DialogsAnswerEnterAndEscape) {
  MainScene* t = startTable();
  ASSERT_NE(t, nullptr);
  ASSERT_TRUE(untilPlayerDiscards(t));
  key(KeyCode::KEY_ESCAPE);  // no dialog: what 終了 does, the quit question
  frame(20);
  ModalLayer* quit = topModal(t);
  ASSERT_NE(quit, nullptr);
  key(KeyCode::KEY_ESCAPE);  // a はい/いいえ question: Escape answers いいえ
  frame(20);
  EXPECT_EQ(topModal(t), nullptr);
  EXPECT_EQ(t->modal_open, 0);  // the table plays on

  key(KeyCode::KEY_ESCAPE);
  frame(20);
  ASSERT_NE(topModal(t), nullptr);
  const int played = Global::taikyoku_num;
  key(KeyCode::KEY_ENTER);  // Enter: the default button, はい: the match is given up
  EXPECT_EQ(Global::taikyoku_num, played + 1);
}
