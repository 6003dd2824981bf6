// The drawing back end of the engine (internal): textured and filled shapes through SDL_Renderer
// geometry, mapped from design space (y up) onto the current render target (y down).
#pragma once

#include <vector>

#include "engine/transform.h"
#include "engine/types.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// Draws into whatever target the SDL renderer has now; `targetHeight` flips y.
class Renderer {
 public:
  Renderer(SDL_Renderer* sdl, int targetWidth, int targetHeight);
  SDL_Renderer* sdl() const { return sdl_; }
  // Draws `src` (pixels, top-left origin) of a texture over the local rectangle (0,0)-(size).
  void drawTexture(SDL_Texture* texture, int texWidth, int texHeight, const Rect& src, const Size& size,
                   const Transform& world, Color4B tint, bool flipX = false, bool flipY = false);
  // Fills a convex polygon given in local space.
  void fillPolygon(const std::vector<Vec2>& local, const Transform& world, Color4B color);
  // Fills a local rectangle.
  void fillRect(const Rect& local, const Transform& world, Color4B color);
  // Draws a line of a width (local units) between two local points.
  void drawLine(Vec2 from, Vec2 to, float width, const Transform& world, Color4B color);
  // Clips further drawing to a design-space rectangle (null = no clip).
  void setClip(const Rect* design);

 private:
  bool copyRotated(SDL_Texture* texture, const Rect& src, const Size& size, const Transform& world, Color4B tint,
                   bool flipX, bool flipY);
  float toX(float x) const { return x; }
  float toY(float y) const { return float(height_) - y; }
  SDL_Renderer* sdl_;
  int width_, height_;
};

// Multiplies a node tint by a colour (white = unchanged).
Color4B modulate(Color3B tint, std::uint8_t opacity, Color4B color);

}  // namespace eng
