// A 2D affine transform: how a node's own space maps onto its parent's (or the world's) space.
#pragma once

#include "engine/types.h"

namespace eng {

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  // The identity.
  static Transform identity() { return {}; }
  // This transform applied after `inner` (inner first, then this).
  Transform operator*(const Transform& inner) const;
  // Maps a point.
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The inverse (identity when the transform is singular).
  Transform inverse() const;
  // The axis-aligned bounding box of a rectangle mapped by this transform.
  Rect applyRect(const Rect& r) const;
  // A translation.
  static Transform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
};

}  // namespace eng
