// Plain value types of 2D space and colour the whole engine and the game share.
#pragma once

#include <cmath>
#include <cstdint>

namespace eng {

// A point or a vector in 2D (design units, y up).
struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float px, float py) : x(px), y(py) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  // Length of the vector.
  float length() const { return std::sqrt(x * x + y * y); }
  // Distance to another point.
  float distance(Vec2 o) const { return (*this - o).length(); }
  static const Vec2 ZERO;                 // (0, 0)
  static const Vec2 ANCHOR_MIDDLE;        // (0.5, 0.5)
  static const Vec2 ANCHOR_BOTTOM_LEFT;   // (0, 0)
  static const Vec2 ANCHOR_TOP_LEFT;      // (0, 1)
  static const Vec2 ANCHOR_MIDDLE_LEFT;   // (0, 0.5)
  static const Vec2 ANCHOR_MIDDLE_RIGHT;  // (1, 0.5)
  static const Vec2 ANCHOR_MIDDLE_TOP;    // (0.5, 1)
  static const Vec2 ANCHOR_MIDDLE_BOTTOM; // (0.5, 0)
};

// A width and a height.
struct Size {
  float width = 0, height = 0;
  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr Size operator*(float s) const { return {width * s, height * s}; }
  constexpr Size operator/(float s) const { return {width / s, height / s}; }
  constexpr bool operator==(const Size&) const = default;
  static const Size ZERO;  // 0 x 0
};

// An axis-aligned rectangle: origin is the lower-left corner (y up), or the top-left of a picture
// when it names a rectangle of a texture (pixels, y down), as texture rectangles do.
struct Rect {
  Vec2 origin;
  Size size;
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
  constexpr bool operator==(const Rect&) const = default;
  float getMinX() const { return origin.x; }                    // left edge
  float getMaxX() const { return origin.x + size.width; }       // right edge
  float getMidX() const { return origin.x + size.width / 2; }   // horizontal centre
  float getMinY() const { return origin.y; }                    // bottom edge
  float getMaxY() const { return origin.y + size.height; }      // top edge
  float getMidY() const { return origin.y + size.height / 2; }  // vertical centre
  // True when the point lies inside or on the edge.
  bool containsPoint(Vec2 p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  // True when the two rectangles overlap.
  bool intersectsRect(const Rect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
  }
  static const Rect ZERO;  // empty rectangle at the origin
};

// An opaque colour, 0..255 a channel.
struct Color3B {
  std::uint8_t r = 255, g = 255, b = 255;
  constexpr Color3B() = default;
  constexpr Color3B(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb) : r(pr), g(pg), b(pb) {}
  constexpr bool operator==(const Color3B&) const = default;
  static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY;  // common colours
};

// A colour with alpha, 0..255 a channel.
struct Color4B {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr Color4B() = default;
  constexpr Color4B(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb, std::uint8_t pa)
      : r(pr), g(pg), b(pb), a(pa) {}
  constexpr Color4B(Color3B c, std::uint8_t pa = 255) : r(c.r), g(c.g), b(c.b), a(pa) {}
  constexpr bool operator==(const Color4B&) const = default;
  static const Color4B WHITE, BLACK, TRANSPARENT_BLACK;  // common colours
};

// A colour with alpha, 0..1 a channel.
struct Color4F {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color4F() = default;
  constexpr Color4F(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
  constexpr Color4F(Color4B c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
  constexpr bool operator==(const Color4F&) const = default;
  // The same colour in bytes (rounded, clamped).
  Color4B toColor4B() const;
  static const Color4F WHITE, BLACK, RED, GREEN, BLUE, YELLOW;  // common colours
};

}  // namespace eng
