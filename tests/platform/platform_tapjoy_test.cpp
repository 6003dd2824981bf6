/*
 * Checks how an offerwall balance becomes chips waiting for the player. Calls go through the
 * static Tapjoy class to the service set there, and the answers come back to a TapjoyListener. A
 * balance above zero is first spent in full, and only a successful spend adds it to
 * Global::wallchip_add and saves it. The last test stands apart and covers vendor keys read from
 * the environment.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/user_default.h"
#include "platform/native_launcher.h"
#include "platform/tapjoy.h"
#include "platform/tapjoy_listener.h"
#include "platform/vendor_settings.h"
#include "profile/global.h"
#include "profile/save_data.h"
#include "support/temp_dir.h"

namespace {

// A double of the offerwall service: holds a balance and answers at once.
class FakeOfferwall : public tapjoy::Service {
 public:
  void connect(void*, const std::string& key, tapjoy::ConnectListener* l) override {
    sdk_key = key;
    connect_ok ? l->onConnectSuccess() : l->onConnectFailure();
  }
  void getCurrencyBalance(tapjoy::CurrencyBalanceListener* l) override {
    // The spend that follows a balance can call back into this object before this line returns, so
    // nothing here may depend on the balance afterwards.
    l->onGetCurrencyBalanceResponse("chips", balance);
  }
  void spendCurrency(int amount, tapjoy::SpendCurrencyListener* l) override {
    // Recorded before the outcome is decided, so a declined spend can still be seen to have been
    // asked for.
    spends.push_back(amount);
    if (!spend_ok) {
      l->onSpendCurrencyResponseFailure("declined");
      return;
    }
    // Lowered before the answer, which reports what is left: 0 after 250 of 250 is spent.
    balance -= amount;
    l->onSpendCurrencyResponse("chips", balance);
  }
  void showOffers(tapjoy::OffersListener*) override {}
  void setTapjoyViewListener(tapjoy::ViewListener*) override {}
  void setUserLevel(int) override {}
  void setUserCohortVariable(int, const std::string&) override {}
  void trackPurchase(const std::string&, const std::string&, double, const std::string&) override {}

  bool connect_ok = true;
  bool spend_ok = true;
  int balance = 0;
  std::string sdk_key;
  std::vector<int> spends;
};

class OfferwallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogQuiet(true);
    // A database in the test's own directory starts without keys, which the hasKey checks rely on.
    eng::UserDefault::getInstance()->setDatabasePath(dir.file("profile.db"));
    Global::resetToInitial();
  }
  void TearDown() override {
    // The service set by a test is a local object that is already gone here, so the pointer to it
    // must not remain.
    tapjoy::Tapjoy::setService(nullptr);
    eng::UserDefault::getInstance()->setDatabasePath("");
    Global::resetToInitial();
    eng::setLogQuiet(false);
  }
  TempDir dir;
  TapjoyListener listener;
};

TEST_F(OfferwallTest, OnTheDesktopTheConnectionFailsAndNothingIsPaid) {
  // Starts as true so that the false below proves the failed connection wrote it.
  Global::tapjoyReady = true;
  tapjoy::Tapjoy::connect(NativeLauncher::getContext(), "key", &listener);
  EXPECT_FALSE(Global::tapjoyReady);
  tapjoy::Tapjoy::getCurrencyBalance(&listener);
  EXPECT_EQ(Global::wallchip_add, 0);
  // Not even a zero may be saved when nothing was paid.
  EXPECT_FALSE(eng::UserDefault::getInstance()->hasKey("wallchip_add"));
}

TEST_F(OfferwallTest, BalanceIsSpentAndAddedToTheChipsWaitingForThePlayer) {
  FakeOfferwall wall;
  tapjoy::Tapjoy::setService(&wall);
  tapjoy::Tapjoy::connect(nullptr, "sdk-key", &listener);
  EXPECT_TRUE(Global::tapjoyReady);
  EXPECT_EQ(wall.sdk_key, "sdk-key");

  // A start other than zero shows that the balance is added and does not replace the chips: 10 +
  // 250 = 260.
  Global::wallchip_add = 10;
  wall.balance = 250;
  tapjoy::Tapjoy::getCurrencyBalance(&listener);
  EXPECT_EQ(wall.spends, std::vector<int>{250});
  EXPECT_EQ(Global::wallchip_add, 260);
  EXPECT_EQ(SaveData::loadInt("wallchip_add"), 260);
  EXPECT_TRUE(listener.pending.empty());

  tapjoy::Tapjoy::getCurrencyBalance(&listener);  // balance now 0: nothing to spend
  // Still the one spend from before, so a balance of 0 sends no request.
  EXPECT_EQ(wall.spends.size(), 1u);
  EXPECT_EQ(Global::wallchip_add, 260);
}

TEST_F(OfferwallTest, ARefusedSpendPaysNothing) {
  FakeOfferwall wall;
  wall.spend_ok = false;
  wall.balance = 40;
  tapjoy::Tapjoy::setService(&wall);
  tapjoy::Tapjoy::getCurrencyBalance(&listener);
  // The spend was asked for, yet the balance answer alone pays no chips.
  EXPECT_EQ(wall.spends, std::vector<int>{40});
  EXPECT_EQ(Global::wallchip_add, 0);
  EXPECT_FALSE(eng::UserDefault::getInstance()->hasKey("wallchip_add"));
}

TEST_F(OfferwallTest, AFailedConnectionClearsReadiness) {
  FakeOfferwall wall;
  wall.connect_ok = false;
  tapjoy::Tapjoy::setService(&wall);
  Global::tapjoyReady = true;
  tapjoy::Tapjoy::connect(nullptr, "", &listener);
  EXPECT_FALSE(Global::tapjoyReady);
}

}  // namespace

TEST(VendorSettingsTest, KeysComeFromTheEnvironmentAndOnlyTheirLengthsAreShown) {
  const std::map<std::string, std::string> vars = {{"RIICHI_DUEL_TAPJOY_KEY", "secret-key"},
                                                   {"RIICHI_DUEL_APPC_KEY", "xyz"}};
  VendorSettings::loadFromEnvironment([&vars](const char* name) -> const char* {
    auto it = vars.find(name);
    // The returned pointer refers to text held by the map, which must outlive the call; a missing
    // name gives null, as getenv does.
    return it == vars.end() ? nullptr : it->second.c_str();
  });
  EXPECT_EQ(VendorSettings::tapjoy_sdk_key, "secret-key");
  EXPECT_EQ(VendorSettings::appc_media_key, "xyz");
  const std::string line = VendorSettings::describe();
  EXPECT_EQ(line.find("secret-key"), std::string::npos) << line;
  EXPECT_EQ(line.find("xyz"), std::string::npos) << line;
  EXPECT_NE(line.find("RIICHI_DUEL_TAPJOY_KEY 10 characters"), std::string::npos) << line;
  EXPECT_NE(line.find("RIICHI_DUEL_APPC_KEY 3 characters"), std::string::npos) << line;
  // The keys are static and would otherwise stay set for later tests.
  VendorSettings::tapjoy_sdk_key.clear();
  VendorSettings::appc_media_key.clear();
}
