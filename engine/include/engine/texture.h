// Pictures loaded into memory (Texture2D) and the cache that loads each file once, keyed by path. The
// cache keeps pictures nothing shows any more only within a byte budget, the least recently used
// going first, so the screens left behind do not hold their pictures for the rest of the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/ref.h"
#include "engine/types.h"

struct SDL_Surface;
struct SDL_Texture;

namespace eng {

// One picture in video memory (or a render target).
class Texture2D : public Ref {
 public:
  // A texture from a decoded picture (takes ownership of the surface); nullptr when surface is null.
  static Texture2D* createWithSurface(SDL_Surface* surface);
  // A texture over an existing SDL texture (takes ownership).
  static Texture2D* createWithSdlTexture(SDL_Texture* texture, int width, int height);
  ~Texture2D() override;
  int getPixelsWide() const { return width_; }                  // width in pixels
  std::size_t bytes() const { return std::size_t(width_) * std::size_t(height_) * 4; }  // its memory
  int getPixelsHigh() const { return height_; }                 // height in pixels
  Size getContentSize() const { return Size(float(width_), float(height_)); }  // size in pixels
  // The SDL texture (created on first use from the decoded picture); null without a renderer.
  SDL_Texture* sdlTexture();
  // The file this texture came from ("" for generated ones).
  const std::string& getPath() const { return path_; }
  void setPath(const std::string& path) { path_ = path; }

 private:
  Texture2D() = default;
  SDL_Surface* surface_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  std::string path_;
};

// Loads each picture once; pictures are found through resolveAssetPath (asset tree, then writable folder).
class TextureCache {
 public:
  // The cache of the process.
  static TextureCache* getInstance();
  // The texture for a picture file, loaded on first use; nullptr (logged once, counted as missing)
  // when the file is absent or unreadable.
  Texture2D* addImage(const std::string& path);
  // The already loaded texture for the path, or null.
  Texture2D* getTextureForKey(const std::string& path) const;
  // Forgets one picture (it stays alive while sprites use it).
  void removeTextureForKey(const std::string& path);
  // Forgets every picture.
  void removeAllTextures();
  // Bytes of pictures the cache keeps though nothing uses them (default 16 MB); 0 keeps none.
  void setUnusedBudget(std::size_t bytes) { budget_ = bytes; }
  std::size_t getUnusedBudget() const { return budget_; }
  // Forgets unused pictures, least recently asked for first, until they fit the budget. The director
  // calls this when a scene has gone: within a scene a movie played again finds its pictures.
  void trimUnused();
  // Bytes of every cached picture, and of those only the cache holds.
  std::size_t cachedBytes() const;
  std::size_t unusedBytes() const;
  // Number of cached pictures.
  std::size_t count() const { return textures_.size(); }
  // A small checkerboard picture drawn in place of a missing one.
  Texture2D* placeholder();

 private:
  struct Entry {
    Texture2D* texture;
    std::uint64_t lastUse;  // when it was last asked for (a count of requests)
  };
  static bool unused(const Entry& e) { return e.texture->getReferenceCount() == 1; }
  std::map<std::string, Entry> textures_;
  std::uint64_t requests_ = 0;
  std::size_t budget_ = std::size_t(16) << 20;
  std::set<std::string> refused_;  // pictures over the limits: refused (and logged) once
  Texture2D* placeholder_ = nullptr;
};

}  // namespace eng
