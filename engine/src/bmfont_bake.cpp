/*
 * Bakes a set of characters into a bitmap font: a text .fnt description and one PNG page of white
 * glyphs. The characters are decoded, sorted and made unique, then measured and rendered one by
 * one and given places in rows on a page 1024 pixels wide. The page height is known after that, so
 * copying the pixels and writing the text happen in a second pass over the same cells. SDL_ttf is
 * started here if it is not running yet, and it is left running afterwards.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/bmfont.h"
#include "engine/label.h"

namespace eng {

bool bakeBMFont(const std::string& folder, const std::string& name, const std::string& characters, int pixelSize,
                std::string& error) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    error = TTF_GetError();
    return false;
  }
  TTF_Font* font = TTF_OpenFont(kSystemFontFile, pixelSize);
  if (!font) {
    error = std::string("cannot open ") + kSystemFontFile;
    return false;
  }
  std::set<unsigned> wanted;
  for (unsigned c : decodeUtf8(characters))
    if (c != '\n' && c != '\r') wanted.insert(c);
  struct Cell { unsigned cp; SDL_Surface* s; int x, y, advance; };
  std::vector<Cell> cells;
  const int pageWidth = 1024;
  int x = 0, y = 0, rowHeight = 0;
  for (unsigned cp : wanted) {
    int advance = 0;
    TTF_GlyphMetrics32(font, cp, nullptr, nullptr, nullptr, nullptr, &advance);
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
    // Starts a new row when the glyph and its one-pixel gap would pass the page edge. At x = 1000
    // a glyph 23 wide still fits (1024), while one 24 wide gives 1025 and wraps.
    if (s && x + s->w + 1 > pageWidth) {
      x = 0;
      y += rowHeight + 1;
      rowHeight = 0;
    }
    // A glyph that rendered to nothing still gets a cell, so its advance reaches the .fnt with a
    // width and height of 0.
    cells.push_back({cp, s, x, y, advance});
    if (s) {
      x += s->w + 1;
      rowHeight = std::max(rowHeight, s->h);
    }
  }
  // With no glyph pixels at all the sum is 0, so the page keeps at least one row.
  int pageHeight = std::max(1, y + rowHeight);
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, pageWidth, pageHeight, 32, SDL_PIXELFORMAT_RGBA32);
  bool ok = page != nullptr;
  std::string fnt;
  if (ok) {
    SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, 255, 255, 255, 0));
    fnt += "info face=\"IPAGothic\" size=" + std::to_string(pixelSize) + " unicode=1\n";
    fnt += "common lineHeight=" + std::to_string(TTF_FontLineSkip(font)) + " base=" +
           std::to_string(TTF_FontAscent(font)) + " scaleW=" + std::to_string(pageWidth) +
           " scaleH=" + std::to_string(pageHeight) + " pages=1\n";
    fnt += "page id=0 file=\"" + name + "_0.png\"\n";
    fnt += "chars count=" + std::to_string(cells.size()) + "\n";
    for (const Cell& c : cells) {
      int w = c.s ? c.s->w : 0, h = c.s ? c.s->h : 0;
      if (c.s) {
        SDL_Rect dst{c.x, c.y, w, h};
        // Copies colour and alpha as they are instead of blending the glyph onto the page.
        SDL_SetSurfaceBlendMode(c.s, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(c.s, nullptr, page, &dst);
      }
      fnt += "char id=" + std::to_string(c.cp) + " x=" + std::to_string(c.x) + " y=" + std::to_string(c.y) +
             " width=" + std::to_string(w) + " height=" + std::to_string(h) +
             " xoffset=0 yoffset=0 xadvance=" + std::to_string(c.advance) + " page=0 chnl=15\n";
    }
    std::string base = folder.empty() ? name : folder + "/" + name;
    std::ofstream out(base + ".fnt", std::ios::binary);
    out << fnt;
    ok = bool(out);
    if (!ok) error = "cannot write " + base + ".fnt";
    if (ok && IMG_SavePNG(page, (base + "_0.png").c_str()) != 0) {
      ok = false;
      error = "cannot write " + base + "_0.png";
    }
  } else {
    error = SDL_GetError();
  }
  for (Cell& c : cells)
    if (c.s) SDL_FreeSurface(c.s);
  if (page) SDL_FreeSurface(page);
  TTF_CloseFont(font);
  return ok;
}

}  // namespace eng
