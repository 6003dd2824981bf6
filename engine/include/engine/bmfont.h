// A bitmap font in the BMFont text format (".fnt": info/common/page/chars/char/kernings/kerning lines)
// and the parser that reads it. Parsing outside input never throws; a bad file gives an error text.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/types.h"

namespace eng {

// One glyph of a bitmap font: where it is on its page and how it is placed.
struct BMGlyph {
  int x = 0, y = 0, width = 0, height = 0;  // rectangle on the page (pixels, top-left origin)
  int xoffset = 0, yoffset = 0;             // from the pen position to the glyph's top-left
  int xadvance = 0;                         // pen advance after the glyph
  int page = 0;                             // page picture index
};

// A parsed font description.
struct BMFontData {
  std::string face;                         // the face name from the info line
  int size = 0;                             // the nominal size from the info line
  int lineHeight = 0;                       // distance between lines
  int base = 0;                             // from the line top to the baseline
  int scaleW = 0, scaleH = 0;               // page picture size
  std::vector<std::string> pages;           // page picture file names (relative to the .fnt)
  std::map<unsigned, BMGlyph> glyphs;       // by Unicode code point
  std::map<std::pair<unsigned, unsigned>, int> kernings;  // (first, second) -> x adjustment
  // The kerning between two code points (0 when none).
  int kerning(unsigned first, unsigned second) const;
};

// Parses BMFont text. False with `error` naming the line when the text is not a usable font.
bool parseBMFont(const std::string& text, BMFontData& out, std::string& error);

// Loads (once, cached by path) and parses a .fnt file found through resolveAssetPath; null when it is
// missing or malformed (logged, counted as a missing asset).
const BMFontData* loadBMFont(const std::string& fntFile);

// Bakes a bitmap font of `characters` (UTF-8) from the bundled Japanese face at `pixelSize`:
// writes <folder>/<name>.fnt and <folder>/<name>_0.png (white glyphs on transparent). For tests, demos
// and tools; false with `error` when the face or the files cannot be used.
bool bakeBMFont(const std::string& folder, const std::string& name, const std::string& characters, int pixelSize,
                std::string& error);

// Decodes UTF-8 into code points (invalid bytes become U+FFFD).
std::vector<unsigned> decodeUtf8(const std::string& text);

}  // namespace eng
