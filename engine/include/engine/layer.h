// Layers: full-screen grouping nodes, and colour layers that fill a rectangle with one colour.
#pragma once

#include "engine/node.h"

namespace eng {

// A full-screen node (content size = visible size) used to group a screen's parts.
class Layer : public Node {
 public:
  // An empty full-screen layer (autoreleased).
  static Layer* create();
  bool init() override;
};

// A layer filled with a colour; its alpha is the layer's opacity. Cascades opacity to its children.
class LayerColor : public Layer {
 public:
  // A full-screen layer of the colour.
  static LayerColor* create(const Color4B& color);
  // A layer of the colour and size.
  static LayerColor* create(const Color4B& color, float width, float height);
  // Sets the fill colour and opacity.
  void setFillColor(const Color4B& color);
  bool initWithColor(const Color4B& color, float width, float height);
  void draw(Renderer& renderer, const Transform& world) override;
};

}  // namespace eng
