// A draw node: simple shapes (dots, rectangles, lines) drawn in the node's own space, kept until cleared.
#pragma once

#include <vector>

#include "engine/node.h"

namespace eng {

// A node that draws a list of shapes.
class DrawNode : public Node {
 public:
  // An empty draw node (autoreleased).
  static DrawNode* create();
  void drawDot(const Vec2& centre, float radius, const Color4F& color);             // filled circle
  void drawSolidCircle(const Vec2& centre, float radius, const Color4F& color) { drawDot(centre, radius, color); }
  void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color); // outline, 1 unit
  void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);  // filled
  void drawLine(const Vec2& from, const Vec2& to, const Color4F& color, float width = 1);  // a line
  void clear();                                                                     // drops every shape
  std::size_t shapeCount() const { return shapes_.size(); }                         // shapes kept
  void draw(Renderer& renderer, const Transform& world) override;
  ~DrawNode() override;
  // (the director) Compares every draw node changed since the last call with what it showed then, and
  // marks the picture changed where the shapes differ: a node cleared and drawn again the same is still.
  static void settleRebuilt();

 protected:
  DrawNode() = default;

 private:
  enum class Kind { Dot, Rect, SolidRect, Line };
  struct Shape {
    Kind kind;
    Vec2 a, b;
    float size;
    Color4F color;
    bool operator==(const Shape&) const = default;
  };
  void add(const Shape& shape);
  void touched();  // the shapes were edited: compared at the next settle
  std::vector<Shape> shapes_;
  std::vector<Shape> settled_;  // the shapes at the last settle
  bool pending_ = false;        // edited since the last settle
};

}  // namespace eng
