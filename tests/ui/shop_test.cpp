// The shop, its purchase and purchase-done dialogs, opened directly on a scene: what they show for
// the profile, the quantity's bounds, and what a purchase writes — checked against the profile as
// committed on disk, also when the process is killed right after done.
#include "ui/shop.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "spending_fixture.h"
#include "ui/count_label.h"
#include "ui/item_buy.h"
#include "ui/item_pictures.h"

namespace {

class Shop : public SpendingTest {
 protected:
  // The shop opened first, then the purchase of `item` on top of it.
  ModalItemBuy* buying(int item) {
    shop_ = open(ModalShop::create());
    if (!shop_) return nullptr;
    // Support items sit lower in their column than the view shows at first.
    eng::ScrollView* view = item > Global::ITEM1_MAX ? shop_->supportView : shop_->stackingView;
    const int row = item > Global::ITEM1_MAX ? item - Global::ITEM1_MAX - 1 : item - 1;
    view->setContentOffset(eng::Vec2(0, view->minContainerOffset().y + 240.0f * static_cast<float>(row)));
    press(shop_->itemButtons[static_cast<size_t>(item - 1)]);
    return top<ModalItemBuy>();
  }
  // Taps plus `n` times.
  static void plus(ModalItemBuy* buy, int n) {
    for (int k = 0; k < n; ++k) tapNode(buy->plusButton);
  }
  // The purchase-done dialog after done, with its count run to the end.
  ModalItemBuyOk* done(ModalItemBuy* buy) {
    press(buy->doneButton);
    auto* ok = top<ModalItemBuyOk>();
    if (ok) frameUntilTrue([ok] { return ok->nextMenu->isVisible(); }, 120);
    return ok;
  }
  std::string textOf(int item) const {
    return static_cast<eng::Label*>(shop_->itemButtons[static_cast<size_t>(item - 1)]->getChildByTag(ModalShop::TEXT_TAG))
        ->getString();
  }
  static bool bright(eng::MenuItemSprite* button, int item) {
    auto* picture = static_cast<eng::Sprite*>(button->getNormalImage());
    return picture->getTextureRect().origin.x == item_pictures::cut(item, true).origin.x;
  }

  ModalShop* shop_ = nullptr;
};

TEST_F(Shop, TheListShowsEveryItemsPriceAndCountAndTheBalance) {
  setChips(1234567);
  setItem(1, 5);
  setItem(17, 99);
  shop_ = open(ModalShop::create());
  ASSERT_NE(shop_, nullptr);
  shot("shop");
  ASSERT_EQ(shop_->itemButtons.size(), 21u);
  EXPECT_EQ(shop_->chipText->getString(), "1,234,567");
  EXPECT_EQ(textOf(1), "七対子積込\n消費チップ：300\n所持数：5");
  EXPECT_EQ(textOf(21), "嶺上ツモ\n消費チップ：600\n所持数：0");
  for (int item = 1; item <= 21; ++item) {
    eng::MenuItemSprite* button = shop_->itemButtons[static_cast<size_t>(item - 1)];
    EXPECT_EQ(button->getTag(), item);
    EXPECT_EQ(button->isEnabled(), item != 17) << item;  // held to the limit
    EXPECT_EQ(bright(button, item), item != 17) << item;
  }
  // Each column starts at its top: the first item of each is on show.
  EXPECT_TRUE(shop_->stackingView->getViewRectInWorld().containsPoint(
      shop_->itemButtons[0]->convertToWorldSpaceAR(eng::Vec2::ZERO)));
  EXPECT_TRUE(shop_->supportView->getViewRectInWorld().containsPoint(
      shop_->itemButtons[16]->convertToWorldSpaceAR(eng::Vec2::ZERO)));
  EXPECT_EQ(shop_->backButton->isVisible(), false);  // the first dialog of its stack
}

TEST_F(Shop, TheQuantityStopsAtTheCountLimitAndAtTheBalance) {
  const struct {
    int item, held, chips;
    int most;  // the quantity plus reaches
  } cases[] = {
      {2, 0, 1000, 5},     // 200 each: the balance
      {2, 0, 999, 4},      // one chip short of five
      {2, 95, 100000, 4},  // the count limit
      {2, 0, 100000, 99},  // the limit from nothing
      {18, 10, 8000, 10},  // a support item, 800 each
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " held " + std::to_string(c.held) + " chips " + std::to_string(c.chips));
    setChips(c.chips);
    setItem(c.item, c.held);
    ModalItemBuy* buy = buying(c.item);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->getTag(), c.item);
    EXPECT_EQ(buy->buyCount, 1);
    plus(buy, 120);
    EXPECT_EQ(buy->buyCount, c.most);
    tapNode(buy->minusButton);
    EXPECT_EQ(buy->buyCount, c.most - 1);
    plus(buy, 1);
    EXPECT_EQ(buy->valueText->getString(),
              std::to_string(c.most) + "\n" + CountLabel::makeString(c.most * buy->price) + "\n" +
                  CountLabel::makeString(c.chips));
    for (int k = 0; k < 120; ++k) tapNode(buy->minusButton);
    EXPECT_EQ(buy->buyCount, 1);
    shop_->close();
  }
}

TEST_F(Shop, NinetyEightHeldBuysOneAndTheItemIsClosedOnTheReturn) {
  setChips(5000);
  setItem(3, 98);
  ModalItemBuy* buy = buying(3);
  ASSERT_NE(buy, nullptr);
  plus(buy, 1);
  EXPECT_EQ(buy->buyCount, 1);
  ModalItemBuyOk* ok = done(buy);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(committedItem(3), 99);
  EXPECT_EQ(committedChips(), 4700);
  press(ok->nextButton);
  EXPECT_EQ(top<ModalShop>(), shop_);
  EXPECT_TRUE(shop_->window->isVisible());
  EXPECT_FALSE(shop_->itemButtons[2]->isEnabled());
  EXPECT_FALSE(bright(shop_->itemButtons[2], 3));
  EXPECT_EQ(textOf(3), "刻子積込\n消費チップ：300\n所持数：99");
  EXPECT_EQ(shop_->chipText->getString(), "4,700");
  shot("shop_after_99");
}

TEST_F(Shop, ABalanceOfExactlyThePriceBuysOneAndEndsAtZero) {
  setChips(300);
  ModalItemBuy* buy = buying(1);
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->message->getString(), "このアイテムを購入しますか？");
  shot("item_buy");
  plus(buy, 1);
  EXPECT_EQ(buy->buyCount, 1);
  ModalItemBuyOk* ok = done(buy);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(committedChips(), 0);
  EXPECT_EQ(committedItem(1), 1);
  EXPECT_EQ(ok->chipLabel->getString(), "所持チップ：0");
}

TEST_F(Shop, NotEnoughForOneUnitOffersOnlyCancel) {
  setChips(299);
  setItem(1, 0);
  ModalItemBuy* buy = buying(1);
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->message->getString(), "チップが不足しています");
  EXPECT_EQ(buy->message->getColor(), eng::Color3B::RED);
  EXPECT_EQ(buy->answerMenu->getChildren().size(), 1u);
  EXPECT_EQ(buy->doneButton, nullptr);
  shot("item_buy_short");
  press(buy->cancelButton);  // back to the shop, unchanged
  EXPECT_EQ(top<ModalShop>(), shop_);
  EXPECT_EQ(committedChips(), 299);
  EXPECT_EQ(committedItem(1), 0);
}

TEST_F(Shop, APriceOfZeroIsBoundOnlyByTheCountLimit) {
  setChips(400);  // one unit at the item's real price
  setItem(5, 10);
  ModalItemBuy* buy = buying(5);
  ASSERT_NE(buy, nullptr);
  buy->price = 0;  // as master data with a free item would have it
  plus(buy, 120);
  EXPECT_EQ(buy->buyCount, 89);
  EXPECT_EQ(purchase::checkBuy(5, 0, 89), purchase::Refusal::None);
  EXPECT_EQ(purchase::checkBuy(5, 0, 90), purchase::Refusal::CountLimit);
}

TEST_F(Shop, TheNextButtonAppearsOnlyOnceTheBalanceHasCountedDown) {
  setChips(2000);
  ModalItemBuy* buy = buying(6);  // 500 each
  ASSERT_NE(buy, nullptr);
  plus(buy, 2);
  eng::AudioEngine::getInstance()->clearRecordedCalls();
  tapNode(buy->doneButton);
  auto* ok = top<ModalItemBuyOk>();
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->getTag(), 2000);  // the old balance
  EXPECT_EQ(ok->nextMenu->getTag(), ModalItemBuyOk::NEXT_MENU_TAG);
  EXPECT_EQ(ok->buttonMenu, nullptr);  // neither close nor back
  EXPECT_EQ(committedChips(), 500);
  EXPECT_EQ(committedItem(6), 3);
  std::vector<float> shown;
  for (int f = 0; f < 120 && !ok->nextMenu->isVisible(); ++f) {
    shown.push_back(ok->chipLabel->getNum());
    eng::Headless::step(1);
    if (f == 20) shot("item_buy_ok_counting");
  }
  ASSERT_TRUE(ok->nextMenu->isVisible());
  EXPECT_EQ(ok->chipLabel->getString(), "所持チップ：500");
  EXPECT_EQ(shown.front(), 2000);
  EXPECT_EQ(shown.back(), 500);  // the final value showed before the button
  EXPECT_GT(shown.size(), 30u);   // the pop-in (0.25 s) and the count (0.5 s)
  EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"sound/se_01.mp3", "sound/se_14.mp3"}));
  shot("item_buy_ok");
}

TEST_F(Shop, DoneChecksAgainAndBuysNothingWhenTheBalanceOrTheCountChanged) {
  const struct {
    const char* what;
    int chipsThen, heldThen;
    const char* message;
  } cases[] = {{"the balance fell", 500, 0, "チップが不足しています"},
               {"the count rose", 5000, 98, "これ以上は所持できません"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    setChips(5000);
    setItem(2, 0);
    ModalItemBuy* buy = buying(2);
    ASSERT_NE(buy, nullptr);
    plus(buy, 2);  // three at 200
    setChips(c.chipsThen);
    setItem(2, c.heldThen);
    tapNode(buy->doneButton);
    EXPECT_EQ(top<ModalItemBuy>(), buy);
    EXPECT_EQ(buy->message->getString(), c.message);
    EXPECT_EQ(committedChips(), c.chipsThen);
    EXPECT_EQ(committedItem(2), c.heldThen);
    shop_->close();
  }
  EXPECT_EQ(hidden_, 2);
}

TEST_F(Shop, SpendsAreExactToTheChipAndRefuseWhatWouldPayThePlayer) {
  setChips(INT_MAX);
  // 32-bit arithmetic would wrap these costs to small or negative numbers and let them through.
  EXPECT_EQ(purchase::cost(INT_MAX, 99), 99LL * INT_MAX);
  EXPECT_EQ(purchase::checkBuy(1, INT_MAX, 2), purchase::Refusal::NotEnoughChips);
  EXPECT_EQ(purchase::checkBuy(1, 1 << 30, 4), purchase::Refusal::NotEnoughChips);
  EXPECT_EQ(purchase::checkBuy(1, INT_MAX, 1), purchase::Refusal::None);
  EXPECT_EQ(purchase::checkBuy(1, -100, 1), purchase::Refusal::NotForSale);
  EXPECT_EQ(purchase::checkBuy(0, 100, 1), purchase::Refusal::NotForSale);
  EXPECT_EQ(purchase::checkBuy(22, 100, 1), purchase::Refusal::NotForSale);
  EXPECT_EQ(purchase::checkBuy(1, 100, 0), purchase::Refusal::NotForSale);
  EXPECT_EQ(purchase::checkBuy(1, 100, 100), purchase::Refusal::CountLimit);

  setChips(1000);
  EXPECT_EQ(purchase::buyItem(4, 2), purchase::Refusal::None);  // 400 each
  EXPECT_EQ(committedChips(), 200);
  EXPECT_EQ(committedItem(4), 2);
  EXPECT_EQ(purchase::buyItem(4, 1), purchase::Refusal::NotEnoughChips);
  EXPECT_EQ(committedChips(), 200);
  EXPECT_EQ(committedItem(4), 2);
}

TEST_F(Shop, APurchaseIsOnDiskWhenTheGameIsKilledRightAfterDone) {
  setChips(3000);
  setItem(7, 4);
  eng::UserDefault::getInstance()->close();  // the child opens its own connection
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    ModalItemBuy* buy = buying(7);  // 1000 each
    if (buy) {
      tapNode(buy->plusButton);
      tapNode(buy->doneButton);
    }
    raise(SIGKILL);  // no frame, no exit handler, nothing flushed after the tap
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  EXPECT_EQ(committedItem(7), 6);
  EXPECT_EQ(committedChips(), 1000);
  // The game started again reads the purchase.
  Global::resetToInitial();
  SaveData::saveBool("save_flg", true);
  Global::loadData();
  EXPECT_EQ(Global::p_item_list[7], 6);
  EXPECT_EQ(Global::p_chip, 1000);
}

TEST_F(Shop, BackFromThePurchaseReturnsToTheShopAndCloseEndsTheStack) {
  setChips(1000);
  ModalItemBuy* buy = buying(1);
  ASSERT_NE(buy, nullptr);
  EXPECT_FALSE(shop_->window->isVisible());
  EXPECT_TRUE(buy->backButton->isVisible());
  press(buy->backButton);
  EXPECT_EQ(top<ModalShop>(), shop_);
  EXPECT_TRUE(shop_->window->isVisible());
  press(shop_->itemButtons[0]);
  buy = top<ModalItemBuy>();
  ASSERT_NE(buy, nullptr);
  press(buy->closeButton);
  EXPECT_TRUE(layer_->getChildren().empty());
  EXPECT_EQ(hidden_, 1);
  EXPECT_EQ(committedChips(), 1000);
}

}  // namespace
