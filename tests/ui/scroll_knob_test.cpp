// The scroll knob of the grid dialogs: dragged it scrolls the grid, the grid scrolled moves it, and it
// never leaves its track (value 0..330, knob y 535..205).
#include "ui/scroll_knob.h"

#include <cmath>

#include "engine/scroll_view.h"
#include "ui/modal_layer.h"
#include "ui_fixture.h"

using eng::Headless;
using eng::Vec2;

namespace {

// A grid dialog in miniature: window, scroll view (103) over its container (104), and the knob.
class GridDialog : public ModalLayer {
 public:
  static GridDialog* create(int items, int rowPitch, float factor) {
    auto* d = new (std::nothrow) GridDialog();
    if (d && d->initGrid(items, rowPitch, factor)) {
      d->autorelease();
      return d;
    }
    delete d;
    return nullptr;
  }
  eng::Node* container = nullptr;
  ScrollKnob* knob = nullptr;

 private:
  bool initGrid(int items, int rowPitch, float factor) {
    if (!ModalLayer::init() || !makeWindow("image/00_window_m.png")) return false;
    int rows = ScrollKnob::rowsFor(items);
    auto* view = eng::ScrollView::create(eng::Size(1198, 330.5f));
    view->setPosition(36, 200);
    window->addChild(view, 0, ScrollKnob::SCROLL_VIEW_TAG);
    container = view->getContainer();
    container->setTag(ScrollKnob::CONTAINER_TAG);
    view->setInnerContainerSize(eng::Size(1198, (rows + 1) * rowPitch + 43.5f));
    container->setPosition(0, -rows * rowPitch);  // the top row in view
    knob = ScrollKnob::addTo(window, items, rowPitch, factor);
    return knob != nullptr;
  }
};

class Knob : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Global::scroll_btn_flg = 0;
    Global::scroll_btn_y = 0;
    Global::scroll_btn_y2 = 0;
  }
  GridDialog* open(int items, int rowPitch = 287, float factor = 1) {
    GridDialog* d = GridDialog::create(items, rowPitch, factor);
    layer_->addChild(d, 30);
    d->show();
    Headless::step(20);
    return d;
  }
  // The knob's middle on screen, on whole units so drags measure exactly.
  static Vec2 knobAt(const ScrollKnob* knob) {
    Vec2 p = knob->convertToWorldSpaceAR(Vec2::ZERO);
    return Vec2(std::round(p.x), std::round(p.y));
  }
  // Drags the knob by dy design units (up positive) and lets it go.
  static void dragKnob(const ScrollKnob* knob, float dy) {
    Vec2 from = knobAt(knob);
    Headless::drag(from, from + Vec2(0, dy), 5);
  }
  // Drags the knob by dy design units and answers the knob value before letting it go.
  static int valueWhileHeld(const ScrollKnob* knob, float dy) {
    Vec2 from = knobAt(knob);
    Headless::touchDown(from.x, from.y);
    Headless::touchMove(from.x, from.y + dy);
    Headless::step();
    int value = Global::scroll_btn_y2;
    Headless::touchUp(from.x, from.y + dy);
    Headless::step();
    return value;
  }
};

TEST_F(Knob, SitsOnItsBarAtTheTopOfTheTrack) {
  GridDialog* d = open(8);
  EXPECT_EQ(d->knob->getTag(), ScrollKnob::KNOB_TAG);
  EXPECT_EQ(d->window->getChildByTag(ScrollKnob::KNOB_TAG), d->knob);
  EXPECT_EQ(d->knob->getPosition(), Vec2(1254, 535));
  EXPECT_EQ(d->knob->getLocalZOrder(), 4);
  EXPECT_EQ(d->knob->bar()->getPosition(), Vec2(1254, 370));
  EXPECT_EQ(d->knob->bar()->getLocalZOrder(), 4);
  EXPECT_EQ(Global::scroll_btn_y2, 0);
}

TEST_F(Knob, RowsBeyondTheFirst) {
  const int cases[][2] = {{0, 0}, {1, 0}, {4, 0}, {5, 1}, {8, 1}, {9, 2}, {13, 3}, {29, 7}};
  for (const auto& c : cases) EXPECT_EQ(ScrollKnob::rowsFor(c[0]), c[1]) << c[0] << " items";
}

TEST_F(Knob, DraggingMovesKnobAndGridAndStopsAtBothEnds) {
  GridDialog* d = open(8);  // two grid rows: drag factor 1
  dragKnob(d->knob, -50);   // down 50 -> value 50
  EXPECT_EQ(Global::scroll_btn_y2, 50);
  EXPECT_EQ(Global::scroll_btn_flg, 0);
  EXPECT_EQ(d->knob->getPositionY(), 485);
  EXPECT_EQ(d->container->getPositionY(), 50 - 287);
  EXPECT_EQ(d->knob->getOpacity(), 255);

  dragKnob(d->knob, -400);
  EXPECT_EQ(Global::scroll_btn_y2, 287);  // let go: the knob follows the grid, which stopped at its end
  EXPECT_EQ(d->knob->getPositionY(), 535 - 287);
  EXPECT_EQ(d->container->getPositionY(), 0);

  dragKnob(d->knob, 400);
  EXPECT_EQ(Global::scroll_btn_y2, 0);
  EXPECT_EQ(d->knob->getPositionY(), 535);
  EXPECT_EQ(d->container->getPositionY(), -287);
}

TEST_F(Knob, WhileHeldTheKnobGoesToTheEndOfItsTrackAndTheGridStopsAtItsOwn) {
  GridDialog* d = open(4);  // one row: nothing to scroll, however far the knob goes
  Vec2 at = knobAt(d->knob);
  Headless::touchDown(at.x, at.y);
  Headless::touchMove(at.x, at.y - 400);
  Headless::step();
  EXPECT_EQ(Global::scroll_btn_y2, 330);
  EXPECT_EQ(d->knob->getPositionY(), 205);
  EXPECT_EQ(d->container->getPositionY(), 0);
  Headless::touchUp(at.x, at.y - 400);
  Headless::step();
  EXPECT_EQ(Global::scroll_btn_y2, 0);
  EXPECT_EQ(d->knob->getPositionY(), 535);
}

TEST_F(Knob, WhileHeldTheKnobIsDimmedAndTheGridDoesNotPullItBack) {
  GridDialog* d = open(8);
  Vec2 at = knobAt(d->knob);
  Headless::touchDown(at.x, at.y);
  Headless::step();
  EXPECT_EQ(Global::scroll_btn_flg, 1);
  EXPECT_EQ(d->knob->getOpacity(), 180);
  Headless::touchMove(at.x, at.y - 20);
  d->container->setPositionY(-287);  // the grid itself says value 0
  Headless::step(3);
  EXPECT_EQ(Global::scroll_btn_y2, 20);
  Headless::touchUp(at.x, at.y - 20);
  Headless::step();
  EXPECT_EQ(Global::scroll_btn_y2, 0);  // let go: the knob follows the grid again
}

TEST_F(Knob, ATouchBesideTheKnobIsNotTaken) {
  GridDialog* d = open(8);
  Vec2 at = knobAt(d->knob);
  float beside = d->knob->getContentSize().width;
  Headless::drag(at + Vec2(beside, 0), at + Vec2(beside, -100), 5);
  EXPECT_EQ(Global::scroll_btn_y2, 0);
  EXPECT_EQ(d->knob->getPositionY(), 535);
}

TEST_F(Knob, DragFactorShrinksWithRowsAndVanishesFromThreeGridRowsOn) {
  struct Case {
    int items;
    int expected;  // value after dragging down 50
  };
  const Case cases[] = {{4, 100}, {5, 50}, {8, 50}, {9, 0}, {29, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    Global::scroll_btn_y2 = 0;
    GridDialog* d = open(c.items);
    EXPECT_EQ(valueWhileHeld(d->knob, -50), c.expected);
    d->removeFromParent();
    Headless::step();
  }
}

TEST_F(Knob, FollowsTheGridEveryFrameWithinItsTrack) {
  struct Case {
    int rowPitch;
    float factor;
    float gridOffsetFromTop;  // container y + rows * pitch
    int value;
  };
  const Case cases[] = {
      {287, 1, 120.6f, 120}, {287, 1, -50, 0}, {287, 1, 900, 330},
      // The roster's grid runs 1.2 times the knob; the knob reads the grid's offset as it is.
      {360, 1.2f, 120, 120}, {360, 1.2f, 396, 330},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gridOffsetFromTop);
    GridDialog* d = open(16, c.rowPitch, c.factor);  // three rows beyond the first
    d->container->setPositionY(c.gridOffsetFromTop - 3 * c.rowPitch);
    Headless::step();
    EXPECT_EQ(Global::scroll_btn_y2, c.value);
    EXPECT_EQ(d->knob->getPositionY(), 535 - c.value);
    d->removeFromParent();
    Headless::step();
  }
}

TEST_F(Knob, TheRosterKnobPlacesItsGridStretchedAndThenReadsItUnstretched) {
  GridDialog* d = open(8, 360, 1.2f);
  Vec2 at = knobAt(d->knob);
  Headless::touchDown(at.x, at.y);
  Headless::touchMove(at.x, at.y - 50);
  Headless::step();
  EXPECT_EQ(Global::scroll_btn_y2, 50);
  EXPECT_FLOAT_EQ(d->container->getPositionY(), 50 * 1.2f - 360);
  Headless::touchUp(at.x, at.y - 50);
  Headless::step();
  EXPECT_EQ(Global::scroll_btn_y2, 60);
  EXPECT_EQ(d->knob->getPositionY(), 535 - 60);
}

}  // namespace
