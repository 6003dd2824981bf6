/*
 * Runs a stack of modal dialogs in which each child dialog is a scene-graph child of the one that
 * opened it. show pops the window in; back and close collect the dialogs to leave with
 * stackUpwards and pass them to hideAndRemove, which fires their hide callbacks and detaches them.
 * depth tells how many dialogs lie below, so addChildModal must be the way a child is added. The
 * tap handlers run inside the dialogs being removed, hence the care about lifetime.
 */
#include "ui/modal_layer.h"

#include "audio/sound_manager.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "ui/dialog_parts.h"

using dialog_parts::makeButton;

// Both tests must pass: the name alone could be set on another kind of node, and the cast then
// gives null.
ModalLayer* asModal(eng::Node* node) {
  if (!node || node->getName() != ModalLayer::NODE_NAME) return nullptr;
  return dynamic_cast<ModalLayer*>(node);
}

// A later visible sibling replaces an earlier one, and within a dialog its own visible child wins.
// A hidden dialog is skipped together with everything under it.
ModalLayer* topModal(eng::Node* node) {
  ModalLayer* top = nullptr;
  for (eng::Node* child : node->getChildren()) {
    ModalLayer* dialog = asModal(child);
    if (!dialog || !dialog->isVisible()) continue;
    ModalLayer* deeper = topModal(dialog);
    top = deeper ? deeper : dialog;
  }
  return top;
}

ModalLayer::ModalLayer() { setName(NODE_NAME); }

ModalLayer::~ModalLayer() = default;

bool ModalLayer::init() {
  eng::Size visible = eng::Director::getInstance()->getVisibleSize();
  if (!initWithColor(eng::Color4B(0, 0, 0, 102), visible.width, visible.height)) return false;
  // The dimming belongs to this layer alone: the window and child dialogs keep their own look.
  setCascadeOpacityEnabled(false);
  setCascadeColorEnabled(false);

  auto* listener = eng::EventListenerTouchOneByOne::create();
  if (!listener) return false;
  listener->setSwallowTouches(true);
  // Visibility is read at each touch, so a hidden dialog lets touches through without its listener
  // being removed.
  listener->onTouchBegan = [this](eng::Touch*, eng::Event*) { return isVisible(); };
  eng::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, this);

  setVisible(false);
  return true;
}

bool ModalLayer::makeWindow(const char* image) {
  window = eng::Sprite::create(image);
  if (!window) return false;
  eng::Size visible = eng::Director::getInstance()->getVisibleSize();
  window->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
  window->setPosition(visible.width / 2, visible.height / 2);
  addChild(window);
  return true;
}

void ModalLayer::setButton(Callback closeCallback, Callback backCallback) {
  // The buttons are placed by the window's size and live on it, so makeWindow must have succeeded
  // before this.
  if (!window) {
    eng::log("a dialog asked for its buttons before it had a window");
    return;
  }
  eng::Size size = window->getContentSize();
  buttonMenu = eng::Menu::create();
  if (!buttonMenu) return;
  if (closeCallback) {
    closeButton = makeButton("image/00_btn_close.png", std::move(closeCallback));
    if (closeButton) {
      closeButton->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
      // The button is centred on the corner itself, so half of it sticks out over each edge.
      closeButton->setPosition(size.width, size.height);
      buttonMenu->addItem(closeButton);
    }
  }
  if (backCallback) {
    backButton = makeButton("image/00_btn_back.png", std::move(backCallback));
    if (backButton) {
      backButton->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
      backButton->setPosition(0, size.height);
      backButton->setVisible(false);
      buttonMenu->addItem(backButton);
    }
  }
  buttonMenu->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
  buttonMenu->setPosition(0, 0);
  window->addChild(buttonMenu);
}

ModalLayer::Callback ModalLayer::closeButtonCallback() {
  return [this](eng::Ref*) {
    SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
    close();
  };
}

ModalLayer::Callback ModalLayer::backButtonCallback() {
  return [this](eng::Ref*) {
    SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
    back(1);
  };
}

void ModalLayer::addChildModal(ModalLayer* child, bool showBack) {
  if (!child) return;
  addChild(child);
  // back and close count levels by this value; a child left at 0 would close alone and leave its
  // parents open.
  child->depth = depth + 1;
  if (showBack && child->backButton) child->backButton->setVisible(true);
}

void ModalLayer::show() {
  setVisible(true);
  // Without a window there is nothing to animate, and neither doShow nor didShow runs.
  if (!window) return;
  window->setVisible(true);
  window->setScale(0);
  window->setOpacity(0);
  // Overshoot a little while fading in, then settle at full size and full opacity.
  window->runAction(eng::Sequence::create(
      eng::Spawn::create(eng::ScaleTo::create(0.2f, 1.1f), eng::FadeTo::create(0.2f, 153)),
      eng::Spawn::create(eng::ScaleTo::create(0.05f, 1.0f), eng::FadeTo::create(0.05f, 255)),
      eng::CallFunc::create([this] { didShow(); })));
  doShow();
}

void ModalLayer::show(Callback callback) {
  // back shows a dialog through the overload without a callback, so the one stored here survives
  // trips to child dialogs.
  hideCallback = std::move(callback);
  show();
}

void ModalLayer::hide() {
  setVisible(false);
  if (hideCallback) {
    Callback callback = hideCallback;  // the callback may set a new one
    callback(this);
  }
}

// For C on B on A on a scene, one level from C gives {C, B} and two give {C, B, A}. From A, one
// level gives {A, scene}. The list always holds at least this dialog.
std::vector<eng::Node*> ModalLayer::stackUpwards(int levels) {
  std::vector<eng::Node*> list{this};
  eng::Node* parent = getParent();
  while (levels >= 1 && parent) {
    list.push_back(parent);
    if (!asModal(parent)) break;
    parent = parent->getParent();
    --levels;
  }
  return list;
}

void ModalLayer::hideAndRemove(const std::vector<eng::Node*>& dialogs) {
  // Kept alive to the end of the frame: the button whose tap got us here is still being handled.
  for (eng::Node* node : dialogs) {
    node->retain();
    node->autorelease();
  }
  // All callbacks run, nearest dialog first, while the whole stack is still attached; removal
  // follows. The list must hold dialogs only, as asModal's result is used unchecked.
  for (eng::Node* node : dialogs) asModal(node)->hide();
  for (eng::Node* node : dialogs) node->removeFromParent();
}

void ModalLayer::back(int levels) {
  std::vector<eng::Node*> list = stackUpwards(levels);
  eng::Node* reached = list.back();
  // The last entry is the destination, not something to remove. Going back from the first dialog
  // reaches a node that is no dialog, so that dialog goes and nothing is shown.
  list.pop_back();
  hideAndRemove(list);
  if (ModalLayer* dialog = asModal(reached)) dialog->show();
}

// On the first dialog depth is 0, so nothing is removed and it is simply shown again.
void ModalLayer::backTop() { back(depth); }

void ModalLayer::close() {
  std::vector<eng::Node*> list = stackUpwards(depth);
  // A stack whose depth claims more dialogs than there are stops at the first node that is none.
  if (!asModal(list.back())) list.pop_back();
  hideAndRemove(list);
}
