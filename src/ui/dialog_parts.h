// The common pieces every dialog's window is built from: a title centred at the top, lines of text in
// the bitmap font, and sprite buttons whose pressed look is their own picture tinted (170, 170, 170).
#pragma once

#include <functional>
#include <string>

#include "engine/types.h"

class CountLabel;

namespace eng {
class Label;
class Menu;
class MenuItemSprite;
class Node;
class Ref;
class Sprite;
}  // namespace eng

namespace dialog_parts {

// The bitmap font of every dialog text.
constexpr const char* FONT = "image/00_font.fnt";
// The darker look of a pressed button.
constexpr eng::Color3B PRESSED_TINT{170, 170, 170};

// A button of `picture` that runs `callback` when tapped; null when it cannot be made.
eng::MenuItemSprite* makeButton(const char* picture, std::function<void(eng::Ref*)> callback);
// The window's title, centred 10 units below its top edge.
eng::Label* addTitle(eng::Sprite* window, const std::string& text);
// A line (or lines) of text centred at (x, y) of the window, wrapped at `width` (0 no wrapping).
eng::Label* addText(eng::Sprite* window, const std::string& text, float x, float y, float width = 0);
// A menu at the window's origin holding the buttons, added to the window.
eng::Menu* addMenu(eng::Sprite* window);
// A counting line "PREFIX<number>" centred at height y of the window; null when it cannot be made.
CountLabel* addChipLine(eng::Sprite* window, const char* prefix, int value, float y);

}  // namespace dialog_parts
