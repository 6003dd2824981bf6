/*
 * Draws a rectangle of a texture as a node, and offers a batch node that makes sprites from one
 * shared texture. Sprites and batches take their own reference on the texture and release it in
 * their destructors. Choosing a picture ends in the pointer form of setTexture, which resets the
 * source rectangle to the whole picture, so a narrower rectangle has to be set afterwards. A file
 * that cannot be loaded is replaced by the cache's placeholder.
 */
#include "engine/sprite.h"

#include "engine/sprite_batch.h"
#include "renderer.h"

namespace eng {

Sprite::Sprite() {
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setCascadeDefaults(true);
}

Sprite::~Sprite() {
  if (texture_) texture_->release();
}

bool Sprite::init() { return Node::init(); }

Sprite* Sprite::create() {
  auto* n = new (std::nothrow) Sprite();
  if (n && n->init()) return static_cast<Sprite*>(n->autorelease());
  // The sprite is not in the autorelease pool yet, so it is deleted directly; a failed allocation
  // arrives here as null, which delete ignores.
  delete n;
  return nullptr;
}

Sprite* Sprite::create(const std::string& file) {
  auto* s = new (std::nothrow) Sprite();
  if (s && s->initWithFile(file, nullptr)) return static_cast<Sprite*>(s->autorelease());
  delete s;
  return nullptr;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
  auto* s = new (std::nothrow) Sprite();
  if (s && s->initWithFile(file, &rect)) return static_cast<Sprite*>(s->autorelease());
  delete s;
  return nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  auto* s = new (std::nothrow) Sprite();
  if (s && s->initWithTexture(texture, nullptr)) return static_cast<Sprite*>(s->autorelease());
  delete s;
  return nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
  auto* s = new (std::nothrow) Sprite();
  if (s && s->initWithTexture(texture, &rect)) return static_cast<Sprite*>(s->autorelease());
  delete s;
  return nullptr;
}

bool Sprite::initWithFile(const std::string& file, const Rect* rect) {
  if (!Node::init()) return false;
  Texture2D* t = TextureCache::getInstance()->addImage(file);
  if (!t) {
    // The game goes on with a visible stand-in; the loss is already logged and counted.
    placeholder_ = true;
    t = TextureCache::getInstance()->placeholder();
    setTexture(t);
    // Only the size is taken: the rectangle refers to the missing picture, not to the
    // checkerboard.
    if (rect) setContentSize(rect->size);
    return true;
  }
  setTexture(t);
  if (rect) setTextureRect(*rect);
  return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect* rect) {
  if (!Node::init()) return false;
  setTexture(texture);
  if (rect) setTextureRect(*rect);
  return true;
}

void Sprite::setTexture(const std::string& file) {
  Texture2D* t = TextureCache::getInstance()->addImage(file);
  placeholder_ = t == nullptr;
  setTexture(t ? t : TextureCache::getInstance()->placeholder());
}

void Sprite::setFlipped(bool x, bool y) {
  if (flipX_ == x && flipY_ == y) return;
  flipX_ = x;
  flipY_ = y;
  markChanged();
}

void Sprite::setTexture(Texture2D* texture) {
  const Rect whole = texture ? Rect(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh())) : Rect::ZERO;
  // Must run before the fields change. A sprite cropped to 16x16 of a 64x64 texture counts as
  // changed even when given the same texture, as its rectangle goes back to 64x64.
  if (texture != texture_ || whole != rect_) markChanged();
  // Retaining first matters when both pointers are the same texture: releasing first could drop
  // the last reference and free it.
  if (texture) texture->retain();
  if (texture_) texture_->release();
  texture_ = texture;
  if (texture_) {
    rect_ = whole;
    setContentSize(rect_.size);
  } else {
    rect_ = Rect::ZERO;
  }
}

void Sprite::setTextureRect(const Rect& rect) {
  if (placeholder_) {
    // A placeholder keeps its checkerboard but takes the size the picture would have had.
    setContentSize(rect.size);
    return;
  }
  if (rect_ != rect) markChanged();
  rect_ = rect;
  setContentSize(rect.size);
}

// rect_ picks the source pixels and the content size the local area they cover, so a 32x32
// rectangle with a content size later set to 64x64 is stretched to double size.
void Sprite::draw(Renderer& renderer, const Transform& world) {
  if (!texture_) return;
  SDL_Texture* t = texture_->sdlTexture();
  Color4B tint = modulate(getDisplayedColor(), getDisplayedOpacity(), Color4B::WHITE);
  renderer.drawTexture(t, texture_->getPixelsWide(), texture_->getPixelsHigh(), rect_, getContentSize(), world, tint,
                       flipX_, flipY_);
}

SpriteBatchNode* SpriteBatchNode::create(const std::string& file) {
  Texture2D* t = TextureCache::getInstance()->addImage(file);
  return createWithTexture(t ? t : TextureCache::getInstance()->placeholder());
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture) {
  auto* b = new (std::nothrow) SpriteBatchNode();
  if (!b || !b->init()) {
    delete b;
    return nullptr;
  }
  if (texture) texture->retain();
  b->texture_ = texture;
  b->setCascadeDefaults(true);
  b->autorelease();
  return b;
}

SpriteBatchNode::~SpriteBatchNode() {
  if (texture_) texture_->release();
}

// The sprite is only autoreleased and is not a child of the batch; the caller has to add or retain
// it before the pool drains.
Sprite* SpriteBatchNode::createSprite(const Rect& rect) const { return Sprite::createWithTexture(texture_, rect); }

Sprite* SpriteBatchNode::addSprite(const Rect& rect, int localZOrder, int tag) {
  Sprite* s = createSprite(rect);
  if (s) addChild(s, localZOrder, tag);
  return s;
}

}  // namespace eng
