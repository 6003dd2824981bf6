// TapjoyListener: the one listener the game gives the offerwall service for connecting, the currency
// balance and spending it. A positive balance is spent at once and, when the spend is confirmed, the
// chips are added to Global::wallchip_add (saved) for the home menu to hand over. One balance request
// is in flight at a time; every spend is remembered until its answer, so each confirmation pays the
// amount it confirmed even when answers overlap.
#pragma once

#include <deque>
#include <string>

#include "platform/tapjoy.h"

class TapjoyListener : public tapjoy::ConnectListener,
                       public tapjoy::CurrencyBalanceListener,
                       public tapjoy::SpendCurrencyListener {
 public:
  // Asks the service for the balance unless a request is already waiting for its answer; false then.
  bool requestBalance();
  // Asks through Global::tapjoyListener (nothing when there is none).
  static void requestGlobalBalance();

  void onConnectSuccess() override;
  void onConnectFailure() override;
  void onGetCurrencyBalanceResponse(const std::string& currency, int balance) override;
  void onGetCurrencyBalanceResponseFailure(const std::string& error) override;
  void onSpendCurrencyResponse(const std::string& currency, int balance) override;
  void onSpendCurrencyResponseFailure(const std::string& error) override;

  bool balance_in_flight = false;  // a balance request has not been answered yet
  std::deque<int> pending;         // amounts asked to be spent, oldest first, not yet answered
};
