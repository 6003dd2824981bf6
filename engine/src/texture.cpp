/*
 * Loads pictures, caches them by path and turns them into SDL textures. A loaded picture starts as
 * a surface and becomes an SDL texture at the first sdlTexture() call that finds a renderer. The
 * cache holds one reference per entry; addImage adds none for the caller, who must retain the
 * result to keep it past a removal or trim. When idle entries exceed the budget, trimming drops
 * the least recently requested first.
 */
#include "engine/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "engine/asset_limits.h"
#include "engine/asset_path.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/missing_assets.h"

namespace eng {

// Takes over the surface even when allocation fails, so callers must not free it.
Texture2D* Texture2D::createWithSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  auto* t = new (std::nothrow) Texture2D();
  if (!t) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  t->surface_ = surface;
  t->width_ = surface->w;
  t->height_ = surface->h;
  t->autorelease();
  return t;
}

// Unlike createWithSurface, a null result leaves the SDL texture with the caller, who must destroy
// it.
Texture2D* Texture2D::createWithSdlTexture(SDL_Texture* texture, int width, int height) {
  if (!texture) return nullptr;
  auto* t = new (std::nothrow) Texture2D();
  if (!t) return nullptr;
  t->texture_ = texture;
  t->width_ = width;
  t->height_ = height;
  t->autorelease();
  return t;
}

Texture2D::~Texture2D() {
  if (surface_) SDL_FreeSurface(surface_);
  if (texture_) SDL_DestroyTexture(texture_);
}

SDL_Texture* Texture2D::sdlTexture() {
  if (!texture_ && surface_) {
    SDL_Renderer* r = Director::getInstance()->getRenderer();
    // The surface is kept, so a later call can try again once a renderer exists.
    if (!r) return nullptr;
    texture_ = SDL_CreateTextureFromSurface(r, surface_);
    if (!texture_) {
      log("cannot make a texture of %s: %s", path_.c_str(), SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }
  return texture_;
}

TextureCache* TextureCache::getInstance() {
  static auto* instance = new TextureCache();
  return instance;
}

Texture2D* TextureCache::addImage(const std::string& path) {
  auto it = textures_.find(path);
  if (it != textures_.end()) {
    it->second.lastUse = ++requests_;
    return it->second.texture;
  }
  std::string full = resolveAssetPath(path);
  if (full.empty()) {
    reportMissingAsset(path);
    return nullptr;
  }
  // The first refusal was reported; later requests stop here without another check until
  // removeAllTextures() clears the set.
  if (refused_.count(full)) return nullptr;
  std::string why;
  if (!limits::pictureWithinLimits(full, why)) {
    log("picture %s refused: %s", full.c_str(), why.c_str());
    refused_.insert(full);
    reportMissingAsset(path);
    return nullptr;
  }
  SDL_Surface* surface = IMG_Load(full.c_str());
  // A picture that fails to decode is not remembered, so the next request reads the file again.
  if (!surface) {
    log("cannot read picture %s: %s", full.c_str(), IMG_GetError());
    reportMissingAsset(path);
    return nullptr;
  }
  Texture2D* t = Texture2D::createWithSurface(surface);
  if (!t) return nullptr;
  t->setPath(path);
  t->retain();
  textures_[path] = {t, ++requests_};
  return t;
}

// Leaves lastUse alone, so looking a picture up here does not delay its trimming.
Texture2D* TextureCache::getTextureForKey(const std::string& path) const {
  auto it = textures_.find(path);
  return it == textures_.end() ? nullptr : it->second.texture;
}

void TextureCache::removeTextureForKey(const std::string& path) {
  auto it = textures_.find(path);
  if (it == textures_.end()) return;
  it->second.texture->release();
  textures_.erase(it);
}

void TextureCache::removeAllTextures() {
  for (auto& [path, e] : textures_) e.texture->release();
  textures_.clear();
  refused_.clear();
  if (placeholder_) {
    placeholder_->release();
    placeholder_ = nullptr;
  }
}

std::size_t TextureCache::cachedBytes() const {
  std::size_t sum = 0;
  for (const auto& [path, e] : textures_) sum += e.texture->bytes();
  return sum;
}

std::size_t TextureCache::unusedBytes() const {
  std::size_t sum = 0;
  for (const auto& [path, e] : textures_)
    if (unused(e)) sum += e.texture->bytes();
  return sum;
}

void TextureCache::trimUnused() {
  std::size_t kept = unusedBytes();
  if (kept <= budget_) return;
  std::vector<std::map<std::string, Entry>::iterator> idle;
  for (auto it = textures_.begin(); it != textures_.end(); ++it)
    if (unused(it->second)) idle.push_back(it);
  // With a budget of 100 bytes and idle entries of 60 (lastUse 3) and 50 (lastUse 7), the total of
  // 110 falls to 50 once the first is dropped, and the second stays.
  std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
  for (auto it : idle) {
    if (kept <= budget_) break;
    // The size is read before release(), which may free the texture. Erasing one map entry leaves
    // the other collected iterators valid.
    kept -= it->second.texture->bytes();
    it->second.texture->release();
    textures_.erase(it);
  }
}

Texture2D* TextureCache::placeholder() {
  if (placeholder_) return placeholder_;
  // Magenta and black squares: impossible to mistake for art.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  for (int y = 0; y < 64; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < 64; ++x) {
      // Squares are 16 pixels wide: x = 20, y = 5 gives 1 + 0, odd, so black; x = 20, y = 20 gives
      // 1 + 1, even, so magenta.
      bool magenta = ((x / 16) + (y / 16)) % 2 == 0;
      row[x] = magenta ? SDL_MapRGBA(s->format, 255, 0, 255, 255) : SDL_MapRGBA(s->format, 0, 0, 0, 255);
    }
  }
  placeholder_ = Texture2D::createWithSurface(s);
  if (placeholder_) {
    placeholder_->setPath("<placeholder>");
    placeholder_->retain();
  }
  return placeholder_;
}

}  // namespace eng
