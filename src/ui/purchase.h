// Spending in the menus: buying items in the shop, and the stacking item and table fee a match takes
// at its start. Each spend checks everything again at the moment of the tap (the balance, the count
// limit, the item still held, a price that is not negative) and writes the item count and the chips
// in one profile transaction, so a crash leaves either both changes on disk or neither.
#pragma once

#include "profile/global.h"

namespace purchase {

// Why a spend was refused; None when it was made.
enum class Refusal { None, NotEnoughChips, CountLimit, NotHeld, NotForSale };

// price x quantity without overflow (a negative price gives a negative cost).
long long cost(int price, int quantity);
// Whether `quantity` units of `item` at `price` could be bought now: the item exists, the price is
// not negative, the count stays within the limit and the balance covers the cost.
Refusal checkBuy(int item, int price, int quantity);
// Buys `quantity` units of `item` at its price from the master data: adds them to the count and
// takes the chips, saved together. Nothing changes when it is refused.
Refusal buyItem(int item, int quantity);

// The table's fee a match of `game` costs now: 0 in a winning run (the table is free then).
int matchFee(const GameInfo& game);
// Takes what a match of `game` costs: one unit of its stacking item (1..16) and, unless a winning run
// goes on, the table's fee, saved together. Nothing changes when it is refused (the item is no longer
// held, the balance no longer covers the fee, or the fee is negative).
Refusal payForMatch(const GameInfo& game);

// What the player is told about a refusal ("" for None).
const char* refusalText(Refusal why);

}  // namespace purchase
