// Text labels: bitmap-font labels (BMFont files such as "image/00_font.fnt") and system-font labels,
// where any font name maps to the bundled Japanese face. Both wrap at a width, align horizontally,
// break lines at "\n" and take a colour. A bitmap-font glyph missing from the font is logged and
// counted like a missing asset (and skipped).
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

struct SDL_Texture;

namespace eng {

struct BMFontData;
class Texture2D;

// Horizontal alignment of lines inside the label's width.
enum class TextHAlignment { LEFT, CENTER, RIGHT };
// Vertical alignment of the text block inside the label's height (when dimensions are set).
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// The bundled Japanese face every system-font label uses.
constexpr const char* kSystemFontFile = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// A node that draws a text; its content size is the text block (or the set dimensions), laid out
// again at every change.
class Label : public Node {
 public:
  // A label drawn with a bitmap font; a missing/broken font gives an empty label (logged).
  static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                 TextHAlignment alignment = TextHAlignment::LEFT, float maxLineWidth = 0);
  // A label drawn with the bundled Japanese face at `fontSize` design units (fontName is ignored).
  static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                     const Size& dimensions = Size::ZERO,
                                     TextHAlignment hAlignment = TextHAlignment::LEFT,
                                     TextVAlignment vAlignment = TextVAlignment::TOP);
  ~Label() override;

  void setString(const std::string& text);                // replaces the text
  const std::string& getString() const { return text_; }  // the text
  // Fixes the box: text wraps at `width` (0 = no wrapping) and aligns inside `height` (0 = fit).
  void setDimensions(float width, float height);
  void setWidth(float width) { setDimensions(width, boxHeight_); }  // wrapping width only
  void setMaxLineWidth(float width) { setWidth(width); }            // same as setWidth
  float getWidth() const { return boxWidth_; }                      // the wrapping width (0 none)
  void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }  // horizontal alignment
  void setAlignment(TextHAlignment h, TextVAlignment v);              // both alignments
  void setHorizontalAlignment(TextHAlignment h);                      // horizontal alignment
  void setVerticalAlignment(TextVAlignment v);                        // vertical alignment
  TextHAlignment getHorizontalAlignment() const { return hAlign_; }   // horizontal alignment
  // Sets the text colour (with alpha). For labels this is the same as setColor + the alpha.
  void setTextColor(const Color4B& color);
  const Color4B& getTextColor() const { return textColor_; }        // the text colour
  void setSystemFontSize(float size);                               // font size of a system-font label
  float getSystemFontSize() const { return fontSize_; }             // font size of a system-font label
  // Extra space between lines (design units, default 0).
  void setLineSpacing(float spacing);
  // Number of lines after wrapping.
  int getStringNumLines();
  // Height of one line in design units.
  float getLineHeight();
  // True for a bitmap-font label.
  bool isBMFont() const { return !system_; }

  void draw(Renderer& renderer, const Transform& world) override;

 protected:
  Label();

 private:
  struct Glyph { Vec2 pos; Rect src; int page; };  // laid-out bitmap glyph (pos: lower-left, y up)
  void layout();
  void layoutBMFont();
  void layoutSystemFont();
  std::vector<std::string> wrapSystemLines();

  std::string text_;
  std::string fntFile_;
  const BMFontData* bmfont_ = nullptr;
  std::vector<Texture2D*> pages_;
  std::vector<Glyph> glyphs_;
  float fontSize_ = 24;
  float boxWidth_ = 0, boxHeight_ = 0, lineSpacing_ = 0;
  TextHAlignment hAlign_ = TextHAlignment::LEFT;
  TextVAlignment vAlign_ = TextVAlignment::TOP;
  Color4B textColor_ = Color4B::WHITE;
  int lines_ = 0;
  bool system_ = false;
  Texture2D* rendered_ = nullptr;  // system-font text rendered once per change
};

}  // namespace eng
