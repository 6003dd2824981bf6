#include "platform/tapjoy_listener.h"

#include "engine/log.h"
#include "profile/global.h"
#include "profile/save_data.h"

void TapjoyListener::onConnectSuccess() { Global::tapjoyReady = true; }

void TapjoyListener::onConnectFailure() { Global::tapjoyReady = false; }

void TapjoyListener::onGetCurrencyBalanceResponse(const std::string& currency, int balance) {
  eng::log("offerwall: balance %d %s", balance, currency.c_str());
  if (balance >= 1) {
    pending = balance;
    tapjoy::Tapjoy::spendCurrency(balance, this);
  }
}

void TapjoyListener::onGetCurrencyBalanceResponseFailure(const std::string& error) {
  eng::log("offerwall: balance failed: %s", error.c_str());
}

void TapjoyListener::onSpendCurrencyResponse(const std::string& currency, int balance) {
  eng::log("offerwall: spent, %d %s left", balance, currency.c_str());
  Global::wallchip_add += pending;
  SaveData::saveInt("wallchip_add", Global::wallchip_add);
  pending = 0;
}

void TapjoyListener::onSpendCurrencyResponseFailure(const std::string& error) {
  eng::log("offerwall: spend failed: %s", error.c_str());
}
