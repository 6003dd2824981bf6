// A vertical scroll view: a window of `view size` onto a taller container node. The container is
// dragged with the finger (mouse) or turned with the mouse wheel, clamped between the minimum and maximum offsets, and everything
// outside the view is clipped from drawing and from taps on menus inside it.
#pragma once

#include <functional>

#include "engine/node.h"

namespace eng {

class EventListenerTouchOneByOne;
class EventListenerMouse;
class Touch;

// A clipped, draggable view onto a container. The container's position is the content offset.
class ScrollView : public Node {
 public:
  enum class Direction { VERTICAL, HORIZONTAL, BOTH };
  // A view of the size over `container` (a new empty node when null).
  static ScrollView* create(const Size& viewSize, Node* container = nullptr);
  ~ScrollView() override;
  void setViewSize(const Size& size);                    // the visible window's size
  const Size& getViewSize() const { return viewSize_; }  // the visible window's size
  void setContainer(Node* container);                    // replaces the scrolled node
  Node* getContainer() const { return container_; }      // the scrolled node
  // Sets the scrolled content's size (the container's content size).
  void setInnerContainerSize(const Size& size);
  void setDirection(Direction d) { direction_ = d; }     // which axes drag (vertical by default)
  Direction getDirection() const { return direction_; }  // which axes drag
  // Places the container (its position in the view); clamped to the offsets range.
  void setContentOffset(const Vec2& offset, bool animated = false);
  Vec2 getContentOffset() const;                          // the container's position in the view
  // The lowest offset: the container's top edge at the view's top edge (y = view - content height).
  Vec2 minContainerOffset() const;
  // The highest offset: the container's bottom edge at the view's bottom (0, or the lowest offset
  // when the content is shorter than the view, which keeps it at the top).
  Vec2 maxContainerOffset() const;
  // Design units one notch of the mouse wheel scrolls (60 by default).
  void setWheelStep(float units) { wheelStep_ = units; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }  // dragging on/off
  bool isTouchEnabled() const { return touchEnabled_; }            // dragging on/off
  bool isDragging() const { return dragging_; }                    // the finger is dragging now
  // Called after every change of the offset.
  void setScrollCallback(std::function<void(ScrollView*)> fn) { onScroll_ = std::move(fn); }
  // Drags the content as a finger moving between two design points would (menus inside the view
  // hand a press over to the view this way once it turns into a drag).
  void dragBetween(const Vec2& fromWorld, const Vec2& toWorld);
  // The view's rectangle in design space (the clip).
  Rect getViewRectInWorld() const;
  bool clipsChildren() const override { return true; }
  void onEnter() override;

 protected:
  ScrollView() = default;
  bool initWithViewSize(const Size& viewSize, Node* container);

 private:
  Vec2 clampOffset(Vec2 offset) const;
  Size viewSize_;
  Node* container_ = nullptr;
  Direction direction_ = Direction::VERTICAL;
  EventListenerTouchOneByOne* listener_ = nullptr;
  EventListenerMouse* wheel_ = nullptr;
  std::function<void(ScrollView*)> onScroll_;
  Vec2 lastTouch_;
  float wheelStep_ = 60;
  bool touchEnabled_ = true, dragging_ = false;
};

}  // namespace eng
