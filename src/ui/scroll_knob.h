// The draggable knob on the scroll bar of the dialogs that show a scrolling grid of character buttons
// (4 per row). Dragging the knob scrolls the grid; scrolling the grid moves the knob, which stops at
// the ends of its track. The knob value runs 0..330 and the knob sits at y = 535 - value. The drag
// state is process-wide, in Global::scroll_btn_flg (1 while dragged), Global::scroll_btn_y (the last
// touch's y, growing downwards) and Global::scroll_btn_y2 (the knob value).
#pragma once

#include "engine/sprite.h"

class ScrollKnob : public eng::Sprite {
 public:
  static constexpr int SCROLL_VIEW_TAG = 103;  // the grid's scroll view, a child of the window
  static constexpr int CONTAINER_TAG = 104;    // the grid container inside the scroll view
  static constexpr int KNOB_TAG = 200;         // the knob, a child of the window
  static constexpr int VALUE_MAX = 330;        // the knob value runs 0..330
  static constexpr float TOP_Y = 535;          // knob y at value 0
  static constexpr float X = 1254;             // knob and bar x in the window
  static constexpr float BAR_Y = 370;          // bar y in the window
  static constexpr int Z_ORDER = 4;            // knob and bar above the grid

  // Adds the bar and the knob to `window` for a grid of `items` buttons whose rows are `rowPitch`
  // apart; dragging the knob puts the grid container at knob value * contentFactor - rows * rowPitch -
  // topMargin (the margin: how far below that the grid's top row is in view), held within the scroll
  // view's range. The knob follows the grid every frame from now on. Null when the pictures cannot be
  // made.
  static ScrollKnob* addTo(eng::Node* window, int items, int rowPitch, float contentFactor, float topMargin = 0);

  // Grid rows beyond the first for `items` buttons, 4 per row.
  static int rowsFor(int items);

  // The grid was rebuilt with `items` buttons: the knob counts its rows anew and follows it.
  void setItems(int items);
  // Grid rows beyond the first that the knob counts.
  int rows() const { return rows_; }

  // Shows or hides the knob together with its bar.
  void setTrackVisible(bool visible);
  eng::Sprite* bar() const { return bar_; }

  // Puts the knob back under the grid's position, unless the finger is dragging it.
  void follow();
  void update(float dt) override;

 protected:
  ScrollKnob() = default;

 private:
  bool onTouchBegan(eng::Vec2 location);
  void onTouchMoved(eng::Vec2 location);
  void onTouchEnded();
  // Places the knob for the value.
  void placeKnob(int value);
  // The grid container under the window, or null.
  eng::Node* container() const;

  eng::Sprite* bar_ = nullptr;  // sibling in the window
  int rows_ = 0;
  int rowPitch_ = 0;
  float contentFactor_ = 1;
  float topMargin_ = 0;
};
