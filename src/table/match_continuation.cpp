// Leaving the result screen and leaving the match. After a lost or drawn hand the run is over and its
// chips are lost; after a won hand the player stakes the run's chips on another hand or takes them,
// and the fifth win in a row takes them without asking. The quit button abandons the match (and the
// run's chips). The next hand of a run is a new table scene, reached through the stacking-item choice
// and its confirmation; "home" is whatever scene the app sets through match_exit.
#include <algorithm>
#include <cstdio>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/log.h"
#include "profile/chips.h"
#include "profile/global.h"
#include "profile/save_data.h"
#include "result/continuation_dialogs.h"
#include "result/match_exit.h"
#include "table/main_scene.h"
#include "table/table_sound.h"
#include "ui/dialog_steps.h"
#include "ui/game_select_item.h"

namespace {
constexpr int kDialogZ = 30;
constexpr float kNextHandFade = 1.0f;  // seconds through white into the next hand
constexpr int kLoseVoice = 10, kWinVoice = 11;
}  // namespace

void MainScene::result_continue_r() {
  if (match_left) return;
  result_continued++;
  if (agari_seat != 0) {
    // The opponent won or the hand was drawn: the first tap ends the run, the next leaves the table.
    if (result_continued > 1) {
      leave_match_r();
      return;
    }
    Global::renzoku_win = 0;
    Global::renzoku_win_flg = 0;
    Global::renzoku_all_win = 0;
    Global::get_chip = 0;  // lost, never credited
    table_voice(Global::game_info.chara, kLoseVoice);
    return;
  }
  if (result_continued == 1) {
    table_voice(Global::game_info.chara, kWinVoice);
    if (Global::renzoku_win > 4) chara_unlock_r();
    return;
  }
  if (result_continued > 2) return;  // the question is already open
  Global::result_modal_flg = 0;
  if (Global::renzoku_win < 5) {
    Global::renzoku_win_flg = 1;
    ModalMainResult* ask = ModalMainResult::create();
    if (ask) ask->stakeCallback = [](ModalMainResult* dialog) { next_run_hand_r(dialog); };
    if (ask && result_dialog_open_r(ask)) return;
  } else {
    // The fifth win in a row: the run ends here and its chips are credited without asking.
    Global::renzoku_win = 0;
    Global::renzoku_win_flg = 0;
    save_profile();
    if (!Global::review_flg) Global::disp_review = true;
    if (result_dialog_open_r(ModalMainResultEnd::create())) return;
  }
  // No dialog could be built: the run's chips must not be lost with it, so they are taken.
  eng::log("the continuation dialog is missing: the run's %d chips are credited", Global::get_chip);
  chips::grant(Global::get_chip);
  Global::get_chip = 0;
  Global::renzoku_win = 0;
  Global::renzoku_win_flg = 0;
  leave_match_r();
}

bool MainScene::result_dialog_open_r(ModalLayer* dialog) {
  if (!dialog) return false;
  addChild(dialog, kDialogZ);
  dialog->show([this](eng::Ref*) { modalCallBack2(); });
  return true;
}

void MainScene::quit_dialog_open_r() {
  if (result_dialog_open_r(ModalMainResultcheck::create())) return;
  eng::log("the quit confirmation is missing: the match goes on");
  modalCallBack2();
}

void MainScene::next_run_hand_r(ModalLayer* ask) {
  // The run keeps its opponent and table; only the stacking item is chosen again.
  if (ask && dialog_steps::openChild(ask, ModalGameSelectItem::create(), "ModalGameSelectItem")) return;
  Global::game_info.item = 0;
  eng::Scene* next = MainScene::createScene();
  if (!next) {
    eng::log("the next hand of the run cannot be built");
    return;
  }
  eng::Director::getInstance()->replaceSceneWithFade(kNextHandFade, next);
}

void MainScene::leave_match_r() {
  if (match_left) return;
  match_left = 1;
  match_exit::toHome();
}

void MainScene::chara_unlock_r() {
  const int chara = Global::game_info.chara;
  const int last = std::min(29, Global::CHARA_MAX + Global::add_chara_num);
  if (chara < 1 || chara > last || Global::chara_flg_list[chara] > 1) return;
  Global::chara_flg_list[chara] = 2;
  char key[32];
  std::snprintf(key, sizeof key, "chara_flg_list%d", chara);
  SaveData::saveInt(key, 2);  // saved before it shows
  table_se(25);
  if (!unlock_label) {
    unlock_label = eng::Label::createWithBMFont("image/00_font.fnt", "キャラクター開放！");
    if (!unlock_label) return;
    unlock_label->setPosition(sx(960), sy(1080 - 200));
    addChild(unlock_label, kDialogZ - 1);
  }
  unlock_label->setVisible(true);
  unlock_label->setScale(0);
  unlock_label->runAction(eng::EaseOut::create(eng::ScaleTo::create(0.3f, 1.5f * ui_scale), 2));
}
