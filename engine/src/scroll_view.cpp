/*
 * Shows part of a container node through a view rectangle and lets touch drags, the mouse wheel or
 * code move it. These paths all end in setContentOffset, which clamps the target to limits worked
 * out from the view size and the scaled container size, then moves the container and calls
 * onScroll_. The offset is the container's position itself, so no second copy has to be kept in
 * step.
 */
#include "engine/scroll_view.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/touch.h"

namespace eng {

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
  auto* v = new (std::nothrow) ScrollView();
  if (v && v->initWithViewSize(viewSize, container)) return static_cast<ScrollView*>(v->autorelease());
  delete v;
  return nullptr;
}

ScrollView::~ScrollView() {
  if (listener_) listener_->release();
  if (wheel_) wheel_->release();
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
  if (!Node::init()) return false;
  setCascadeDefaults(true);
  // setContainer below clamps against viewSize_, so the size has to be stored first.
  viewSize_ = viewSize;
  setContentSize(viewSize);
  setContainer(container ? container : Node::create());
  listener_ = EventListenerTouchOneByOne::create();
  if (!listener_) return false;
  listener_->retain();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](Touch* t, Event*) {
    if (!touchEnabled_ || !getViewRectInWorld().containsPoint(t->getLocation())) return false;
    lastTouch_ = convertToNodeSpace(t->getLocation());
    dragging_ = false;
    // A new touch stops an animated scroll where it is, so the drag starts from what is on screen.
    container_->stopAllActions();
    return true;
  };
  listener_->onTouchMoved = [this](Touch* t, Event*) {
    Vec2 before = convertToWorldSpace(lastTouch_);
    dragBetween(before, t->getLocation());
    lastTouch_ = convertToNodeSpace(t->getLocation());
  };
  listener_->onTouchEnded = [this](Touch*, Event*) { dragging_ = false; };
  listener_->onTouchCancelled = [this](Touch*, Event*) { dragging_ = false; };
  wheel_ = EventListenerMouse::create();
  if (!wheel_) return false;
  wheel_->retain();
  wheel_->onMouseScroll = [this](const Vec2& at, float scrollY, Event* e) {
    if (!touchEnabled_ || !getViewRectInWorld().containsPoint(at)) return;
    // Turning the wheel away shows what is further up, as a finger dragging down would.
    Vec2 step = direction_ == Direction::HORIZONTAL ? Vec2(scrollY * wheelStep_, 0) : Vec2(0, -scrollY * wheelStep_);
    setContentOffset(getContentOffset() + step);
    e->stopPropagation();
  };
  return true;
}

void ScrollView::onEnter() {
  Node::onEnter();
  EventDispatcher* input = EventDispatcher::getInstance();
  if (!listener_->isRegistered()) input->addEventListenerWithSceneGraphPriority(listener_, this);
  if (!wheel_->isRegistered()) input->addEventListenerWithSceneGraphPriority(wheel_, this);
}

void ScrollView::setViewSize(const Size& size) {
  viewSize_ = size;
  setContentSize(size);
  setContentOffset(getContentOffset());
}

void ScrollView::setContainer(Node* container) {
  if (!container || container == container_) return;
  if (container_) removeChild(container_, true);
  container_ = container;
  // The offset limits assume that the position is the container's lower left corner.
  container_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  addChild(container_);
  setContentOffset(container_->getPosition());
}

void ScrollView::setInnerContainerSize(const Size& size) {
  container_->setContentSize(size);
  setContentOffset(getContentOffset());
}

// With a view 100 high, a content of 300 gives y = -200, so it may move between -200 (top shown)
// and 0 (bottom shown). A content of 60 gives y = 40, which is then both the lowest and the
// highest offset.
Vec2 ScrollView::minContainerOffset() const {
  Size c = container_->getContentSize();
  float x = viewSize_.width - c.width * container_->getScaleX();
  float y = viewSize_.height - c.height * container_->getScaleY();
  // A narrow content sits at the left edge; a short one at the top edge (y above 0).
  return {std::min(0.f, x), y};
}

Vec2 ScrollView::maxContainerOffset() const { return {0.f, std::max(0.f, minContainerOffset().y)}; }

Vec2 ScrollView::clampOffset(Vec2 offset) const {
  Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
  return {std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y)};
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
  Vec2 target = clampOffset(offset);
  // An earlier animated move would otherwise go on and overwrite this position.
  container_->stopAllActions();
  if (animated) {
    // onScroll_ is called once, when the move has finished, not on every frame of it.
    container_->runAction(Sequence::create(MoveTo::create(0.15f, target), CallFunc::create([this] {
                                             if (onScroll_) onScroll_(this);
                                           })));
    return;
  }
  container_->setPosition(target);
  if (onScroll_) onScroll_(this);
}

void ScrollView::dragBetween(const Vec2& fromWorld, const Vec2& toWorld) {
  if (!touchEnabled_) return;
  // Both points go through node space, so the drag is in the view's own units: at scale 2, 20
  // world units move the content by 10.
  Vec2 delta = convertToNodeSpace(toWorld) - convertToNodeSpace(fromWorld);
  if (direction_ == Direction::VERTICAL) delta.x = 0;
  if (direction_ == Direction::HORIZONTAL) delta.y = 0;
  // A move purely across the allowed direction ends here and does not count as dragging.
  if (delta.x == 0 && delta.y == 0) return;
  dragging_ = true;
  setContentOffset(getContentOffset() + delta);
}

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

// For a rotated view this is the upright box around it, and touches are tested against that box.
Rect ScrollView::getViewRectInWorld() const {
  return getNodeToWorldTransform().applyRect(Rect(0, 0, viewSize_.width, viewSize_.height));
}

}  // namespace eng
