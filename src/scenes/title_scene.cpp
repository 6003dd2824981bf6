/*
 * Lays out the title, settles what the player is owed and leads on to the next scene. init()
 * builds the screen first and then greets by last_login: zero takes the first start's path with
 * its gifts, another value the path that mends the item counts and looks for an unread notice.
 * Gifts, notice chips and the marks that they were given share a ProfileTransaction, so they are
 * saved together. A touch and the key handler both end in onTitleTap(), where tapped_ lets a
 * single scene change through.
 */
#include "scenes/title_scene.h"

#include <cstdio>

#include "audio/sound_manager.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "net/add_chara_archive.h"
#include "platform/ad_banner.h"
#include "platform/vendor_settings.h"
#include "profile/chips.h"
#include "profile/dates.h"
#include "profile/global.h"
#include "profile/save_data.h"
#include "profile/transaction.h"
#include "scenes/backdrop.h"
#include "scenes/bobbing.h"
#include "scenes/home_scene.h"
#include "scenes/login_bonus_scene.h"
#include "scenes/title_dialogs.h"
#include "ui/back_key.h"

namespace {

// The built-in welcome of a first start, when the server sent none.
const char* const kWelcome =
    "ダウンロード頂きありがとうございます！\n\n本ゲームにはチュートリアルがございません。\n"
    "不明な点などはお手数をお掛けしますが、ゲーム内「設定」のヘルプよりご確認下さい。\n\n"
    "麻雀を初めてプレイされる方向けに「ケストル！麻雀基本説明」をご用意させて頂いております。\n"
    "そちらも併せてご利用頂ければと思います。\n\nそれでは、「ケストル麻雀！ヴァルネロ」をお楽しみ下さい！";

// Saves one stack under its slot number, so slot 9 goes to p_item_list9, the same key ModalPresent
// writes.
void saveItem(int item) {
  char key[32];
  std::snprintf(key, sizeof key, "p_item_list%d", item);
  SaveData::saveInt(key, Global::p_item_list[item]);
}

}  // namespace

eng::Scene* TitleScene::createScene() {
  eng::Scene* scene = eng::Scene::create();
  TitleScene* layer = TitleScene::create();
  if (!scene || !layer) return nullptr;
  scene->addChild(layer, 0, std::string(NODE_NAME));
  return scene;
}

// Gives null for a null scene, for a scene without a child of that name, and for such a child of
// another type.
TitleScene* TitleScene::fromScene(eng::Scene* scene) {
  return scene ? dynamic_cast<TitleScene*>(scene->getChildByName(NODE_NAME)) : nullptr;
}

bool TitleScene::init() {
  if (!eng::Layer::init()) return false;
  ADGConnectionForAndroid::initADGWithScale(VendorSettings::adg_location_id_bottom, "FREE", "CENTER", "BOTTOM", 256,
                                            40, 0.8f);
  ADGConnectionForAndroid2::initADGWithScale(VendorSettings::adg_location_id_top, "FREE", "CENTER", "TOP", 256, 40,
                                             0.8f);
  addPictures();
  menu_ = eng::Menu::create();
  if (!menu_) return false;
  menu_->setPosition(0, 0);
  // Once the present has been received the button is not built, and present_tap_count keeps its
  // -1.
  if (!Global::present_flg) addHiddenPresentButton();

  eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [this](eng::Touch*, eng::Event*) {
    onTitleTap();
    return true;
  };
  eng::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, this);

  addChild(menu_, 10);
  // Escape and Enter close the welcome, the notices and the present; Enter on the bare title starts.
  back_key::install(this, nullptr, [this] { onTitleTap(); });
  // This has to come before the greeting: greetFirstStart() hides the banners for the welcome, and
  // showing them afterwards would undo that.
  banners::showBoth();
  SoundManager::getInstance()->playBgm(SoundManager::BGM_TITLE);

  if (Global::last_login != 0) greetReturningPlayer();
  else greetFirstStart();

  // The downloaded add-on characters are unpacked at every title; a missing or bad archive changes nothing.
  add_chara_archive::InstallReport installed = add_chara_archive::installSaved(eng::FileUtils::getInstance()->getWritablePath());
  if (installed.ok) {
    eng::log("add-on files: %d written, %d refused, %d failed", installed.written, installed.refused, installed.failed);
  }
  return true;
}

// A picture that cannot be loaded is left out and the title still opens, since the taps do not
// depend on the sprites.
void TitleScene::addPictures() {
  eng::Size size = eng::Director::getInstance()->getVisibleSize();
  backdrop::add(this);  // the same as the home menu's
  if (eng::Sprite* title = eng::Sprite::create("image/01_title.png")) {
    title->setPosition(size.width / 2, size.height * 11 / 20);
    addChild(title, 3);
  }
  if (eng::Sprite* button = eng::Sprite::create("image/01_btn_01.png")) {
    button->setPosition(size.width / 2, size.height / 4);
    addChild(button, 4);
    button->runAction(bobbing());
  }
}

void TitleScene::addHiddenPresentButton() {
  present_tap_count = 0;
  eng::Size size = eng::Director::getInstance()->getVisibleSize();
  // Nothing drawn: a node of the button's size that only catches the finger.
  eng::Node* normal = eng::Node::create();
  eng::Node* pressed = eng::Node::create();
  if (!normal || !pressed) return;
  normal->setContentSize(eng::Size(PRESENT_SIZE, PRESENT_SIZE));
  pressed->setContentSize(eng::Size(PRESENT_SIZE, PRESENT_SIZE));
  present_button_ = eng::MenuItemSprite::create(normal, pressed, [this](eng::Ref*) { onPresentPress(); });
  if (!present_button_) return;
  present_button_->setPosition(size.width / 2 + PRESENT_OFFSET, size.height / 2 + PRESENT_OFFSET);
  menu_->addItem(present_button_);
}

void TitleScene::onPresentPress() {
  // The count before this press is compared: presses 1 to 13 see 0 to 12 and return, and the 14th
  // sees 13 and goes on.
  int before = present_tap_count++;
  if (before < PRESENT_TAPS_BEFORE) return;
  eng::AudioEngine::getInstance()->playEffect("voice/voice_title.mp3", false, 1.0f, 0.0f, 1.0f);
  // Each ModalPresent grants the gifts as it is created, so a further press must not reach
  // create() again while this title is up.
  present_button_->setEnabled(false);
  banners::hideBoth();
  if (ModalPresent* present = ModalPresent::create()) {
    addChild(present, 20);
    present->show();
  }
}

void TitleScene::markNoticeRead(int chips) {
  ProfileTransaction transaction;
  // The date is copied before it is cleared below. With a read date of 5 and a notice of 8, this
  // leaves 8 and 0, so later checks find nothing unread; in the other order 0 would be saved and
  // the same notice would count as new again.
  Global::read_info_date = Global::info_message_date;
  SaveData::saveInt("read_info_date", Global::read_info_date);
  Global::info_message_date = 0;
  if (chips != 0) chips::grant(chips);
}

void TitleScene::greetReturningPlayer() {
  if (Global::p_chip < 0) Global::p_chip = 0;
  for (int i = 1; i <= Global::ITEM_MAX; ++i) {
    // A negative count becomes 1, not 0, and is saved at once. Slots start at 1, so slot 0 is not
    // looked at.
    if (Global::p_item_list[i] < 0) {
      Global::p_item_list[i] = 1;
      saveItem(i);
    }
  }
  if (Global::read_info_date >= Global::info_message_date) return;
  // A notice of type 1 waits until the player's first day is over; either way it counts as read.
  bool show = (Global::info_message_type != 1 || Global::last_login > 1) && !Global::info_message.empty();
  // The notice is marked and paid before its window opens, so quitting while it is open neither
  // loses nor repeats the chips. A notice that is not shown pays nothing: type 1 with last_login 1
  // is marked read with 0 chips.
  markNoticeRead(show ? Global::info_message_chip : 0);
  if (!show) return;
  if (ModalInfomation* notice = ModalInfomation::create(Global::info_message)) {
    addChild(notice, 20);
    notice->show();
  }
}

void TitleScene::greetFirstStart() {
  banners::hideBoth();
  if (Global::first_message.empty()) Global::first_message = kWelcome;
  if (ModalInfomation* welcome = ModalInfomation::create(Global::first_message)) {
    addChild(welcome, 20);
    welcome->show([this](eng::Ref* sender) { modalCallBack(sender); });
  }
  // The gifts and the mark that they were given go to the disk together.
  ProfileTransaction transaction;
  // The starting chips replace the balance, while the item below is added to its stack. A def_item
  // outside 1 to ITEM_MAX, such as 0, gives no item.
  Global::p_chip = Global::def_chip;
  SaveData::saveInt("p_chip", Global::p_chip);
  if (Global::def_item >= 1 && Global::def_item <= Global::ITEM_MAX) {
    if (Global::p_item_list[Global::def_item] < Global::ITEM_CNT_MAX) Global::p_item_list[Global::def_item]++;
    saveItem(Global::def_item);
  }
  // Leaving zero is what keeps the gifts from being given again at the next title. The value 1
  // also holds back notices of type 1, which greetReturningPlayer() shows only above 1.
  Global::last_login = 1;
  SaveData::saveInt("last_login", Global::last_login);
}

void TitleScene::modalCallBack(eng::Ref*) {
  if (Global::read_info_date >= Global::info_message_date) return;
  markNoticeRead(0);  // no notice chips on this path
  // Only a notice of type 0 follows the welcome. Another type has just been marked read, so it
  // does not come up at a later title under the same date.
  if (Global::info_message_type != 0 || Global::info_message.empty()) return;
  if (ModalInfomation* notice = ModalInfomation::create(Global::info_message)) {
    addChild(notice, 20);
    notice->show();
  }
}

void TitleScene::onTitleTap() {
  if (tapped_) return;
  SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
  // The next scene is built further down, so banner calls made while it is being built come after
  // these and are not undone by them.
  ADGConnectionForAndroid::hideADG();
  ADGConnectionForAndroid::changeLocationADG("RIGHT", "TOP");
  ADGConnectionForAndroid2::hideADG();
  ADGConnectionForAndroid2::finishADG();
  eng::Scene* next = nullptr;
  if (Global::last_login < dates::today()) {
    // ModalPostSns pays its bonus only while this flag is false, so clearing it opens the bonus
    // again for the new day. last_login is not moved on here, so if the scene cannot be built the
    // next tap takes this branch again.
    Global::postSnsFlag = false;
    SaveData::saveBool("postSnsFlag", false);
    next = LoginBonusScene::createScene();
  } else {
    next = HomeScene::createScene();
  }
  if (!next) {
    eng::log("TitleScene: the next scene is not there; staying on the title");
    return;
  }
  // Set only once the next scene exists, so a failed attempt can be repeated with another tap,
  // while taps during the one-second fade are dropped.
  tapped_ = true;
  eng::Director::getInstance()->replaceSceneWithFade(1.0f, next);
}
