// Calls, kongs and wins through the real touch handlers: a call declined with cancel passes the turn
// to the player's draw; a pung; a kong on a discard and a closed kong with their replacement draws and
// new indicators; a chow chosen among several on the candidate panel with its arrows; a win pressed
// twice; a self-drawn win passed on with cancel.
#include "input_fixture.h"

namespace {

bool callWindow(MainScene* t) {
  bool ok = InputTest::frameUntil([t] { return t->teban == 1 && t->turn_step == 2 && t->naki_wait == 1; }, 200);
  if (!ok) {
    std::string s;
    for (int i = 0; i < 14; i++) s += std::to_string(t->tehai[0][i]) + " ";
    s += "| river1 ";
    for (int i = 0; i < t->sute_cnt[1]; i++) s += std::to_string(t->sutehai[1][i]) + " ";
    ADD_FAILURE() << s << " teban " << t->teban << " ts " << t->turn_step << " mode " << t->game_mode;
  }
  return ok;
}

const int kTwoNines[13] = {1, 2, 3, 9, 9, 10, 11, 12, 19, 20, 22, 33, 34};  // no win on the 9m
const int kThreeNines[13] = {1, 2, 3, 9, 9, 9, 10, 11, 12, 19, 20, 21, 33};

}  // namespace

TEST_F(InputTest, DecliningACallWithCancelPassesTheTurnToThePlayersDraw) {
  MainScene* t = startTable();
  inertOpponent(t);
  giveHand(t, 0, kTwoNines);
  ASSERT_TRUE(untilPlayerDiscards(t));
  discardAndFeed(t, 9);
  ASSERT_TRUE(callWindow(t));
  EXPECT_TRUE(t->pon_btn->isVisible());
  EXPECT_FALSE(t->chi_btn->isVisible());
  ASSERT_TRUE(t->cancel_btn->isVisible());
  const int draws = t->tsumo_cnt, com_turns = t->jyun[1];

  tap(t->cancel_btn);
  EXPECT_EQ(t->naki_wait, 0);
  EXPECT_EQ(t->teban, 0);
  EXPECT_EQ(t->jyun[1], com_turns + 1);
  EXPECT_FALSE(t->pon_btn->isVisible());
  EXPECT_FALSE(t->cancel_btn->isVisible());
  frame();
  EXPECT_EQ(t->tsumo_cnt, draws + 1);
  EXPECT_TRUE(rd::is_tile(t->tehai[0][13]));
  EXPECT_EQ(t->naki_num(0), 0);
}

TEST_F(InputTest, PungLaysTheSetDownAndThePlayerDiscardsWithoutDrawing) {
  MainScene* t = startTable();
  inertOpponent(t);
  giveHand(t, 0, kTwoNines);
  ASSERT_TRUE(untilPlayerDiscards(t));
  discardAndFeed(t, 9);
  ASSERT_TRUE(callWindow(t));
  const int draws = t->tsumo_cnt;

  tap(t->pon_btn);
  EXPECT_EQ(t->naki_kind[0][0], 1);
  EXPECT_EQ(t->naki_hai[0][0], 9);
  for (int j = 0; j < 3; j++) EXPECT_EQ(t->tehai[0][j], 9);
  EXPECT_EQ(t->teban, 0);
  EXPECT_EQ(t->turn_step, 3);
  EXPECT_EQ(t->skip_frames, 40);
  frame();  // the banner shows with its first action step
  EXPECT_TRUE(t->naki_banner[1]->isVisible());
  EXPECT_FALSE(t->pon_btn->isVisible());
  auto* called = static_cast<eng::Sprite*>(t->getChildByTag(t->tag_base[TAG_C_SUTE] + t->sute_cnt[1] - 1));
  EXPECT_EQ(called->getColor().r, 170);
  EXPECT_EQ(called->getColor().g, 255);
  EXPECT_FALSE(face(t, 0)->isVisible());  // the set's slots leave the hand row

  frame(40);
  EXPECT_EQ(t->tsumo_cnt, draws);  // no draw after a pung
  tap(face(t, 13));
  tap(face(t, 13));
  EXPECT_EQ(t->sute_cnt[0], 2);
  EXPECT_EQ(t->teban, 1);
}

TEST_F(InputTest, KongOnADiscardDrawsAReplacementAndShowsItsIndicatorAfterTheDiscard) {
  MainScene* t = startTable();
  inertOpponent(t);
  giveHand(t, 0, kThreeNines);
  ASSERT_TRUE(untilPlayerDiscards(t));
  discardAndFeed(t, 9);
  ASSERT_TRUE(callWindow(t));
  EXPECT_TRUE(t->kan_btn->isVisible());
  const int draws = t->tsumo_cnt;

  tap(t->kan_btn);
  EXPECT_EQ(t->naki_kind[0][0], 2);
  EXPECT_EQ(t->rinshan_draw, 1);
  EXPECT_EQ(t->kan_dora_wait, 1);
  EXPECT_EQ(t->dora_idx, 0);
  EXPECT_EQ(t->teban, 0);
  frame();  // the banner shows with its first action step
  EXPECT_TRUE(t->naki_banner[2]->isVisible());

  ASSERT_TRUE(frameUntil([t] { return rd::is_tile(t->tehai[0][13]); }, 30));
  EXPECT_EQ(t->replacement_draws, 1);
  EXPECT_EQ(t->tsumo_cnt, draws);  // a replacement does not count
  ASSERT_TRUE(untilPlayerDiscards(t));
  const int next = t->yama[t->yama_idx];
  tap(face(t, 13));
  tap(face(t, 13));
  EXPECT_EQ(t->dora_idx, 1);
  EXPECT_EQ(t->dora_hyoji[1], next);
  EXPECT_EQ(t->kan_dora_wait, 0);
  EXPECT_TRUE(t->getChildByTag(t->tag_base[TAG_DORA_FACE] + 2)->isVisible());
}

TEST_F(InputTest, ClosedKongShowsItsIndicatorAtOnceAndDrawsAReplacement) {
  MainScene* t = startTable();
  inertOpponent(t);
  const int hand[13] = {1, 2, 3, 34, 34, 34, 10, 11, 12, 19, 20, 21, 33};
  giveHand(t, 0, hand);
  nextDraw(t, 34);
  ASSERT_TRUE(untilPlayerDiscards(t));
  ASSERT_TRUE(t->kan_btn->isVisible());
  const int indicator = t->yama[t->yama_idx];

  tap(t->kan_btn);
  EXPECT_EQ(t->naki_kind[0][0], 3);
  EXPECT_EQ(t->dora_idx, 1);
  EXPECT_EQ(t->dora_hyoji[1], indicator);
  EXPECT_TRUE(t->getChildByTag(t->tag_base[TAG_DORA_FACE] + 2)->isVisible());
  ASSERT_TRUE(frameUntil([t] { return rd::is_tile(t->tehai[0][13]); }, 30));
  EXPECT_EQ(t->replacement_draws, 1);
}

TEST_F(InputTest, ChowAmongSeveralIsChosenOnThePanelWithTheArrows) {
  MainScene* t = startTable();
  inertOpponent(t);
  // 3p 4p 6p 7p: a 5p makes 345, 456 and 567.
  const int hand[13] = {1, 2, 3, 4, 5, 6, 12, 13, 15, 16, 19, 20, 21};
  giveHand(t, 0, hand);
  ASSERT_TRUE(untilPlayerDiscards(t));
  discardAndFeed(t, 14);
  ASSERT_TRUE(callWindow(t));
  ASSERT_EQ(t->chi_cand_num[0], 3);

  tap(t->chi_btn);
  EXPECT_EQ(t->turn_step, 4);
  EXPECT_EQ(t->chi_ok[0], 2);
  EXPECT_TRUE(t->option_panel->isVisible());
  auto shown = [t] {
    std::vector<int> v;
    for (int k = 0; k < 4; k++) {
      auto* f = static_cast<eng::Sprite*>(t->getChildByTag(t->tag_base[TAG_OPTION_FACE] + k));
      if (!f->isVisible()) continue;
      eng::Rect r = f->getTextureRect();
      v.push_back(int(r.origin.y / 173) * 8 + int(r.origin.x / 141) + 1);
    }
    return v;
  };
  EXPECT_EQ(shown(), (std::vector<int>{12, 13, 14}));
  tap(t->option_arrow[1]);
  EXPECT_EQ(t->chi_cand_idx, 2);
  EXPECT_EQ(shown(), (std::vector<int>{13, 14, 15}));
  tap(t->option_arrow[0]);
  tap(t->option_arrow[0]);  // from the first back round to the last
  EXPECT_EQ(t->chi_cand_idx, 3);
  EXPECT_EQ(shown(), (std::vector<int>{14, 15, 16}));
  tap(t->pon_btn);  // hidden: nothing
  frame(5);         // the choice holds the table
  EXPECT_EQ(t->turn_step, 4);

  tap(t->option_panel);
  EXPECT_EQ(t->naki_kind[0][0], 0);
  EXPECT_EQ(t->naki_hai[0][0], 13);
  EXPECT_EQ(t->tehai[0][0], 14);
  EXPECT_EQ(t->tehai[0][2], 16);
  EXPECT_EQ(t->teban, 0);
  EXPECT_EQ(t->skip_frames, 50);
  EXPECT_FALSE(t->option_panel->isVisible());
  frame();  // the banner shows with its first action step
  EXPECT_TRUE(t->naki_banner[0]->isVisible());
  frame(50);
  tap(face(t, 13));
  tap(face(t, 13));
  EXPECT_EQ(t->sute_cnt[0], 2);
}

TEST_F(InputTest, ASecondPressOnTheWinButtonDoesNothing) {
  MainScene* t = startTable();
  inertOpponent(t);
  const int hand[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  giveHand(t, 0, hand);
  nextDraw(t, 10);
  ASSERT_TRUE(frameUntil([t] { return t->agari_flg == 2; }, 5));
  ASSERT_TRUE(t->agari_btn->isVisible());
  eng::Sprite* win = t->agari_btn;

  tap(win);
  EXPECT_EQ(t->agari_kakutei, 1);
  EXPECT_EQ(t->reach[0], 2);
  EXPECT_FALSE(win->isVisible());
  EXPECT_TRUE(t->tumo_movie->isVisible());
  t->agari_touch_r();  // pressed again (the handler itself)
  tap(win);            // and at its place on the screen
  tap(face(t, 13));
  tap(face(t, 13));
  EXPECT_EQ(t->reach[0], 2);
  EXPECT_EQ(t->sute_cnt[0], 0);  // the winning tile stays
  ASSERT_TRUE(frameUntil([t] { return t->game_mode == 1; }, 300));  // the movie's end settles
}

TEST_F(InputTest, CancelPassesOnASelfDrawnWinAndTheTurnGoesOn) {
  MainScene* t = startTable();
  inertOpponent(t);
  const int hand[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  giveHand(t, 0, hand);
  nextDraw(t, 10);
  ASSERT_TRUE(frameUntil([t] { return t->agari_flg == 2; }, 5));
  ASSERT_TRUE(t->cancel_btn->isVisible());
  const int turns = t->jyun[0];
  tap(t->cancel_btn);
  EXPECT_EQ(t->agari_flg, 0);
  EXPECT_EQ(t->jyun[0], turns + 1);
  EXPECT_FALSE(t->agari_btn->isVisible());
  EXPECT_FALSE(t->cancel_btn->isVisible());
  tap(face(t, 13));
  tap(face(t, 13));
  EXPECT_EQ(t->sute_cnt[0], 1);
  EXPECT_EQ(t->agari_kakutei, 0);
}
