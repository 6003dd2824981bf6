// The picture a share carries: a won hand drawn on the share base picture. Along the bottom the hand
// row (the concealed tiles with the winning tile set 5 points apart, then the called sets from the
// last called to the first), spread to the picture's width; at the upper right the yaku names, flowing
// and wrapping; over the middle the limit-hand title in its glyph pictures. Bad input (an empty hand,
// codes outside the tile table, a limit class outside 1..10) draws nothing of that part.
#pragma once

#include <string>

namespace eng {
class Sprite;
}

namespace share_picture {

// The base picture; every other part is its child.
constexpr const char* BASE = "image/post_sns.jpg";
// Widths in the row before it is spread: an upright tile, a sideways one.
constexpr float TILE_W = 42, SIDEWAYS_W = 55;
// Space before the winning tile, before the first called set, between called sets.
constexpr float WIN_GAP = 5, FIRST_MELD_GAP = 10, MELD_GAP = 5;
// The yaku names flow from (YAKU_X, base height - YAKU_TOP) and wrap past YAKU_RIGHT.
constexpr float YAKU_X = 260, YAKU_TOP = 25, YAKU_RIGHT = 545, YAKU_SPACING = 10, YAKU_SCALE = 0.5f;
// The limit title's row is centred here, its glyphs scaled so.
constexpr float TITLE_X = 400, TITLE_Y = 120, TITLE_SCALE = 0.25f;

// What a tile of the row lies on.
enum class Body { UPRIGHT, SIDEWAYS, FACE_DOWN };

// One tile of the row: its body's lower-left corner (row units, before spreading) and its face
// (0 for a face-down tile).
struct Piece {
  Body body = Body::UPRIGHT;
  float x = 0, y = 0;
  int code = 0;
};

// The hand row before it is spread: at most 14 concealed tiles and four sets of four.
struct Row {
  Piece pieces[30];
  int count = 0;
  float width = 0;  // where the row ends; 0 when there is nothing to draw
};

// Tiles of the hand before its first 0 (at most 14).
int handCount(const int* hand);
// Lays the row out: the hand, then melds rows 4, 3, 2, 1 (kind, then four codes each). A set of an
// unknown kind takes no room; a code outside the tile table leaves its place empty.
Row layoutRow(const int* hand, const int (*melds)[5]);
// The text of one yaku entry: 1..44 the yaku's name, 45 the wind line (the wind yaku's name), above
// 45 the name of record 46 followed by the count (entry - 45); "" for anything else.
std::string yakuText(int entry);

// The whole picture (autoreleased), or null when the base picture is missing.
eng::Sprite* build(const int* hand, const int (*melds)[5], const int* yaku, int limitClass);

}  // namespace share_picture
