#include "app/script_open.h"

#include "engine/director.h"
#include "engine/headless.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "scenes/home_scene.h"
#include "ui/game_select.h"
#include "ui/game_select_item.h"
#include "ui/modal_layer.h"
#include "ui/shop.h"

namespace script_open {

namespace {

constexpr int kDialogZ = 30;  // where the home menu puts the first dialog of a stack

ModalLayer* createDialog(const std::string& name) {
  if (name == "ModalGameSelect") return ModalGameSelect::create();
  if (name == "ModalGameSelectItem") return ModalGameSelectItem::create();
  if (name == "ModalShop") return ModalShop::create();
  return nullptr;
}

// The node the running scene's dialogs go on: its layer (the scene's first child that is no dialog),
// or the scene itself. A new empty scene runs when there is none.
eng::Node* dialogParent() {
  eng::Director* director = eng::Director::getInstance();
  eng::Scene* scene = director->getRunningScene();
  if (!scene) {
    scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    director->runWithScene(scene);
    eng::Headless::step(1);
  }
  for (eng::Node* child : scene->getChildren())
    if (dynamic_cast<eng::Layer*>(child) && !asModal(child)) return child;
  return scene;
}

}  // namespace

bool known(const std::string& name) {
  return name == "HomeScene" || name == "ModalGameSelect" || name == "ModalGameSelectItem" || name == "ModalShop";
}

bool open(const std::string& name, std::string& error) {
  if (name == "HomeScene") {
    eng::Scene* home = HomeScene::createScene();
    if (!home) return error = "the home menu cannot be built", false;
    eng::Director* director = eng::Director::getInstance();
    if (director->getRunningScene()) director->replaceScene(home);
    else director->runWithScene(home);
    eng::Headless::step(1);
    return true;
  }
  eng::Node* parent = dialogParent();
  ModalLayer* dialog = createDialog(name);
  if (!parent || !dialog) return error = name + " cannot be built", false;
  parent->addChild(dialog, kDialogZ);
  dialog->show();
  return true;
}

}  // namespace script_open
