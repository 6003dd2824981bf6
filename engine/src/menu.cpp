/*
 * Lets the user press items with pictures and runs their callbacks on release. A menu owns one
 * touch listener and follows one touch at a time: the touch picks the topmost enabled item, shows
 * it pressed while the finger is over it, and activates it if released there. Inside a scroll
 * view, a press that travels too far stops being a tap and drives the view until the finger lifts.
 * Items hold the enabled and pressed flags, and sprite items choose their visible picture from
 * them.
 */
#include "engine/menu.h"

#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "engine/touch.h"

namespace eng {

// --- items
MenuItem::MenuItem() {
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setCascadeDefaults(true);
}

void MenuItem::setEnabled(bool enabled) {
  enabled_ = enabled;
  // A disabled item must not stay pressed, or it would show as pressed once enabled again.
  if (!enabled_) selected_ = false;
}

void MenuItem::selected() { selected_ = true; }
void MenuItem::unselected() { selected_ = false; }

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  Callback fn = callback_;  // the callback may replace or destroy the item's callback
  // The callback may remove this item from its menu; the extra reference keeps it alive until fn
  // returns.
  retain();
  fn(this);
  release();
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
  return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
  auto* item = new (std::nothrow) MenuItemSprite();
  if (item && item->initWithImages(normal, selected, disabled, std::move(callback)))
    return static_cast<MenuItemSprite*>(item->autorelease());
  delete item;
  return nullptr;
}

// The normal picture is required and its absence makes creation fail; the other two may be null.
bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback) {
  if (!Node::init() || !normal) return false;
  callback_ = std::move(callback);
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
  return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
  // Stopping here matters when the same node is set again: removing it could drop its last
  // reference before it is added back.
  if (slot == image) return;
  if (slot) removeChild(slot, true);
  slot = image;
  if (image) {
    // With its lower left corner on the item's origin, the picture covers the same rectangle that
    // itemForTouch tests.
    image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    image->setPosition(Vec2::ZERO);
    addChild(image);
  }
  updateImages();
}

void MenuItemSprite::setNormalImage(Node* image) {
  replaceImage(normal_, image);
  // Only the normal picture sets the item's size, so the tappable area does not change when the
  // item is pressed or disabled.
  if (normal_) setContentSize(normal_->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selected_img_, image); }
void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image); }

void MenuItemSprite::updateImages() {
  // Exactly one picture shows: disabled, pressed, or normal (the normal one stands in for a missing one).
  Node* shown = normal_;
  if (!enabled_ && disabled_) shown = disabled_;
  if (enabled_ && selected_ && selected_img_) shown = selected_img_;
  for (Node* n : {normal_, selected_img_, disabled_})
    if (n) n->setVisible(n == shown);
}

void MenuItemSprite::setEnabled(bool enabled) {
  // The base class changes the flags first, because updateImages() chooses the picture from them;
  // selected() and unselected() keep the same order.
  MenuItem::setEnabled(enabled);
  updateImages();
}

void MenuItemSprite::selected() {
  MenuItem::selected();
  updateImages();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  updateImages();
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Callback callback) {
  return create(normal, selected, "", std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
  auto* item = new (std::nothrow) MenuItemImage();
  if (!item) return nullptr;
  // If this sprite cannot be created, initWithImages gets null and the whole item is given up.
  Node* n = Sprite::create(normal);
  Node* s = selected.empty() ? nullptr : Sprite::create(selected);
  Node* d = disabled.empty() ? nullptr : Sprite::create(disabled);
  if (!item->initWithImages(n, s, d, std::move(callback))) {
    delete item;
    return nullptr;
  }
  return static_cast<MenuItemImage*>(item->autorelease());
}

// --- menu
Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) { return createWithArray(std::vector<MenuItem*>(items)); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
  auto* m = new (std::nothrow) Menu();
  if (!m || !m->init()) {
    delete m;
    return nullptr;
  }
  for (MenuItem* item : items)
    if (item) m->addChild(item);
  return static_cast<Menu*>(m->autorelease());
}

Menu::~Menu() {
  if (active_) active_->release();
  if (listener_) listener_->release();
}

bool Menu::init() {
  if (!Node::init()) return false;
  setCascadeDefaults(true);
  listener_ = EventListenerTouchOneByOne::create();
  if (!listener_) return false;
  listener_->retain();
  // A touch that onTouchBegan accepts is kept from listeners further down; a refused one passes on
  // to them.
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
  listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
  listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
  listener_->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
  return true;
}

void Menu::onEnter() {
  Node::onEnter();
  // (Re-)registers on entering, so a menu cleaned up and added again still takes taps.
  if (!listener_->isRegistered()) EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener_, this);
}

void Menu::addItem(MenuItem* item) { addChild(item); }

void Menu::alignItemsVerticallyWithPadding(float padding) {
  // Starting at -padding cancels the padding counted after the last item. Heights 40 and 60 with
  // padding 10 total 110, so y starts at 55 and the centers land at 35 and -25.
  float total = -padding;
  for (Node* c : getChildren()) total += c->getContentSize().height * c->getScaleY() + padding;
  float y = total / 2;
  for (Node* c : getChildren()) {
    float h = c->getContentSize().height * c->getScaleY();
    c->setPosition(0, y - h / 2);
    y -= h + padding;
  }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
  float total = -padding;
  for (Node* c : getChildren()) total += c->getContentSize().width * c->getScaleX() + padding;
  // Here the first item is at the low end, as x grows to the right: widths 40 and 60 with padding
  // 10 give centers at -35 and 25.
  float x = -total / 2;
  for (Node* c : getChildren()) {
    float w = c->getContentSize().width * c->getScaleX();
    c->setPosition(x + w / 2, 0);
    x += w + padding;
  }
}

namespace {
// Farther than this (design units) and a press inside a scroll view is a drag, not a tap.
constexpr float kDragStart = 12;
}  // namespace

// Finds the nearest enclosing scroll view, or null when the menu is not inside one.
ScrollView* Menu::scrollerOf() const {
  for (Node* p = getParent(); p; p = p->getParent())
    if (auto* sv = dynamic_cast<ScrollView*>(p)) return sv;
  return nullptr;
}

MenuItem* Menu::itemForTouch(const Vec2& world) const {
  // Items scrolled out of a scroll view's window cannot be tapped.
  for (const Node* p = getParent(); p; p = p->getParent())
    if (auto* sv = dynamic_cast<const ScrollView*>(p))
      if (!sv->getViewRectInWorld().containsPoint(world)) return nullptr;
  const auto& children = getChildren();
  // Children are drawn in order, so walking backwards finds the item on top where several overlap.
  // The order is right only after sortAllChildren(), which onTouchBegan calls first.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (!item || !item->isVisible() || !item->isEnabled()) continue;
    // In the item's own space its scale and rotation are already undone, so the plain content size
    // is the right rectangle to test.
    Vec2 local = item->convertToNodeSpace(world);
    Size s = item->getContentSize();
    if (Rect(0, 0, s.width, s.height).containsPoint(local)) return item;
  }
  return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
  // A second finger is refused while the first is still down, so active_ always belongs to a
  // single touch.
  if (!enabled_ || tracking_) return false;
  sortAllChildren();
  MenuItem* item = itemForTouch(touch->getLocation());
  if (!item) return false;
  // Keeps the item alive if it is removed during the press. The reference is given back when a
  // drag starts, or when the touch ends or is cancelled.
  item->retain();
  active_ = item;
  tracking_ = true;
  scrolling_ = false;
  item->selected();
  return true;
}

void Menu::onTouchMoved(Touch* touch) {
  // Once scrolling, the touch stays with the view until it ends, even if it returns to the item.
  if (scrolling_) {
    if (ScrollView* sv = scrollerOf()) sv->dragBetween(touch->getPreviousLocation(), touch->getLocation());
    return;
  }
  if (!active_) return;
  ScrollView* sv = scrollerOf();
  // The distance is measured from where the touch began, so slow movement adds up: 13 units away
  // starts a drag, exactly 12 does not.
  if (sv && sv->isTouchEnabled() && touch->getLocation().distance(touch->getStartLocation()) > kDragStart) {
    // The finger is scrolling the list: the button lets go and the view follows from where it went down.
    scrolling_ = true;
    active_->unselected();
    active_->release();
    active_ = nullptr;
    sv->dragBetween(touch->getStartLocation(), touch->getLocation());
    return;
  }
  // The pressed picture follows the finger in and out of the item it went down on.
  bool inside = itemForTouch(touch->getLocation()) == active_;
  if (inside && !active_->isSelected()) active_->selected();
  if (!inside && active_->isSelected()) active_->unselected();
}

void Menu::onTouchEnded(Touch* touch) {
  // The state is cleared before the callback can run, and after activate() only the local item is
  // used, so the callback may remove or replace this menu.
  MenuItem* item = active_;
  active_ = nullptr;
  tracking_ = false;
  scrolling_ = false;
  if (!item) return;
  bool inside = itemForTouch(touch->getLocation()) == item;
  item->unselected();
  // The menu may have been disabled while the finger was down, so enabled_ is tested again;
  // itemForTouch has already checked the item itself.
  if (inside && enabled_) item->activate();
  item->release();
}

// Ends the press like onTouchEnded but never activates the item.
void Menu::onTouchCancelled(Touch*) {
  MenuItem* item = active_;
  active_ = nullptr;
  tracking_ = false;
  scrolling_ = false;
  if (!item) return;
  item->unselected();
  item->release();
}

}  // namespace eng
