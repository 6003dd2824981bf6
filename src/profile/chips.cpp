#include "profile/chips.h"

#include <climits>

#include "profile/global.h"
#include "profile/save_data.h"

namespace chips {

int saturatingAdd(int balance, long long amount) {
  // Both fit in a long long without overflow once the amount is held to twice the int range.
  if (amount > 2LL * INT_MAX) amount = 2LL * INT_MAX;
  if (amount < 2LL * INT_MIN) amount = 2LL * INT_MIN;
  const long long sum = balance + amount;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}

int grant(long long amount) {
  Global::p_chip = saturatingAdd(Global::p_chip, amount);
  SaveData::saveInt("p_chip", Global::p_chip);
  return Global::p_chip;
}

bool spend(int cost) {
  if (cost < 0 || Global::p_chip < cost) return false;
  Global::p_chip -= cost;
  SaveData::saveInt("p_chip", Global::p_chip);
  return true;
}

}  // namespace chips
