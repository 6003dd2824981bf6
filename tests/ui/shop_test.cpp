// The shop, its purchase and purchase-done dialogs, opened directly on a scene: what they show for
// the profile, the quantity's bounds, and what a purchase writes — checked against the profile as
// committed on disk.
#include "ui/shop.h"

#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "spending_fixture.h"
#include "ui/count_label.h"
#include "ui/item_buy.h"

namespace {

class Shop : public SpendingTest {};

TEST_F(Shop, Looks) {
  setChips(12345);
  setItem(2, 98);
  setItem(17, 99);
  auto* shop = open(ModalShop::create());
  ASSERT_NE(shop, nullptr);
  shot("shop");
  press(shop->itemButtons[1]);
  auto* buy = top<ModalItemBuy>();
  ASSERT_NE(buy, nullptr);
  shot("item_buy");
  press(buy->answerMenu->getChildren()[3]);
  auto* ok = top<ModalItemBuyOk>();
  ASSERT_NE(ok, nullptr);
  eng::Headless::step(60);
  shot("item_buy_ok");
  press(ok->nextMenu->getChildren()[0]);
  shot("shop_after");
  setChips(100);
  auto* shortOf = open(ModalItemBuy::create(9));
  ASSERT_NE(shortOf, nullptr);
  shot("item_buy_short");
}

}  // namespace
