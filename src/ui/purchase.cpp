/*
 * Decides whether an item or a match can be paid for, and then takes the payment. Both paths run
 * every check before they touch the profile, so a refusal leaves chips and counts as they were.
 * The changes then happen under one ProfileTransaction, which keeps the chips and the item count
 * together.
 */
#include "ui/purchase.h"

#include <climits>
#include <cstdio>

#include "data/data_manager.h"
#include "profile/chips.h"
#include "profile/save_data.h"
#include "profile/transaction.h"

namespace purchase {

namespace {

void saveItemCount(int item) {
  char key[32];
  std::snprintf(key, sizeof key, "p_item_list%d", item);
  SaveData::saveInt(key, Global::p_item_list[item]);
}

bool isItem(int item) { return item >= 1 && item <= Global::ITEM_MAX; }

}  // namespace

// Widened before multiplying, so a large price times a quantity cannot overflow int.
long long cost(int price, int quantity) { return static_cast<long long>(price) * quantity; }

Refusal checkBuy(int item, int price, int quantity) {
  // The item is checked first because the next line uses it as an index.
  if (!isItem(item) || price < 0 || quantity < 1) return Refusal::NotForSale;
  // Reaching the limit is allowed, passing it is not: with a limit of 99, holding 95 permits 4
  // more but not 5.
  if (static_cast<long long>(Global::p_item_list[item]) + quantity > Global::ITEM_CNT_MAX) return Refusal::CountLimit;
  if (cost(price, quantity) > Global::p_chip) return Refusal::NotEnoughChips;
  return Refusal::None;
}

Refusal buyItem(int item, int quantity) {
  if (!isItem(item)) return Refusal::NotForSale;
  // The price is looked up again here, so the caller cannot supply one.
  const int price = DataManager::getInstance()->getItemInfo(item).price;
  Refusal why = checkBuy(item, price, quantity);
  if (why != Refusal::None) return why;
  ProfileTransaction together;
  if (!chips::spend(static_cast<int>(cost(price, quantity)))) return Refusal::NotEnoughChips;  // checked above
  Global::p_item_list[item] += quantity;
  saveItemCount(item);
  return Refusal::None;
}

int matchFee(const GameInfo& game) {
  if (Global::renzoku_win_flg == 1) return 0;
  return DataManager::getInstance()->getSeatInfo(game.seat).fee;
}

Refusal payForMatch(const GameInfo& game) {
  // Only items up to ITEM1_MAX are used up on entry; for any other number, 0 included, just the
  // fee is paid.
  const bool stacking = game.item >= 1 && game.item <= Global::ITEM1_MAX;
  if (stacking && Global::p_item_list[game.item] < 1) return Refusal::NotHeld;
  const int fee = matchFee(game);
  if (fee < 0) return Refusal::NotForSale;  // it would pay the player
  if (fee > Global::p_chip) return Refusal::NotEnoughChips;
  ProfileTransaction together;
  if (fee > 0 && !chips::spend(fee)) return Refusal::NotEnoughChips;  // checked above
  if (stacking) {
    Global::p_item_list[game.item] -= 1;
    saveItemCount(game.item);
  }
  return Refusal::None;
}

const char* refusalText(Refusal why) {
  switch (why) {
    case Refusal::None: return "";
    case Refusal::NotEnoughChips: return "チップが不足しています";
    case Refusal::CountLimit: return "これ以上は所持できません";
    case Refusal::NotHeld: return "アイテムを所持していません";
    case Refusal::NotForSale: return "このアイテムは購入できません";
  }
  // Reached only by a value outside the listed cases.
  return "";
}

}  // namespace purchase
