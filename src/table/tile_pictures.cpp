#include "table/tile_pictures.h"

namespace tile_pictures {

namespace {
// The hand body picture.
constexpr float HAND_W = 141, HAND_H = 218;
// Rows of a standing tile's front (the lower rows of the picture) and of a sideways tile's front.
constexpr float STAND_FRONT_H = 173, SIDEWAYS_FRONT_X = 41, SIDEWAYS_FRONT_H = 134;
}  // namespace

eng::Rect body_front(const eng::Rect& r) {
  const float w = r.size.width, h = r.size.height, x = r.origin.x;
  if (w == HAND_W && h == HAND_H) return eng::Rect(0, 0, HAND_W, STAND_FRONT_H);
  if (h != CELL) return eng::Rect();
  if (w == STAND_W && x == CELL_STAND) return eng::Rect(0, 0, STAND_W - 1, STAND_FRONT_H);
  if (w != CELL) return eng::Rect();
  if (x == CELL_STAND) return eng::Rect(0, 0, STAND_W - 1, STAND_FRONT_H);
  if (x == CELL_SIDEWAYS) return eng::Rect(SIDEWAYS_FRONT_X, 0, CELL - SIDEWAYS_FRONT_X, SIDEWAYS_FRONT_H);
  return eng::Rect();  // the wall's side and the back show no face
}

bool is_sideways(const eng::Rect& r) {
  return r.size.width == CELL && r.size.height == CELL && r.origin.x == CELL_SIDEWAYS;
}

eng::Vec2 face_offset(const eng::Rect& r) {
  const eng::Rect front = body_front(r);
  return eng::Vec2(front.getMidX() - r.size.width / 2, front.getMidY() - r.size.height / 2);
}

void place_face(const eng::Sprite* body, eng::Sprite* face) {
  if (!body || !face) return;
  const float sx = body->getScaleX(), sy = body->getScaleY();
  const eng::Vec2 off = face_offset(body->getTextureRect());
  face->setScaleX(sx);
  face->setScaleY(sy);
  face->setRotation(is_sideways(body->getTextureRect()) ? 90 : 0);
  face->setPosition(body->getPositionX() + off.x * sx, body->getPositionY() + off.y * sy);
}

}  // namespace tile_pictures
