/*
 * Lines up whichever buttons are visible from a right edge leftwards without holes, and draws a
 * translucent panel with a gold frame around them. The create, follow and rise calls only store
 * the layout; lineUp works it out afresh on every update and draw, so callers just show or hide
 * buttons. The buttons are not made children of the row, yet the frame is drawn from their
 * coordinates, so the row must share their parent's coordinate space.
 */
#include "table/button_row.h"

#include <algorithm>
#include <new>

// Homes are the places with all buttons shown: right 100, gap 10 and two widths of 40 give centres
// 80 and 30. A null entry has no width but still takes a gap.
ButtonRow* ButtonRow::create(const std::vector<eng::Node*>& buttons, float right, float y, float gap, float margin,
                             float edge) {
  ButtonRow* row = new (std::nothrow) ButtonRow();
  if (!row || !row->init()) {
    delete row;
    return nullptr;
  }
  row->autorelease();
  row->buttons_ = buttons;
  row->right_ = right;
  row->y_ = y;
  row->gap_ = gap;
  row->margin_ = margin;
  row->edge_ = edge;
  float x = right;
  row->homes_.resize(buttons.size());
  for (size_t i = buttons.size(); i-- > 0;) {
    const float w = buttons[i] ? buttons[i]->getBoundingBox().size.width : 0;
    row->homes_[i] = eng::Vec2(x - w / 2, y);
    x -= w + gap;
  }
  row->look_ = eng::DrawNode::create();
  if (row->look_) row->addChild(row->look_);
  row->setAnchorPoint(eng::Vec2(0, 0));
  return row;
}

void ButtonRow::follow(eng::Node* follower, eng::Node* leader) {
  if (follower && leader) followers_.emplace_back(follower, leader);
}

// One visible node of the list is enough to lift the whole row to y. A new call replaces the list.
void ButtonRow::rise(const std::vector<eng::Node*>& nodes, float y) {
  risers_ = nodes;
  rise_y_ = y;
}

void ButtonRow::lineUp() {
  float y = y_;
  for (const eng::Node* n : risers_)
    if (n && n->isVisible()) y = rise_y_;
  float right = right_, x0 = right_, y0 = y, y1 = y;
  std::vector<eng::Rect> shown;  // right to left
  for (size_t i = buttons_.size(); i-- > 0;) {
    eng::Node* b = buttons_[i];
    if (!b) continue;
    if (!b->isVisible()) {
      // A hidden button waits at its home, at the normal height even while the row is raised.
      b->setPosition(homes_[i]);
      continue;
    }
    const eng::Size size = b->getBoundingBox().size;
    b->setPosition(right - size.width / 2, y);
    x0 = right - size.width;
    y0 = std::min(y0, y - size.height / 2);
    y1 = std::max(y1, y + size.height / 2);
    shown.push_back(b->getBoundingBox());
    right = x0 - gap_;
  }
  // Followers come after the loop, when their leaders have their final places.
  for (auto& [follower, leader] : followers_) follower->setPosition(leader->getPosition());
  if (!look_) return;
  look_->clear();
  if (shown.empty()) return;
  // The panel leaves the buttons' own places out: a button drawn below the frame (the riichi button
  // is) is not darkened by it.
  const float left = x0 - margin_, bottom = y0 - margin_, top = y1 + margin_;
  const eng::Color4F fill(0.06f, 0.07f, 0.16f, 0.55f);
  float edge = right_ + margin_;
  for (const eng::Rect& r : shown) {
    // The strips must not overlap, or the translucent fill would darken twice. With right 100,
    // margin 5 and one button 40 wide, they span 100 to 105, then 60 to 100 below and above the
    // button, and last 55 to 60. This needs shown ordered right to left.
    look_->drawSolidRect(eng::Vec2(r.getMaxX(), bottom), eng::Vec2(edge, top), fill);
    look_->drawSolidRect(eng::Vec2(r.getMinX(), bottom), eng::Vec2(r.getMaxX(), r.getMinY()), fill);
    look_->drawSolidRect(eng::Vec2(r.getMinX(), r.getMaxY()), eng::Vec2(r.getMaxX(), top), fill);
    edge = r.getMinX();
  }
  look_->drawSolidRect(eng::Vec2(left, bottom), eng::Vec2(edge, top), fill);
  const eng::Vec2 a(left, bottom), b(right_ + margin_, bottom), c(right_ + margin_, top), d(left, top);
  const eng::Color4F gold(0.85f, 0.68f, 0.25f, 0.9f);
  look_->drawLine(a, b, gold, edge_);
  look_->drawLine(b, c, gold, edge_);
  look_->drawLine(c, d, gold, edge_);
  look_->drawLine(d, a, gold, edge_);
}

void ButtonRow::onEnter() {
  eng::Sprite::onEnter();
  scheduleUpdate();  // after the table's own update, which was scheduled when the table was made
}

void ButtonRow::onExit() {
  unscheduleUpdate();
  eng::Sprite::onExit();
}

void ButtonRow::update(float) { lineUp(); }

// Repeating the layout here catches visibility changed after this frame's update; lineUp sets
// absolute positions, so running it twice does no harm.
void ButtonRow::draw(eng::Renderer&, const eng::Transform&) { lineUp(); }
