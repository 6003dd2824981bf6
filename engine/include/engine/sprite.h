// A sprite: a picture, or a rectangle of a picture sheet, drawn as a node. A missing picture is logged
// once, counted as a missing asset, and drawn as a visible placeholder so the screen stays usable.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace eng {

// A node that draws (part of) a texture over its content size.
class Sprite : public Node {
 public:
  // A sprite with no picture (draws nothing until given one).
  static Sprite* create();
  // A sprite of a whole picture file (placeholder when missing).
  static Sprite* create(const std::string& file);
  // A sprite of a rectangle (pixels, origin top-left of the picture) of a picture file.
  static Sprite* create(const std::string& file, const Rect& rect);
  // A sprite of a whole texture.
  static Sprite* createWithTexture(Texture2D* texture);
  // A sprite of a rectangle of a texture.
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
  ~Sprite() override;
  bool init() override;

  // Shows a whole other picture file (content size follows the picture).
  void setTexture(const std::string& file);
  // Shows a whole other texture.
  void setTexture(Texture2D* texture);
  Texture2D* getTexture() const { return texture_; }            // the texture shown (may be null)
  // Shows a rectangle of the current picture (pixels, top-left origin); content size follows it.
  void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return rect_; }          // the rectangle shown
  void setFlippedX(bool flipped) { setFlipped(flipped, flipY_); }  // mirrors left-right
  void setFlippedY(bool flipped) { setFlipped(flipX_, flipped); }  // mirrors top-bottom
  void setFlipped(bool x, bool y);                                 // mirrors both ways
  bool isFlippedX() const { return flipX_; }                    // mirrored left-right
  bool isFlippedY() const { return flipY_; }                    // mirrored top-bottom
  // True when the sprite shows a placeholder because its picture was missing.
  bool isPlaceholder() const { return placeholder_; }
  void draw(Renderer& renderer, const Transform& world) override;

 protected:
  Sprite();
  bool initWithFile(const std::string& file, const Rect* rect);
  bool initWithTexture(Texture2D* texture, const Rect* rect);

 private:
  Texture2D* texture_ = nullptr;
  Rect rect_;
  bool flipX_ = false, flipY_ = false, placeholder_ = false;
};

}  // namespace eng
