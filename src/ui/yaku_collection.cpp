/*
 * Builds the whole list once, in init, from two sources: the won flags and dates in Global, and
 * the names and medals from DataManager. Nothing is refreshed afterwards, so a dialog shows the
 * profile as it was at creation. A row frame that cannot be made fails the whole dialog, while a
 * missing medal, name or date only leaves its place empty.
 */
#include "ui/yaku_collection.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "data/data_manager.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "ui/dialog_parts.h"

namespace {

constexpr const char* kMedals = "image/02_yaku_medal.png";
constexpr float kMedalWidth = 132;
constexpr float kMedalHeight = 120;
const eng::Color3B kNotYetWon(150, 150, 150);

// No range check here: dateText tests n first, and init stays within 1..ROWS.
bool won(int n) { return Global::yaku_collection_list[n]; }

}  // namespace

ModalYakuCollection* ModalYakuCollection::create() {
  auto* dialog = new (std::nothrow) ModalYakuCollection();
  if (dialog && dialog->init()) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

std::string ModalYakuCollection::dateText(int n) {
  // The range tests must come before won(n), which reads the list at n.
  if (n < 1 || n >= Global::YAKU_MAX || !won(n)) return "----.--.--";
  // Three ints of at most 11 characters, two dots and the terminator need 36, so any stored values
  // fit.
  char text[48];
  std::snprintf(text, sizeof text, "%04d.%02d.%02d", Global::yaku_collection_year_list[n],
                Global::yaku_collection_month_list[n], Global::yaku_collection_day_list[n]);
  return text;
}

int ModalYakuCollection::medalColumn(bool won, int medal, int columns) {
  // With fewer than two columns the clamp below would get an upper bound under its lower one,
  // which is undefined. On a sheet of 4, medal 5 gives column 3 and medal 0 gives column 1.
  if (!won || columns < 2) return 0;
  return std::clamp(medal, 1, columns - 1);
}

bool ModalYakuCollection::init() {
  if (!ModalLayer::init() || !makeWindow("image/00_window_l1.png")) return false;
  window->setPositionY(eng::Director::getInstance()->getVisibleSize().height / 2 - 10);
  eng::Size size = window->getContentSize();
  eng::Label* title = dialog_parts::addTitle(window, "役コレクション");
  float titleBottom = title ? title->getPositionY() - title->getContentSize().height : size.height - 70;
  setButton(closeButtonCallback(), nullptr);

  // The list runs from 40 above the window's bottom to 70 below the title, across the window.
  const float contentHeight = ROWS * ROW_PITCH;
  eng::Size viewSize(size.width - 20, titleBottom - 70 - 40);
  eng::ScrollView* view = eng::ScrollView::create(viewSize);
  if (!view) return false;
  view->setPosition(10, 40);
  window->addChild(view);
  list = view->getContainer();
  view->setInnerContainerSize(eng::Size(viewSize.width, contentHeight));
  // Lines up the container's top with the view's top: 44 rows of 150 make 6600, so a view 900 high
  // starts at offset -5700.
  view->setContentOffset(eng::Vec2(0, viewSize.height - contentHeight));

  eng::Texture2D* medals = eng::TextureCache::getInstance()->addImage(kMedals);
  // A sheet 528 pixels wide has 4 columns. Without the picture the count is 0, and medalColumn
  // then answers 0.
  int columns = medals ? static_cast<int>(medals->getPixelsWide() / kMedalWidth) : 0;
  for (int n = 1; n <= ROWS; ++n) {
    eng::Sprite* frame = eng::Sprite::create("image/02_yaku_frame.png");
    if (!frame) return false;
    // The row's centre, counted down from the top of the content: row 1 is at 6525 and row 44 at
    // 75.
    frame->setPosition(viewSize.width / 2, contentHeight - (n - 1) * ROW_PITCH - ROW_PITCH / 2);
    list->addChild(frame, 0, n);
    eng::Size fs = frame->getContentSize();
    float middle = fs.height / 2;
    bool isWon = won(n);
    YAKU_INFO yaku = DataManager::getInstance()->getYakuInfo(n);

    float nameX = 50;
    if (eng::Sprite* medal = eng::Sprite::create(
            kMedals, eng::Rect(medalColumn(isWon, yaku.medal, columns) * kMedalWidth, 0, kMedalWidth, kMedalHeight))) {
      medal->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_LEFT);
      medal->setPosition(50, middle);
      frame->addChild(medal);
      nameX = 50 + kMedalWidth + 50;
    }
    if (eng::Label* name = eng::Label::createWithBMFont(dialog_parts::FONT, yaku.name)) {
      name->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_LEFT);
      name->setPosition(nameX, middle);
      name->setScale(1.5f);
      if (!isWon) name->setColor(kNotYetWon);
      frame->addChild(name);
    }
    if (eng::Label* date = eng::Label::createWithBMFont(dialog_parts::FONT, dateText(n))) {
      date->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_RIGHT);
      date->setPosition(fs.width - 50, middle);
      date->setScale(isWon ? 1.5f : 2.0f);
      if (!isWon) date->setColor(kNotYetWon);
      frame->addChild(date);
    }
  }
  return true;
}
