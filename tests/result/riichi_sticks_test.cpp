// The riichi sticks on the table go to the winner of the hand: into its points, never into the chips,
// which come from what the hand itself scored.
#include "result_fixture.h"

TEST_F(ResultTest, TheWinnerTakesTheRiichiSticksIntoItsPointsButNotItsChips) {
  Global::game_info.seat = 1;
  ASSERT_EQ(deal("345p456s78886s --meld chi:234m --ron", "1z"), 2);
  t->oya[0] = 0;
  t->oya[1] = 1;
  t->yaku_chk_r(0, t->tehai[0], t->jyun[0]);
  t->reach_bou = 2;  // both seats' sticks: the player's 1000 and the opponent's
  t->ten[0] = 24000;
  t->ten[1] = 24000;
  t->reach_bou_sprite[0]->setVisible(true);
  settle();
  EXPECT_EQ(t->ten_move[0], 1000);
  EXPECT_EQ(t->ten[0], 24000 + 1000 + 2000);
  EXPECT_EQ(t->ten[1], 24000 - 1000);
  EXPECT_EQ(t->reach_bou, 0);
  EXPECT_FALSE(t->reach_bou_sprite[0]->isVisible());
  EXPECT_EQ(Global::get_chip, 10) << "a hundredth of the hand's 1000 points, sticks aside";
  EXPECT_EQ(t->ten_label[0]->getString(), "27000");
}
