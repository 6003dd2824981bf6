// The houtei item in a hand as it is usually played: nobody calls, so the player draws the hand's last
// tile and the opponent's last draw is the one before it. The offer comes before that draw, the
// opponent throws the tile it draws, and the win scores no 河底撈魚, the tile not being the last.
#include "items_fixture.h"
#include "ui/main_item_dialogs.h"

namespace {
// 123m 456m 789m 1234p: ready on 1p and 4p.
const int kReady[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr int k1p = 10, k4p = 13;
}  // namespace

TEST_F(ItemsTest, HouteiItemIsOfferedBeforeTheOpponentsLastDrawInAHandWithoutCalls) {
  Global::p_item_list[20] = 1;
  MainScene* t = startTable();
  ASSERT_NE(t, nullptr);
  t->com_ai_on = 0;  // it throws what it draws and never calls
  giveHand(t, 0, kReady);
  // No winning tile to draw or be thrown until the item places one: the last 4p waits at the wall's end.
  hideFromWall(t, {k1p, k4p});
  for (int i = t->h_ichi(1); i < 13; i++)
    if (t->tehai[1][i] == k4p) {
      std::swap(t->tehai[1][i], t->yama[135]);
      break;
    }
  t->tehai_change_r(1);
  ASSERT_EQ(t->yama[135], k4p);

  // The player throws every draw and declines every call until the offer comes.
  ASSERT_TRUE(frameUntil([t] {
    if (t->item_modal == 1) return true;
    if (t->game_mode == 0 && t->teban == 0 && rd::is_tile(t->tehai[0][13]) && t->skip_frames == 0) {
      tap(face(t, 13));
      tap(face(t, 13));
    }
    if (t->teban == 1 && t->naki_wait == 1 && t->cancel_btn->isVisible()) tap(t->cancel_btn);  // no calls
    return false;
  }, 20000));
  EXPECT_EQ(t->naki_num(0) + t->naki_num(1), 0);
  EXPECT_EQ(t->teban, 1);
  EXPECT_EQ(t->tsumo_cnt, t->tsumo_max - 2) << "before the opponent's last draw";
  ModalLayer* offer = dialogOn(t);
  ASSERT_NE(dynamic_cast<ModalMainItemhaitei2*>(offer), nullptr);
  answer(offer, 0);
  EXPECT_EQ(Global::p_item_list[20], 0);

  ASSERT_TRUE(frameUntil([t] { return t->agari_flg == 2 || t->ryukyoku == 1; }, 3000));
  ASSERT_EQ(t->agari_flg, 2);
  EXPECT_EQ(t->ron_flg, 1);
  EXPECT_EQ(t->sute_last, k4p) << "the opponent threw the tile it drew";
  EXPECT_EQ(t->tsumo_cnt, t->tsumo_max - 1);
  EXPECT_EQ(t->yaku_flag[13], 0) << "河底撈魚 only on the very last tile";
  tap(t->agari_btn);
  EXPECT_EQ(t->agari_kakutei, 1);
}
