// What the character dialogs say about an opponent character, whichever list it comes from: built-in
// characters 1..Global::CHARA_MAX from the master data, add-on characters (CHARA_MAX + 1 + k) from the
// server's lists at element k. Also the label that shows such a text: the server's names and profiles may
// use characters the bitmap font never baked, and those are drawn with the system face instead.
#pragma once

#include <string>

#include "engine/label.h"

namespace chara_info {

// Every character the game knows: CHARA_MAX + add_chara_num.
int count();
// True for an add-on character (above CHARA_MAX).
bool isAddon(int chara);
// The add-on index k of an add-on character (chara - CHARA_MAX - 1).
int addonIndex(int chara);
// True for 1..count().
bool isKnown(int chara);

// The character's name and profile text ("" for a number nobody knows).
std::string name(int chara);
std::string profile(int chara);
// The price in chips; -1 when the character is not for sale (unknown, or a negative price: that
// would pay the player for buying).
int price(int chara);

// Global::chara_flg_list of the character: 0 not owned, 1 owned, 2 unlocked (0 for unknown numbers).
int ownership(int chara);

// A text label: the dialogs' bitmap font when it holds every glyph of `text`, otherwise the system
// face at `systemSize` (about the bitmap font's height). `width` wraps (0 none).
eng::Label* makeLabel(const std::string& text, float systemSize = 44,
                      eng::TextHAlignment alignment = eng::TextHAlignment::LEFT, float width = 0);
// True when the bitmap font has a glyph for every character of `text` (line breaks aside).
bool fontHasGlyphs(const std::string& text);

}  // namespace chara_info
