// The support items during a hand: their offer dialogs, opened by the turn loop, the riichi button
// and the kong at the moment an item can apply, and what the answer does (the exchange countdown,
// the one-shot draw, the last-tile wins, the replacement-draw win). An accepted item is consumed at
// once and the profile saved; a count never goes below 0.
#include <algorithm>

#include "engine/log.h"
#include "profile/global.h"
#include "table/main_scene.h"
#include "ui/main_item_dialogs.h"

namespace {
constexpr int kDialogZ = 30;  // dialogs lie over everything on the table
}  // namespace

void MainScene::item_offer_r(int item) {
  const bool owned = item >= 17 && item <= Global::ITEM_MAX && Global::p_item_list[item] >= 1;
  ModalLayer* dialog = owned ? createItemOffer(item) : nullptr;
  if (!dialog) {
    // Never an offer of an item the player lacks; and a dialog that cannot be built must not stop
    // the hand: either way the offer counts as declined.
    eng::log("item %d not offered (%s)", item, owned ? "no dialog" : "not owned");
    Global::item_num = 0;
    modalCallBack();
    if (item_modal == 1) item_modal = 2;  // the loop must not wait for an answer that never comes
    return;
  }
  last_item_offer = item;
  addChild(dialog, kDialogZ);
  dialog->show([this](eng::Ref*) { modalCallBack(); });
}

void MainScene::on_rinshan_item_offer() { item_offer_r(21); }

void MainScene::last_tile_offer_r(int item, int& state) {
  if (win_test(0, rd::TILE_NONE, 0) == 1 && Global::p_item_list[item] >= 1 && state == 0) {
    item_modal = 1;
    state = 1;
    item_offer_r(item);
  } else {
    state = 2;
  }
}

void MainScene::item_consume_r(int item) {
  Global::p_item_list[item] = std::max(0, Global::p_item_list[item] - 1);
  save_profile();
}

void MainScene::modalCallBack() {
  switch (Global::item_num) {
    case 17:  // free exchanges for 5 seconds; the countdown ends in the player's draw
      count_start = total_time;
      if (exchange_prompt) exchange_prompt->setVisible(true);
      if (exchange_count) exchange_count->setVisible(true);
      item_consume_r(17);
      Global::item_num = 0;
      game_mode = 3;
      break;
    case 18:  // stays in effect until the player's next draw; the riichi discard places the tile
      if (reach_btn) reach_btn->setLocalZOrder(2);
      buttons_z_restore_r();
      break;
    case 19:  // the player's last draw
    case 20:  // the opponent's last draw, which it then discards
      agari_hai_set_r(yama_idx);
      item_consume_r(Global::item_num);
      item_modal = 2;
      if (Global::item_num == 20) houtei_draw = 1;
      break;
    case 21:  // the replacement draw
      agari_hai_set_r(yama_idx);
      item_consume_r(21);
      item_modal = 0;
      break;
    default:  // declined (no or close)
      if (Global::p_item_list[21] >= 1 || Global::p_item_list[19] >= 1 || Global::p_item_list[20] >= 1)
        item_modal = 2;
      if (reach_btn) reach_btn->setLocalZOrder(2);
      game_mode = 0;
      break;
  }
}
