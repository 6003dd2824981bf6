// Why no win was offered: the line under the player's plate after a furiten discard and after a
// complete hand without yaku, none after a win simply declined, and the furiten waits marked red.
#include "input_fixture.h"
#include "support/kept_shots.h"

namespace {
// 123m 456m 789m 1234p: ready on 1p and 4p.
const int kReady[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
// 234m 567m 999p 11s 78s: ready on 6s and 9s, neither with a yaku.
const int kNoYaku[13] = {2, 3, 4, 5, 6, 7, 18, 18, 18, 19, 19, 25, 26};
constexpr int k1p = 10, k4p = 13, k9s = 27, kWhite = 32;

}  // namespace

TEST_F(InputTest, AFuritenDiscardSaysWhichDiscardAndMarksTheWait) {
  MainScene* t = startTable();
  ASSERT_NE(t, nullptr);
  inertOpponent(t);
  giveHand(t, 0, kReady);
  nextDraw(t, kWhite);
  ASSERT_TRUE(untilPlayerDiscards(t));
  t->sutehai[0][0] = k4p;  // the player threw a 4p before
  t->sute_cnt[0] = 1;
  tap(face(t, 13));  // raising the drawn tile shows the waits: the 4p is marked, the 1p is not
  EXPECT_NE(t->getChildByTag(t->tag_base[TAG_MACHI_FACE] + 1)->getColor(), eng::Color3B(255, 255, 255));
  EXPECT_EQ(t->getChildByTag(t->tag_base[TAG_MACHI_FACE] + 0)->getColor(), eng::Color3B(255, 255, 255));
  tap(face(t, 13));
  nextDraw(t, k1p);
  ASSERT_TRUE(frameUntil([t] { return t->sute_cnt[1] >= 1; }, 200));
  EXPECT_NE(t->agari_flg, 2);
  ASSERT_TRUE(t->hint_label->isVisible());
  EXPECT_EQ(t->hint_label->getString(), "フリテン（捨て牌：四筒）");
  keepShot("keyboard", "hint_furiten");
  frame(130);  // two seconds, then it goes
  EXPECT_FALSE(t->hint_label->isVisible());
}

TEST_F(InputTest, ACompleteHandWithoutYakuSaysSo) {
  MainScene* t = startTable();
  inertOpponent(t);
  giveHand(t, 0, kNoYaku);
  nextDraw(t, kWhite);
  ASSERT_TRUE(untilPlayerDiscards(t));
  discardAndFeed(t, k9s);
  ASSERT_TRUE(frameUntil([t] { return t->sute_cnt[1] >= 1; }, 200));
  EXPECT_NE(t->agari_flg, 2);
  ASSERT_TRUE(t->hint_label->isVisible());
  EXPECT_EQ(t->hint_label->getString(), "役なし");
  keepShot("keyboard", "hint_no_yaku");
}

TEST_F(InputTest, NoHintWhenAWinOfferedIsDeclined) {
  MainScene* t = startTable();
  inertOpponent(t);
  giveHand(t, 0, kReady);
  nextDraw(t, kWhite);
  ASSERT_TRUE(untilPlayerDiscards(t));
  discardAndFeed(t, k1p);
  ASSERT_TRUE(frameUntil([t] { return t->agari_flg == 2; }, 200));
  tap(t->cancel_btn);
  frame(20);
  EXPECT_FALSE(t->hint_label->isVisible());
}
