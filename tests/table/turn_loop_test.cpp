// The match scene on the real engine, headless: a fresh scene, the deal animation, the pacing of
// the opponent, the draw counter, riichi's automatic discard, the screened draw and nagashi.
#include <cstring>

#include "engine/missing_assets.h"

#include "table/autoplay.h"
#include "table_fixture.h"

namespace {

// A bot that never wins and never calls: it discards what it drew and declines everything.
void passiveBot(MainScene& t) {
  if (t.game_mode != 0 || t.skip_frames > 0 || t.ryukyoku == 1) return;
  if (t.agari_flg == 2 || t.kyushu[0] == 1 || (t.teban == 1 && t.turn_step == 2 && t.naki_wait == 1)) {
    t.player_cancel_r();
    return;
  }
  if (t.teban == 0 && rd::is_tile(t.tehai[0][13]) && t.auto_sute_wait == 0) t.player_discard_r(13);
}

// Fills hand `seat` from codes (slot 13 empty) and keeps the wall's set intact by swapping the
// wanted tiles out of the live wall into the old hand's places.
void giveHand(MainScene& t, int seat, const int (&codes)[13]) {
  for (int i = 0; i < 13; i++) {
    int want = codes[i];
    if (t.tehai[seat][i] == want) continue;
    for (int q = t.yama_idx; q < 136; q++)
      if (t.yama[q] == want) {
        t.yama[q] = t.tehai[seat][i];
        t.tehai[seat][i] = want;
        break;
      }
  }
  t.tehai_change_r(seat);
}

}  // namespace

TEST_F(TableTest, FreshSceneValues) {
  MainScene* fresh = new MainScene();
  EXPECT_EQ(fresh->ten[0], 25000);
  EXPECT_EQ(fresh->ten[1], 25000);
  EXPECT_EQ(fresh->tsumo_max, 61);
  EXPECT_EQ(fresh->sel_idx, 13);
  EXPECT_EQ(fresh->nagashi_seat, -1);
  for (auto& seat : fresh->naki_kind)
    for (int k : seat) EXPECT_EQ(k, -1);
  for (int d : fresh->dora_hyoji) EXPECT_EQ(d, -1);
  EXPECT_EQ(fresh->getP_hai().size(), 0u);
  fresh->release();

  MainScene* t = startTable();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->sel_idx, -1);
  EXPECT_EQ(t->game_mode, 5);
  EXPECT_EQ(t->ui_scale, 1.0f);
  EXPECT_EQ(t->yama_idx, 27);
  EXPECT_EQ(t->dora_hyoji[0], t->yama[26]);
  EXPECT_GT(t->date_year, 2000);
  EXPECT_STREQ(t->check_invariants(), "");
  EXPECT_EQ(t->getP_hai().size(), 14u);
  EXPECT_EQ(t->getP_sute_hai().size(), 40u);
  EXPECT_NE(t->getP_haiBatchNode(), nullptr);
  EXPECT_EQ(t->counter_label->getString(), "49枚");  // the tiles left to draw, from the deal on
  EXPECT_EQ(t->kyoku_label->getString(), "東１局");
  EXPECT_EQ(t->ten_label[0]->getString(), "25000");
  // Tiles are found by tag; the hands wait hidden for the deal; the first indicator is on show.
  for (int i = 0; i < 14; i++) {
    ASSERT_NE(t->getChildByTag(20 + i), nullptr);
    EXPECT_FALSE(t->getChildByTag(0 + i)->isVisible());
    EXPECT_FALSE(t->getChildByTag(1000 + i)->isVisible());
  }
  EXPECT_TRUE(t->getChildByTag(3000)->isVisible());
  auto* face = static_cast<eng::Sprite*>(t->getChildByTag(3100));
  EXPECT_EQ(face->getTextureRect(), MainScene::face_rect(t->dora_hyoji[0]));
}

TEST_F(TableTest, EveryPictureOfTheTableExists) {
  // Each opponent's portrait (0 picks one of five at random) and the series banner of a run.
  eng::clearMissingAssets();
  for (int chara = 0; chara <= Global::CHARA_MAX; chara++) {
    Global::game_info.chara = chara;
    Global::renzoku_win = chara;
    MainScene* t = startTable();
    ASSERT_NE(t, nullptr);
    finishDeal(t);
    frame(30);
  }
  EXPECT_EQ(eng::missingAssetCount(), 0u) << (eng::missingAssets().empty() ? "" : eng::missingAssets()[0]);
}

TEST_F(TableTest, DealStepsEveryTwentyFrames) {
  MainScene* t = startTable();
  ASSERT_NE(t, nullptr);
  for (int step = 0; step < 7; step++) {
    frame(19);
    int next = step < 6 ? 2 * step : 12;
    EXPECT_FALSE(t->getChildByTag(next)->isVisible()) << "step " << step;
    frame();
    EXPECT_TRUE(t->getChildByTag(next)->isVisible()) << "step " << step;
    EXPECT_TRUE(t->getChildByTag(20 + next)->isVisible());
    EXPECT_TRUE(t->getChildByTag(1000 + next)->isVisible());
    EXPECT_EQ(t->game_mode, step < 6 ? 5 : 0);
  }
  EXPECT_FALSE(t->getChildByTag(13)->isVisible());
  EXPECT_TRUE(t->quit_btn->isVisible());
  EXPECT_EQ(t->last_item_offer, 0);
}

TEST_F(TableTest, ExchangeItemIsOfferedAtTheEndOfTheDeal) {
  Global::p_item_list[17] = 1;
  MainScene* t = startTable();
  finishDeal(t);
  EXPECT_EQ(t->last_item_offer, 17);
}

TEST_F(TableTest, FirstDrawTakesPositionTwentySeven) {
  MainScene* t = startTable();
  int first = t->yama[27];
  finishDeal(t);
  frame();
  EXPECT_EQ(t->tehai[0][13], first);
  EXPECT_EQ(t->yama_idx, 28);
  EXPECT_EQ(t->tsumo_cnt, 13);
  EXPECT_EQ(t->counter_label->getString(), "48枚");
  EXPECT_TRUE(t->getChildByTag(13)->isVisible());
}

TEST_F(TableTest, OpponentActsOnEverySixthFrame) {
  MainScene* t = startTable();
  finishDeal(t);
  frame();  // the player draws
  t->player_discard_r(13);
  ASSERT_EQ(t->teban, 1);
  // Each opponent step (call decision, draw, discard, call window) lands on a multiple of 6 frames.
  int frames = 0, steps = 0;
  auto state = [&] { return std::make_tuple(t->com_naki_done, t->turn_step, t->tsumo_cnt, t->sute_cnt[1], t->teban); };
  auto before = state();
  while (t->teban == 1 && frames < 100) {
    frame();
    frames++;
    if (state() != before) {
      EXPECT_EQ(frames % 6, 0) << "change after " << frames << " frames";
      steps++;
      before = state();
    }
  }
  EXPECT_EQ(t->teban, 0);
  EXPECT_GE(steps, 3);
}

TEST_F(TableTest, FortyNineCountedDrawsBeforeTheExhaustiveDraw) {
  Global::renzoku_win = -1;  // the opponent never takes a win
  MainScene* t = startTable();
  finishDeal(t);
  int frames = 0;
  while (t->ryukyoku == 0 && frames < 20000) {
    passiveBot(*t);
    frame();
    frames++;
    ASSERT_STREQ(t->check_invariants(), "") << "after frame " << frames;
  }
  ASSERT_EQ(t->ryukyoku, 1);
  EXPECT_EQ(t->counted_draws, 49);
  EXPECT_EQ(t->tsumo_cnt, 61);
  // Every replacement draw took a tile without counting.
  EXPECT_EQ(t->yama_idx, 27 + 49 + t->replacement_draws + t->dora_idx);
  EXPECT_TRUE(t->next_btn->isVisible());
  EXPECT_TRUE(t->tap_area->isVisible());
  EXPECT_FALSE(t->reach_btn->isVisible());
}

TEST_F(TableTest, ReplacementDrawDoesNotCount) {
  MainScene* t = startTable();
  finishDeal(t);
  t->rinshan_draw = 1;
  frame();
  EXPECT_EQ(t->tsumo_cnt, 12);
  EXPECT_EQ(t->yama_idx, 28);
  EXPECT_EQ(t->replacement_draws, 1);
  t->player_discard_r(13);
  EXPECT_EQ(t->rinshan_draw, 0);  // the next draw counts again
}

TEST_F(TableTest, RiichiDiscardsTheDrawnTileTenFramesLater) {
  MainScene* t = startTable();
  finishDeal(t);
  // 1m..9m, 1p 1p 2p 3p: ready, no four alike possible from one draw except a 1p.
  const int hand[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11, 12};
  giveHand(*t, 0, hand);
  for (int q = 27; q < 136; q++)
    if (t->yama[q] == 31) {  // draw a North: no kong, no win
      std::swap(t->yama[q], t->yama[27]);
      break;
    }
  t->reach[0] = 2;
  t->reach_jyun[0] = 1;
  frame();  // the draw
  ASSERT_EQ(t->tehai[0][13], 31);
  EXPECT_EQ(t->auto_sute_wait, 10);
  frame(9);
  EXPECT_EQ(t->sute_cnt[0], 0);
  frame();
  EXPECT_EQ(t->sute_cnt[0], 1);
  EXPECT_EQ(t->sutehai[0][0], 31);
  EXPECT_EQ(t->teban, 1);
}

TEST_F(TableTest, OpponentNeverWinsOnAScreenedDraw) {
  MainScene* t = startTable();
  finishDeal(t);
  // The opponent waits on 2p (code 11) only.
  const int hand[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 19, 19, 19, 11};
  giveHand(*t, 1, hand);
  frame();  // the player draws
  t->player_discard_r(13);
  // Its winning tile is next in the wall.
  for (int q = t->yama_idx; q < 136; q++)
    if (t->yama[q] == 11) {
      std::swap(t->yama[q], t->yama[t->yama_idx]);
      break;
    }
  ASSERT_EQ(t->yama[t->yama_idx], 11);
  t->com_naki_done = 1;
  for (int i = 0; i < 60 && rd::is_tile(t->tehai[1][13]) == false; i++) frame();
  ASSERT_TRUE(rd::is_tile(t->tehai[1][13]));
  EXPECT_NE(t->tehai[1][13], 11);
  EXPECT_LT(t->agari_chk_r(1, t->tehai[1], t->tehai[1][13], 0, 0, t->naki_hai[1], t->naki_kind[1]), 2);
}

TEST_F(TableTest, NagashiGoesToThePlayerWhenBothQualify) {
  struct Case {
    int river0[3], river1[3], want;
  };
  const Case cases[] = {
      {{1, 9, 28}, {19, 27, 34}, 0},   // both all terminals and honours
      {{1, 2, 28}, {19, 27, 34}, 1},   // a 2 breaks the player's
      {{1, 35, 28}, {19, 27, 34}, 1},  // a red five breaks it like any five
      {{1, 5, 28}, {19, 14, 34}, -1},  // neither
  };
  for (const Case& c : cases) {
    MainScene* t = startTable();
    finishDeal(t);
    for (int k = 0; k < 3; k++) {
      t->sutehai[0][k] = c.river0[k];
      t->sutehai[1][k] = c.river1[k];
    }
    t->ryukyoku = 1;
    frame();
    EXPECT_EQ(t->nagashi_seat, c.want);
  }
}

TEST_F(TableTest, WholeHandsKeepTheTableConsistent) {
  // The autoplayer's hands with the invariant check after every frame; the same seed, the same hands.
  std::vector<std::string> first, second;
  for (auto* out : {&first, &second}) {
    rd::seed_random(11);
    for (int i = 0; i < 6; i++) {
      HandRecord r = playAutoHand(GameInfo{i % 4 + 1, i % 3 - 1, i % 3 + 1}, true);
      ASSERT_FALSE(r.error) << r.error_text;
      out->push_back(handJson(i, r));
    }
  }
  EXPECT_EQ(first, second);
}
