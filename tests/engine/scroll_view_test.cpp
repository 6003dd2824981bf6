// The vertical scroll view: offsets, their limits, dragging, clipping.
#include "engine/scroll_view.h"

#include "engine/layer.h"
#include "engine_fixture.h"

using eng::Headless;
using eng::Vec2;

class ScrollViewTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    view_ = eng::ScrollView::create(eng::Size(400, 300));
    view_->setPosition(200, 100);
    view_->setInnerContainerSize(eng::Size(400, 1000));
    scene_->addChild(view_);
  }
  eng::ScrollView* view_ = nullptr;
};

TEST_F(ScrollViewTest, OffsetsAreClampedBetweenTopAndBottom) {
  EXPECT_EQ(view_->minContainerOffset(), Vec2(0, -700));
  EXPECT_EQ(view_->maxContainerOffset(), Vec2(0, 0));
  view_->setContentOffset(Vec2(0, -5000));
  EXPECT_EQ(view_->getContentOffset(), Vec2(0, -700));
  view_->setContentOffset(Vec2(50, 5000));
  EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
  // A content shorter than the view stays at the top.
  view_->setInnerContainerSize(eng::Size(400, 100));
  EXPECT_EQ(view_->getContentOffset(), Vec2(0, 200));
  EXPECT_EQ(view_->minContainerOffset(), view_->maxContainerOffset());
}

TEST_F(ScrollViewTest, DraggingMovesTheContainerVerticallyOnlyInsideTheView) {
  view_->setContentOffset(view_->minContainerOffset());
  int calls = 0;
  view_->setScrollCallback([&](eng::ScrollView*) { ++calls; });
  Headless::drag(Vec2(300, 150), Vec2(350, 350), 4);  // up by 200 (x ignored)
  EXPECT_EQ(view_->getContentOffset(), Vec2(0, -500));
  EXPECT_EQ(calls, 4);
  EXPECT_FALSE(view_->isDragging());
  Headless::drag(Vec2(300, 150), Vec2(300, 950), 4);  // far past the end: clamped
  EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
  Headless::drag(Vec2(900, 150), Vec2(900, 50), 2);  // outside the view: nothing
  EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
  view_->setTouchEnabled(false);
  Headless::drag(Vec2(300, 350), Vec2(300, 150), 2);
  EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, TheMouseWheelScrollsTheViewUnderThePointer) {
  view_->setContentOffset(view_->minContainerOffset());  // the top of the content
  Headless::scroll(300, 200, -2);                        // towards the user: further down the list
  EXPECT_EQ(view_->getContentOffset(), Vec2(0, -580));
  Headless::scroll(900, 200, -2);  // not over the view
  EXPECT_EQ(view_->getContentOffset(), Vec2(0, -580));
  Headless::scroll(300, 200, 5);
  EXPECT_EQ(view_->getContentOffset(), Vec2(0, -700));  // clamped at the top
}

TEST_F(ScrollViewTest, ContentOutsideTheViewIsClipped) {
  auto* fill = eng::LayerColor::create(eng::Color4B(0, 255, 0, 255), 400, 1000);
  view_->getContainer()->addChild(fill);
  view_->setContentOffset(Vec2(0, -350));
  eng::Image img = Headless::readPixels();
  EXPECT_EQ(img.pixel(300, 250), eng::Color4B(0, 255, 0, 255));  // inside
  EXPECT_EQ(img.pixel(300, 50), eng::Color4B(0, 0, 0, 255));     // below the view
  EXPECT_EQ(img.pixel(300, 450), eng::Color4B(0, 0, 0, 255));    // above the view
  EXPECT_EQ(img.pixel(650, 250), eng::Color4B(0, 0, 0, 255));    // right of it
}

TEST_F(ScrollViewTest, AnimatedOffsetArrives) {
  view_->setContentOffset(Vec2(0, -300), true);
  Headless::step(9);
  EXPECT_EQ(view_->getContentOffset(), Vec2(0, -300));
}
