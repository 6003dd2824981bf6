/*
 * Builds the title, text, menu, button and chip line that dialogs are put together from, and
 * returns null when the engine cannot make one. The add functions attach their node to the window
 * they are given, which then holds it. makeButton attaches nothing: its caller places the button
 * and adds it to a menu.
 */
#include "ui/dialog_parts.h"

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "ui/count_label.h"

namespace dialog_parts {

eng::MenuItemSprite* makeButton(const char* picture, std::function<void(eng::Ref*)> callback) {
  eng::Sprite* normal = eng::Sprite::create(picture);
  // A second sprite of the same picture is needed because the tint is set on the sprite itself;
  // sharing one would darken the resting look too.
  eng::Sprite* pressed = eng::Sprite::create(picture);
  if (!normal || !pressed) return nullptr;
  pressed->setColor(PRESSED_TINT);
  return eng::MenuItemSprite::create(normal, pressed, std::move(callback));
}

eng::Label* addTitle(eng::Sprite* window, const std::string& text) {
  eng::Label* title = eng::Label::createWithBMFont(FONT, text);
  if (!title) return nullptr;
  eng::Size size = window->getContentSize();
  title->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_TOP);
  title->setPosition(size.width / 2, size.height - 10);
  window->addChild(title);
  return title;
}

eng::Label* addText(eng::Sprite* window, const std::string& text, float x, float y, float width) {
  eng::Label* label = eng::Label::createWithBMFont(FONT, text, eng::TextHAlignment::CENTER, width);
  if (!label) return nullptr;
  label->setPosition(x, y);
  window->addChild(label);
  return label;
}

eng::Menu* addMenu(eng::Sprite* window) {
  eng::Menu* menu = eng::Menu::create();
  if (!menu) return nullptr;
  menu->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
  // With the menu at the window's origin, a button's position in the menu is also its position in
  // the window.
  menu->setPosition(0, 0);
  window->addChild(menu);
  return menu;
}

CountLabel* addChipLine(eng::Sprite* window, const char* prefix, int value, float y) {
  CountLabel* label = CountLabel::create(CountLabel::FONT, value);
  if (!label) return nullptr;
  label->setFixString(prefix, "");
  label->setPosition(window->getContentSize().width / 2, y);
  window->addChild(label);
  return label;
}

}  // namespace dialog_parts
