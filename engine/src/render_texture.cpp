/*
 * Lets nodes be drawn into an off-screen picture that can be read back or saved. A pass starts by
 * saving SDL's current render target and switching to the picture's texture, and ends by putting
 * the saved target back. Nodes visited outside an open pass are not drawn.
 */
#include "engine/render_texture.h"

#include <SDL.h>

#include <vector>

#include "draw_list.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/texture.h"

namespace eng {

RenderTexture* RenderTexture::create(int width, int height) {
  SDL_Renderer* r = Director::getInstance()->getRenderer();
  if (!r || width <= 0 || height <= 0) return nullptr;
  auto* rt = new (std::nothrow) RenderTexture();
  if (!rt || !rt->init()) {
    delete rt;
    return nullptr;
  }
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!t) {
    log("cannot make a %dx%d picture: %s", width, height, SDL_GetError());
    delete rt;
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  rt->texture_ = Texture2D::createWithSdlTexture(t, width, height);
  if (!rt->texture_) {
    SDL_DestroyTexture(t);
    delete rt;
    return nullptr;
  }
  // The wrapper is already in the autorelease pool, so this reference keeps it past the next drain
  // until the destructor gives it back.
  rt->texture_->retain();
  rt->width_ = width;
  rt->height_ = height;
  rt->setContentSize(Size(float(width), float(height)));
  rt->beginWithClear(0, 0, 0, 0);
  rt->end();
  return static_cast<RenderTexture*>(rt->autorelease());
}

RenderTexture::~RenderTexture() {
  if (active_) end();
  if (texture_) texture_->release();
}

void RenderTexture::begin() { beginWithClear(0, 0, 0, 0); }

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  SDL_Renderer* sdl = Director::getInstance()->getRenderer();
  // A second begin would save the picture itself as the previous target, and end() could then not
  // get back to the real one.
  if (!sdl || active_) return;
  previousTarget_ = SDL_GetRenderTarget(sdl);
  SDL_SetRenderTarget(sdl, texture_->sdlTexture());
  // Clamps before the cast, since an out-of-range float has no defined Uint8 value, then rounds:
  // 0.5 gives 127.5 + 0.5 = 128.
  auto byte = [](float v) { return Uint8(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); };
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl, byte(r), byte(g), byte(b), byte(a));
  SDL_RenderClear(sdl);
  active_ = true;
}

void RenderTexture::visit(Node* node) {
  SDL_Renderer* sdl = Director::getInstance()->getRenderer();
  if (!sdl || !active_ || !node) return;
  Renderer renderer(sdl, width_, height_);
  DrawList list;
  list.collect(node, Transform::identity());
  list.draw(renderer);
}

void RenderTexture::end() {
  SDL_Renderer* sdl = Director::getInstance()->getRenderer();
  if (!sdl || !active_) return;
  SDL_SetRenderTarget(sdl, previousTarget_);
  previousTarget_ = nullptr;
  active_ = false;
  Director::getInstance()->markPictureChanged();  // a sprite on show may be showing this picture
}

Image RenderTexture::readPixels() {
  Image img;
  SDL_Renderer* sdl = Director::getInstance()->getRenderer();
  if (!sdl) return img;
  // Kept in a local rather than in previousTarget_, so reading also works in the middle of an open
  // pass.
  SDL_Texture* previous = SDL_GetRenderTarget(sdl);
  SDL_SetRenderTarget(sdl, texture_->sdlTexture());
  img.width = width_;
  img.height = height_;
  img.rgba.resize(std::size_t(width_) * std::size_t(height_) * 4);
  if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), width_ * 4) != 0) {
    log("cannot read the picture back: %s", SDL_GetError());
    // The buffer is already sized here, so it is dropped to return an empty image rather than a
    // blank one.
    img = Image{};
  }
  SDL_SetRenderTarget(sdl, previous);
  return img;
}

bool RenderTexture::saveToFile(const std::string& path) { return readPixels().savePNG(path); }

}  // namespace eng
