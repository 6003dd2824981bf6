/*
 * Fills a scrolling grid with character buttons and turns a tap into the opponent number that the
 * later setup dialogs read. init lays everything out once with grey buttons, and doShow then
 * lights up the owned characters. Both doShow and the tap callback take the character number from
 * the button's tag. choose stores the number and opens the item step, while the roster button
 * leaves the stored choice alone.
 */
#include "ui/game_select.h"

#include <new>

#include "audio/sound_manager.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "profile/global.h"
#include "ui/chara_grid.h"
#include "ui/chara_info.h"
#include "ui/chara_roster.h"
#include "ui/dialog_parts.h"
#include "ui/dialog_steps.h"
#include "ui/game_select_item.h"
#include "ui/scroll_knob.h"

namespace {
constexpr float kPitch = chara_grid::CELL;
}  // namespace

ModalGameSelect* ModalGameSelect::create() {
  auto* dialog = new (std::nothrow) ModalGameSelect();
  if (dialog && dialog->init()) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool ModalGameSelect::init() {
  if (!ModalLayer::init() || !makeWindow("image/00_window_m.png")) return false;
  eng::Size size = window->getContentSize();
  dialog_steps::addHeading(window, "対戦相手選択", "対戦相手をタップしてください", 50);

  int n = chara_info::count();
  int rows = ScrollKnob::rowsFor(n);
  chara_grid::Grid grid = chara_grid::addGrid(window, eng::Vec2(36, 200), eng::Size(1198, 330.5f),
                                              eng::Size(kPitch, (rows + 1) * kPitch + 43.5f));
  eng::Menu* menu = eng::Menu::create();
  if (!grid.view || !menu) return false;
  menu->setPosition(0, rows * kPitch - 100);
  grid.container->addChild(menu, 0, MENU_TAG);
  for (int k = 0; k < n; ++k) {
    // Cells and charaButtons count from 0, characters from 1: cell 0 shows character 1.
    int chara = k + 1;
    eng::MenuItemSprite* button = chara_grid::makeButton(chara, chara_grid::Look::GREY, [this](eng::Ref* sender) {
      choose(static_cast<eng::Node*>(sender)->getTag());
    });
    if (!button) return false;
    button->setPosition(chara_grid::cellPosition(k, 153.5f, kPitch));
    // An owned character can be tapped from here on, but its picture stays grey until doShow.
    button->setEnabled(chara_info::ownership(chara) != 0);
    menu->addItem(button);
    charaButtons.push_back(button);
  }
  // Pushes the container down so that the list opens at its first row; at offset 0 its lower end
  // would show.
  grid.view->setContentOffset(eng::Vec2(0, -rows * kPitch));

  eng::Menu* buttons = dialog_parts::addMenu(window);
  eng::MenuItemSprite* roster = dialog_parts::makeButton("image/02_btn_04.png", [this](eng::Ref*) {
    SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
    dialog_steps::openChild(this, ModalAddChara::create(), "the roster");
  });
  // No click sound here, unlike the roster button: choose plays it.
  eng::MenuItemSprite* next = dialog_parts::makeButton("image/00_btn_next.png", [this](eng::Ref*) { choose(0); });
  if (!buttons || !roster || !next) return false;
  roster->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_BOTTOM);
  roster->setPosition(size.width * 0.25f, 50);
  next->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_BOTTOM);
  next->setPosition(size.width * 0.75f, 50);
  buttons->addItem(roster);
  buttons->addItem(next);

  setButton(closeButtonCallback(), nullptr);
  knob = ScrollKnob::addTo(window, n, chara_grid::CELL, 1);
  return knob != nullptr;
}

void ModalGameSelect::doShow() {
  // This loop enables buttons and does not disable any, so a character not owned stays grey and
  // untappable as init left it.
  for (eng::MenuItemSprite* button : charaButtons) {
    if (chara_info::ownership(button->getTag()) == 0) continue;
    button->setEnabled(true);
    chara_grid::setLook(button, chara_grid::Look::COLOUR);
  }
}

void ModalGameSelect::choose(int chara) {
  SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
  // Stored before the next dialog is built. If that fails, the number stays until another choice
  // overwrites it.
  Global::game_info.chara = chara;
  dialog_steps::openChild(this, ModalGameSelectItem::create(), "the stacking-item choice");
}
