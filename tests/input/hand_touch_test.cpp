// The hand tiles and the riichi button through the real touch handlers: the two-tap discard, the
// selection moving, the wait display, riichi declared, taken back and confirmed, then discarded
// automatically with the other tiles dead to taps, and the exchange countdown's wall positions.
#include <set>

#include "input_fixture.h"

namespace {
// 123m 456m 789m 1234p: ready on 1p and 4p; drawing a 9s keeps it ready when the 9s goes.
const int kReady[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr int k9s = 27;
}  // namespace

TEST_F(InputTest, TwoTapsDiscardAndAnotherTileOnlyMovesTheSelection) {
  MainScene* t = startTable();
  ASSERT_NE(t, nullptr);
  inertOpponent(t);
  ASSERT_TRUE(untilPlayerDiscards(t));
  const float rest = face(t, 3)->getPositionY();

  tap(face(t, 3));
  EXPECT_EQ(t->sel_idx, 3);
  EXPECT_GT(face(t, 3)->getPositionY(), rest);
  EXPECT_EQ(face(t, 3)->getOpacity(), 255);  // dimmed while held only

  tap(face(t, 5));  // a different tile: the selection moves, nothing is discarded
  EXPECT_EQ(t->sel_idx, 5);
  EXPECT_FLOAT_EQ(face(t, 3)->getPositionY(), rest);
  EXPECT_EQ(t->sute_cnt[0], 0);
  EXPECT_EQ(t->teban, 0);

  const int tile = t->tehai[0][5];
  tap(face(t, 5));
  EXPECT_EQ(t->sute_cnt[0], 1);
  EXPECT_EQ(t->sutehai[0][0], tile);
  EXPECT_EQ(t->teban, 1);
  EXPECT_EQ(t->tehai[0][13], rd::TILE_NONE);

  tap(face(t, 2));  // the opponent's turn: the hand does not answer
  EXPECT_EQ(t->sel_idx, -1);
  EXPECT_EQ(t->sute_cnt[0], 1);
}

TEST_F(InputTest, FirstTapShowsTheWaitsWithTheirUnseenCopies) {
  MainScene* t = startTable();
  inertOpponent(t);
  giveHand(t, 0, kReady);
  nextDraw(t, k9s);
  ASSERT_TRUE(untilPlayerDiscards(t));
  ASSERT_EQ(t->tehai[0][13], k9s);

  tap(face(t, 13));
  EXPECT_EQ(t->machi_hai[0][0], 10);
  EXPECT_EQ(t->machi_hai[0][1], 13);
  EXPECT_EQ(t->machi_hai[0][2], 0);
  auto* place = t->getChildByTag(t->tag_base[TAG_MACHI_FACE] + 0);
  auto* count = dynamic_cast<eng::Label*>(t->getChildByTag(t->tag_base[TAG_MACHI_NUM] + 0));
  ASSERT_NE(count, nullptr);
  EXPECT_TRUE(place->isVisible());
  EXPECT_TRUE(t->getChildByTag(t->tag_base[TAG_MACHI_FACE] + 1)->isVisible());
  EXPECT_FALSE(t->getChildByTag(t->tag_base[TAG_MACHI_FACE] + 2)->isVisible());
  EXPECT_TRUE(t->machi_band->isVisible());
  int unseen = 0;
  for (int p = t->yama_idx; p < 136; p++) unseen += rd::norm(t->yama[p]) == 10;
  for (int j = 0; j < 14; j++) unseen += rd::norm(t->tehai[1][j]) == 10;
  EXPECT_EQ(count->getString(), std::to_string(unseen));

  tap(face(t, 0));  // 1m away leaves nothing ready: the display empties with its band
  EXPECT_FALSE(place->isVisible());
  EXPECT_FALSE(t->machi_band->isVisible());
}

TEST_F(InputTest, RiichiDeclaredTakenBackAndConfirmedThenDiscardsByItself) {
  MainScene* t = startTable();
  inertOpponent(t);
  giveHand(t, 0, kReady);
  nextDraw(t, k9s);
  ASSERT_TRUE(untilPlayerDiscards(t));
  ASSERT_EQ(t->reach_ok, 1);
  ASSERT_TRUE(t->reach_btn->isVisible());

  tap(t->reach_btn);
  EXPECT_EQ(t->reach[0], 1);
  EXPECT_EQ(t->reach_ok, 2);
  EXPECT_EQ(t->ten[0], 24000);
  EXPECT_EQ(t->reach_bou, 1);
  EXPECT_TRUE(t->reach_bou_sprite[0]->isVisible());
  ASSERT_TRUE(t->cancel_btn->isVisible());

  tap(t->cancel_btn);  // taken back: points and stick return
  EXPECT_EQ(t->reach[0], 0);
  EXPECT_EQ(t->reach_ok, 1);
  EXPECT_EQ(t->ten[0], 25000);
  EXPECT_EQ(t->reach_bou, 0);
  EXPECT_FALSE(t->reach_bou_sprite[0]->isVisible());
  EXPECT_FALSE(t->cancel_btn->isVisible());

  tap(t->reach_btn);
  frame(30);  // the riichi press holds the table for 30 frames
  tap(face(t, 13));
  tap(face(t, 13));  // the 9s goes and the riichi stands
  EXPECT_EQ(t->reach[0], 2);
  EXPECT_EQ(t->reach_jyun[0], t->jyun[0]);
  EXPECT_EQ(t->ten[0], 24000);
  EXPECT_EQ(t->sutehai[0][0], k9s);

  // The next draw: slots 0..12 are dead to taps, and the drawn tile leaves by itself.
  nextDraw(t, 28);  // (the opponent draws first; the player's draw follows from the wall)
  ASSERT_TRUE(frameUntil([t] { return t->teban == 0 && rd::is_tile(t->tehai[0][13]); }));
  const int drawn = t->tehai[0][13];
  ASSERT_GT(t->auto_sute_wait, 0);
  for (int slot : {0, 5, 12}) {
    tap(face(t, slot));
    tap(face(t, slot));
  }
  EXPECT_EQ(t->sel_idx, -1);
  EXPECT_EQ(t->sute_cnt[0], 1);
  ASSERT_TRUE(frameUntil([t] { return t->sute_cnt[0] == 2; }, 12));
  EXPECT_EQ(t->sutehai[0][1], drawn);
  for (int i = 0; i < 13; i++) EXPECT_EQ(t->tehai[0][i], kReady[i]);
}

TEST_F(InputTest, ExchangeCountdownSwapsOnlyWithWallPositions30To135) {
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 6; seed++) {
    rd::seed_random(seed);
    eng::Headless::shutdown();
    ASSERT_TRUE(eng::Headless::start(RD_ASSET_DIR));
    MainScene* t = startTable();
    ASSERT_EQ(t->game_mode, 0);
    Global::item_num = 17;  // the exchange offer accepted
    t->modalCallBack();
    ASSERT_EQ(t->game_mode, 3);
    for (int round = 0; round < 8; round++) {
      int before[136];
      std::copy(t->yama, t->yama + 136, before);
      std::multiset<int> hand(t->tehai[0], t->tehai[0] + 13);
      const int slot = round % 13, tile = t->tehai[0][slot];
      tap(face(t, slot));
      tap(face(t, slot));
      EXPECT_EQ(t->sel_idx, -1);
      int changed = -1, n = 0;
      for (int p = 0; p < 136; p++)
        if (t->yama[p] != before[p]) changed = p, n++;
      if (n == 0) continue;  // swapped with an equal tile
      ASSERT_EQ(n, 1);
      EXPECT_GE(changed, 30);
      EXPECT_EQ(t->yama[changed], tile);
      // The tile from the wall took the exchanged one's place, and the hand is sorted again at once.
      hand.erase(hand.find(tile));
      hand.insert(before[changed]);
      EXPECT_EQ(std::multiset<int>(t->tehai[0], t->tehai[0] + 13), hand);
      int sorted[13];
      std::copy(t->tehai[0], t->tehai[0] + 13, sorted);
      t->tehai_change_r(0);
      EXPECT_TRUE(std::equal(sorted, sorted + 13, t->tehai[0]));
      for (int i = 0; i < 13; i++)
        EXPECT_EQ(face(t, i)->getTextureRect().origin, MainScene::face_rect(t->tehai[0][i]).origin);
      seen.insert(changed);
    }
    EXPECT_EQ(t->sute_cnt[0], 0);  // exchanges, never discards
    tap(face(t, 13));
    EXPECT_NE(t->sel_idx, 13);  // the drawn slot takes no part
    ASSERT_TRUE(frameUntil([t] { return t->game_mode == 0; }, 6 * 60));
    EXPECT_EQ(t->teban, 0);
  }
  EXPECT_GT(seen.size(), 20u);
}
