/*
 * Builds the settings dialog and the scrolling text dialog that opens on top of it. Neither keeps
 * its own copy of a setting: a tap changes the global flag or the play speed, and the control is
 * then redrawn from that value. Each init has to make the window first, because captions, menus
 * and the scroll view are all added to it. Opening the text hides the settings window but leaves
 * its dialog in the stack, so the back button can return to it.
 */
#include "ui/options.h"

#include "audio/sound_manager.h"
#include "engine/director.h"
#include "engine/draw_node.h"
#include "engine/file_utils.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "platform/native_launcher.h"
#include "profile/global.h"
#include "profile/save_data.h"
#include "table/play_speed.h"
#include "ui/dialog_parts.h"
#include "ui/web_pages.h"

namespace {

constexpr const char* kWindow = "image/00_window_m.png";
constexpr const char* kSwitchSheet = "image/02_btn_sound.png";
constexpr float kSwitchSize = 126;
constexpr float kTermLineGap = 32;   // an empty line of the terms
constexpr float kTermFontSize = 32;
constexpr float kSpeedY = 215, kSpeedW = 200, kSpeedH = 70;  // the play-speed button, left of the terms

// The switch's look: the lower cut of the sheet when on, the upper when off.
eng::Rect switchCut(bool on) { return eng::Rect(0, on ? kSwitchSize : 0, kSwitchSize, kSwitchSize); }

// Moves the cut on the existing sprites instead of making new ones, so the pressed picture keeps
// its tint. A null button is accepted because addSwitch can return one.
void showSwitch(eng::MenuItemSprite* button, bool on) {
  if (!button) return;
  for (eng::Node* image : {button->getNormalImage(), button->getSelectedImage()})
    if (auto* sprite = dynamic_cast<eng::Sprite*>(image)) sprite->setTextureRect(switchCut(on));
}

}  // namespace

// ---------------------------------------------------------------- options

eng::MenuItemSprite* ModalOption::addSwitch(eng::Menu* menu, const char* caption, bool on, float y,
                                            void (ModalOption::*tap)()) {
  // The caption ends at x = 430, its right edge being the anchor, so captions of different length
  // line up against their switches. The caption stays even if the switch itself cannot be made.
  if (eng::Label* label = eng::Label::createWithBMFont(dialog_parts::FONT, caption)) {
    label->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_RIGHT);
    label->setPosition(430, y);
    window->addChild(label);
  }
  eng::Sprite* normal = eng::Sprite::create(kSwitchSheet, switchCut(on));
  eng::Sprite* pressed = eng::Sprite::create(kSwitchSheet, switchCut(on));
  if (!normal || !pressed) return nullptr;
  pressed->setColor(dialog_parts::PRESSED_TINT);
  auto* button = eng::MenuItemSprite::create(normal, pressed, [this, tap](eng::Ref*) { (this->*tap)(); });
  if (!button) return nullptr;
  // Positions are centres: 430 + 20 + 63 = 513 leaves a gap of 20 between the caption and the
  // switch's left edge.
  button->setPosition(430 + 20 + kSwitchSize / 2, y);
  menu->addItem(button);
  return button;
}

bool ModalOption::init() {
  if (!ModalLayer::init() || !makeWindow(kWindow)) return false;
  window->setPositionY(window->getPositionY() - 10);
  const eng::Size size = window->getContentSize();
  dialog_parts::addTitle(window, "オプション");
  // With no back callback only the close button is made; this dialog is the first of its stack.
  setButton(closeButtonCallback(), nullptr);
  eng::Menu* menu = dialog_parts::addMenu(window);
  if (!menu) return false;
  soundSwitch = addSwitch(menu, "ＳＥ・ＢＧＭ：", Global::sound_flg, 520, &ModalOption::soundTapped);
  voiceSwitch = addSwitch(menu, "　　　ボイス：", Global::voice_flg, 360, &ModalOption::voiceTapped);

  // The pages: two columns on the right, the terms under them.
  struct Page {
    const char* picture;
    float x, y;
    std::string url;
  };
  const Page pages[] = {
      {"image/02_btn_help.png", 880, 520, web_pages::pageUrl(web_pages::HELP)},
      {"image/02_btn_rule.png", 1220, 520, web_pages::pageUrl(web_pages::RULE)},
      {"image/00_btn_review.png", 880, 360, web_pages::pageUrl(web_pages::REVIEW)},
      {"image/02_btn_inquiry.png", 1220, 360, web_pages::supportMailUrl()},
  };
  for (const Page& page : pages) {
    // The tap handler outlives init and its local page table, so it carries its own copy of the
    // address.
    const std::string url = page.url;
    eng::MenuItemSprite* button = dialog_parts::makeButton(page.picture, [url](eng::Ref*) {
      SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
      web_pages::open(url);
    });
    // A missing picture costs only its own button; the other pages stay reachable.
    if (!button) continue;
    button->setPosition(page.x, page.y);
    // The review button is the wider picture; it keeps the column's width.
    if (button->getContentSize().width > 300) button->setScale(300 / button->getContentSize().width);
    menu->addItem(button);
  }
  addSpeedButton(menu);
  if (eng::MenuItemSprite* terms = dialog_parts::makeButton("image/02_btn_agreement.png",
                                                            [this](eng::Ref*) { termsTapped(); })) {
    terms->setPosition(size.width / 2, 190);
    menu->addItem(terms);
  }
  if (eng::Label* version = eng::Label::createWithBMFont(dialog_parts::FONT, "Ver " + NativeLauncher::getVersionNo())) {
    version->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_BOTTOM);
    version->setPosition(size.width / 2, 20);
    window->addChild(version);
  }
  return true;
}

// The play speed: one button that steps normal -> fast -> fastest, kept in the profile at once.
void ModalOption::addSpeedButton(eng::Menu* menu) {
  if (eng::Label* label = eng::Label::createWithSystemFont("スピード：", "arial", 40)) {
    label->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_RIGHT);
    label->setPosition(300, kSpeedY);
    window->addChild(label);
  }
  // Draws the button face in code, since there is no picture for it. The plate has no texture to
  // take a size from, so its size is set by hand to match the rectangle.
  auto face = [](bool pressed) {
    eng::Sprite* plate = eng::Sprite::create();
    if (!plate) return plate;
    plate->setContentSize(eng::Size(kSpeedW, kSpeedH));
    if (eng::DrawNode* look = eng::DrawNode::create()) {
      // Pressed scales the colour by 170 / 255, two thirds: the blue part goes from 0.6 to 0.4.
      // The white line at the bottom edge stays the same.
      const std::uint8_t v = pressed ? 170 : 255;
      look->drawSolidRect(eng::Vec2(0, 0), eng::Vec2(kSpeedW, kSpeedH), eng::Color4F(0.1f * v / 255, 0.35f * v / 255, 0.6f * v / 255, 1));
      look->drawLine(eng::Vec2(0, 0), eng::Vec2(kSpeedW, 0), eng::Color4F(1, 1, 1, 0.8f), 3);
      plate->addChild(look);
    }
    return plate;
  };
  eng::Sprite* normal = face(false);
  eng::Sprite* pressed = face(true);
  if (!normal || !pressed) return;
  speedButton = eng::MenuItemSprite::create(normal, pressed, [this](eng::Ref*) { speedTapped(); });
  if (!speedButton) return;
  speedButton->setPosition(320 + kSpeedW / 2, kSpeedY);
  menu->addItem(speedButton);
  speedLabel = eng::Label::createWithSystemFont("", "arial", 36);
  if (speedLabel) {
    speedLabel->setPosition(320 + kSpeedW / 2, kSpeedY);
    window->addChild(speedLabel);  // over the button: the menu was added to the window before it
  }
  // The label was created empty; this gives it its first text.
  showSpeed();
}

void ModalOption::showSpeed() {
  if (!speedLabel) return;
  const int speed = play_speed::get();
  // Any speed other than 4 or 2 reads as the normal one.
  speedLabel->setString(speed == 4 ? "最速 ×4" : speed == 2 ? "速い ×2" : "標準");
}

void ModalOption::speedTapped() {
  SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
  const int speed = play_speed::get();
  // Steps 1 -> 2 -> 4 -> 1; an unexpected value also falls back to 1. The label is then filled
  // from play_speed again, not from the number computed here.
  play_speed::set(speed == 1 ? 2 : speed == 2 ? 4 : 1, true);
  showSpeed();
}

void ModalOption::soundTapped() {
  // The flag flips first because the save, the music and the switch's look below all read the new
  // value.
  Global::sound_flg = !Global::sound_flg;
  SaveData::saveBool("sound_flg", Global::sound_flg);
  SoundManager* sound = SoundManager::getInstance();
  // Back on: clear the remembered music first, or a request made while off would keep it silent.
  sound->stop();
  if (Global::sound_flg) sound->playBgm(SoundManager::BGM_TITLE);
  showSwitch(soundSwitch, Global::sound_flg);
  sound->playSe(SoundManager::SE_CLICK);  // heard only when on
}

void ModalOption::voiceTapped() {
  Global::voice_flg = !Global::voice_flg;
  SaveData::saveBool("voice_flg", Global::voice_flg);
  if (!Global::voice_flg) SoundManager::getInstance()->stopSe();
  showSwitch(voiceSwitch, Global::voice_flg);
  SoundManager::getInstance()->playVoice(1, 1);  // heard only when on
}

void ModalOption::termsTapped() {
  SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
  ModalTerm* terms = ModalTerm::create();
  if (!terms) {
    eng::log("the terms could not be opened");
    return;
  }
  // Hidden only once the terms dialog exists, so a failure above leaves the options on screen. The
  // new dialog has to be in the stack before it is shown.
  window->setVisible(false);
  addChildModal(terms, true);
  terms->show();
}

// ---------------------------------------------------------------- terms

float ModalTerm::layoutText(eng::Node* container, const std::string& text, float width) {
  // Works in two passes, because the total height is known only at the end: lines are placed
  // downwards from 0, then all are lifted by the total so the text ends at y = 0. Two labels 40
  // high with an empty line between them start at 0 and -72; the total is 112, and they end up at
  // 112 and 40.
  float y = 0;
  size_t start = 0;
  // The <= lets the loop look once past a final newline, where the rest is empty and adds no
  // space. Empty text also takes one pass and gives height 0.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // Files with CR LF line ends leave a carriage return here; without this an empty line would
    // become a label instead of a gap.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) {
      if (end < text.size()) y -= kTermLineGap;  // the end of the file is no line of its own
    } else if (eng::Label* label = eng::Label::createWithSystemFont(line, "arial", kTermFontSize, eng::Size(width, 0))) {
      label->setTextColor(eng::Color4B(255, 255, 255, 255));
      label->setAnchorPoint(eng::Vec2::ANCHOR_TOP_LEFT);
      label->setPosition(0, y);
      container->addChild(label);
      // The measured height includes wrapping, so a long line pushes the next one down by all its
      // rows.
      y -= label->getContentSize().height;
    }
    start = end + 1;
  }
  const float total = -y;
  // This moves every child of the container, so the container must be empty when the layout
  // starts.
  for (eng::Node* label : container->getChildren()) label->setPositionY(label->getPositionY() + total);
  container->setContentSize(eng::Size(width, total));
  return total;
}

bool ModalTerm::init() {
  if (!ModalLayer::init() || !makeWindow(kWindow)) return false;
  const eng::Size size = window->getContentSize();
  eng::Label* title = dialog_parts::addTitle(window, "利用規約");
  setButton(nullptr, backButtonCallback());
  const float titleBottom = size.height - 10 - (title ? title->getContentSize().height : 0);
  // Rounded down to a whole multiple of 32: a window 1000 wide gives 980 / 32 = 30, so 960.
  const float width = float(int((size.width - 20) / 32) * 32);
  // The view starts 10 above the window's bottom, so its top ends 40 below the title.
  const float height = titleBottom - 40 - 10;
  eng::Node* container = eng::Node::create();
  auto* view = eng::ScrollView::create(eng::Size(width, height), container);
  if (!container || !view) return false;
  view->setPosition(10, 10);
  window->addChild(view);
  scrollView = view;
  eng::FileText file = eng::FileUtils::getInstance()->getStringFromFile("text/term.txt");
  // A missing file is logged but does not fail init: the dialog opens empty, with its back button
  // working.
  if (!file.ok()) eng::log("the terms are missing: %s", file.error.c_str());
  layoutText(container, file.ok() ? file.text : std::string(), width);
  // Must follow layoutText, which sets the container's size.
  view->setInnerContainerSize(container->getContentSize());
  // The first line is at the container's upper end, so the view opens at the minimum offset to
  // start there.
  view->setContentOffset(view->minContainerOffset());
  return true;
}
