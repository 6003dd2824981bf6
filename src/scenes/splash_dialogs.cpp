/*
 * Builds the splash scene's two notices from one shared layout, differing only in their texts. The
 * dialogs decide nothing themselves: closing one runs the hide callback given to show, and the
 * splash scene goes on from there.
 */
#include "scenes/splash_dialogs.h"

#include "audio/sound_manager.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "ui/dialog_parts.h"

namespace {

// Window, title, two lines, the next button at the bottom and the close button on the top-right corner;
// either button plays the click and closes the dialog.
bool buildNotice(ModalLayer* dialog, const char* title, const char* line1, const char* line2) {
  // The window must exist before anything is placed, since the size and the parts below come from
  // it.
  if (!dialog->makeWindow("image/00_window_s1.png")) return false;
  eng::Sprite* window = dialog->window;
  eng::Size size = window->getContentSize();
  dialog_parts::addTitle(window, title);
  dialog_parts::addText(window, line1, size.width / 2, size.height * 0.62f, size.width - 40);
  dialog_parts::addText(window, line2, size.width / 2, size.height * 0.45f, size.width - 40);
  // One handler serves both buttons, so neither way of closing can mean something different to the
  // scene.
  auto close = [dialog](eng::Ref*) {
    SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
    dialog->close();
  };
  dialog->setButton(close, nullptr);
  eng::Menu* menu = dialog_parts::addMenu(window);
  eng::MenuItemSprite* next = dialog_parts::makeButton("image/00_btn_next.png", close);
  // A false result here fails init; the splash scene answers a dialog it cannot create by going on
  // to the title.
  if (!menu || !next) return false;
  next->setPosition(size.width / 2, 110);
  menu->addItem(next);
  return true;
}

}  // namespace

bool ModalHttpCheck::init() {
  return ModalLayer::init() && buildNotice(this, "更新データ", "更新データがあります。ダウンロードを開始します。",
                                           "電波の良いところでボタンを押して下さい。");
}

bool ModalHttpError::init() {
  return ModalLayer::init() && buildNotice(this, "通信エラー", "ダウンロードデータが取得できませんでした。",
                                           "電波のいい所で再度ダウンロードお願いします。");
}
