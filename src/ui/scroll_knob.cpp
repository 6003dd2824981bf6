/*
 * Keeps a scroll bar knob and a grid in step, in both directions, through one integer value.
 * During a drag onTouchMoved turns the finger's step into a new value and places knob and grid
 * from it; otherwise update calls follow each frame, which works the value out from the grid's
 * position. The drag flag decides which of the two is in charge. That flag, the value and the last
 * touch live in Global, so all knobs share them.
 */
#include "ui/scroll_knob.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/director.h"
#include "engine/scroll_view.h"
#include "engine/touch.h"
#include "profile/global.h"

namespace {

int clampValue(double value) {
  int v = static_cast<int>(std::trunc(value));
  return std::clamp(v, 0, ScrollKnob::VALUE_MAX);
}

// A design point's y as the touch screen counts it: from the top, growing downwards.
float viewY(eng::Vec2 location) {
  return eng::Director::getInstance()->getVisibleSize().height - location.y;
}

}  // namespace

ScrollKnob* ScrollKnob::addTo(eng::Node* window, int items, int rowPitch, float contentFactor, float topMargin) {
  if (!window) return nullptr;
  auto* knob = new (std::nothrow) ScrollKnob();
  if (!knob || !knob->initWithFile("image/scroll_btn.png", nullptr)) {
    delete knob;
    return nullptr;
  }
  // From here the pool owns the knob, so later failures just return. Nothing is added to the
  // window until the listener exists, so a null result leaves the window unchanged.
  knob->autorelease();
  knob->bar_ = eng::Sprite::create("image/scroll_bar.png");
  if (!knob->bar_) return nullptr;
  knob->rows_ = rowsFor(items);
  knob->rowPitch_ = rowPitch;
  knob->contentFactor_ = contentFactor;
  knob->topMargin_ = topMargin;

  auto* listener = eng::EventListenerTouchOneByOne::create();
  if (!listener) return nullptr;
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [knob](eng::Touch* t, eng::Event*) { return knob->onTouchBegan(t->getLocation()); };
  listener->onTouchMoved = [knob](eng::Touch* t, eng::Event*) { knob->onTouchMoved(t->getLocation()); };
  listener->onTouchEnded = [knob](eng::Touch*, eng::Event*) { knob->onTouchEnded(); };
  listener->onTouchCancelled = [knob](eng::Touch*, eng::Event*) { knob->onTouchEnded(); };

  knob->bar_->setPosition(X, BAR_Y);
  window->addChild(knob->bar_, Z_ORDER);
  knob->setPosition(X, TOP_Y);
  window->addChild(knob, Z_ORDER, KNOB_TAG);

  eng::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, knob);
  knob->scheduleUpdate();
  return knob;
}

// The last button's index divided by 4: 4 items give 0, 5 give 1 and 9 give 2.
int ScrollKnob::rowsFor(int items) { return items < 2 ? 0 : (items - 1) / 4; }

void ScrollKnob::setItems(int items) {
  rows_ = rowsFor(items);
  follow();
}

void ScrollKnob::setTrackVisible(bool visible) {
  setVisible(visible);
  if (bar_) bar_->setVisible(visible);
}

bool ScrollKnob::onTouchBegan(eng::Vec2 location) {
  eng::Vec2 local = convertToNodeSpace(location);
  eng::Size size = getContentSize();
  if (!eng::Rect(0, 0, size.width, size.height).containsPoint(local)) return false;
  setOpacity(180);
  Global::scroll_btn_flg = 1;
  Global::scroll_btn_y = static_cast<int>(viewY(location));
  return true;
}

void ScrollKnob::onTouchMoved(eng::Vec2 location) {
  float y = viewY(location);
  // From three rows on the factor is 0: the knob cannot be dragged, only the grid scrolled.
  int factor = 2 / (rows_ + 1);
  // Moving the finger down raises the value. With rows_ 1 the factor is 1, so a move from 200 to
  // 230 turns 100 into 130; with rows_ 0 the factor is 2 and the result is 160.
  int value = clampValue(Global::scroll_btn_y2 - (Global::scroll_btn_y - y) * factor);
  Global::scroll_btn_y2 = value;
  // The base for the next move, so each event adds just its own step.
  Global::scroll_btn_y = static_cast<int>(y);
  placeKnob(value);
  if (eng::Node* grid = container()) {
    float y = value * contentFactor_ - rows_ * rowPitch_ - topMargin_;
    // The knob's track is longer than most grids: the grid stops at its ends, the knob goes on.
    if (auto* view = dynamic_cast<eng::ScrollView*>(grid->getParent()))
      y = std::clamp(y, view->minContainerOffset().y, view->maxContainerOffset().y);
    grid->setPosition(grid->getPositionX(), y);
  }
}

void ScrollKnob::onTouchEnded() {
  setOpacity(255);
  Global::scroll_btn_flg = 0;
}

void ScrollKnob::follow() {
  // During a drag the grid may already be held at its end; following it here would pull the knob
  // from under the finger.
  if (Global::scroll_btn_flg != 0) return;
  eng::Node* grid = container();
  if (!grid) return;
  // The grid's own offset, not divided by the content factor: a stretched grid reaches the end early.
  int value = clampValue(static_cast<double>(grid->getPositionY()) + rows_ * rowPitch_ + topMargin_);
  // With rows_ 1, a pitch of 200 and no margin, a grid at y -200 gives 0 and one at -50 gives 150.
  Global::scroll_btn_y2 = value;
  placeKnob(value);
}

void ScrollKnob::update(float) { follow(); }

void ScrollKnob::placeKnob(int value) { setPositionY(TOP_Y - value); }

eng::Node* ScrollKnob::container() const {
  // Looked up by tag on each call, so a grid replaced under the same tags is picked up.
  eng::Node* window = getParent();
  if (!window) return nullptr;
  eng::Node* view = window->getChildByTag(SCROLL_VIEW_TAG);
  return view ? view->getChildByTag(CONTAINER_TAG) : nullptr;
}
