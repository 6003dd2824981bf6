/*
 * Creates scenes and layers that start at the director's visible size, and a layer that fills its
 * content area with one colour. The fill is kept in the node's own colour and opacity, so changes
 * to those, and what parents pass down, show in it directly.
 */
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "renderer.h"

namespace eng {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
  if (!Node::init()) return false;
  setContentSize(Director::getInstance()->getVisibleSize());
  return true;
}

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
  if (!Node::init()) return false;
  setContentSize(Director::getInstance()->getVisibleSize());
  return true;
}

LayerColor* LayerColor::create(const Color4B& color) {
  Size s = Director::getInstance()->getVisibleSize();
  return create(color, s.width, s.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  auto* l = new (std::nothrow) LayerColor();
  if (l && l->initWithColor(color, width, height)) return static_cast<LayerColor*>(l->autorelease());
  delete l;
  return nullptr;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  if (!Layer::init()) return false;
  setCascadeDefaults(true);
  // Has to follow Layer::init, which sets the visible size.
  setContentSize(Size(width, height));
  setFillColor(color);
  return true;
}

// The alpha replaces the node's opacity, so a call during a fade overrides the value reached.
void LayerColor::setFillColor(const Color4B& color) {
  setColor(Color3B(color.r, color.g, color.b));
  setOpacity(color.a);
}

void LayerColor::draw(Renderer& renderer, const Transform& world) {
  Size s = getContentSize();
  // Modulating white returns the displayed colour and opacity unchanged.
  Color4B c = modulate(getDisplayedColor(), getDisplayedOpacity(), Color4B::WHITE);
  renderer.fillRect(Rect(0, 0, s.width, s.height), world, c);
}

}  // namespace eng
