/*
 * Keeps a list of simple shapes and paints them through the renderer in the order they were added.
 * Every edit, clear() included, queues the node once in g_edited; settleRebuilt() later drains
 * that queue and calls markChanged() only where the list differs from the last settled one.
 * Painting leaves the list as it is, so shapes stay until clear().
 */
#include "engine/draw_node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/director.h"

#include "renderer.h"

namespace eng {

DrawNode* DrawNode::create() {
  auto* d = new (std::nothrow) DrawNode();
  if (d && d->init()) return static_cast<DrawNode*>(d->autorelease());
  delete d;
  return nullptr;
}

namespace {
std::vector<DrawNode*> g_edited;  // draw nodes edited since the last settle (not retained)
}

// g_edited holds bare pointers, so a node destroyed while queued has to leave it, or the next
// settle would reach freed memory.
DrawNode::~DrawNode() {
  if (pending_) g_edited.erase(std::remove(g_edited.begin(), g_edited.end(), this), g_edited.end());
}

void DrawNode::touched() {
  if (pending_) return;
  pending_ = true;
  g_edited.push_back(this);
}

void DrawNode::add(const Shape& shape) {
  touched();
  shapes_.push_back(shape);
}

// A node cleared and refilled with equal shapes between two settles is not marked. Swapping the
// queue out and resetting pending_ lets a later edit queue the node again.
void DrawNode::settleRebuilt() {
  std::vector<DrawNode*> edited;
  edited.swap(g_edited);
  for (DrawNode* d : edited) {
    d->pending_ = false;
    if (d->shapes_ == d->settled_) continue;
    d->settled_ = d->shapes_;
    d->markChanged();
  }
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
  add({Kind::Dot, centre, centre, radius, color});
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  add({Kind::Rect, origin, destination, 1, color});
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  add({Kind::SolidRect, origin, destination, 0, color});
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color, float width) {
  add({Kind::Line, from, to, width, color});
}

void DrawNode::clear() {
  touched();
  shapes_.clear();
}

void DrawNode::draw(Renderer& renderer, const Transform& world) {
  for (const Shape& s : shapes_) {
    Color4B c = modulate(getDisplayedColor(), getDisplayedOpacity(), s.color.toColor4B());
    // The corners may come in any order: (10,20) and (4,50) give x 4, y 20, width 6, height 30.
    Rect box(std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::fabs(s.b.x - s.a.x), std::fabs(s.b.y - s.a.y));
    switch (s.kind) {
      case Kind::Dot: {
        std::vector<Vec2> ring;
        const int segments = 32;
        for (int i = 0; i < segments; ++i) {
          double a = 2 * std::numbers::pi * i / segments;
          ring.push_back(s.a + Vec2(float(std::cos(a)) * s.size, float(std::sin(a)) * s.size));
        }
        renderer.fillPolygon(ring, world, c);
        break;
      }
      case Kind::SolidRect:
        renderer.fillRect(box, world, c);
        break;
      case Kind::Rect: {
        Vec2 p[4] = {{box.getMinX(), box.getMinY()}, {box.getMaxX(), box.getMinY()},
                     {box.getMaxX(), box.getMaxY()}, {box.getMinX(), box.getMaxY()}};
        // The modulo closes the outline: i = 3 joins p[3] back to p[0].
        for (int i = 0; i < 4; ++i) renderer.drawLine(p[i], p[(i + 1) % 4], s.size, world, c);
        break;
      }
      case Kind::Line:
        renderer.drawLine(s.a, s.b, s.size, world, c);
        break;
    }
  }
}

}  // namespace eng
