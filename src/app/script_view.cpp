/*
 * Looks at the scene graph as it stands at the moment of the call and answers with names, lists
 * and a JSON fragment. Two recursive walks do the work, one gathering dialogs and one gathering
 * buttons; both skip an invisible child together with everything below it. A null scene gives
 * "none" and empty lists. json() puts the three answers together, and nothing is kept between
 * calls.
 */
#include "app/script_view.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "engine/menu.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "scenes/home_scene.h"
#include "scenes/login_bonus_scene.h"
#include "scenes/splash_scene.h"
#include "scenes/title_scene.h"
#include "table/main_scene.h"
#include "ui/modal_layer.h"

namespace script_view {

namespace {

// The node and every ancestor are visible.
bool shown(const eng::Node* node) {
  for (; node; node = node->getParent())
    if (!node->isVisible()) return false;
  return true;
}

// The dynamic class name of a node ("ModalShop").
std::string className(const eng::Node& node) {
  const char* mangled = typeid(node).name();
  int status = 0;
  // With a null buffer the demangler allocates the result with malloc, so it must go back through
  // free once copied; on failure the pointer is null, which free accepts, and the mangled name is
  // used.
  char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && plain ? plain : mangled;
  std::free(plain);
  return name;
}

template <class T>
bool isA(eng::Node* node) {
  return dynamic_cast<T*>(node) != nullptr;
}

// The scene class of one node (the scene itself or its layer), or "".
std::string sceneClassOf(eng::Node* n) {
  if (isA<MainScene>(n)) return "MainScene";
  if (isA<SplashScene>(n)) return "SplashScene";
  if (isA<TitleScene>(n)) return "TitleScene";
  if (isA<LoginBonusScene>(n)) return "LoginBonusScene";
  if (isA<HomeScene>(n)) return "HomeScene";
  return "";
}

// A parent is added before its children are walked, so a dialog stands ahead of the ones nested in
// it.
void collectDialogs(eng::Node* node, std::vector<std::string>& out) {
  for (eng::Node* child : node->getChildren()) {
    if (!child->isVisible()) continue;
    if (ModalLayer* dialog = asModal(child)) out.push_back(className(*dialog));
    collectDialogs(child, out);
  }
}

// The menu the item belongs to takes taps.
bool menuEnabled(const eng::Node* item) {
  // Only the nearest menu above the item decides; menus further out are not asked, and an item
  // outside any menu counts as enabled.
  for (const eng::Node* n = item->getParent(); n; n = n->getParent())
    if (auto* menu = dynamic_cast<const eng::Menu*>(n)) return menu->isEnabled();
  return true;
}

void collectButtons(eng::Node* node, std::vector<Button>& out) {
  for (eng::Node* child : node->getChildren()) {
    if (!child->isVisible()) continue;
    if (auto* item = dynamic_cast<eng::MenuItemSprite*>(child); item && item->isEnabled() && menuEnabled(item)) {
      auto* picture = dynamic_cast<eng::Sprite*>(item->getNormalImage());
      const eng::Size size = item->getContentSize();
      // The middle of the item's own box is converted to world space, so the offsets of its
      // ancestors are included.
      const eng::Vec2 centre = item->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
      Button b;
      b.picture = picture && picture->getTexture() ? picture->getTexture()->getPath() : "";
      b.x = centre.x;
      b.y = centre.y;
      out.push_back(b);
    }
    collectButtons(child, out);
  }
}

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::string sceneName(eng::Scene* scene) {
  if (!scene) return "none";
  // The scene node itself is tried first, then its direct children until one matches, because the
  // known class may sit on the layer.
  std::string name = sceneClassOf(scene);
  for (eng::Node* child : scene->getChildren())
    if (name.empty()) name = sceneClassOf(child);
  return name.empty() ? "other" : name;
}

std::vector<std::string> dialogs(eng::Scene* scene) {
  std::vector<std::string> out;
  if (scene) collectDialogs(scene, out);
  return out;
}

std::vector<Button> buttons(eng::Scene* scene) {
  std::vector<Button> out;
  // The walk tests children only, so the scene and its ancestors are tested here.
  if (scene && shown(scene)) collectButtons(scene, out);
  // Top to bottom (y falls), then left to right; rows are told apart to the whole point.
  std::stable_sort(out.begin(), out.end(), [](const Button& a, const Button& b) {
    // Rounding gives each button one fixed row: y 100.4 and 99.6 both become 100 and are then
    // ordered by x. A tolerance on the difference would not give the sort a consistent order.
    const long ay = std::lround(a.y), by = std::lround(b.y);
    if (ay != by) return ay > by;
    return std::lround(a.x) < std::lround(b.x);
  });
  return out;
}

std::string json(eng::Scene* scene) {
  std::string s = "\"scene\": " + quoted(sceneName(scene)) + ", \"dialogs\": [";
  const std::vector<std::string> open = dialogs(scene);
  for (size_t i = 0; i < open.size(); ++i) s += (i ? ", " : "") + quoted(open[i]);
  s += "], \"buttons\": [";
  const std::vector<Button> all = buttons(scene);
  for (size_t i = 0; i < all.size(); ++i)
    s += std::string(i ? ", " : "") + "{\"picture\": " + quoted(all[i].picture) +
         ", \"x\": " + std::to_string(std::lround(all[i].x)) + ", \"y\": " + std::to_string(std::lround(all[i].y)) + "}";
  return s + "]";
}

}  // namespace script_view
