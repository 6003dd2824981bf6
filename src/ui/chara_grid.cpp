/*
 * Turns a character number into a tappable picture and lays such pictures out in a scrolling grid.
 * makePictures asks makeCut for two sprites from the built-in or add-on sheet and, when either is
 * missing, has makeNameCell draw a framed name instead. makeButton wraps the pair in a menu item
 * and stores the number as its tag, which setLook later reads back to swap both pictures. addGrid
 * supplies the scroll view, and cellPosition places the buttons inside its menu.
 */
#include "ui/chara_grid.h"

#include <string>

#include "engine/draw_node.h"
#include "engine/file_utils.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "ui/chara_info.h"
#include "ui/dialog_parts.h"
#include "ui/scroll_knob.h"

namespace chara_grid {

namespace {

constexpr const char* kBuiltInSheet = "image/00_btn_chara.png";

// A picture of a cell with the character's name in the middle, for a character without its cut; the
// grey look has its name in grey.
eng::Sprite* makeNameCell(int chara, Look look, bool pressed) {
  eng::Sprite* cell = eng::Sprite::create();
  if (!cell) return nullptr;
  cell->setContentSize(eng::Size(CELL, CELL));
  if (eng::DrawNode* frame = eng::DrawNode::create()) {
    float shade = pressed ? 0.45f : 0.7f;
    frame->drawSolidRect(eng::Vec2(10, 10), eng::Vec2(CELL - 10, CELL - 10), eng::Color4F(0.1f, 0.12f, 0.25f, shade));
    frame->drawRect(eng::Vec2(10, 10), eng::Vec2(CELL - 10, CELL - 10), eng::Color4F(0.85f, 0.7f, 0.3f, 1));
    cell->addChild(frame);
  }
  if (eng::Label* label = chara_info::makeLabel(chara_info::name(chara), 40, eng::TextHAlignment::CENTER, CELL - 20)) {
    label->setPosition(CELL / 2.0f, CELL / 2.0f);
    if (look == Look::GREY) label->setColor(eng::Color3B(130, 130, 130));
    // Set after the grey, so a pressed cell in the grey look shows its name in the pressed tint.
    if (pressed) label->setColor(dialog_parts::PRESSED_TINT);
    cell->addChild(label);
  }
  return cell;
}

// Both pictures of a button of the character in the look: its cuts, or name cells without them.
bool makePictures(int chara, Look look, eng::Sprite*& normal, eng::Sprite*& pressed) {
  normal = makeCut(chara, look);
  pressed = makeCut(chara, look);
  if (normal && pressed) {
    pressed->setColor(dialog_parts::PRESSED_TINT);
  } else {
    // Both pictures are replaced even if one cut was made, so a button never pairs a cut with a
    // name cell.
    normal = makeNameCell(chara, look, false);
    pressed = makeNameCell(chara, look, true);
  }
  return normal && pressed;
}

}  // namespace

std::string addonSheetPath() { return eng::FileUtils::getInstance()->getWritablePath() + "add_chara/add_chara.png"; }

eng::Texture2D* addonPicture(const std::string& name) {
  std::string path = eng::FileUtils::getInstance()->getWritablePath() + name;
  if (!eng::FileUtils::getInstance()->isFileExist(path)) return nullptr;
  return eng::TextureCache::getInstance()->addImage(path);
}

eng::Sprite* makeCut(int chara, Look look) {
  if (!chara_info::isKnown(chara)) return nullptr;
  float x = static_cast<float>(look) * CELL;
  // The character number itself is the row: built-in character 3 in colour is cut at x 287, y 861.
  if (!chara_info::isAddon(chara)) return eng::Sprite::create(kBuiltInSheet, eng::Rect(x, float(chara) * CELL, CELL, CELL));
  eng::Texture2D* sheet = addonPicture("add_chara/add_chara.png");
  // Add-on rows start at 0, so index 2 needs a sheet at least 574 wide and 861 high.
  int row = chara_info::addonIndex(chara);
  // A sheet older or shorter than the list has no row for this character: no picture rather than a
  // cut of nothing.
  if (!sheet || sheet->getPixelsWide() < 2 * CELL || sheet->getPixelsHigh() < (row + 1) * CELL) return nullptr;
  return eng::Sprite::createWithTexture(sheet, eng::Rect(x, float(row) * CELL, CELL, CELL));
}

eng::MenuItemSprite* makeButton(int chara, Look look, std::function<void(eng::Ref*)> callback) {
  eng::Sprite *normal = nullptr, *pressed = nullptr;
  if (!makePictures(chara, look, normal, pressed)) return nullptr;
  eng::MenuItemSprite* button = eng::MenuItemSprite::create(normal, pressed, std::move(callback));
  if (button) button->setTag(chara);
  return button;
}

void setLook(eng::MenuItemSprite* button, Look look) {
  eng::Sprite *normal = nullptr, *pressed = nullptr;
  // The tag must still be the character number. If the new pair cannot be made, the button keeps
  // its old pictures.
  if (!button || !makePictures(button->getTag(), look, normal, pressed)) return;
  button->setNormalImage(normal);
  button->setSelectedImage(pressed);
}

float firstColumnX(int buttons) { return buttons <= PER_ROW ? 153.5f : 183.5f; }

// Rows go downwards from one pitch above the menu's origin. With firstX 183.5 and pitch 360,
// button 0 sits at (183.5, 360), button 5 at (470.5, 0) and button 8 at (183.5, -360).
eng::Vec2 cellPosition(int k, float firstX, float rowPitch) {
  return eng::Vec2(firstX + float(CELL) * float(k % PER_ROW), rowPitch * float(1 - k / PER_ROW));
}

// Both pointers stay null without a window or a scroll view, so callers must test the result
// before using the container.
Grid addGrid(eng::Node* window, eng::Vec2 position, eng::Size viewSize, eng::Size contentSize) {
  Grid grid;
  if (!window) return grid;
  grid.view = eng::ScrollView::create(viewSize);
  if (!grid.view) return grid;
  grid.view->setDirection(eng::ScrollView::Direction::VERTICAL);
  grid.view->setPosition(position);
  window->addChild(grid.view, 0, ScrollKnob::SCROLL_VIEW_TAG);
  grid.container = grid.view->getContainer();
  grid.container->setTag(ScrollKnob::CONTAINER_TAG);
  grid.view->setInnerContainerSize(contentSize);
  return grid;
}

}  // namespace chara_grid
