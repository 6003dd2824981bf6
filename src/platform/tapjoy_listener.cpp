/*
 * Turns an offerwall balance into saved chips. A positive balance is queued and spent, and the
 * answer to the spend takes the oldest amount off the queue, paying it only on success.
 */
#include "platform/tapjoy_listener.h"

#include <climits>

#include "engine/log.h"
#include "profile/global.h"
#include "profile/save_data.h"

namespace {
// Adds without wrapping past the int range.
int addHeld(int total, int amount) { return total > INT_MAX - amount ? INT_MAX : total + amount; }
}  // namespace

bool TapjoyListener::requestBalance() {
  if (balance_in_flight) return false;
  // Set before the call, since the service may answer before it returns; set afterwards, the flag
  // would stay true and block later requests.
  balance_in_flight = true;
  tapjoy::Tapjoy::getCurrencyBalance(this);
  return true;
}

void TapjoyListener::requestGlobalBalance() {
  if (!Global::tapjoyListener) {
    eng::log("offerwall: no listener, no balance asked");
    return;
  }
  Global::tapjoyListener->requestBalance();
}

void TapjoyListener::onConnectSuccess() { Global::tapjoyReady = true; }

void TapjoyListener::onConnectFailure() { Global::tapjoyReady = false; }

void TapjoyListener::onGetCurrencyBalanceResponse(const std::string& currency, int balance) {
  balance_in_flight = false;
  eng::log("offerwall: balance %d %s", balance, currency.c_str());
  if (balance >= 1) {
    // Queued before the spend, so an immediate answer finds its amount.
    pending.push_back(balance);
    tapjoy::Tapjoy::spendCurrency(balance, this);
  }
}

void TapjoyListener::onGetCurrencyBalanceResponseFailure(const std::string& error) {
  balance_in_flight = false;
  eng::log("offerwall: balance failed: %s", error.c_str());
}

void TapjoyListener::onSpendCurrencyResponse(const std::string& currency, int balance) {
  eng::log("offerwall: spent, %d %s left", balance, currency.c_str());
  if (pending.empty()) return;  // an answer to no spend of ours pays nothing
  // The answer carries what is left, not what was spent. With 30 queued and wallchip_add at 5, the
  // new total is 35.
  int amount = pending.front();
  pending.pop_front();
  Global::wallchip_add = addHeld(Global::wallchip_add, amount);
  SaveData::saveInt("wallchip_add", Global::wallchip_add);
}

void TapjoyListener::onSpendCurrencyResponseFailure(const std::string& error) {
  eng::log("offerwall: spend failed: %s", error.c_str());
  // Dropped unpaid, so the next answer meets its own amount.
  if (!pending.empty()) pending.pop_front();
}
