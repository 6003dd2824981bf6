#include "profile/chips.h"

#include <cmath>

#include "profile/global.h"
#include "profile/save_data.h"

namespace chips {

int fromFloat(float amount) {
  if (!(amount > 0.0f)) return 0;  // also NaN
  float whole = std::floor(amount);
  return whole >= 2147483647.0f ? INT_MAX : static_cast<int>(whole);
}

}  // namespace chips

bool grantChips(int amount) {
  Global::p_chip = chips::granted(Global::p_chip, amount);
  return SaveData::saveInt("p_chip", Global::p_chip);
}

bool spendChips(int price) {
  if (price < 0 || Global::p_chip < price) return false;
  Global::p_chip -= price;
  SaveData::saveInt("p_chip", Global::p_chip);
  return true;
}
