/*
 * Builds the home menu and routes what the player opens from it. Button presses and automatic
 * prompts go through touchMenu, which hides the banner and usually hands a dialog to openDialog;
 * closing that dialog runs modalCallBack, which refreshes the chips and either reopens a character
 * dialog or shows the banner. Global::modal_flg carries the reopening choice between dialogs. The
 * offerwall takes another path: its view callbacks revive the menu, and Global::adg_chk_flag
 * leaves the remaining work to the next update.
 */
#include "scenes/home_scene.h"

#include <cstdio>

#include "audio/sound_manager.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "platform/ad_banner.h"
#include "platform/app_c_cloud_plugin.h"
#include "platform/tapjoy_listener.h"
#include "platform/vendor_settings.h"
#include "profile/dates.h"
#include "profile/global.h"
#include "profile/save_data.h"
#include "scenes/backdrop.h"
#include "scenes/home_dialogs.h"
#include "ui/chara_collection.h"
#include "ui/chara_roster.h"
#include "ui/back_key.h"
#include "ui/count_label.h"
#include "ui/dialog_parts.h"
#include "ui/game_select.h"
#include "ui/options.h"
#include "ui/review.h"
#include "ui/shop.h"
#include "ui/yaku_collection.h"

namespace {

// createScene attaches the layer under this name and fromScene finds it by the same name.
const char* const kSceneChildName = "HomeScene";
const char* const kFont = "image/00_font.fnt";
constexpr int kWindowZ = 10, kMenuZ = 20, kDialogZ = 30;
// The front cloud lies just above the menu (21 over 20); the back one lies above the backdrop's 0
// and 1 but below the windows at 10.
constexpr int kFrontCloudZ = 21, kBackCloudZ = 2;
constexpr float kMargin = 100;             // the chip and statistics windows' distance from the edges
constexpr float kGap = 20;                 // between the chip window and the offerwall button
// Number 45 is left out: the scoring lists dora under it, which is no yaku to collect.
constexpr int kCollectedYaku = 44;         // yaku 1..44 count for the collection rate

SoundManager* sound() { return SoundManager::getInstance(); }

// The tag is both the button's own tag and the case touchMenu will run. Returns null when the
// button cannot be made, so callers must check.
eng::MenuItemSprite* homeButton(const char* picture, int tag, HomeScene* home) {
  eng::MenuItemSprite* button = dialog_parts::makeButton(picture, [home, tag](eng::Ref*) { home->touchMenu(tag); });
  if (button) button->setTag(tag);
  return button;
}

}  // namespace

eng::Scene* HomeScene::createScene() {
  eng::Scene* scene = eng::Scene::create();
  HomeScene* layer = HomeScene::create();
  if (!scene || !layer) return nullptr;
  scene->addChild(layer, 0, std::string(kSceneChildName));
  return scene;
}

// Null for a null scene, for a scene without a child of that name, and for a child of another
// type.
HomeScene* HomeScene::fromScene(eng::Scene* scene) {
  return scene ? dynamic_cast<HomeScene*>(scene->getChildByName(kSceneChildName)) : nullptr;
}

bool HomeScene::init() {
  if (!eng::Layer::init()) return false;
  backdrop::add(this);
  // The chip window comes first because addButtons places the offerwall button from
  // chipWindowRight, which addChipWindow sets.
  if (!addChipWindow() || !addStatistics() || !addButtons()) return false;
  // With a review prompt due the request is skipped here; pollOfferwall can still make it when a
  // dialog closes.
  if (Global::tapjoyReady && !Global::disp_review) TapjoyListener::requestGlobalBalance();
  addBackKey();
  // Clears a value left by an earlier visit, or the first dialog closed here could reopen a
  // character dialog.
  Global::modal_flg = 0;
  scheduleUpdate();
  return true;
}

bool HomeScene::addChipWindow() {
  eng::Size screen = getContentSize();
  eng::Sprite* chipWindow = eng::Sprite::create("image/00_window_chip_s.png");
  chipLabel = CountLabel::create(CountLabel::FONT, Global::p_chip);
  if (!chipWindow || !chipLabel) return false;
  chipWindow->setAnchorPoint(eng::Vec2::ANCHOR_TOP_LEFT);
  chipWindow->setPosition(kMargin, screen.height - kMargin);
  addChild(chipWindow, kWindowZ);
  eng::Size size = chipWindow->getContentSize();
  // The right edge in the layer's coordinates, since the window is anchored by its left side at
  // kMargin.
  chipWindowRight = kMargin + size.width;
  chipLabel->setScale(1.2f);
  chipLabel->getLabel()->setAlignment(eng::TextHAlignment::RIGHT);
  // Anchored on the right, so a longer number grows to the left and its end stays 20 from the
  // window's edge.
  chipLabel->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_RIGHT);
  chipLabel->setPosition(size.width - 20, size.height / 2);
  chipWindow->addChild(chipLabel);
  return true;
}

// Gives a percentage with one decimal and no sign. A whole of 0, as before the first hand, returns
// "0" and so never reaches the division.
std::string HomeScene::rateText(long long part, long long whole) {
  if (whole <= 0 || part <= 0) return "0";
  // Multiplying comes first, since part / whole alone would be 0 for any part below the whole. For
  // 2 of 3, 2000 / 3 is 666, shown as "66.6".
  long long tenths = part * 1000 / whole;  // the rate in tenths of a percent, truncated
  char text[32];
  std::snprintf(text, sizeof text, "%lld.%lld", tenths / 10, tenths % 10);
  return text;
}

std::string HomeScene::bestScoreText() { return std::to_string(Global::max_ten_num); }
std::string HomeScene::handsText() { return std::to_string(Global::taikyoku_num); }
std::string HomeScene::winRateText() { return rateText(Global::all_win_num, Global::taikyoku_num); }
std::string HomeScene::longestRunText() { return std::to_string(Global::max_renzoku_win); }

// Counts the entries set from 1 up and skips slot 0. With 11 of 44 collected the text is "25.0".
std::string HomeScene::collectionRateText() {
  int collected = 0;
  for (int j = 1; j <= kCollectedYaku; j++)
    if (Global::yaku_collection_list[j]) collected++;
  return rateText(collected, kCollectedYaku);
}

bool HomeScene::addStatistics() {
  eng::Size screen = getContentSize();
  eng::Sprite* board = eng::Sprite::create("image/00_window_history.png");
  if (!board) return false;
  board->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_LEFT);
  board->setPosition(kMargin, screen.height / 2);
  addChild(board, kWindowZ);
  // The captions and units are part of the window's picture; the figures end just before the units.
  eng::Size size = board->getContentSize();
  // The order must match the captions drawn in the picture, from top to bottom.
  const std::string figures[] = {bestScoreText(), handsText(), winRateText(), longestRunText(), collectionRateText()};
  for (int row = 0; row < 5; row++) {
    eng::Label* figure = eng::Label::createWithBMFont(kFont, figures[row], eng::TextHAlignment::RIGHT);
    if (!figure) return false;
    figure->setScale(1.1f);
    figure->setAnchorPoint(eng::Vec2(1, 1));
    // Measured down from the window's top: row 0 lies 106 below it and row 4 lies 106 + 4 * 77 =
    // 414 below.
    figure->setPosition(size.width - 85, size.height - 106 - 77 * row);
    figure->setTag(row + 1);
    board->addChild(figure);
  }
  return true;
}

bool HomeScene::addButtons() {
  eng::Size screen = getContentSize();
  menu = eng::Menu::create();
  eng::MenuItemSprite* match = homeButton("image/02_btn_01.png", GAME_SELECT, this);
  if (!menu || !match) return false;
  match->setPosition(screen.width * 0.75f, screen.height / 2);
  menu->addItem(match);
  // Called after the button has its position, because the clouds are placed from its bounding box.
  addClouds(match);
  // Five equal columns along the bottom, one button centred in each.
  const float column = screen.width / 5;
  // The tag gives both the picture number and the column, so these tags must stay consecutive and
  // in the order of the picture files.
  for (int tag = YAKU_COLLECTION; tag <= OPTION; tag++) {
    char picture[32];
    std::snprintf(picture, sizeof picture, "image/02_btn_%02d.png", tag);
    eng::MenuItemSprite* button = homeButton(picture, tag, this);
    if (!button) return false;
    eng::Size size = button->getContentSize();
    button->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
    // The anchor is the left edge, so half the spare width centres the button. With columns of 200
    // and a button of 160, the first starts at 20 and the second at 220.
    button->setPosition((column - size.width) / 2 + (tag - YAKU_COLLECTION) * column, 10);
    menu->addItem(button);
  }
  if (Global::tapjoyReady) {
    eng::MenuItemSprite* wall = homeButton("image/02_btn_07.png", OFFERWALL, this);
    if (!wall) return false;
    // Beside the chip window, level with its top.
    wall->setAnchorPoint(eng::Vec2(1, 1));
    // The anchor is the right edge, so the button's own width is added to leave exactly kGap
    // between it and the chip window.
    wall->setPosition(chipWindowRight + kGap + wall->getContentSize().width, screen.height - kMargin);
    menu->addItem(wall);
  }
  addChild(menu, kMenuZ);
  return true;
}

// The clouds are decoration: a picture that cannot be loaded is left out and the menu is still
// built.
void HomeScene::addClouds(const eng::Node* matchButton) {
  eng::Rect button = matchButton->getBoundingBox();
  // One in front of the button's lower right, drifting slowly; one behind its upper left, quicker.
  if (eng::Sprite* front = eng::Sprite::create("image/02_cloud1.png")) {
    front->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
    front->setPosition(button.getMaxX() - 190, button.getMinY() - 150);
    // The two moves cancel out, so the cloud returns to its starting point every 14 seconds and
    // does not wander off over time.
    front->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveBy::create(7, eng::Vec2(50, 0)), eng::MoveBy::create(7, eng::Vec2(-50, 0)), nullptr)));
    addChild(front, kFrontCloudZ);
  }
  if (eng::Sprite* back = eng::Sprite::create("image/02_cloud2.png")) {
    back->setAnchorPoint(eng::Vec2(1, 1));
    back->setPosition(button.getMinX() + 140, button.getMaxY() + 90);
    back->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveBy::create(4, eng::Vec2(30, 0)), eng::MoveBy::create(4, eng::Vec2(-30, 0)), nullptr)));
    addChild(back, kBackCloudZ);
  }
}

void HomeScene::addBackKey() {
  // With no dialog open the back key leaves the game: the vendor's exit advertisement (none on the
  // desktop), then the question whether to leave.
  back_key::install(this, [this] {
    AppCCloudPlugin::Ad::showCutinFinish();
    if (ModalExitGame* ask = ModalExitGame::create()) {
      addChild(ask, kDialogZ);
      // Shown without a callback, so answering no does not run modalCallBack.
      ask->show();
    }
  });
}

// At most one prompt opens on arrival: the new day first, then the review, then waiting chips.
// Chips passed over for the review are picked up by pollOfferwall when that dialog closes.
void HomeScene::onEnterTransitionDidFinish() {
  if (Global::last_login < dates::today()) {
    // The day changed while the game was open: back through the login, and nothing else.
    if (ModalReLogin* relogin = ModalReLogin::create()) {
      addChild(relogin, kDialogZ);
      relogin->show();
    } else {
      eng::log("home: the re-login dialog cannot be built");
    }
    return;
  }
  // Shown before the prompts are tested, because touchMenu hides the banner again if one of them
  // opens.
  ADGConnectionForAndroid::showADG();
  if (Global::release_flag && Global::disp_review) {
    touchMenu(REVIEW);
    Global::disp_review = false;
  } else if (Global::wallchip_add > 0) {
    touchMenu(WALL_CHIPS);
  }
}

void HomeScene::openDialog(ModalLayer* dialog, const char* what) {
  if (!dialog) {
    eng::log("home: %s is not there; the menu stays", what);
    // touchMenu has already hidden the banner, and with no dialog there will be no closing
    // callback to bring it back.
    ADGConnectionForAndroid::showADG();
    return;
  }
  addChild(dialog, kDialogZ);
  dialog->show([this](eng::Ref*) { modalCallBack(); });
}

void HomeScene::touchMenu(int tag) {
  sound()->playSe(SoundManager::SE_CLICK);
  ADGConnectionForAndroid::hideADG();
  switch (tag) {
    case GAME_SELECT:
      openDialog(ModalGameSelect::create(), "match setup");
      break;
    case YAKU_COLLECTION:
      openDialog(ModalYakuCollection::create(), "the yaku collection");
      break;
    case CHARA_COLLECTION:
      // The flag is 3 while the collection is open and 1 for the roster. If it reads 4 or 2 when
      // the dialog closes, modalCallBack opens the same one again.
      Global::modal_flg = 3;
      // Only opening from the menu resets the scroll position; the reopening in modalCallBack
      // leaves it as it is.
      Global::scroll_btn_y = 0;
      openDialog(ModalCharaCollection::create(), "the character collection");
      break;
    case CHARA_ROSTER:
      Global::modal_flg = 1;
      Global::scroll_btn_y = 0;
      openDialog(ModalAddChara::create(), "the character roster");
      break;
    case SHOP:
      openDialog(ModalShop::create(), "the shop");
      break;
    case OPTION:
      openDialog(ModalOption::create(), "the options");
      break;
    case OFFERWALL:
      // Music and menu stay off while the offerwall is up. onViewDidClose or
      // onOffersResponseFailure turns both on again.
      sound()->stop();
      tapjoy::Tapjoy::showOffers(this);
      if (menu) menu->setEnabled(false);
      break;
    case REVIEW: {
      ModalToReview* review = ModalToReview::create();
      if (review) {
        // Asked once: the prompt does not come back after it has been seen.
        Global::review_flg = true;
        SaveData::saveBool("review_flg", true);
      }
      openDialog(review, "the review prompt");
      break;
    }
    case WALL_CHIPS:
      if (Global::wallchip_add > 0) openDialog(ModalWallChipAdd::create(), "the offerwall chips dialog");
      break;
    default:
      eng::log("home: no menu %d", tag);
      break;
  }
}

// Either asks for the balance or, when chips are already waiting, opens the dialog that pays them.
// That dialog sets the count to 0, so its own closing leads to a new request and not to the same
// dialog again.
void HomeScene::pollOfferwall() {
  if (!Global::tapjoyReady) return;
  if (Global::wallchip_add < 1) TapjoyListener::requestGlobalBalance();
  else touchMenu(WALL_CHIPS);
}

void HomeScene::modalCallBack() {
  // The dialog just closed may have changed the balance, so the label is set afresh.
  if (chipLabel) chipLabel->setNum(Global::p_chip);
  pollOfferwall();
  if (Global::modal_flg == 4) {
    // Put back before the dialog opens: left at 4, the flag would reopen the collection after
    // every close.
    Global::modal_flg = 3;
    openDialog(ModalCharaCollection::create(), "the character collection");
  } else if (Global::modal_flg == 2) {
    Global::modal_flg = 1;
    openDialog(ModalAddChara::create(), "the character roster");
  } else {
    ADGConnectionForAndroid::showADG();
  }
}

void HomeScene::update(float) {
  if (!Global::adg_chk_flag) return;
  // Cleared before the work, so each raising of the flag is handled in one frame and not repeated
  // in the next.
  Global::adg_chk_flag = false;
  ADGConnectionForAndroid::initADGWithScale(VendorSettings::adg_location_id_bottom, "FREE", "CENTER", "BOTTOM", 256, 40,
                                            0.8f);
  ADGConnectionForAndroid::changeLocationADG("RIGHT", "TOP");
  if (chipLabel) chipLabel->setNum(Global::p_chip);
  pollOfferwall();
}

void HomeScene::onOffersResponse() { eng::log("offerwall: offers shown"); }

void HomeScene::onOffersResponseFailure(const std::string& error) {
  // No offerwall came up: the menu and the music come back, or the home menu would stay dead.
  eng::log("offerwall: offers failed: %s", error.c_str());
  if (menu) menu->setEnabled(true);
  sound()->playBgm(SoundManager::BGM_TITLE);
}

void HomeScene::onViewDidClose() {
  if (Global::tapjoyReady) TapjoyListener::requestGlobalBalance();
  // Leaves the banner, the chip label and the poll for waiting chips to the next update.
  Global::adg_chk_flag = true;
  if (menu) menu->setEnabled(true);
  sound()->playBgm(SoundManager::BGM_TITLE);
}

void HomeScene::onEnter() {
  eng::Layer::onEnter();
  // The offerwall's view calls back only while the scene is on screen.
  if (Global::tapjoyReady) tapjoy::Tapjoy::setTapjoyViewListener(this);
}

void HomeScene::onExit() {
  // The offerwall must not call back into a scene that is gone.
  tapjoy::Tapjoy::setTapjoyViewListener(nullptr);
  // The base class runs last here and first in onEnter, so the listener is set only between the
  // two base calls.
  eng::Layer::onExit();
}
