// The table at its busiest, set up on purpose: both rivers full with a sideways riichi tile in each
// row, sets on both sides, the waits on show and every button the player can be offered at once. What
// a player reads stays uncovered, the opponent's river keeps its depth, and the arrows over the hand
// go under a dialog opened over them. A picture goes to build/shots/polish/ when RD_SHOTS is set.
#include <cstdlib>
#include <filesystem>

#include "engine/headless.h"
#include "input/input_fixture.h"
#include "support/kept_shots.h"
#include "table_look.h"

namespace {
// 123m 456m 789m 1234p: ready on 1p and 4p, and the 9s drawn keeps it ready when it goes.
const int kReady[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

std::vector<std::string> faults(MainScene& t) {
  const std::vector<table_look::Tile> tiles = table_look::tilesOf(t);
  std::vector<std::string> all;
  for (const std::vector<std::string>& f :
       {table_look::misplacedFaces(tiles), table_look::overlappingButtons(t), table_look::crowdedTiles(tiles),
        table_look::coveredReading(t, tiles),
        table_look::overDialogs(t), table_look::riverDepth(t)})
    all.insert(all.end(), f.begin(), f.end());
  return all;
}
}  // namespace

// Both rivers full: three rows each, each with a sideways tile at its start.
void fillRivers(MainScene* t) {
  for (int seat = 0; seat < 2; seat++) {
    for (int n = 0; n < 30; n++) {
      t->sutehai[seat][n] = 28 + n % 7;
      t->sute_cnt[seat] = n + 1;
    }
    t->riichi_tile_idx[seat] = 0;
    for (int n = 0; n < 30; n++) {
      t->river_place_r(seat, n);
      t->getChildByTag(t->tag_base[seat == 0 ? TAG_P_SUTE : TAG_C_SUTE] + n)->setVisible(true);
      auto* face = static_cast<eng::Sprite*>(t->getChildByTag(t->tag_base[seat == 0 ? TAG_P_SUTE_FACE : TAG_C_SUTE_FACE] + n));
      face->setTextureRect(MainScene::face_rect(t->sutehai[seat][n]));
      face->setVisible(true);
    }
  }
  t->reach_bou_sprite[0]->setVisible(true);
  t->reach_bou_sprite[1]->setVisible(true);
}


TEST_F(InputTest, BusiestTableCoversNothingAPlayerReads) {
  // The player's turn: full rivers, the arrows up, riichi, kan and cancel offered, the waits on show.
  MainScene* t = startTable();
  ASSERT_NE(t, nullptr);
  inertOpponent(t);
  giveHand(t, 0, kReady);
  nextDraw(t, 27);
  ASSERT_TRUE(untilPlayerDiscards(t));
  frame(30);  // the deal's banner has gone
  fillRivers(t);
  for (eng::Sprite* b : {t->reach_btn, t->kan_btn, t->cancel_btn}) b->setVisible(true);
  t->btn_frame->setVisible(true);
  tap(face(t, 13));
  ASSERT_TRUE(t->machi_band->isVisible());
  frame(2);
  for (const std::string& f : faults(*t)) ADD_FAILURE() << "own turn: " << f;
  keepShot("polish", "busiest_own_turn");

  // The call window on the opponent's discard: every call and the win offered at once.
  MainScene* u = startTable();
  ASSERT_NE(u, nullptr);
  inertOpponent(u);
  frame(30);
  fillRivers(u);
  for (eng::Sprite* b : {u->chi_btn, u->pon_btn, u->kan_btn, u->agari_btn, u->cancel_btn}) b->setVisible(true);
  u->btn_frame->setVisible(true);
  frame(2);
  for (const std::string& f : faults(*u)) ADD_FAILURE() << "call window: " << f;
  keepShot("polish", "busiest_call_window");
}

TEST_F(InputTest, ArrowsOverTheHandGoUnderAnOpenDialog) {
  MainScene* t = startTable();
  inertOpponent(t);
  giveHand(t, 0, kReady);
  nextDraw(t, 27);
  ASSERT_TRUE(untilPlayerDiscards(t));
  bool arrows = false;
  for (int i = 0; i < 14; i++) arrows |= table_look::shown(t->getChildByTag(t->tag_base[TAG_YAJIRUSHI] + i));
  ASSERT_TRUE(arrows);
  tap(t->quit_btn);
  frame(30);  // the quit question has popped in
  ASSERT_EQ(t->modal_open, 1);
  const std::vector<std::string> over = table_look::overDialogs(*t);
  EXPECT_TRUE(over.empty()) << over.front();
}
