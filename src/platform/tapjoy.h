// The offerwall service (chips for completed offers): the facade the game calls, its listener
// interfaces, and the service behind it. The desktop has no offerwall: connecting reports failure, so the
// game keeps the offerwall button hidden; every other call reports failure or does nothing. Tests put a
// double of the service in its place.
#pragma once

#include <string>

namespace tapjoy {

class ConnectListener {
 public:
  virtual ~ConnectListener() = default;
  virtual void onConnectSuccess() = 0;
  virtual void onConnectFailure() = 0;
};

class CurrencyBalanceListener {
 public:
  virtual ~CurrencyBalanceListener() = default;
  virtual void onGetCurrencyBalanceResponse(const std::string& currency, int balance) = 0;
  virtual void onGetCurrencyBalanceResponseFailure(const std::string& error) = 0;
};

class SpendCurrencyListener {
 public:
  virtual ~SpendCurrencyListener() = default;
  virtual void onSpendCurrencyResponse(const std::string& currency, int balance) = 0;
  virtual void onSpendCurrencyResponseFailure(const std::string& error) = 0;
};

class OffersListener {
 public:
  virtual ~OffersListener() = default;
  virtual void onOffersResponse() = 0;
  virtual void onOffersResponseFailure(const std::string& error) = 0;
};

class ViewListener {
 public:
  virtual ~ViewListener() = default;
  virtual void onViewDidClose() = 0;
};

// The service itself; the desktop one is built in, tests install a double with Tapjoy::setService.
class Service {
 public:
  virtual ~Service() = default;
  virtual void connect(void* context, const std::string& sdk_key, ConnectListener* listener) = 0;
  virtual void getCurrencyBalance(CurrencyBalanceListener* listener) = 0;
  virtual void spendCurrency(int amount, SpendCurrencyListener* listener) = 0;
  virtual void showOffers(OffersListener* listener) = 0;
  virtual void setTapjoyViewListener(ViewListener* listener) = 0;
  virtual void setUserLevel(int level) = 0;
  virtual void setUserCohortVariable(int value, const std::string& name) = 0;
  virtual void trackPurchase(const std::string& product_id, const std::string& currency_code, double price,
                             const std::string& campaign_id) = 0;
};

// What the game calls; each call goes to the installed service.
class Tapjoy {
 public:
  static void connect(void* context, const std::string& sdk_key, ConnectListener* listener);
  static void getCurrencyBalance(CurrencyBalanceListener* listener);
  static void spendCurrency(int amount, SpendCurrencyListener* listener);
  static void showOffers(OffersListener* listener);
  static void setTapjoyViewListener(ViewListener* listener);
  static void setUserLevel(int level);
  // Named player values the service groups players by ("WinCount", "MaxWinningStreak", "YakuCollection").
  static void setUserCohortVariable(int value, const std::string& name);
  static void trackPurchase(const std::string& product_id, const std::string& currency_code, double price,
                            const std::string& campaign_id = "");

  // Installs a service (tests); nullptr puts the desktop one back. The caller keeps ownership.
  static void setService(Service* service);
};

}  // namespace tapjoy
