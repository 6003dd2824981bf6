/*
 * Shows the characters the player holds as a scrolling grid and, when an unlocked one is tapped,
 * opens that character's page over it. The collection builds its fixed parts once in init, while
 * doShow throws away the old grid and builds a new one from chara_info::ownership, so a change in
 * ownership appears at the next show. A page is built whole in its init from a character number,
 * and its back button closes it through Global::modal_flg. Global::release_flag decides which
 * picture a page uses, whether it has a voice button and whether the music stops while it is open.
 */
#include "ui/chara_collection.h"

#include <cstdio>
#include <new>

#include "audio/sound_manager.h"
#include "engine/director.h"
#include "engine/draw_node.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "engine/touch.h"
#include "profile/global.h"
#include "ui/chara_grid.h"
#include "ui/chara_info.h"
#include "ui/chara_roster.h"
#include "ui/dialog_parts.h"
#include "ui/dialog_steps.h"
#include "ui/scroll_knob.h"

namespace {

// Content height, menu position, cell positions and scroll offset all use this pitch, and the knob
// is given the same CELL. They must change together, or the knob and the rows drift apart.
constexpr float kPitch = chara_grid::CELL;
// The size of a character's page picture, kept when the picture cannot be had.
const eng::Size kPageSize(1600, 1000);

void click() { SoundManager::getInstance()->playSe(SoundManager::SE_CLICK); }

// The pattern must hold exactly one int conversion. Text beyond 95 bytes is cut off, which would
// spoil a long file name.
std::string format(const char* pattern, int value) {
  char text[96];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// The character's picture: from the asset tree for a built-in character, else from the add-on folder.
eng::Sprite* charaPicture(int chara, const std::string& builtIn, const std::string& addon) {
  // The result can be null for either kind of character, so callers test it and fall back or leave
  // the picture out.
  if (!chara_info::isAddon(chara)) return eng::Sprite::create(builtIn);
  eng::Texture2D* texture = chara_grid::addonPicture(addon);
  return texture ? eng::Sprite::createWithTexture(texture) : nullptr;
}

}  // namespace

// --- the collection ---------------------------------------------------------------------------------

ModalCharaCollection* ModalCharaCollection::create() {
  auto* dialog = new (std::nothrow) ModalCharaCollection();
  // The object joins the autorelease pool only after init succeeds; a failed one is deleted here,
  // so the caller gets either a usable dialog or null.
  if (dialog && dialog->init()) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool ModalCharaCollection::init() {
  if (!ModalLayer::init() || !makeWindow("image/00_window_m.png")) return false;
  eng::Size size = window->getContentSize();
  dialog_steps::addHeading(window, "キャラクターコレクション", "誰のコレクションを見る？", 50);
  eng::Menu* menu = dialog_parts::addMenu(window);
  eng::MenuItemSprite* roster = dialog_parts::makeButton("image/02_btn_04.png", [this](eng::Ref*) {
    click();
    dialog_steps::openChild(this, ModalAddChara::create(), "the roster");
  });
  if (!menu || !roster) return false;
  roster->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_BOTTOM);
  roster->setPosition(size.width * 0.25f, 50);
  menu->addItem(roster);
  setButton(closeButtonCallback(), nullptr);
  // The knob is made once and outlives each rebuilt grid. Its track stays hidden until doShow
  // knows the number of characters, and doShow uses the knob untested, so init must fail without
  // it.
  knob = ScrollKnob::addTo(window, 0, chara_grid::CELL, 1);
  if (!knob) return false;
  knob->setTrackVisible(false);
  return true;
}

// Character numbers start at 1 and count() itself is included. The list comes out in ascending
// order, which is also the order of the cells.
std::vector<int> ModalCharaCollection::owned() {
  std::vector<int> charas;
  for (int c = 1; c <= chara_info::count(); ++c)
    if (chara_info::ownership(c) >= 1) charas.push_back(c);
  return charas;
}

void ModalCharaCollection::doShow() {
  // Removing by tag makes a repeated show harmless: on the first show there is nothing to remove,
  // later the old grid and texts go before new ones are added. The button list is emptied with
  // them, as its entries belong to the old grid.
  window->removeChildByTag(ScrollKnob::SCROLL_VIEW_TAG);
  window->removeChildByTag(NOTE_TAG);
  window->removeChildByTag(EMPTY_TAG);
  charaButtons.clear();
  std::vector<int> charas = owned();
  int n = static_cast<int>(charas.size());
  if (charas.empty()) {
    eng::Size size = window->getContentSize();
    if (eng::Label* empty = dialog_parts::addText(window, "キャラクターがいません", size.width / 2, size.height / 2))
      empty->setTag(EMPTY_TAG);
  } else {
    buildGrid(charas);
  }
  knob->setItems(n);
  // A single row has nothing to scroll to, so the track appears only from PER_ROW + 1 characters
  // on.
  knob->setTrackVisible(n > chara_grid::PER_ROW);
}

void ModalCharaCollection::buildGrid(const std::vector<int>& charas) {
  int n = static_cast<int>(charas.size());
  int rows = ScrollKnob::rowsFor(n);
  chara_grid::Grid grid = chara_grid::addGrid(window, eng::Vec2(20, 200), eng::Size(1348, 330.5f),
                                              eng::Size(1348, (rows + 1) * kPitch + 43.5f));
  eng::Menu* menu = eng::Menu::create();
  if (!grid.view || !menu) return;
  // This height and the scroll offset set below cancel out: rows * kPitch - 100 moved by -rows *
  // kPitch leaves the menu's origin at -100 in the view, however many rows there are. Changing one
  // without the other shifts the opening position.
  menu->setPosition(0, rows * kPitch - 100);
  grid.container->addChild(menu, 0, MENU_TAG);
  float firstX = chara_grid::firstColumnX(n);
  bool allUnlocked = true;
  for (int k = 0; k < n; ++k) {
    // Ownership 1 puts a character in the grid, but only 2 or more unlocks its page. A character
    // at 1 is drawn grey and its button is disabled.
    bool unlocked = chara_info::ownership(charas[k]) >= 2;
    allUnlocked = allUnlocked && unlocked;
    eng::MenuItemSprite* button = chara_grid::makeButton(
        charas[k], unlocked ? chara_grid::Look::COLOUR : chara_grid::Look::GREY, [this](eng::Ref* sender) {
          click();
          // The character number travels in the button's tag, so the tag must stay the number that
          // ModalCharaCollectionMain::create expects.
          int chara = static_cast<eng::Node*>(sender)->getTag();
          // The page has voices: the music makes room for them.
          if (Global::release_flag) SoundManager::getInstance()->stopBgm();
          ModalCharaCollectionMain* page = ModalCharaCollectionMain::create(chara);
          if (!page) {
            eng::log("the page of character %d could not be opened", chara);
            return;
          }
          // The collection stays in view under the page.
          addChildModal(page, true);
          page->show();
        });
    if (!button) continue;
    // The position comes from k, not from the number of buttons made, so a button that could not
    // be made leaves a gap and the others keep their places.
    button->setPosition(chara_grid::cellPosition(k, firstX, kPitch));
    button->setEnabled(unlocked);
    menu->addItem(button);
    charaButtons.push_back(button);
  }
  grid.view->setContentOffset(eng::Vec2(0, -rows * kPitch));

  // The unlock hint is dropped only when the full CHARA_MAX characters are held and unlocked. With
  // all held but one still at ownership 1, allUnlocked is false and the hint stays.
  if (n == Global::CHARA_MAX && allUnlocked) return;
  eng::Size size = window->getContentSize();
  if (eng::Label* note = dialog_parts::addText(window, "開放条件\n５回連続で対局に勝利", size.width * 0.62f, 125)) {
    note->setTag(NOTE_TAG);
  }
}

// --- a character's page -----------------------------------------------------------------------------

ModalCharaCollectionMain* ModalCharaCollectionMain::create(int chara) {
  auto* dialog = new (std::nothrow) ModalCharaCollectionMain();
  if (dialog && dialog->init(chara)) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool ModalCharaCollectionMain::init(int chara) {
  if (!ModalLayer::init() || !chara_info::isKnown(chara)) return false;
  setTag(chara);
  // The look is itself a pattern, joined to the folder before the number goes in. Character 3 with
  // release_flag set gives image/chara/collection_03_01.jpg, or add_chara/collection_03_01.jpg for
  // an add-on.
  const char* look = Global::release_flag ? "collection_%02d_01.jpg" : "collection_%02d_00.png";
  window = charaPicture(chara, format((std::string("image/chara/") + look).c_str(), chara),
                        format((std::string("add_chara/") + look).c_str(), chara));
  if (!window) {
    // No picture (no archive yet, a failed download): the page shows the rest on an empty window.
    window = eng::Sprite::create();
    if (!window) return false;
    // The size must be set by hand because everything below is placed from the window's content
    // size, which an empty sprite does not supply.
    window->setContentSize(kPageSize);
    if (eng::DrawNode* backdrop = eng::DrawNode::create()) {
      backdrop->drawSolidRect(eng::Vec2::ZERO, eng::Vec2(kPageSize.width, kPageSize.height),
                              eng::Color4F(0.12f, 0.14f, 0.28f, 1));
      window->addChild(backdrop, -1);
    }
  }
  eng::Size visible = eng::Director::getInstance()->getVisibleSize();
  window->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
  window->setPosition(visible.width / 2, visible.height / 2);
  addChild(window);
  eng::Size size = window->getContentSize();

  // Back, at the screen's top-left corner: the stack closes and the home menu opens the collection anew.
  eng::Menu* menu = dialog_parts::addMenu(window);
  eng::MenuItemSprite* back = dialog_parts::makeButton("image/00_btn_back.png", [](eng::Ref*) {});
  if (!menu || !back) return false;
  back->setCallback([this](eng::Ref*) {
    // Sounds are stopped before the click is played; the other way round the click would be cut
    // off too.
    SoundManager::getInstance()->stopSe();
    click();
    if (Global::release_flag) SoundManager::getInstance()->playBgm(SoundManager::BGM_TITLE);
    Global::modal_flg = 4;
    close();
  });
  eng::Vec2 corner(0, visible.height);
  back->setAnchorPoint(eng::Vec2::ANCHOR_TOP_LEFT);
  // Turns the screen corner into window coordinates by subtracting the window's lower-left corner.
  // On a 1920 x 1080 screen a 1600 x 1000 page starts at (160, 40), so the button goes to (-160,
  // 1040), outside the picture but on the screen's corner.
  back->setPosition(corner.x - (window->getPositionX() - size.width / 2),
                    corner.y - (window->getPositionY() - size.height / 2));
  menu->addItem(back);
  // The back key presses backButton, and the search for a dialog's own buttons skips buttonMenu.
  // The voice button joins this same menu, so Enter does not consider it either.
  buttonMenu = menu;
  backButton = back;

  // The credit in the lower-left corner, the voice button above it, the name plate at the top right.
  eng::Sprite* credit = charaPicture(
      chara, "image/chara/illustrated.png",
      format("/add_chara/illustrated%d.png",
             chara_info::isAddon(chara) ? Global::add_chara_illustrated_list[chara_info::addonIndex(chara)] : 0));
  // Without a credit the voice button sits at 20; with a credit 40 high the top becomes 50 and the
  // button moves to 60.
  float creditTop = 10;
  if (credit) {
    credit->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
    credit->setPosition(10, 10);
    window->addChild(credit);
    creditTop = 10 + credit->getContentSize().height;
  }
  if (Global::release_flag) {
    voiceButton = dialog_parts::makeButton("image/02_btn_voice.png", [](eng::Ref* sender) {
      SoundManager* sound = SoundManager::getInstance();
      sound->stopSe();
      click();
      sound->playVoice(static_cast<eng::Node*>(sender)->getTag(), 12);
    });
    if (voiceButton) {
      // The callback captures nothing and reads the character from this tag.
      voiceButton->setTag(chara);
      voiceButton->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
      voiceButton->setPosition(10, creditTop + 10);
      menu->addItem(voiceButton);
    }
  }
  const eng::Vec2 plateAt(size.width * 0.78f, size.height - 110);
  // When the plate picture cannot be had, the name is written as text at the same spot.
  if (eng::Sprite* plate = charaPicture(chara, format("image/chara/name_%02d.png", chara),
                                        format("add_chara/name_%02d.png", chara))) {
    plate->setPosition(plateAt);
    window->addChild(plate);
  } else if (eng::Label* name = chara_info::makeLabel(chara_info::name(chara), 64)) {
    name->setPosition(plateAt);
    window->addChild(name);
  }
  addProfilePanel(chara);

  // A touch anywhere while the profile is put away brings it back; the touch goes on to the page.
  auto* listener = eng::EventListenerTouchOneByOne::create();
  if (!listener) return false;
  listener->onTouchBegan = [this](eng::Touch*, eng::Event*) {
    // The test runs when the touch begins. The panel may be null if it could not be created, hence
    // the check.
    if (isVisible() && profilePanel && !profilePanel->isVisible()) profilePanel->setVisible(true);
    return false;
  };
  eng::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, window);
  return true;
}

void ModalCharaCollectionMain::addProfilePanel(int chara) {
  eng::Size size = window->getContentSize();
  const eng::Size panelSize(620, 580);
  profilePanel = eng::Node::create();
  if (!profilePanel) return;
  profilePanel->setContentSize(panelSize);
  // Centres the panel under the name plate, which uses the same 0.78: on a 1600 wide page the
  // centre is 1248 and the left edge 938.
  profilePanel->setPosition(size.width * 0.78f - panelSize.width / 2, 200);
  window->addChild(profilePanel);
  if (eng::DrawNode* back = eng::DrawNode::create()) {
    back->drawSolidRect(eng::Vec2::ZERO, eng::Vec2(panelSize.width, panelSize.height), eng::Color4F(0, 0, 0, 0.6f));
    profilePanel->addChild(back);
  }
  // A little smaller than the dialogs' text, so that a profile's lines fit the panel unbroken.
  const float textScale = 0.9f;
  // The wrap width is divided by the scale applied afterwards: 580 / 0.9 is about 644, which
  // shrinks back to 580 and leaves 20 on each side of the 620 wide panel.
  if (eng::Label* text = chara_info::makeLabel("プロフィール\n" + chara_info::profile(chara), 40,
                                               eng::TextHAlignment::LEFT, (panelSize.width - 40) / textScale)) {
    text->setScale(textScale);
    text->setAnchorPoint(eng::Vec2::ANCHOR_TOP_LEFT);
    text->setPosition(20, panelSize.height - 20);
    profilePanel->addChild(text);
  }
  eng::Menu* menu = eng::Menu::create();
  eng::MenuItemSprite* off = dialog_parts::makeButton("image/02_btn_off.png", [this](eng::Ref*) {
    click();
    // The panel is hidden, not removed, because the page's touch listener shows the same node
    // again.
    profilePanel->setVisible(false);
  });
  // If the button cannot be made the profile still shows, but it cannot be put away.
  if (!menu || !off) return;
  off->setAnchorPoint(eng::Vec2(1, 0));
  off->setPosition(panelSize.width - 10, 10);
  menu->addItem(off);
  profilePanel->addChild(menu);
}
