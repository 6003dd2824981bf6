/*
 * Reads, compares, saves and loads pictures held in ordinary memory. The methods share one layout:
 * rgba is tightly packed, four bytes per pixel in R, G, B, A order, top row first. load fills it
 * through SDL_image and leaves the picture empty on failure; the others index it directly.
 */
#include "engine/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/asset_limits.h"
#include "engine/log.h"

namespace eng {

Color4B Image::pixelFromTop(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color4B::TRANSPARENT_BLACK;
  const std::uint8_t* p = &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// Counts y from the bottom: with height 10, y 0 reads row 9 from the top. A y outside the picture
// stays outside after the flip, so pixelFromTop still catches it.
Color4B Image::pixel(int x, int y) const { return pixelFromTop(x, height - 1 - y); }

std::size_t Image::countDifferent(const Color4B& background, int minAlpha) const {
  std::size_t n = 0;
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    // With minAlpha 10, pixels of alpha 0 to 10 are ignored; with 0 every pixel is compared.
    if (rgba[i + 3] <= minAlpha && minAlpha > 0) continue;
    if (rgba[i] != background.r || rgba[i + 1] != background.g || rgba[i + 2] != background.b ||
        rgba[i + 3] != background.a)
      ++n;
  }
  return n;
}

bool Image::savePNG(const std::string& path) const {
  if (empty()) {
    log("cannot save %s: the picture is empty", path.c_str());
    return false;
  }
  // The surface borrows rgba, so freeing it leaves the pixels alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                      width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    log("cannot save %s: %s", path.c_str(), SDL_GetError());
    return false;
  }
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) log("cannot save %s: %s", path.c_str(), IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

Image Image::load(const std::string& path) {
  Image img;
  std::string why;
  if (!limits::pictureWithinLimits(path, why)) {
    log("cannot read picture %s: %s", path.c_str(), why.c_str());
    return img;
  }
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    log("cannot read picture %s: %s", path.c_str(), IMG_GetError());
    return img;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) return img;
  img.width = s->w;
  img.height = s->h;
  img.rgba.resize(std::size_t(s->w) * std::size_t(s->h) * 4);
  // Copied row by row because a surface's pitch may exceed width * 4.
  for (int y = 0; y < s->h; ++y)
    std::memcpy(&img.rgba[std::size_t(y) * std::size_t(s->w) * 4], static_cast<std::uint8_t*>(s->pixels) + y * s->pitch,
                std::size_t(s->w) * 4);
  SDL_FreeSurface(s);
  return img;
}

}  // namespace eng
