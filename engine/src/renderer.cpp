#include "renderer.h"

#include <SDL.h>

#include <cmath>

namespace eng {

Renderer::Renderer(SDL_Renderer* sdl, int targetWidth, int targetHeight)
    : sdl_(sdl), width_(targetWidth), height_(targetHeight) {}

Color4B modulate(Color3B tint, std::uint8_t opacity, Color4B color) {
  return {std::uint8_t(tint.r * color.r / 255), std::uint8_t(tint.g * color.g / 255),
          std::uint8_t(tint.b * color.b / 255), std::uint8_t(opacity * color.a / 255)};
}

void Renderer::drawTexture(SDL_Texture* texture, int texWidth, int texHeight, const Rect& src, const Size& size,
                           const Transform& world, Color4B tint, bool flipX, bool flipY) {
  if (!texture || texWidth <= 0 || texHeight <= 0 || tint.a == 0) return;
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
  for (std::size_t i = 1; i + 1 < local.size(); ++i) {
    indices.push_back(0);
    indices.push_back(int(i));
    indices.push_back(int(i + 1));
  }
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(sdl_, nullptr, v.data(), int(v.size()), indices.data(), int(indices.size()));
}

void Renderer::fillRect(const Rect& r, const Transform& world, Color4B color) {
  fillPolygon({{r.getMinX(), r.getMinY()}, {r.getMaxX(), r.getMinY()}, {r.getMaxX(), r.getMaxY()},
               {r.getMinX(), r.getMaxY()}},
              world, color);
}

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
  r.w = std::max(0, int(std::ceil(design->getMaxX())) - r.x);
  r.h = std::max(0, int(std::ceil(toY(design->getMinY()))) - r.y);
  if (r.w == 0 || r.h == 0) {
    // An empty clip must hide everything; SDL treats a zero rectangle as "no clip".
    r = {-10, -10, 1, 1};
  }
  SDL_RenderSetClipRect(sdl_, &r);
}

}  // namespace eng
