// The home menu: the statistics it shows, the entry checks (a changed day opens only the re-login),
// the offerwall's chips handed over in one transaction and counted, the reopen requests of the
// collection and the roster, and the offerwall flow with a double of the service.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "platform/tapjoy.h"
#include "platform/tapjoy_listener.h"
#include "profile/save_data.h"
#include "scenes/home_dialogs.h"
#include "scenes/home_scene.h"
#include "scenes/splash_scene.h"
#include "scenes_fixture.h"
#include "support/committed_value.h"
#include "ui/chara_collection.h"
#include "ui/chara_roster.h"
#include "ui/count_label.h"
#include "ui/review.h"

using eng::Headless;

namespace {

// A double of the offerwall service: it keeps every request and answers when the test says.
class HeldOfferwall : public tapjoy::Service {
 public:
  void connect(void*, const std::string&, tapjoy::ConnectListener* l) override { l->onConnectSuccess(); }
  void getCurrencyBalance(tapjoy::CurrencyBalanceListener* l) override {
    balance_asks++;
    balance_listener = l;
  }
  void spendCurrency(int amount, tapjoy::SpendCurrencyListener* l) override {
    spends.push_back(amount);
    spend_listener = l;
  }
  void showOffers(tapjoy::OffersListener* l) override { offers_listener = l; }
  void setTapjoyViewListener(tapjoy::ViewListener* l) override { view_listener = l; }
  void setUserLevel(int) override {}
  void setUserCohortVariable(int, const std::string&) override {}
  void trackPurchase(const std::string&, const std::string&, double, const std::string&) override {}

  int balance_asks = 0;
  std::vector<int> spends;
  tapjoy::CurrencyBalanceListener* balance_listener = nullptr;
  tapjoy::SpendCurrencyListener* spend_listener = nullptr;
  tapjoy::OffersListener* offers_listener = nullptr;
  tapjoy::ViewListener* view_listener = nullptr;
};

class Home : public ScenesTest {
 protected:
  void SetUp() override {
    ScenesTest::SetUp();
    Global::last_login = 20250610;  // today's bonus is claimed
    Global::p_chip = 1000;
    Global::tapjoyListener = &listener_;
  }
  void TearDown() override {
    tapjoy::Tapjoy::setService(nullptr);
    ScenesTest::TearDown();
  }
  // Enters the home menu; its entry checks run as the scene comes in.
  HomeScene* enter() {
    eng::Scene* scene = HomeScene::createScene();
    EXPECT_NE(scene, nullptr);
    if (!scene) return nullptr;
    run(scene);
    return HomeScene::fromScene(scene);
  }
  // The dialogs open on the home layer.
  static std::vector<ModalLayer*> dialogs(HomeScene* home) {
    std::vector<ModalLayer*> out;
    for (eng::Node* child : home->getChildren())
      if (ModalLayer* dialog = asModal(child)) out.push_back(dialog);
    return out;
  }
  // The five figures of the statistics window, top to bottom.
  static std::vector<std::string> figures(HomeScene* home) {
    for (eng::Node* child : home->getChildren())
      if (child->getChildByTag(5) && dynamic_cast<eng::Label*>(child->getChildByTag(5))) {
        std::vector<std::string> out;
        for (int row = 1; row <= 5; row++) out.push_back(static_cast<eng::Label*>(child->getChildByTag(row))->getString());
        return out;
      }
    return {};
  }
  TapjoyListener listener_;
};

TEST_F(Home, TheStatisticsShowTheProfile) {
  EXPECT_EQ(figures(enter()), (std::vector<std::string>{"0", "0", "0", "0", "0"}));  // no hands: the win rate is "0"
  Global::max_ten_num = 32000;
  Global::taikyoku_num = 3;
  Global::all_win_num = 1;
  Global::max_renzoku_win = 4;
  for (int j : {1, 2, 3, 45}) Global::yaku_collection_list[j] = true;  // yaku 45 does not count
  EXPECT_EQ(figures(enter()), (std::vector<std::string>{"32000", "3", "33.3", "4", "6.8"}));
  struct Case {
    long long part, whole;
    const char* text;
  } cases[] = {{0, 5, "0"}, {5, 5, "100.0"}, {2, 3, "66.6"}, {1, 44, "2.2"}, {44, 44, "100.0"}, {1, 0, "0"}};
  for (const Case& c : cases) EXPECT_EQ(HomeScene::rateText(c.part, c.whole), c.text) << c.part << "/" << c.whole;
}

TEST_F(Home, TheChipCounterAndTheButtonsStandApart) {
  HomeScene* home = enter();
  EXPECT_EQ(home->chipLabel->getString(), "1,000");
  std::vector<eng::Rect> boxes;
  for (eng::Node* item : home->menu->getChildren()) boxes.push_back(item->getBoundingBox());
  ASSERT_EQ(boxes.size(), 6u);  // no offerwall button while it is not connected
  for (size_t a = 0; a < boxes.size(); a++)
    for (size_t b = a + 1; b < boxes.size(); b++) EXPECT_FALSE(boxes[a].intersectsRect(boxes[b])) << a << " " << b;
  for (int tag = 2; tag <= 6; tag++) EXPECT_FLOAT_EQ(home->menu->getChildByTag(tag)->getBoundingBox().getMinY(), 10);
}

TEST_F(Home, AfterMidnightOnlyTheReLoginOpens) {
  Global::last_login = 20250609;
  Global::wallchip_add = 300;
  Global::release_flag = true;
  Global::disp_review = true;
  HomeScene* home = enter();
  std::vector<ModalLayer*> open = dialogs(home);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_NE(dynamic_cast<ModalReLogin*>(open[0]), nullptr);
  EXPECT_EQ(Global::wallchip_add, 300);  // nothing paid, nothing asked
  EXPECT_TRUE(Global::disp_review);
  EXPECT_EQ(Global::p_chip, 1000);
  // Its button goes back through the login: the splash (told it is a re-login, it skips the start-up).
  Headless::stepSeconds(0.5f);
  tapNode(buttonsIn(open[0]->window)[0]);
  EXPECT_EQ(effectsPlayed().back(), "sound/se_01.mp3");
  Headless::stepSeconds(1);
  EXPECT_NE(SplashScene::fromScene(eng::Director::getInstance()->getRunningScene()), nullptr);
}

TEST_F(Home, TheBackKeyAsksWhetherToLeaveAndClosesTheQuestion) {
  HomeScene* home = enter();
  Headless::pressKey(eng::KeyCode::KEY_ESCAPE);
  std::vector<ModalLayer*> open = dialogs(home);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_NE(dynamic_cast<ModalExitGame*>(open[0]), nullptr);
  Headless::stepSeconds(0.5f);
  Headless::pressKey(eng::KeyCode::KEY_ESCAPE);
  Headless::step();
  EXPECT_TRUE(dialogs(home).empty());
  EXPECT_FALSE(eng::Director::getInstance()->isEndRequested());
}

TEST_F(Home, WallChipsArePaidSavedTogetherAndCounted) {
  Global::wallchip_add = 300;
  HomeScene* home = enter();
  std::vector<ModalLayer*> open = dialogs(home);
  ASSERT_EQ(open.size(), 1u);
  auto* wall = dynamic_cast<ModalWallChipAdd*>(open[0]);
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(Global::p_chip, 1300);
  EXPECT_EQ(Global::wallchip_add, 0);
  EXPECT_EQ(committedInt(db_, "p_chip"), 1300);
  EXPECT_EQ(committedInt(db_, "wallchip_add"), 0);
  std::vector<std::string> texts = textsUnder(wall->window);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "獲得チップ：300"), texts.end());
  EXPECT_EQ(wall->chipLabel->getString(), "所持チップ：1,000");
  Headless::stepSeconds(1);
  EXPECT_EQ(wall->chipLabel->getString(), "所持チップ：1,300");
  EXPECT_EQ(effectsPlayed().back(), "sound/se_14.mp3");
  ASSERT_TRUE(wall->nextMenu->isVisible());
  tapNode(wall->nextMenu->getChildren()[0]);
  Headless::step();
  EXPECT_TRUE(dialogs(home).empty());
  EXPECT_EQ(home->chipLabel->getString(), "1,300");  // the counter follows when the dialog closes
}

TEST_F(Home, AKillWhileTheWallChipsArePaidLeavesThemPaidOnceOrNotYet) {
  Global::wallchip_add = 300;
  SaveData::saveInt("p_chip", 1000);
  SaveData::saveInt("wallchip_add", 300);
  // What a restart would read at each write: still the old pair until both are in.
  std::vector<std::pair<int, int>> seen;
  eng::UserDefault::getInstance()->setWriteObserver(
      [this, &seen](const std::string&) { seen.emplace_back(committedInt(db_, "p_chip"), committedInt(db_, "wallchip_add")); });
  ASSERT_NE(ModalWallChipAdd::create(), nullptr);
  eng::UserDefault::getInstance()->setWriteObserver(nullptr);
  ASSERT_EQ(seen.size(), 2u);
  for (const auto& pair : seen) EXPECT_EQ(pair, std::make_pair(1000, 300));
  EXPECT_EQ(committedInt(db_, "p_chip"), 1300);
  EXPECT_EQ(committedInt(db_, "wallchip_add"), 0);
}

TEST_F(Home, ReopenRequestsOfTheCollectionAndTheRoster) {
  HomeScene* home = enter();
  auto openOnly = [&]() -> ModalLayer* {
    std::vector<ModalLayer*> open = dialogs(home);
    return open.size() == 1 ? open[0] : nullptr;
  };
  Global::modal_flg = 4;
  home->modalCallBack();
  EXPECT_EQ(Global::modal_flg, 3);
  EXPECT_NE(dynamic_cast<ModalCharaCollection*>(openOnly()), nullptr);
  openOnly()->close();
  Global::modal_flg = 2;
  home->modalCallBack();
  EXPECT_EQ(Global::modal_flg, 1);
  EXPECT_NE(dynamic_cast<ModalAddChara*>(openOnly()), nullptr);
  openOnly()->removeFromParent();
  Global::modal_flg = 1;  // nothing asked: nothing reopens
  home->modalCallBack();
  EXPECT_TRUE(dialogs(home).empty());
  home->touchMenu(HomeScene::CHARA_COLLECTION);
  EXPECT_EQ(Global::modal_flg, 3);
  home->touchMenu(HomeScene::CHARA_ROSTER);
  EXPECT_EQ(Global::modal_flg, 1);
}

TEST_F(Home, TheReviewPromptAMatchAskedForComesFirst) {
  Global::release_flag = true;
  Global::disp_review = true;
  Global::wallchip_add = 50;
  HomeScene* home = enter();
  EXPECT_FALSE(Global::disp_review);  // asked once
  // The prompt opens first and is marked as seen; the offerwall chips wait for it.
  std::vector<ModalLayer*> open = dialogs(home);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_NE(dynamic_cast<ModalToReview*>(open[0]), nullptr);
  EXPECT_TRUE(Global::review_flg);
  EXPECT_EQ(committedInt(db_, "review_flg"), 1);
  EXPECT_EQ(Global::wallchip_add, 50);
}

TEST_F(Home, ADoubleBalanceAnswerPaysBothSpends) {
  HeldOfferwall wall;
  tapjoy::Tapjoy::setService(&wall);
  Global::tapjoyReady = true;
  HomeScene* home = enter();
  EXPECT_EQ(wall.balance_asks, 1);
  EXPECT_EQ(wall.view_listener, home);
  home->modalCallBack();  // a second ask while the first is unanswered is not sent
  EXPECT_EQ(wall.balance_asks, 1);
  // Two answers before either spend is confirmed.
  wall.balance_listener->onGetCurrencyBalanceResponse("chips", 100);
  wall.balance_listener->onGetCurrencyBalanceResponse("chips", 50);
  EXPECT_EQ(wall.spends, (std::vector<int>{100, 50}));
  wall.spend_listener->onSpendCurrencyResponse("chips", 50);
  wall.spend_listener->onSpendCurrencyResponse("chips", 0);
  EXPECT_EQ(Global::wallchip_add, 150);
  EXPECT_EQ(committedInt(db_, "wallchip_add"), 150);
  wall.spend_listener->onSpendCurrencyResponse("chips", 0);  // an answer to no spend pays nothing
  EXPECT_EQ(Global::wallchip_add, 150);
  // The next trigger hands them over.
  home->modalCallBack();
  EXPECT_EQ(Global::p_chip, 1150);
}

TEST_F(Home, TheOfferwallFlowGivesTheMenuBack) {
  HeldOfferwall wall;
  tapjoy::Tapjoy::setService(&wall);
  Global::tapjoyReady = true;
  HomeScene* home = enter();
  wall.balance_listener->onGetCurrencyBalanceResponseFailure("offline");
  ASSERT_NE(home->menu->getChildByTag(HomeScene::OFFERWALL), nullptr);
  home->touchMenu(HomeScene::OFFERWALL);
  EXPECT_EQ(wall.offers_listener, home);
  EXPECT_FALSE(home->menu->isEnabled());
  // A failed offers call must not leave the menu dead.
  wall.offers_listener->onOffersResponseFailure("no offers");
  EXPECT_TRUE(home->menu->isEnabled());
  // The offerwall seen and closed: the balance is asked and, on the next frame, the banner restored.
  home->touchMenu(HomeScene::OFFERWALL);
  wall.view_listener->onViewDidClose();
  EXPECT_TRUE(home->menu->isEnabled());
  EXPECT_EQ(wall.balance_asks, 2);
  EXPECT_TRUE(Global::adg_chk_flag);
  Headless::step();
  EXPECT_FALSE(Global::adg_chk_flag);
  // Leaving the scene clears the view listener.
  run(eng::Scene::create());
  EXPECT_EQ(wall.view_listener, nullptr);
}

}  // namespace
