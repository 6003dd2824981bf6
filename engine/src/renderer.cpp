/*
 * Draws textured rectangles, convex polygons, rectangles and lines through SDL, turning design
 * coordinates with y up into target coordinates with y down. drawTexture tries copyRotated first
 * and falls back to two textured triangles; drawLine and rotated rectangles go through
 * fillPolygon. The SDL renderer is borrowed, and the colour, blend and clip settings made here
 * stay in it after a call.
 */
#include "renderer.h"

#include <SDL.h>

#include <cmath>

namespace eng {

Renderer::Renderer(SDL_Renderer* sdl, int targetWidth, int targetHeight)
    : sdl_(sdl), width_(targetWidth), height_(targetHeight) {}

// Multiplies channels as fractions of 255 and rounds down: 128 with 200 gives 25600 / 255 = 100,
// and 255 leaves the other value unchanged.
Color4B modulate(Color3B tint, std::uint8_t opacity, Color4B color) {
  return {std::uint8_t(tint.r * color.r / 255), std::uint8_t(tint.g * color.g / 255),
          std::uint8_t(tint.b * color.b / 255), std::uint8_t(opacity * color.a / 255)};
}

// Returns false only for a skewed quad, before anything is drawn, so the caller can take another
// path. A quad without area counts as done.
bool Renderer::copyRotated(SDL_Texture* texture, const Rect& src, const Size& size, const Transform& world,
                           Color4B tint, bool flipX, bool flipY) {
  // The quad's edges on the target (y down): along the picture's width and up its height.
  float uxX = world.a * size.width, uxY = -world.b * size.width;
  float uyX = world.c * size.height, uyY = -world.d * size.height;
  float w = std::hypot(uxX, uxY), h = std::hypot(uyX, uyY);
  if (w <= 0 || h <= 0) return true;
  // The dot product is w * h times the cosine of the angle between the edges, so the limit lets
  // through about 0.06 degrees off a right angle.
  if (std::fabs(uxX * uyX + uxY * uyY) > 1e-3f * w * h) return false;  // skewed: needs triangles
  // Unmirrored, "down the picture" (minus the up edge) is the width edge turned a quarter clockwise.
  bool mirrored = uxX * (-uyY) - uxY * (-uyX) < 0;
  // With a null centre SDL turns the picture about the middle of dst, so the unrotated box is laid
  // around the transformed centre.
  Vec2 centre = world.apply(Vec2(size.width / 2, size.height / 2));
  SDL_FRect dst{toX(centre.x) - w / 2, toY(centre.y) - h / 2, w, h};
  SDL_Rect from{int(std::lround(src.origin.x)), int(std::lround(src.origin.y)), int(std::lround(src.size.width)),
                int(std::lround(src.size.height))};
  int flip = SDL_FLIP_NONE;
  if (flipX) flip |= SDL_FLIP_HORIZONTAL;
  // A mirrored quad is expressed as a turn plus a vertical flip, and a requested flipY cancels it.
  // With a horizontal scale of -1 the width edge points left: the angle is 180, and the added flip
  // leaves a plain left-right mirror.
  if (flipY != mirrored) flip |= SDL_FLIP_VERTICAL;
  double angle = std::atan2(double(uxY), double(uxX)) * 180.0 / 3.14159265358979323846;
  if (std::fabs(angle) < 1e-4) angle = 0;
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_RenderCopyExF(sdl_, texture, &from, &dst, angle, nullptr, SDL_RendererFlip(flip));
  return true;
}

void Renderer::drawTexture(SDL_Texture* texture, int texWidth, int texHeight, const Rect& src, const Size& size,
                           const Transform& world, Color4B tint, bool flipX, bool flipY) {
  if (!texture || texWidth <= 0 || texHeight <= 0 || tint.a == 0) return;
  // Scaled and rotated pictures go through the renderer's copy (fast in software); only skewed
  // ones (a rotated child of a parent scaled unevenly) need textured triangles.
  if (copyRotated(texture, src, size, world, tint, flipX, flipY)) return;
  // A texture keeps its colour and alpha factors between draws. Here the tint travels in the
  // vertices, so factors left by copyRotated would be applied on top of it.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  float u0 = src.origin.x / float(texWidth), u1 = (src.origin.x + src.size.width) / float(texWidth);
  float v0 = src.origin.y / float(texHeight), v1 = (src.origin.y + src.size.height) / float(texHeight);
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  // Local corners (y up): the picture's top edge is the local top (y = height).
  const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
  const float us[4] = {u0, u1, u1, u0};
  const float vs[4] = {v1, v1, v0, v0};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    Vec2 p = world.apply(corners[i]);
    v[i].position = {toX(p.x), toY(p.y)};
    v[i].color = {tint.r, tint.g, tint.b, tint.a};
    v[i].tex_coord = {us[i], vs[i]};
  }
  // Two triangles that share the diagonal from corner 0 to corner 2.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(sdl_, texture, v, 4, indices, 6);
}

void Renderer::fillPolygon(const std::vector<Vec2>& local, const Transform& world, Color4B color) {
  if (local.size() < 3 || color.a == 0) return;
  std::vector<SDL_Vertex> v(local.size());
  for (std::size_t i = 0; i < local.size(); ++i) {
    Vec2 p = world.apply(local[i]);
    v[i].position = {toX(p.x), toY(p.y)};
    v[i].color = {color.r, color.g, color.b, color.a};
    v[i].tex_coord = {0, 0};
  }
  std::vector<int> indices;
  // Builds a fan around point 0, so n points give n - 2 triangles: five points give 0 1 2, 0 2 3
  // and 0 3 4. The fan fits the outline only if the polygon is convex.
  for (std::size_t i = 1; i + 1 < local.size(); ++i) {
    indices.push_back(0);
    indices.push_back(int(i));
    indices.push_back(int(i + 1));
  }
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(sdl_, nullptr, v.data(), int(v.size()), indices.data(), int(indices.size()));
}

void Renderer::fillRect(const Rect& r, const Transform& world, Color4B color) {
  if (color.a == 0) return;
  // Without rotation or skew the result is still an upright box, which SDL can fill directly.
  if (world.b == 0 && world.c == 0) {
    Rect box = world.applyRect(r);
    // The upper edge in design space becomes the smaller y: on a target 600 high, a box from y 100
    // to 150 starts at 450.
    SDL_FRect f{toX(box.getMinX()), toY(box.getMaxY()), box.size.width, box.size.height};
    SDL_SetRenderDrawBlendMode(sdl_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(sdl_, &f);
    return;
  }
  fillPolygon({{r.getMinX(), r.getMinY()}, {r.getMaxX(), r.getMinY()}, {r.getMaxX(), r.getMaxY()},
               {r.getMinX(), r.getMaxY()}},
              world, color);
}

// Draws the line as a quad, offset to both sides by half the width. From (0, 0) to (10, 0) with
// width 4, n is (0, 2) and the corners lie at y 2 and -2. The world transform scales the width
// too, and a line of no length draws nothing.
void Renderer::drawLine(Vec2 from, Vec2 to, float width, const Transform& world, Color4B color) {
  Vec2 d = to - from;
  float len = d.length();
  if (len <= 0) return;
  Vec2 n = Vec2(-d.y, d.x) * (width / 2 / len);
  fillPolygon({from + n, to + n, to - n, from - n}, world, color);
}

void Renderer::setClip(const Rect* design) {
  if (!design) {
    SDL_RenderSetClipRect(sdl_, nullptr);
    return;
  }
  SDL_Rect r;
  r.x = int(std::floor(design->getMinX()));
  r.y = int(std::floor(toY(design->getMaxY())));
  // The edges are rounded outwards so that partly covered pixels stay visible: x from 10.4 to 20.2
  // gives r.x = 10 and r.w = 21 - 10 = 11.
  r.w = std::max(0, int(std::ceil(design->getMaxX())) - r.x);
  r.h = std::max(0, int(std::ceil(toY(design->getMinY()))) - r.y);
  if (r.w == 0 || r.h == 0) {
    // An empty clip must hide everything; SDL treats a zero rectangle as "no clip".
    r = {-10, -10, 1, 1};
  }
  SDL_RenderSetClipRect(sdl_, &r);
}

}  // namespace eng
