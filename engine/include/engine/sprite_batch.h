// A sprite batch: a parent for many sprites cut from one picture sheet (the tiles of the table). It
// lets the game group them and gives them the sheet's texture; its children are ordinary sprites.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/sprite.h"

namespace eng {

// A node whose sprite children all show rectangles of one texture.
class SpriteBatchNode : public Node {
 public:
  // A batch over a picture file (placeholder texture when missing).
  static SpriteBatchNode* create(const std::string& file);
  // A batch over a texture.
  static SpriteBatchNode* createWithTexture(Texture2D* texture);
  ~SpriteBatchNode() override;
  Texture2D* getTexture() const { return texture_; }  // the sheet
  // A new sprite showing `rect` of the sheet, not yet added anywhere (autoreleased).
  Sprite* createSprite(const Rect& rect) const;
  // Adds a sprite showing `rect` of the sheet with a z-order and tag; returns it.
  Sprite* addSprite(const Rect& rect, int localZOrder = 0, int tag = INVALID_TAG);

 private:
  SpriteBatchNode() = default;
  Texture2D* texture_ = nullptr;
};

}  // namespace eng
