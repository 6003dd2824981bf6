// The character grids of the opponent choice, the roster and the character collection: 287 x 287 cuts
// of the character sheets (built-in character c on row c of "image/00_btn_chara.png", add-on k on row k
// of the writable folder's "add_chara/add_chara.png"; column 0 the grey look, column 1 the colour look),
// buttons made of them, and the scroll view that holds a grid of them four to a row. A character whose
// sheet is missing or unreadable (no archive yet, a failed download) gets a button showing its name
// without a picture.
#pragma once

#include <functional>
#include <string>

#include "engine/types.h"

namespace eng {
class Menu;
class MenuItemSprite;
class Node;
class Ref;
class ScrollView;
class Sprite;
class Texture2D;
}  // namespace eng

namespace chara_grid {

constexpr int CELL = 287;  // a cut's width and height
constexpr int PER_ROW = 4;

// Column of the sheets: 0 grey (locked, not yet unlocked), 1 colour (owned, unlocked, for sale).
enum class Look { GREY = 0, COLOUR = 1 };

// The add-on sheet's full path in the writable folder.
std::string addonSheetPath();
// A picture of the downloaded add-on pack (`name` under the writable folder, e.g.
// "add_chara/name_05.png"), loaded once; null when it is not there or cannot be read. Only a file that
// exists is asked for, so a screen before the first download counts no missing asset.
eng::Texture2D* addonPicture(const std::string& name);
// A sprite of the character's cut in the look, or null when its picture cannot be had (a missing or
// unreadable add-on sheet, or one without the character's row).
eng::Sprite* makeCut(int chara, Look look);

// A grid button of the character (tag = character number) in the look, pressed look tinted; with no
// picture, a cell-sized button showing the name (grey in the grey look). Null only when nothing can be
// made.
eng::MenuItemSprite* makeButton(int chara, Look look, std::function<void(eng::Ref*)> callback);
// Switches both pictures of a grid button to the look.
void setLook(eng::MenuItemSprite* button, Look look);

// x of the first column: 153.5 for a grid of at most four buttons, 183.5 for more.
float firstColumnX(int buttons);
// Where button k (from 0) sits in the grid's menu: x = firstX + 287 (k mod 4), y = pitch (1 - k / 4).
eng::Vec2 cellPosition(int k, float firstX, float rowPitch);

// A grid's scroll view (tag 103, vertical) in a window and its container (tag 104).
struct Grid {
  eng::ScrollView* view = nullptr;
  eng::Node* container = nullptr;
};
// Adds a scroll view of `viewSize` at `position` in the window, its container of `contentSize`.
Grid addGrid(eng::Node* window, eng::Vec2 position, eng::Size viewSize, eng::Size contentSize);

}  // namespace chara_grid
