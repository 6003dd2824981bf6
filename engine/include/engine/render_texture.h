// Render-to-texture: draw a node tree into an off-screen RGBA picture (for sharing a result), read it
// back, or save it as a PNG with alpha.
#pragma once

#include <string>

#include "engine/image.h"
#include "engine/node.h"

struct SDL_Texture;

namespace eng {

class Texture2D;

// An off-screen picture to draw nodes into. Design coordinates map 1:1 onto its pixels, origin at
// its lower-left corner.
class RenderTexture : public Node {
 public:
  // A transparent picture of w x h pixels; null when no renderer exists or allocation fails.
  static RenderTexture* create(int width, int height);
  ~RenderTexture() override;
  // Starts drawing into the picture, cleared to transparent.
  void begin();
  // Starts drawing into the picture, cleared to the colour.
  void beginWithClear(float r, float g, float b, float a);
  // Draws a node and its subtree (with its own position and transforms) into the picture.
  void visit(Node* node);
  // Ends drawing into the picture.
  void end();
  // The picture's pixels.
  Image readPixels();
  // Saves the picture as PNG with alpha; false on failure (logged).
  bool saveToFile(const std::string& path);
  Texture2D* getTexture() const { return texture_; }  // the picture as a texture (to show in a sprite)
  int getPixelsWide() const { return width_; }        // width in pixels
  int getPixelsHigh() const { return height_; }       // height in pixels

 protected:
  RenderTexture() = default;

 private:
  Texture2D* texture_ = nullptr;
  SDL_Texture* previousTarget_ = nullptr;
  int width_ = 0, height_ = 0;
  bool active_ = false;
};

}  // namespace eng
