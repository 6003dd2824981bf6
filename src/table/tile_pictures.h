// Where a tile face goes on a tile body. A body picture is taller than a face: its upper rows show the
// tile's top edge and only its lower part is the front, and on the body sheet the tile does not fill
// its 218 x 218 cell. So a face is laid over the body's front, never over the body's centre. Every
// table group and the result screen place their faces through these, so faces sit alike everywhere.
#pragma once

#include "engine/sprite.h"
#include "engine/types.h"

namespace tile_pictures {

// The face sheet's cell; the face drawn inside it leaves a margin of 3 pixels left and right and 1
// above and below, so its centre is the cell's centre.
constexpr float FACE_W = 141, FACE_H = 173;
// Cells of the body sheet "image/hai2_2.png" (x of the cell, 218 x 218 each).
constexpr float CELL = 218, CELL_STAND = 0, CELL_SIDEWAYS = 218, CELL_WALL = 436, CELL_BACK = 654;
// The standing tile of the sheet is 136 pixels wide at the cell's left edge (the rest is clear).
constexpr float STAND_W = 136;
// The pitch of standing tiles in a row that touch, in sheet pixels.
constexpr float STAND_PITCH = 136;
// The sideways tile (a riichi discard) is this much wider than a standing one.
constexpr float SIDEWAYS_EXTRA = 42;

// The front of a body showing `rect` of its picture: the rectangle a face covers, in picture pixels
// from the lower-left corner of the shown rectangle (y up). Zero size for a back or the wall side.
// Known pictures: the hand body "image/hai1.png" (141 x 218), the sheet's standing, sideways, wall
// and back cells, and the standing tile cut to its 136 pixels.
eng::Rect body_front(const eng::Rect& rect);
// Whether the body shows the sideways tile (its face is turned a quarter).
bool is_sideways(const eng::Rect& rect);
// The centre of a face on that body, relative to the body's centre, in picture pixels.
eng::Vec2 face_offset(const eng::Rect& rect);
// Puts `face` on `body`: same scale, the body's front, turned with a sideways body. Both must share
// one parent and the body's anchor must be its centre.
void place_face(const eng::Sprite* body, eng::Sprite* face);

}  // namespace tile_pictures
