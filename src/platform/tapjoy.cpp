/*
 * Forwards each static call to the service g_service points at, which is the built-in desktop one
 * until setService installs another. The desktop service answers inside the call itself, so a
 * caller must have its own state ready before it asks. TapjoyListener sets its flag and fills its
 * queue first for this reason.
 */
#include "platform/tapjoy.h"

#include "engine/log.h"

namespace tapjoy {
namespace {

// No offerwall on the desktop: every request that expects an answer is answered with a failure.
class DesktopService : public Service {
 public:
  // The listener hears of the failure before connect returns; a null listener is skipped, as in
  // the three requests below.
  void connect(void*, const std::string&, ConnectListener* listener) override {
    eng::log("offerwall: not available on the desktop");
    if (listener) listener->onConnectFailure();
  }
  void getCurrencyBalance(CurrencyBalanceListener* listener) override {
    if (listener) listener->onGetCurrencyBalanceResponseFailure("offerwall not available on the desktop");
  }
  void spendCurrency(int, SpendCurrencyListener* listener) override {
    if (listener) listener->onSpendCurrencyResponseFailure("offerwall not available on the desktop");
  }
  void showOffers(OffersListener* listener) override {
    if (listener) listener->onOffersResponseFailure("offerwall not available on the desktop");
  }
  // The listener is not kept, so this service never calls onViewDidClose. The three calls after it
  // expect no answer either.
  void setTapjoyViewListener(ViewListener*) override {}
  void setUserLevel(int) override {}
  void setUserCohortVariable(int, const std::string&) override {}
  void trackPurchase(const std::string&, const std::string&, double, const std::string&) override {}
};

DesktopService g_desktop;
// Never null, because setService turns null into the desktop service; the forwarding calls rely on
// this and do not check.
Service* g_service = &g_desktop;

}  // namespace

// Only the pointer is stored: an installed service must stay alive until another one, or null,
// replaces it.
void Tapjoy::setService(Service* service) { g_service = service ? service : &g_desktop; }

void Tapjoy::connect(void* context, const std::string& sdk_key, ConnectListener* listener) {
  g_service->connect(context, sdk_key, listener);
}
void Tapjoy::getCurrencyBalance(CurrencyBalanceListener* listener) { g_service->getCurrencyBalance(listener); }
void Tapjoy::spendCurrency(int amount, SpendCurrencyListener* listener) { g_service->spendCurrency(amount, listener); }
void Tapjoy::showOffers(OffersListener* listener) { g_service->showOffers(listener); }
void Tapjoy::setTapjoyViewListener(ViewListener* listener) { g_service->setTapjoyViewListener(listener); }
void Tapjoy::setUserLevel(int level) { g_service->setUserLevel(level); }
void Tapjoy::setUserCohortVariable(int value, const std::string& name) { g_service->setUserCohortVariable(value, name); }
void Tapjoy::trackPurchase(const std::string& product_id, const std::string& currency_code, double price,
                           const std::string& campaign_id) {
  g_service->trackPurchase(product_id, currency_code, price, campaign_id);
}

}  // namespace tapjoy
