// The table's buttons under a mouse: a button pressed and then left before the release does nothing
// and shows undimmed again; dragged back over it, it acts as a click does.
#include "input/input_fixture.h"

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
