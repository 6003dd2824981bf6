#include "ui/back_key.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "engine/touch.h"
#include "ui/modal_layer.h"

namespace back_key {

namespace {
// The button shows and takes taps, up to its dialog.
bool usable(eng::MenuItem* button, eng::Node* dialog) {
  if (!button || !button->isEnabled()) return false;
  for (eng::Node* n = button; n && n != dialog; n = n->getParent())
    if (!n->isVisible()) return false;
  return true;
}

// The dialog's own buttons (not the corner close and back buttons) that can be pressed, in the order
// they were added: the window's menus, depth first.
std::vector<eng::MenuItem*> own_buttons(ModalLayer* dialog) {
  std::vector<eng::MenuItem*> out;
  auto walk = [&](auto&& self, eng::Node* n) -> void {
    for (eng::Node* c : n->getChildren()) {
      if (c == dialog->buttonMenu || !c->isVisible() || asModal(c)) continue;
      if (auto* item = dynamic_cast<eng::MenuItem*>(c)) {
        if (usable(item, dialog)) out.push_back(item);
        continue;
      }
      self(self, c);
    }
  };
  if (dialog->window) walk(walk, dialog->window);
  return out;
}

// The picture file a button shows when not pressed, "" when it has none.
std::string picture_of(eng::MenuItem* item) {
  auto* sprite = dynamic_cast<eng::MenuItemSprite*>(item);
  auto* picture = sprite ? dynamic_cast<eng::Sprite*>(sprite->getNormalImage()) : nullptr;
  return picture && picture->getTexture() ? picture->getTexture()->getPath() : "";
}
}  // namespace

bool pressOnTopDialog(eng::Node* root) {
  ModalLayer* top = root ? topModal(root) : nullptr;
  if (!top) return false;
  if (usable(top->backButton, top)) top->backButton->activate();
  else if (usable(top->closeButton, top)) top->closeButton->activate();
  else
    for (eng::MenuItem* item : own_buttons(top))
      if (picture_of(item) == "image/00_btn_no.png") {  // a question: back out of it
        item->activate();
        break;
      }
  return true;
}

bool pressDefaultOnTopDialog(eng::Node* root) {
  ModalLayer* top = root ? topModal(root) : nullptr;
  if (!top) return false;
  std::vector<eng::MenuItem*> buttons = own_buttons(top);
  // Only a button that goes on (yes, next, start, buy) answers Enter: on a dialog without one (the
  // options' switches, a grid of characters or items) a stray Enter must not flip or buy anything.
  static const char* const kGoOn[] = {"image/00_btn_yes.png", "image/00_btn_next.png", "image/02_btn_start.png",
                                      "image/00_btn_done.png"};
  for (eng::MenuItem* item : buttons)
    for (const char* picture : kGoOn)
      if (picture_of(item) == picture) {
        item->activate();
        return true;
      }
  return true;
}

void install(eng::Node* owner, std::function<void()> onScene, std::function<void()> onEnter) {
  auto* listener = eng::EventListenerKeyboard::create();
  if (!owner || !listener) return;
  // A key acts when it comes up, and only on what was on top when it went down: Enter that opens a
  // dialog on the way down (the table's result screen opens the run question) must not also answer it.
  auto downOn = std::make_shared<std::map<eng::KeyCode, ModalLayer*>>();
  listener->onKeyPressed = [owner, downOn](eng::KeyCode code, eng::Event*) { (*downOn)[code] = topModal(owner); };
  listener->onKeyReleased = [owner, downOn, onScene = std::move(onScene), onEnter = std::move(onEnter)](
                               eng::KeyCode code, eng::Event*) {
    auto down = downOn->find(code);
    if (down == downOn->end()) return;  // its press went to another scene
    const bool same = down->second == topModal(owner);
    downOn->erase(down);
    if (!same) return;
    if (code == eng::KeyCode::KEY_ENTER) {
      if (!pressDefaultOnTopDialog(owner) && onEnter) onEnter();
      return;
    }
    if (code != eng::KeyCode::KEY_ESCAPE) return;
    if (!pressOnTopDialog(owner) && onScene) onScene();
  };
  eng::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, owner);
}

}  // namespace back_key
