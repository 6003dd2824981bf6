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

void ButtonRow::wrapAt(float left, float row_gap) {
  left_ = left;
  row_gap_ = row_gap;
}

void ButtonRow::lineUp() {
  float y = y_;
  for (const eng::Node* n : risers_)
    if (n && n->isVisible()) y = rise_y_;
  // The rows' height: the tallest button, so that rows stand evenly apart.
  float row_h = 0;
  for (const eng::Node* b : buttons_)
    if (b) row_h = std::max(row_h, b->getBoundingBox().size.height);
  float right = right_, x0 = right_, y0 = y, y1 = y;
  std::vector<eng::Rect> shown;  // right to left, row by row
  for (size_t i = buttons_.size(); i-- > 0;) {
    eng::Node* b = buttons_[i];
    if (!b) continue;
    if (!b->isVisible()) {
      b->setPosition(homes_[i]);
      continue;
    }
    const eng::Size size = b->getBoundingBox().size;
    if (right - size.width < left_ && right < right_) {  // a row above
      right = right_;
      y += row_h + row_gap_;
    }
    b->setPosition(right - size.width / 2, y);
    x0 = std::min(x0, right - size.width);
    y0 = std::min(y0, y - size.height / 2);
    y1 = std::max(y1, y + size.height / 2);
    shown.push_back(b->getBoundingBox());
    right -= size.width + gap_;
  }
  for (auto& [follower, leader] : followers_) follower->setPosition(leader->getPosition());
  if (!look_) return;
  look_->clear();
  if (shown.empty()) return;
  // The panel leaves the buttons' own places out: a button drawn below the frame (the riichi button
  // is) is not darkened by it. It is filled slab by slab between the buttons' left and right edges.
  const float left = x0 - margin_, bottom = y0 - margin_, top = y1 + margin_, panel_right = right_ + margin_;
  const eng::Color4F fill(0.06f, 0.07f, 0.16f, 0.55f);
  std::vector<float> xs = {left, panel_right};
  for (const eng::Rect& r : shown) xs.insert(xs.end(), {r.getMinX(), r.getMaxX()});
  std::sort(xs.begin(), xs.end());
  for (size_t k = 0; k + 1 < xs.size(); k++) {
    const float xa = xs[k], xb = xs[k + 1];
    if (xb - xa <= 0) continue;
    std::vector<std::pair<float, float>> holes;  // the buttons covering this slab, bottom to top
    for (const eng::Rect& r : shown)
      if (r.getMinX() <= xa && r.getMaxX() >= xb) holes.emplace_back(r.getMinY(), r.getMaxY());
    std::sort(holes.begin(), holes.end());
    float from = bottom;
    for (const auto& [lo, hi] : holes) {
      if (lo > from) look_->drawSolidRect(eng::Vec2(xa, from), eng::Vec2(xb, lo), fill);
      from = std::max(from, hi);
    }
    if (top > from) look_->drawSolidRect(eng::Vec2(xa, from), eng::Vec2(xb, top), fill);
  }
  const eng::Vec2 a(left, bottom), b(panel_right, bottom), c(panel_right, top), d(left, top);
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
