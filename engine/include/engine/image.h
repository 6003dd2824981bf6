// An RGBA picture in memory: what the frame or a render texture reads back, and what tests inspect.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/types.h"

namespace eng {

// Pixels in rows from the top, 4 bytes (R, G, B, A) each.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  bool empty() const { return width <= 0 || height <= 0; }  // no pixels
  // The pixel at (x, y) with y counted from the BOTTOM (design convention); transparent when outside.
  Color4B pixel(int x, int y) const;
  // The pixel at (x, y) counted from the top row.
  Color4B pixelFromTop(int x, int y) const;
  // Number of pixels whose alpha is above `minAlpha` and that differ from `background` (tests).
  std::size_t countDifferent(const Color4B& background, int minAlpha = 0) const;
  // Writes the picture as a PNG with alpha; false on failure (logged).
  bool savePNG(const std::string& path) const;
  // Reads a PNG (or any picture SDL_image reads) into RGBA; empty on failure (logged).
  static Image load(const std::string& path);
};

}  // namespace eng
