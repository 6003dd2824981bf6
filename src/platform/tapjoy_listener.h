// TapjoyListener: the one listener the game gives the offerwall service for connecting, the currency
// balance and spending it. A positive balance is spent at once and, when the spend is confirmed, the
// chips are added to Global::wallchip_add (saved) for the home menu to hand over.
#pragma once

#include <string>

#include "platform/tapjoy.h"

class TapjoyListener : public tapjoy::ConnectListener,
                       public tapjoy::CurrencyBalanceListener,
                       public tapjoy::SpendCurrencyListener {
 public:
  void onConnectSuccess() override;
  void onConnectFailure() override;
  void onGetCurrencyBalanceResponse(const std::string& currency, int balance) override;
  void onGetCurrencyBalanceResponseFailure(const std::string& error) override;
  void onSpendCurrencyResponse(const std::string& currency, int balance) override;
  void onSpendCurrencyResponseFailure(const std::string& error) override;

  int pending = 0;  // balance asked to be spent, not yet confirmed
};
