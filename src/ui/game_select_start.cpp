/*
 * Shows the choices made so far and, on start, pays for the match and switches to its scene. start
 * locks the buttons, builds the scene, pays, and then either counts the balance down or goes
 * straight on; both ways end in modalCallBack, which hands the scene to the director. match_
 * carries a reference from start to that handover, and the destructor drops it if the dialog goes
 * first. A refusal gives the scene back and leaves the dialog open with the reason shown.
 */
#include "ui/game_select_start.h"

#include "audio/sound_manager.h"
#include "data/data_manager.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "profile/global.h"
#include "table/main_scene.h"
#include "ui/count_label.h"
#include "ui/dialog_parts.h"
#include "ui/dialog_steps.h"
#include "ui/purchase.h"

namespace {

constexpr float kMatchFade = 1.0f;  // seconds through white into the match
constexpr float kCountSeconds = 0.5f;
const eng::Color3B kDisabledTint(110, 110, 110);

std::string opponentName(int chara) {
  if (chara >= 1 && chara <= Global::CHARA_MAX) return DataManager::getInstance()->getCharaInfo(chara).name;
  // Add-on characters are numbered straight after the built-in ones. If CHARA_MAX were 10,
  // character 11 would be entry 0 of the add-on list. A number that fits neither range gives an
  // empty name.
  const int addOn = chara - Global::CHARA_MAX - 1;
  if (addOn >= 0 && addOn < Global::add_chara_num && addOn < 30) return Global::add_chara_name_list[addOn];
  return "";
}

}  // namespace

std::string ModalGameSelectStart::summaryText() {
  const GameInfo& game = Global::game_info;
  std::string text = "キャラクター：";
  text += game.chara == 0 ? "なし" : opponentName(game.chara);
  text += "\n積み込みアイテム：";
  // -1 and 0 are codes rather than items, so they are sorted out before the item table is asked.
  if (game.item == -1) text += "平打ちモード";
  else if (game.item == 0) text += "なし";
  else text += DataManager::getInstance()->getItemInfo(game.item).name;
  text += "\n対局卓：" + DataManager::getInstance()->getSeatInfo(game.seat).name;
  return text;
}

bool ModalGameSelectStart::init() {
  if (!ModalLayer::init() || !dialog_steps::makeLowWindow(this, "image/00_window_m.png")) return false;
  setOpacity(0);
  if (!dialog_steps::addHeading(window, "確認画面", "対局を開始します", 20)) return false;
  const eng::Size size = window->getContentSize();

  eng::Label* summary =
      eng::Label::createWithBMFont(dialog_parts::FONT, summaryText(), eng::TextHAlignment::CENTER);
  chipLabel = CountLabel::create(CountLabel::FONT, Global::p_chip);
  // Starts empty and hidden; start fills in the reason when it refuses.
  refusalLabel = eng::Label::createWithBMFont(dialog_parts::FONT, "", eng::TextHAlignment::CENTER);
  if (!summary || !chipLabel || !refusalLabel) return false;
  summary->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_BOTTOM);
  summary->setPosition(size.width / 2, size.height / 2);
  window->addChild(summary);
  chipLabel->setFixString(CountLabel::CHIPS_HELD, "");
  chipLabel->setScale(1.2f);
  chipLabel->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
  chipLabel->setPosition(size.width / 2, size.height / 3);
  window->addChild(chipLabel);
  refusalLabel->setColor(eng::Color3B::RED);
  refusalLabel->setPosition(size.width / 2, size.height / 3 + 80);  // between the summary and the balance
  refusalLabel->setVisible(false);
  window->addChild(refusalLabel);

  answerMenu = dialog_parts::addMenu(window);
  cancelButton = dialog_parts::makeButton("image/00_btn_cancel.png", [this](eng::Ref*) {
    SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
    back(1);
  });
  startButton = dialog_parts::makeButton("image/02_btn_start.png", [this](eng::Ref*) { start(); });
  // makeButton supplies no disabled picture. Start needs one because it is greyed out after a
  // refusal while cancel stays usable.
  eng::Sprite* startDisabled = eng::Sprite::create("image/02_btn_start.png");
  if (!answerMenu || !cancelButton || !startButton || !startDisabled) return false;
  startDisabled->setColor(kDisabledTint);
  startButton->setDisabledImage(startDisabled);
  answerMenu->setTag(ANSWER_MENU_TAG);
  cancelButton->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_BOTTOM);
  cancelButton->setPosition(size.width * 0.25f, 50);
  startButton->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_BOTTOM);
  startButton->setPosition(size.width * 0.75f, 50);
  answerMenu->addItem(cancelButton);
  answerMenu->addItem(startButton);

  if (Global::renzoku_win_flg == 1) setButton(nullptr, backButtonCallback());
  else setButton(closeButtonCallback(), backButtonCallback());
  return true;
}

void ModalGameSelectStart::start() {
  SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
  // Once a payment has gone through, further calls end here, so the fee and the item are not taken
  // a second time.
  if (started_) return;
  // Nothing can be tapped twice, nor the dialog left (the back key presses its buttons too), while
  // the balance counts and the scene changes.
  setButtonsEnabled(false);

  // Read before payForMatch can change the balance: it is the number the count starts from and the
  // test for whether anything was charged.
  const int before = Global::p_chip;
  // The match is built before anything is paid: a table that cannot be built costs nothing.
  match_ = MainScene::createScene();
  // The count lasts half a second, many frames, before the director takes the scene. This
  // reference keeps the scene alive until then, and each way out has to release it once.
  if (match_) match_->retain();
  // Checked again now: the balance and the counts may have changed since the choices were made.
  purchase::Refusal why = match_ ? purchase::payForMatch(Global::game_info) : purchase::Refusal::None;
  if (!match_ || why != purchase::Refusal::None) {
    // With no scene, payForMatch was not called and why is still None, so match_ decides which
    // text is shown.
    const char* text = match_ ? purchase::refusalText(why) : "対局を開始できません";
    eng::log("the match cannot start: %s", text);
    if (match_) match_->release();
    match_ = nullptr;
    refusalLabel->setString(text);
    refusalLabel->setVisible(true);
    chipLabel->setNum(Global::p_chip);  // the balance as it is now
    setButtonsEnabled(true);
    // Has to follow setButtonsEnabled(true), which switches start on again with the others. The
    // player can then cancel or go back, but not retry from here.
    startButton->setEnabled(false);
    return;
  }
  started_ = true;
  // An unchanged balance, as at a free table or in a winning run, leaves nothing to count, so the
  // match follows at once.
  if (Global::p_chip == before) {
    modalCallBack(this);
    return;
  }
  SoundManager::getInstance()->playSe(SoundManager::SE_JINGLE);
  // Paying 300 out of 1000 runs the label from 1000 to 700, and the scene changes when the count
  // ends. The new balance is already in Global; the label just catches up.
  chipLabel->startAction(before, Global::p_chip, kCountSeconds, 1, [this](eng::Ref*) { modalCallBack(this); });
}

void ModalGameSelectStart::setButtonsEnabled(bool enabled) {
  if (buttonMenu) buttonMenu->setEnabled(enabled);
  answerMenu->setEnabled(enabled);
  // The corner buttons can be null: a winning run, for one, has no close button. Items are
  // switched as well as menus because the back key presses buttons without a tap.
  for (eng::MenuItemSprite* button : {closeButton, backButton, cancelButton, startButton})
    if (button) button->setEnabled(enabled);
}

ModalGameSelectStart::~ModalGameSelectStart() {
  // Reached with a scene still held when the dialog is destroyed before the handover; afterwards
  // match_ is null and nothing is released twice.
  if (match_) match_->release();
}

void ModalGameSelectStart::modalCallBack(eng::Ref*) {
  // start normally leaves a scene ready; a call without one builds it here.
  eng::Scene* match = match_ ? match_ : MainScene::createScene();
  if (!match) {
    eng::log("the match cannot be built: the confirmation stays");
    return;
  }
  // The director must take the scene before our reference is released, or that release could
  // destroy it.
  eng::Director::getInstance()->replaceSceneWithFade(kMatchFade, match);
  if (match_) match_->release();  // the director holds it now
  match_ = nullptr;
}
