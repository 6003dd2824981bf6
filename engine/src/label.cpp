/*
 * Lays out and draws text in one of two ways, chosen when the label is created. Bitmap-font labels
 * keep a list of placed glyphs that point into the font's page textures; system-font labels render
 * the whole text into one white texture. Setters that affect the arrangement store their value and
 * run layout again, while draw only uses the stored result and tints it. Both ways break lines
 * through wrapLines, but they measure height in opposite directions.
 */
#include "engine/label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/bmfont.h"
#include "engine/log.h"
#include "engine/missing_assets.h"
#include "engine/texture.h"
#include "font_cache.h"
#include "renderer.h"

namespace eng {

namespace {
// Opened faces by pixel size, shared by all system-font labels. The map is never destroyed, so
// clearSystemFonts is what closes the faces. A null entry records a size that failed to open.
std::map<int, TTF_Font*>& faces() {
  static auto* m = new std::map<int, TTF_Font*>();
  return *m;
}

// Turns code points back into UTF-8, with one to four bytes by range. U+00E9 takes the second
// branch: 0xC0 | 3 and 0x80 | 0x29 give the bytes C3 A9.
std::string encodeUtf8(const std::vector<unsigned>& cps) {
  std::string s;
  for (unsigned c : cps) {
    if (c < 0x80) {
      s += char(c);
    } else if (c < 0x800) {
      s += char(0xC0 | (c >> 6));
      s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      s += char(0xE0 | (c >> 12));
      s += char(0x80 | ((c >> 6) & 0x3F));
      s += char(0x80 | (c & 0x3F));
    } else {
      s += char(0xF0 | (c >> 18));
      s += char(0x80 | ((c >> 12) & 0x3F));
      s += char(0x80 | ((c >> 6) & 0x3F));
      s += char(0x80 | (c & 0x3F));
    }
  }
  return s;
}

// Splits text into lines at "\n" and wherever a line would grow past `width` (0 = never): at the
// last space of the line when there is one, otherwise before the character that does not fit
// (Japanese text has no spaces).
template <class Advance>
std::vector<std::vector<unsigned>> wrapLines(const std::vector<unsigned>& text, float width, Advance advance) {
  // Starts with one empty line, so even empty text yields one line and callers may compute
  // lines.size() - 1.
  std::vector<std::vector<unsigned>> lines(1);
  float lineWidth = 0;
  for (unsigned c : text) {
    if (c == '\n') {
      lines.emplace_back();
      lineWidth = 0;
      continue;
    }
    float a = advance(c);
    auto& line = lines.back();
    // The 0.01 slack keeps rounding in the running sum from breaking a line that just fits. An
    // empty line accepts any character, so a glyph wider than the box still gets placed.
    if (width > 0 && !line.empty() && lineWidth + a > width + 0.01f) {
      auto space = std::find(line.rbegin(), line.rend(), unsigned(' '));
      std::vector<unsigned> carry;
      // With width 50 and 10 per character, "ab cdef" fills up at "ab cd" when e arrives. The
      // space is found, "cd" moves to carry and the line keeps "ab" without its space. The new
      // line starts at width 20, and e makes it 30.
      if (space != line.rend() && c != ' ') {
        auto at = space.base();  // one past the space
        carry.assign(at, line.end());
        line.erase(at - 1, line.end());
      }
      if (c == ' ' && carry.empty()) {
        lines.emplace_back();  // a space at the break is dropped
        lineWidth = 0;
        continue;
      }
      // When no space was found carry is empty, and the new line begins with the character that
      // did not fit.
      lines.push_back(carry);
      lineWidth = 0;
      for (unsigned k : lines.back()) lineWidth += advance(k);
    }
    lines.back().push_back(c);
    lineWidth += a;
  }
  return lines;
}

// Keeps the trailing slash, so a file name can be appended directly: "fonts/a.fnt" gives "fonts/",
// and a bare name gives an empty string.
std::string parentFolder(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}
}  // namespace

// Returns the shared face for a size, opening it on first use, or null on failure. The map keeps
// the face, so callers must not close it.
TTF_Font* systemFont(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 1000);
  auto it = faces().find(pixelSize);
  if (it != faces().end()) return it->second;
  // This failure is not stored, so the next call tries to start the library again.
  if (!TTF_WasInit() && TTF_Init() != 0) {
    log("cannot start the font library: %s", TTF_GetError());
    return nullptr;
  }
  TTF_Font* f = TTF_OpenFont(kSystemFontFile, pixelSize);
  if (!f) {
    log("cannot open %s: %s", kSystemFontFile, TTF_GetError());
    reportMissingAsset(kSystemFontFile);
  }
  // A failed open is stored as null too, so that size is reported once and not tried again until
  // clearSystemFonts.
  faces()[pixelSize] = f;
  return f;
}

// Pointers handed out by systemFont are invalid after this. Labels hold only the rendered texture
// and ask for the face again at each layout. The faces have to be closed while SDL_ttf is still
// initialised.
void clearSystemFonts() {
  for (auto& [size, f] : faces())
    if (f) TTF_CloseFont(f);
  faces().clear();
}

Label::Label() {
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setCascadeDefaults(true);
}

// Balances the retain calls made in createWithBMFont and layoutSystemFont.
Label::~Label() {
  for (Texture2D* t : pages_)
    if (t) t->release();
  if (rendered_) rendered_->release();
}

// A font that does not load still gives a label, one that has no glyphs and draws nothing. Null is
// returned only when the object itself cannot be made.
Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment alignment,
                               float maxLineWidth) {
  auto* l = new (std::nothrow) Label();
  if (!l || !l->init()) {
    delete l;
    return nullptr;
  }
  l->autorelease();
  l->fntFile_ = fntFile;
  l->bmfont_ = loadBMFont(fntFile);
  if (l->bmfont_) {
    for (const std::string& page : l->bmfont_->pages) {
      Texture2D* t = TextureCache::getInstance()->addImage(parentFolder(fntFile) + page);
      if (t) t->retain();
      // A page that did not load is stored as null, because draw uses a glyph's page number as the
      // index here.
      l->pages_.push_back(t);
    }
  }
  // The fields are set directly rather than through the setters, so that layout runs once.
  l->hAlign_ = alignment;
  l->boxWidth_ = std::max(0.f, maxLineWidth);
  l->text_ = text;
  l->layout();
  return l;
}

// The second parameter, a font name, is ignored: the face is always kSystemFontFile. A size of
// zero or less becomes 24, and a box side of zero means the text decides that side.
Label* Label::createWithSystemFont(const std::string& text, const std::string&, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
  auto* l = new (std::nothrow) Label();
  if (!l || !l->init()) {
    delete l;
    return nullptr;
  }
  l->autorelease();
  l->system_ = true;
  l->fontSize_ = fontSize > 0 ? fontSize : 24;
  l->boxWidth_ = std::max(0.f, dimensions.width);
  l->boxHeight_ = std::max(0.f, dimensions.height);
  l->hAlign_ = hAlignment;
  l->vAlign_ = vAlignment;
  l->text_ = text;
  l->layout();
  return l;
}

void Label::setString(const std::string& text) {
  if (text == text_) return;  // a counter told its own value again changes nothing
  text_ = text;
  layout();
}

void Label::setDimensions(float width, float height) {
  boxWidth_ = std::max(0.f, width);
  boxHeight_ = std::max(0.f, height);
  layout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
  hAlign_ = h;
  vAlign_ = v;
  layout();
}

void Label::setHorizontalAlignment(TextHAlignment h) {
  hAlign_ = h;
  layout();
}

void Label::setVerticalAlignment(TextVAlignment v) {
  vAlign_ = v;
  layout();
}

// Needs no new layout, since the colour is applied as a tint in draw.
void Label::setTextColor(const Color4B& color) {
  if (textColor_ == color) return;
  textColor_ = color;
  markChanged();
}

// Has no effect on a bitmap font, whose glyphs have a fixed size.
void Label::setSystemFontSize(float size) {
  if (!system_ || size <= 0) return;
  fontSize_ = size;
  layout();
}

void Label::setLineSpacing(float spacing) {
  lineSpacing_ = spacing;
  layout();
}

int Label::getStringNumLines() { return lines_; }

float Label::getLineHeight() {
  if (!system_) return bmfont_ ? float(bmfont_->lineHeight) : 0.f;
  TTF_Font* f = systemFont(int(std::lround(fontSize_)));
  return f ? float(TTF_FontLineSkip(f)) : 0.f;
}

void Label::layout() {
  markChanged();
  if (system_) {
    layoutSystemFont();
  } else {
    layoutBMFont();
  }
}

// Places glyphs in node coordinates, with y growing upwards from the bottom of the box. Each entry
// holds the glyph's lower left corner and its source rectangle in the page.
void Label::layoutBMFont() {
  glyphs_.clear();
  lines_ = 0;
  if (!bmfont_) {
    setContentSize(Size(boxWidth_, boxHeight_));
    return;
  }
  const BMFontData& font = *bmfont_;
  std::vector<unsigned> cps;
  for (unsigned c : decodeUtf8(text_)) {
    if (c == '\r') continue;
    // Characters the font lacks are reported and dropped here, so the glyphs.at calls below always
    // find their entry. Line breaks pass because wrapLines consumes them before asking for an
    // advance.
    if (c != '\n' && !font.glyphs.count(c)) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "U+%04X", c);
      reportMissingAsset(fntFile_ + " glyph " + hex + " \"" + encodeUtf8({c}) + "\"");
      continue;
    }
    cps.push_back(c);
  }
  auto advance = [&](unsigned c) { return float(font.glyphs.at(c).xadvance); };
  auto lines = wrapLines(cps, boxWidth_, advance);
  lines_ = int(lines.size());
  std::vector<float> widths;
  float widest = 0;
  for (const auto& line : lines) {
    float w = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      w += advance(line[i]);
      // Kerning is added just as in the placement loop below, so centred and right-aligned lines
      // start where their drawn width requires.
      if (i > 0) w += float(font.kerning(line[i - 1], line[i]));
    }
    widths.push_back(w);
    widest = std::max(widest, w);
  }
  float lineStep = float(font.lineHeight) + lineSpacing_;
  // Spacing counts between lines only: three lines of height 20 with spacing 4 make 3 * 20 + 4 * 2
  // = 68.
  float block = float(font.lineHeight) * float(lines.size()) + lineSpacing_ * float(lines.size() - 1);
  float width = boxWidth_ > 0 ? boxWidth_ : widest;
  float height = boxHeight_ > 0 ? boxHeight_ : block;
  // The upper edge of the first line. For a box of 100 and a block of 60 it is 100 at TOP, 80 at
  // CENTER and 60 at BOTTOM.
  float top = vAlign_ == TextVAlignment::TOP      ? height
              : vAlign_ == TextVAlignment::CENTER ? height - (height - block) / 2
                                                  : block;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const auto& line = lines[li];
    float x = hAlign_ == TextHAlignment::LEFT     ? 0
              : hAlign_ == TextHAlignment::CENTER ? (width - widths[li]) / 2
                                                  : width - widths[li];
    float lineTop = top - float(li) * lineStep;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (i > 0) x += float(font.kerning(line[i - 1], line[i]));
      const BMGlyph& g = font.glyphs.at(line[i]);
      // A glyph without area, such as a space, moves x but leaves nothing to draw.
      if (g.width > 0 && g.height > 0) {
        // yoffset runs down from the top of the line. With lineTop 80, yoffset 5 and height 12,
        // the glyph's bottom edge is at 63.
        glyphs_.push_back({Vec2(x + float(g.xoffset), lineTop - float(g.yoffset) - float(g.height)),
                           Rect(float(g.x), float(g.y), float(g.width), float(g.height)), g.page});
      }
      x += float(g.xadvance);
    }
  }
  setContentSize(Size(width, height));
}

// The old texture goes first, so a label whose font is unavailable or whose text became empty does
// not keep showing the previous text.
void Label::layoutSystemFont() {
  if (rendered_) {
    rendered_->release();
    rendered_ = nullptr;
  }
  lines_ = 0;
  TTF_Font* font = systemFont(int(std::lround(fontSize_)));
  if (!font) {
    setContentSize(Size(boxWidth_, boxHeight_));
    return;
  }
  auto advance = [&](unsigned c) {
    int adv = 0;
    // TTF_GlyphMetrics takes a 16-bit character. Anything above that, or without metrics, counts
    // as one font size wide when wrapping.
    if (c > 0xFFFF || TTF_GlyphMetrics(font, Uint16(c), nullptr, nullptr, nullptr, nullptr, &adv) != 0) {
      adv = int(fontSize_);
    }
    return float(adv);
  };
  std::vector<unsigned> cps;
  for (unsigned c : decodeUtf8(text_)) {
    if (c == '\r') continue;
    // A character the face has no glyph for would show as an empty box.
    if (c != '\n' && (c > 0xFFFF || !TTF_GlyphIsProvided(font, Uint16(c)))) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "U+%04X", c);
      reportMissingAsset(std::string(kSystemFontFile) + " glyph " + hex + " \"" + encodeUtf8({c}) + "\"");
    }
    cps.push_back(c);
  }
  auto lines = wrapLines(cps, boxWidth_, advance);
  lines_ = int(lines.size());
  int skip = TTF_FontLineSkip(font);
  std::vector<SDL_Surface*> rendered;
  int widest = 0;
  for (const auto& line : lines) {
    std::string utf8 = encodeUtf8(line);
    // An empty line stays in the list as null, so the lines after it keep their index and thus
    // their height. White text lets draw tint it to any colour.
    SDL_Surface* s = utf8.empty() ? nullptr : TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    rendered.push_back(s);
    if (s) widest = std::max(widest, s->w);
  }
  float lineStep = float(skip) + lineSpacing_;
  float block = float(skip) * float(lines.size()) + lineSpacing_ * float(lines.size() - 1);
  int width = boxWidth_ > 0 ? int(std::ceil(boxWidth_)) : widest;
  int height = boxHeight_ > 0 ? int(std::ceil(boxHeight_)) : int(std::ceil(block));
  setContentSize(Size(float(width), float(height)));
  SDL_Surface* canvas = width > 0 && height > 0
                            ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)
                            : nullptr;
  if (canvas) {
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    // Measured down from the top of the canvas, the reverse of layoutBMFont. For a height of 100
    // and a block of 60 it is 0 at TOP, 20 at CENTER and 40 at BOTTOM.
    float top = vAlign_ == TextVAlignment::TOP      ? 0
                : vAlign_ == TextVAlignment::CENTER ? (float(height) - block) / 2
                                                    : float(height) - block;
    for (std::size_t i = 0; i < rendered.size(); ++i) {
      SDL_Surface* s = rendered[i];
      if (!s) continue;
      int x = hAlign_ == TextHAlignment::LEFT     ? 0
              : hAlign_ == TextHAlignment::CENTER ? (width - s->w) / 2
                                                  : width - s->w;
      SDL_Rect dst{x, int(std::lround(top + float(i) * lineStep)), s->w, s->h};
      // Copies the glyphs' colour and alpha into the canvas unchanged instead of blending them.
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(s, nullptr, canvas, &dst);
    }
    rendered_ = Texture2D::createWithSurface(canvas);
    if (rendered_) rendered_->retain();
  }
  for (SDL_Surface* s : rendered)
    if (s) SDL_FreeSurface(s);
}

void Label::draw(Renderer& renderer, const Transform& world) {
  Color4B tint = modulate(getDisplayedColor(), getDisplayedOpacity(), textColor_);
  if (system_) {
    if (!rendered_) return;
    renderer.drawTexture(rendered_->sdlTexture(), rendered_->getPixelsWide(), rendered_->getPixelsHigh(),
                         Rect(0, 0, float(rendered_->getPixelsWide()), float(rendered_->getPixelsHigh())),
                         rendered_->getContentSize(), world, tint);
    return;
  }
  for (const Glyph& g : glyphs_) {
    // A page number out of range, or a page that did not load, skips just that glyph.
    Texture2D* page = std::size_t(g.page) < pages_.size() ? pages_[std::size_t(g.page)] : nullptr;
    if (!page) continue;
    renderer.drawTexture(page->sdlTexture(), page->getPixelsWide(), page->getPixelsHigh(), g.src, g.src.size,
                         world * Transform::translation(g.pos.x, g.pos.y), tint);
  }
}

}  // namespace eng
