// Menus of sprite buttons: a Menu node holds MenuItem children and handles the finger for them. A
// press shows the item's selected (pressed) picture; releasing inside the item calls its callback;
// a disabled item shows its disabled picture and ignores the finger. A menu claims and swallows the
// touches that begin on one of its enabled, visible items. Inside a scroll view, a press that moves
// farther than a small distance becomes a drag of the view instead of a tap.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/node.h"

namespace eng {

class Sprite;
class EventListenerTouchOneByOne;
class Touch;

// A button of a menu. Anchored at its centre; its content size is its normal picture's.
class MenuItem : public Node {
 public:
  using Callback = std::function<void(Ref* sender)>;
  void setCallback(Callback callback) { callback_ = std::move(callback); }  // what a tap does
  virtual void setEnabled(bool enabled);                  // disabled items ignore the finger
  bool isEnabled() const { return enabled_; }             // whether the item takes taps
  bool isSelected() const { return selected_; }           // currently pressed
  virtual void selected();                                // the finger went down on it
  virtual void unselected();                              // the finger left it or was lifted
  virtual void activate();                                // runs the callback (a tap)
  // The item's rectangle in its parent's (the menu's) space.
  Rect rect() const { return getBoundingBox(); }

 protected:
  MenuItem();
  Callback callback_;
  bool enabled_ = true, selected_ = false;
};

// A button showing one of three sprites: normal, selected (pressed), disabled.
class MenuItemSprite : public MenuItem {
 public:
  // An item from sprites (selected/disabled may be null: the normal one is shown instead).
  static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);
  void setNormalImage(Node* image);                       // replaces the normal picture
  void setSelectedImage(Node* image);                     // replaces the pressed picture
  void setDisabledImage(Node* image);                     // replaces the disabled picture
  Node* getNormalImage() const { return normal_; }        // the normal picture
  Node* getSelectedImage() const { return selected_img_; }  // the pressed picture
  Node* getDisabledImage() const { return disabled_; }    // the disabled picture
  void setEnabled(bool enabled) override;
  void selected() override;
  void unselected() override;
  bool initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback);

 protected:
  MenuItemSprite() = default;
  void updateImages();
  void replaceImage(Node*& slot, Node* image);
  Node* normal_ = nullptr;
  Node* selected_img_ = nullptr;
  Node* disabled_ = nullptr;
};

// A button made from picture files (normal, selected, optional disabled).
class MenuItemImage : public MenuItemSprite {
 public:
  static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback);
  static MenuItemImage* create(const std::string& normal, const std::string& selected,
                               const std::string& disabled, Callback callback);

 protected:
  MenuItemImage() = default;
};

// A container of menu items that turns finger presses into item taps. A new menu sits at (0,0) with
// anchor (0,0); items are placed in its space.
class Menu : public Node {
 public:
  // A menu with these items (nulls skipped).
  static Menu* create(std::initializer_list<MenuItem*> items);
  // A menu with these items.
  static Menu* createWithArray(const std::vector<MenuItem*>& items);
  // An empty menu.
  static Menu* create();
  ~Menu() override;
  bool init() override;
  void addItem(MenuItem* item);                           // adds an item (addChild works too)
  void setEnabled(bool enabled) { enabled_ = enabled; }   // a disabled menu ignores the finger
  bool isEnabled() const { return enabled_; }             // whether the menu takes taps
  // Lines the items up from top to bottom around the menu's origin, `padding` apart.
  void alignItemsVerticallyWithPadding(float padding);
  // Lines the items up from left to right around the menu's origin, `padding` apart.
  void alignItemsHorizontallyWithPadding(float padding);
  // The item under a design-space point (enabled and visible ones only), or null.
  MenuItem* itemForTouch(const Vec2& world) const;
  void onEnter() override;

 protected:
  Menu() = default;

 private:
  bool onTouchBegan(Touch* touch);
  void onTouchMoved(Touch* touch);
  void onTouchEnded(Touch* touch);
  void onTouchCancelled(Touch* touch);
  EventListenerTouchOneByOne* listener_ = nullptr;
  class ScrollView* scrollerOf() const;
  MenuItem* active_ = nullptr;
  bool scrolling_ = false;  // the press turned into a drag of the enclosing scroll view
  bool enabled_ = true;
  bool tracking_ = false;
};

}  // namespace eng
