// The row of the table's buttons (riichi, chi, pon, kan, win, cancel, redeal) and the frame behind
// it. Whatever the turn offers, the buttons on show stand side by side from the right end of the row
// in one fixed order, cancel always last, and the frame - a dark translucent panel with a thin gold
// edge - closes round exactly those. A row that would reach past its left limit goes on in a row
// above. The row is the table's frame sprite; it lines the buttons up every frame after the turn loop
// has chosen them (and again before it is drawn), so the loop only shows and hides them. It rises
// above the ready-discard arrows while they show. A hidden button waits at its own place in the row
// as it would stand with every button on show. It takes no touches.
#pragma once

#include <utility>
#include <vector>

#include "engine/draw_node.h"
#include "engine/sprite.h"

class ButtonRow : public eng::Sprite {
 public:
  // A row of `buttons` (left to right; siblings of the row, anchored at their centres) whose right
  // end is at `right` with its centre line at `y`, `gap` between two buttons and `margin` of frame
  // round them, `edge` the gold line's width: all in the parent's units (the row itself sits at the
  // parent's origin, unscaled). Autoreleased; null when it cannot be made.
  static ButtonRow* create(const std::vector<eng::Node*>& buttons, float right, float y, float gap, float margin,
                           float edge);
  // `follower` is kept on `leader`'s place (an effect over a button).
  void follow(eng::Node* follower, eng::Node* leader);
  // While any of `nodes` shows, the row's centre line is `y` instead (to keep them uncovered).
  void rise(const std::vector<eng::Node*>& nodes, float y);
  // No button reaches left of `left`: the buttons that do not fit go on in a row above, `row_gap`
  // between the rows.
  void wrapAt(float left, float row_gap);
  // Puts the buttons on show in their places and fits the frame round them.
  void lineUp();

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void draw(eng::Renderer& renderer, const eng::Transform& world) override;

 private:
  // Not retained: the buttons and followers are the row's siblings and live as long as it does.
  std::vector<eng::Node*> buttons_;
  std::vector<std::pair<eng::Node*, eng::Node*>> followers_;
  std::vector<eng::Node*> risers_;
  std::vector<eng::Vec2> homes_;  // each button's place with all of them on show
  eng::DrawNode* look_ = nullptr;  // the frame, a child
  float right_ = 0, y_ = 0, rise_y_ = 0, gap_ = 0, margin_ = 0, edge_ = 0;
  float left_ = -1e9f, row_gap_ = 0;
};
