// The table under a mouse: a button pressed and then left before the release does nothing and shows
// undimmed again, dragged back over it, it acts as a click does; the result of a hand the player did
// not win leads on with a click anywhere, as its hint says.
#include "input/input_fixture.h"
#include "table/autoplay.h"

namespace {

eng::Vec2 centre(const eng::Node* n) {
  const eng::Size size = n->getContentSize();
  return n->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
}

}  // namespace

TEST_F(InputTest, AButtonLeftBeforeTheReleaseDoesNothing) {
  MainScene* t = startTable();
  ASSERT_TRUE(frameUntil([t] { return t->quit_btn->isVisible(); }, 300));
  const eng::Vec2 on = centre(t->quit_btn), off(on.x - 400, on.y - 300);

  eng::Headless::touchDown(on.x, on.y);
  EXPECT_LT(t->quit_btn->getOpacity(), 255);  // pressed
  eng::Headless::touchMove(off.x, off.y);
  EXPECT_EQ(t->quit_btn->getOpacity(), 255);  // the pointer left it
  eng::Headless::touchUp(off.x, off.y);
  frame(2);
  EXPECT_EQ(t->modal_open, 0) << "the quit confirmation opened on a release elsewhere";

  eng::Headless::touchDown(on.x, on.y);
  eng::Headless::touchMove(off.x, off.y);
  eng::Headless::touchMove(on.x, on.y);
  EXPECT_LT(t->quit_btn->getOpacity(), 255);  // over it again
  eng::Headless::touchUp(on.x, on.y);
  frame(2);
  EXPECT_EQ(t->modal_open, 1);
  EXPECT_EQ(t->quit_btn->getOpacity(), 255);
}

TEST_F(InputTest, AClickAnywhereLeadsOnFromTheResultOfAHandNotWon) {
  MainScene* t = nullptr;
  for (uint64_t seed = 1; seed <= 20; seed++) {
    rd::seed_random(seed);
    t = startTable();
    ASSERT_NE(t, nullptr);
    // The bot plays until the result is up, without tapping its way on.
    for (int f = 0; f < 60 * 60 * 10 && t->agari_kakutei == 0; f++) {
      autoplayBotAct(*t);
      frame();
    }
    frame(30);
    if (t->result_tap_hint->isVisible()) break;  // the opponent won or the hand was drawn
    t = nullptr;
  }
  ASSERT_NE(t, nullptr) << "every hand was the player's";
  ASSERT_EQ(t->result_continued, 0);
  eng::Headless::touchDown(960, 700);
  eng::Headless::touchUp(960, 700);
  EXPECT_EQ(t->result_continued, 1);
}
