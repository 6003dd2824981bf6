#include "ui/back_key.h"

#include "engine/event.h"
#include "engine/menu.h"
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
}  // namespace

bool pressOnTopDialog(eng::Node* root) {
  ModalLayer* top = root ? topModal(root) : nullptr;
  if (!top) return false;
  if (usable(top->backButton, top)) top->backButton->activate();
  else if (usable(top->closeButton, top)) top->closeButton->activate();
  return true;
}

void install(eng::Node* owner, std::function<void()> onScene) {
  auto* listener = eng::EventListenerKeyboard::create();
  if (!owner || !listener) return;
  listener->onKeyReleased = [owner, onScene = std::move(onScene)](eng::KeyCode code, eng::Event*) {
    if (code != eng::KeyCode::KEY_ESCAPE) return;
    if (!pressOnTopDialog(owner) && onScene) onScene();
  };
  eng::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, owner);
}

}  // namespace back_key
