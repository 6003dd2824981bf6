// The match setup's item choice, table choice and confirmation, opened directly on a scene: what each
// shows for the profile, what each choice writes, and what the start takes — checked against the
// profile as committed on disk.
#include "ui/game_select_item.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/data_manager.h"
#include "engine/draw_node.h"
#include "engine/sprite.h"
#include "spending_fixture.h"
#include "ui/back_key.h"
#include "ui/count_label.h"
#include "ui/game_select_seat.h"
#include "ui/game_select_start.h"
#include "ui/item_buy.h"
#include "ui/item_pictures.h"
#include "ui/shop.h"

namespace {

// Expected in one test alone, the paid table, where it follows the click; a free table and a
// winning run take no fee and are expected to play kClick by itself.
const char* const kJingle = "sound/se_14.mp3";  // effect 24
const char* const kClick = "sound/se_01.mp3";   // effect 11

// Each test sets up the profile with setChips and setItem, drives the stacked windows by presses
// and taps, then compares committedChips and committedItem with the expected remainder. The
// windows read balance and counts when they are shown, so the setup has to come before open or
// walkTo. Every window is a child of the one that opened it, which is why closing the top one can
// empty the whole layer.
class MatchSetup : public SpendingTest {
 protected:
  // Every stacking item's committed count, 1..16.
  std::vector<int> committedStacking() const {
    // Index 0 holds item 1. Comparing the whole vector also catches a start that takes from the
    // wrong item.
    std::vector<int> out;
    for (int i = 1; i <= Global::ITEM1_MAX; ++i) out.push_back(committedItem(i));
    return out;
  }
  // The item choice opened first, then `item` chosen (0 next, -1 plain), then table `seat` when the
  // table choice comes: the confirmation on top.
  ModalGameSelectStart* walkTo(int item, int seat) {
    // A null here or at the end reaches the caller, so callers assert on the result before
    // touching the confirmation's buttons.
    auto* items = open(ModalGameSelectItem::create());
    if (!items) return nullptr;
    // Buttons are zero-based while items count from 1: item 4 is itemButtons[3]. The item must
    // already be held, since a button without stock is disabled and the walk would stop at this
    // window.
    press(item == 0 ? items->nextButton : item < 0 ? items->plainButton : items->itemButtons[item - 1]);
    // The table choice is skipped during a winning run, so its absence is no error here. When it
    // does come, the balance must cover the fee of `seat`, or its button is disabled.
    if (auto* tables = top<ModalGameSelectSeat>()) press(tables->seatButtons[seat - 1]);
    return top<ModalGameSelectStart>();
  }
  // The cast does not check the type, but a missing child stays null, so callers can still test
  // the result for null.
  static eng::DrawNode* badgeOf(eng::Node* button) {
    return static_cast<eng::DrawNode*>(button->getChildByName(ModalGameSelectItem::BADGE));
  }
  // Compares only the horizontal origin of the picture's cut, so it relies on the held and
  // not-held cuts lying at different x positions in the sheet.
  static bool bright(eng::MenuItemSprite* button, int item) {
    auto* picture = static_cast<eng::Sprite*>(button->getNormalImage());
    return picture->getTextureRect().origin.x == item_pictures::cut(item, true).origin.x;
  }
};

TEST_F(MatchSetup, ItemButtonsShowWhatIsHeldWithABadgeThatWidensAtTen) {
  const struct {
    int count;
    bool held;
    const char* text;
    size_t shapes;  // one dot, or a pill of a square and two dots over it
  } cases[] = {{0, false, "", 0}, {1, true, "1", 1}, {9, true, "9", 1}, {10, true, "10", 4}, {99, true, "99", 4}};
  // Case k goes to item k + 1, so items 1 to 5 hold 0, 1, 9, 10 and 99: both sides of each change
  // in the badge.
  for (int k = 0; k < 5; ++k) setItem(k + 1, cases[k].count);
  auto* items = open(ModalGameSelectItem::create());
  ASSERT_NE(items, nullptr);
  // Has to be an ASSERT, because the loops below index the vector up to 15.
  ASSERT_EQ(items->itemButtons.size(), 16u);
  EXPECT_EQ(items->getOpacity(), 0);  // only the opponent choice darkens the screen
  EXPECT_NE(items->closeButton, nullptr);
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(cases[k].count);
    eng::MenuItemSprite* button = items->itemButtons[static_cast<size_t>(k)];
    EXPECT_EQ(button->getTag(), k + 1);
    EXPECT_EQ(button->isEnabled(), cases[k].held);
    EXPECT_EQ(bright(button, k + 1), cases[k].held);
    eng::DrawNode* badge = badgeOf(button);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->isVisible(), cases[k].held);
    // A hidden badge has no meaningful shape or text to compare, so the empty case ends here.
    if (!cases[k].held) continue;
    EXPECT_EQ(badge->shapeCount(), cases[k].shapes);
    auto* count = static_cast<eng::Label*>(badge->getChildByName(ModalGameSelectItem::BADGE_COUNT));
    EXPECT_EQ(count->getString(), cases[k].text);
  }
  // These items were given no count in this test, so the check relies on the fixture starting them
  // at zero.
  for (int i = 6; i <= 16; ++i) EXPECT_FALSE(items->itemButtons[static_cast<size_t>(i - 1)]->isEnabled()) << i;
  shot("item_choice");

  // A count that drops to nothing and one that grows past nine are shown again at the next show.
  setItem(1, 0);
  setItem(2, 10);
  items->doShow();
  EXPECT_FALSE(items->itemButtons[0]->isEnabled());
  EXPECT_FALSE(badgeOf(items->itemButtons[0])->isVisible());
  // Item 2 went from 1 to 10, so its badge must change from one shape to four on the window that
  // is already open.
  EXPECT_EQ(badgeOf(items->itemButtons[1])->shapeCount(), 4u);
}

TEST_F(MatchSetup, EachChoiceWritesTheItemAndOpensTheTableChoice) {
  // Without one in stock, button 7 would be disabled and the last case could not choose it.
  setItem(7, 1);
  const struct {
    int item;  // 0 next, -1 plain mode, else the item's button
  } cases[] = {{0}, {-1}, {7}};
  for (auto c : cases) {
    SCOPED_TRACE(c.item);
    // None of the cases writes 99, so a choice that wrote nothing would be noticed, including the
    // 0 of the next button.
    Global::game_info.item = 99;
    auto* items = open(ModalGameSelectItem::create());
    // Drops whatever opening the window played, so the list below holds only the sounds of the
    // press.
    eng::AudioEngine::getInstance()->clearRecordedCalls();
    press(c.item == 0 ? items->nextButton : c.item < 0 ? items->plainButton : items->itemButtons[6]);
    EXPECT_EQ(Global::game_info.item, c.item);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{kClick});
    auto* tables = top<ModalGameSelectSeat>();
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(tables->getParent(), items);
    EXPECT_FALSE(items->window->isVisible());
    EXPECT_TRUE(tables->backButton->isVisible());
    tables->close();
    EXPECT_TRUE(layer_->getChildren().empty());
  }
  EXPECT_EQ(hidden_, 3);  // closing from the table choice tells the scene once each time
}

TEST_F(MatchSetup, ATableIsDisabledBelowItsFeeAndSaysWhatItCostsAndPays) {
  EXPECT_EQ(ModalGameSelectSeat::buttonText(1), "フリー卓：無料\n勝利時の基本報酬チップ：0チップ");
  EXPECT_EQ(ModalGameSelectSeat::buttonText(2), "一般卓：300チップ\n勝利時の基本報酬チップ：250チップ");
  EXPECT_EQ(ModalGameSelectSeat::buttonText(3), "高レート卓：2,000チップ\n勝利時の基本報酬チップ：1500チップ");
  // The balances sit on either side of each fee: 299 and 300 for table 2, 1999 and 2000 for table
  // 3. A balance equal to the fee is enough.
  const struct {
    int chips;
    bool enabled[3];
  } cases[] = {{0, {true, false, false}},
               {299, {true, false, false}},
               {300, {true, true, false}},
               {1999, {true, true, false}},
               {2000, {true, true, true}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chips);
    setChips(c.chips);
    // Opened anew for each balance, so the buttons are set from the chips just written.
    auto* tables = open(ModalGameSelectSeat::create());
    ASSERT_NE(tables, nullptr);
    for (int s = 0; s < 3; ++s) {
      EXPECT_EQ(tables->seatButtons[static_cast<size_t>(s)]->getTag(), s + 1);
      EXPECT_EQ(tables->seatButtons[static_cast<size_t>(s)]->isEnabled(), c.enabled[s]) << "table " << s + 1;
    }
    if (c.chips == 299) shot("table_choice_299");
    tables->removeFromParent();
  }

  // A fee below zero would pay the player: that table is not offered, and a start there is refused.
  DataManager::getInstance()->setSeatInfo(2, -300, 250);
  // The balance is still 2000 from the last case, and 2000 covers -300 in a plain comparison, so
  // the refusal has to come from a check on the fee itself.
  EXPECT_FALSE(ModalGameSelectSeat::affordable(2));
  Global::game_info = GameInfo{1, 0, 2};
  // Goes past the window and asks the payment directly: it must refuse the table by itself, not
  // rely on the disabled button.
  EXPECT_EQ(purchase::payForMatch(Global::game_info), purchase::Refusal::NotForSale);
  EXPECT_EQ(committedChips(), 2000);
  // The data manager is one shared instance, so the changed fee would otherwise still be there for
  // tests that run later in this process.
  DataManager::getInstance()->setSeatInfo(2, 300, 250);
}

TEST_F(MatchSetup, TheSummaryNamesTheOpponentTheItemAndTheTable) {
  // Characters 1 to 4 are built in and add-ons follow from 5, so character 6 takes its name from
  // index 6 - 5 = 1 of the add-on list.
  Global::add_chara_num = 2;
  Global::add_chara_name_list[1] = "追加キャラ";
  const struct {
    GameInfo game;
    std::string text;
  } cases[] = {
      {{0, 0, 1}, "キャラクター：なし\n積み込みアイテム：なし\n対局卓：フリー卓"},
      {{1, -1, 2}, "キャラクター：" + DataManager::getInstance()->getCharaInfo(1).name +
                       "\n積み込みアイテム：平打ちモード\n対局卓：一般卓"},
      {{6, 9, 3}, "キャラクター：追加キャラ\n積み込みアイテム：国士無双積込\n対局卓：高レート卓"},
  };
  for (const auto& c : cases) {
    // summaryText is static and reads the global match setup, so no window has to be opened.
    Global::game_info = c.game;
    EXPECT_EQ(ModalGameSelectStart::summaryText(), c.text);
  }
}

TEST_F(MatchSetup, AFreeTableStartsAtOnceWithoutACountOrTheJingle) {
  setChips(700);
  // The walk begins at the item choice, so the opponent that the step before would have written is
  // set by hand.
  Global::game_info.chara = 1;
  ModalGameSelectStart* start = walkTo(0, 1);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->chipLabel->getString(), "所持チップ：700");
  shot("confirmation");
  // Forgets the clicks of the walk, leaving only what the start itself plays.
  eng::AudioEngine::getInstance()->clearRecordedCalls();
  tapNode(start->startButton);
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{kClick});
  EXPECT_TRUE(eng::Director::getInstance()->isTransitioning());  // at once, not after a count
  EXPECT_FALSE(start->answerMenu->isEnabled());
  EXPECT_FALSE(start->buttonMenu->isEnabled());
  EXPECT_EQ(committedChips(), 700);
  MainScene* match = runningMatch();
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(Global::game_info.seat, 1);
  EXPECT_EQ(Global::p_chip, 700);
}

// The order under test is payment first, then the count on the label, then the transition. Table 2
// costs 300, so 2500 becomes 2200 on disk at the tap, while the label is still on its way down,
// and item 4 goes from 2 to 1.
TEST_F(MatchSetup, APaidTableTakesTheFeeAndTheItemTogetherThenCountsDownIntoTheMatch) {
  setChips(2500);
  setItem(4, 2);
  Global::game_info.chara = 2;
  ModalGameSelectStart* start = walkTo(4, 2);
  ASSERT_NE(start, nullptr);
  back_key::install(layer_, nullptr);
  eng::AudioEngine::getInstance()->clearRecordedCalls();
  tapNode(start->startButton);
  // A second payment would show below as 1900 chips and no item 4 left.
  tapNode(start->startButton);  // a second tap takes nothing more
  eng::Headless::pressKey(eng::KeyCode::KEY_ESCAPE);  // nor can the back key leave what is paid for
  EXPECT_EQ(top<ModalGameSelectStart>(), start);
  // On disk before any animation: both, in one transaction.
  EXPECT_EQ(committedChips(), 2200);
  EXPECT_EQ(committedItem(4), 1);
  EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{kClick, kJingle}));  // the second tap met a disabled menu
  EXPECT_FALSE(eng::Director::getInstance()->isTransitioning());  // the balance counts first
  // Far enough into the count for the label to have left 2500, and early enough that it has not
  // reached 2200; a much shorter count would break the two comparisons below.
  eng::Headless::step(12);
  shot("confirmation_counting");
  EXPECT_GT(start->chipLabel->getNum(), 2200);
  EXPECT_LT(start->chipLabel->getNum(), 2500);
  EXPECT_TRUE(frameUntilTrue([&] { return eng::Director::getInstance()->isTransitioning(); }, 60));
  EXPECT_EQ(start->chipLabel->getString(), "所持チップ：2,200");
  MainScene* match = runningMatch();
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(Global::game_info.item, 4);
  // The values in memory must agree with the committed ones once the match runs.
  EXPECT_EQ(Global::p_chip, 2200);
  EXPECT_EQ(Global::p_item_list[4], 1);
}

TEST_F(MatchSetup, TheFeeAndTheItemAreOnDiskWhenTheGameIsKilledRightAfterStart) {
  setChips(2500);
  setItem(9, 3);
  eng::UserDefault::getInstance()->close();  // the child opens its own connection
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  // The child must not return into the test runner, so both ways through this block end the
  // process. If the walk fails, nothing is paid and the parent finds 2500 chips instead of 500.
  if (child == 0) {
    if (ModalGameSelectStart* start = walkTo(9, 3)) tapNode(start->startButton);
    raise(SIGKILL);  // mid-count: no frame, no exit handler
    _exit(1);
  }
  int status = 0;
  // Waiting for the child comes before reading the disk, so the counts below are what it left
  // behind when it died.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  // Table 3 costs 2000: 2500 - 2000 = 500, and one of the three of item 9 is gone.
  EXPECT_EQ(committedChips(), 500);
  EXPECT_EQ(committedItem(9), 2);
}

TEST_F(MatchSetup, PlainModeAndNoItemLeaveEveryCountUnchanged) {
  // Gives the pattern 1, 2, 0, so both held and empty items are present, and a wrong decrement
  // shows up in the comparison.
  for (int i = 1; i <= 16; ++i) setItem(i, i % 3);
  const std::vector<int> before = committedStacking();
  for (int item : {-1, 0}) {
    SCOPED_TRACE(item);
    setChips(1000);
    ModalGameSelectStart* start = walkTo(item, 2);
    ASSERT_NE(start, nullptr);
    tapNode(start->startButton);
    EXPECT_EQ(committedStacking(), before);
    // 1000 - 300: the payment did go through, so the unchanged counts do not come from a start
    // that was refused.
    EXPECT_EQ(committedChips(), 700);
    ASSERT_NE(runningMatch(), nullptr);
    // The match has taken over from the scene, so the next item needs a fresh one to open its
    // windows on.
    newScene();
  }
}

TEST_F(MatchSetup, AWinningRunChargesNoFeeAndShowsOnlyBack) {
  Global::renzoku_win_flg = 1;
  Global::game_info = GameInfo{3, 0, 3};  // the run's table, whose fee the balance could not pay now
  setChips(150);
  setItem(2, 1);
  auto* items = open(ModalGameSelectItem::create());
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->buttonMenu, nullptr);  // neither close nor back: the run goes on
  // The handler fails the test, which shows that the key is swallowed by the item choice and not
  // passed on to the scene.
  back_key::install(layer_, [] { ADD_FAILURE() << "the back key reached the scene"; });
  eng::Headless::pressKey(eng::KeyCode::KEY_ESCAPE);
  EXPECT_EQ(top<ModalGameSelectItem>(), items);
  press(items->itemButtons[1]);
  auto* start = top<ModalGameSelectStart>();
  ASSERT_NE(start, nullptr);  // straight to the confirmation: the run keeps its table
  EXPECT_EQ(start->getParent(), items);
  EXPECT_EQ(start->closeButton, nullptr);
  ASSERT_NE(start->backButton, nullptr);
  EXPECT_TRUE(start->backButton->isVisible());
  shot("confirmation_run");
  eng::AudioEngine::getInstance()->clearRecordedCalls();
  tapNode(start->startButton);
  // No jingle although an item is spent: the sound goes with the fee.
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{kClick});
  EXPECT_EQ(committedChips(), 150);
  // The run waives the fee, not the item: the single item 2 is used up.
  EXPECT_EQ(committedItem(2), 0);
  ASSERT_NE(runningMatch(), nullptr);
  EXPECT_EQ(Global::game_info.seat, 3);

  // The table choice and the shop of a run have a back button only, too.
  newScene();
  auto* tables = open(ModalGameSelectSeat::create());
  EXPECT_EQ(tables->closeButton, nullptr);
  EXPECT_NE(tables->backButton, nullptr);
  auto* shop = open(ModalShop::create());
  EXPECT_EQ(shop->closeButton, nullptr);
  EXPECT_NE(shop->backButton, nullptr);
}

TEST_F(MatchSetup, TheStartChecksAgainAtTheTapAndSpendsNothingWhenItNoLongerHolds) {
  const struct {
    const char* what;
    int chipsThen;
    int itemThen;
    const char* message;
  } cases[] = {
      {"the item was used up meanwhile", 1000, 0, "アイテムを所持していません"},
      {"the balance fell below the fee", 299, 1, "チップが不足しています"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    setChips(1000);
    setItem(5, 1);
    ModalGameSelectStart* start = walkTo(5, 2);
    ASSERT_NE(start, nullptr);
    // Changed behind the open confirmation, whose start button was enabled under the old values,
    // so only a check at the tap can notice.
    setChips(c.chipsThen);
    setItem(5, c.itemThen);
    tapNode(start->startButton);
    // Leaves time for a count or a delayed transition to show itself, if the refusal had wrongly
    // begun one.
    eng::Headless::step(120);
    EXPECT_FALSE(eng::Director::getInstance()->isTransitioning());
    EXPECT_EQ(top<ModalGameSelectStart>(), start);  // still here: back or close remain
    EXPECT_EQ(committedChips(), c.chipsThen);
    EXPECT_EQ(committedItem(5), c.itemThen);
    EXPECT_TRUE(start->refusalLabel->isVisible());
    EXPECT_EQ(start->refusalLabel->getString(), c.message);
    // After a refusal only the start button stays off. The menus work again, unlike after a
    // payment, so the player can still leave.
    EXPECT_FALSE(start->startButton->isEnabled());
    EXPECT_TRUE(start->cancelButton->isEnabled());
    EXPECT_TRUE(start->answerMenu->isEnabled());
    shot(std::string("confirmation_refused_") + (c.itemThen ? "chips" : "item"));
    // Ends the whole stack, so the next case begins on an empty layer.
    start->close();
  }
}

TEST_F(MatchSetup, CancelGoesBackOneStepAndCloseEndsTheWholeStack) {
  setChips(500);
  ModalGameSelectStart* start = walkTo(0, 2);
  ASSERT_NE(start, nullptr);
  auto* tables = dynamic_cast<ModalGameSelectSeat*>(start->getParent());
  ASSERT_NE(tables, nullptr);
  // Cancel removes the confirmation alone and shows its parent again; the same table can then be
  // chosen a second time.
  press(start->cancelButton);
  EXPECT_EQ(top<ModalGameSelectSeat>(), tables);
  EXPECT_TRUE(tables->window->isVisible());
  EXPECT_EQ(committedChips(), 500);
  press(tables->seatButtons[1]);
  start = top<ModalGameSelectStart>();
  ASSERT_NE(start, nullptr);
  press(start->closeButton);
  EXPECT_TRUE(layer_->getChildren().empty());
  // Only the close reported to the scene; the cancel before it did not.
  EXPECT_EQ(hidden_, 1);
  EXPECT_EQ(committedChips(), 500);
}

TEST_F(MatchSetup, TheShopFromTheItemChoiceGoesBackToItWithTheNewCounts) {
  setChips(1000);
  auto* items = open(ModalGameSelectItem::create());
  ASSERT_NE(items, nullptr);
  EXPECT_FALSE(items->itemButtons[2]->isEnabled());
  press(items->shopButton);
  auto* shop = top<ModalShop>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->getParent(), items);
  EXPECT_TRUE(shop->backButton->isVisible());
  press(shop->itemButtons[2]);  // item 3, 300 chips
  auto* buy = top<ModalItemBuy>();
  ASSERT_NE(buy, nullptr);
  // The amount starts at 1, so one press makes it 2: 2 x 300 = 600 chips, leaving 400 of 1000.
  press(buy->plusButton);
  press(buy->doneButton);
  auto* ok = top<ModalItemBuyOk>();
  ASSERT_NE(ok, nullptr);
  // Both values are committed when the done button is pressed, before the result window has
  // finished or its next button is used.
  EXPECT_EQ(committedItem(3), 2);
  EXPECT_EQ(committedChips(), 400);
  // The next button's menu is hidden at first, so the press has to wait until it is shown, at most
  // 120 frames.
  ASSERT_TRUE(frameUntilTrue([ok] { return ok->nextMenu->isVisible(); }, 120));
  press(ok->nextButton);
  EXPECT_EQ(top<ModalShop>(), shop);
  // The shop's own text must show the new count as well, because the window was open underneath
  // during the purchase.
  EXPECT_EQ(static_cast<eng::Label*>(shop->itemButtons[2]->getChildByTag(ModalShop::TEXT_TAG))->getString(),
            "刻子積込\n消費チップ：300\n所持数：2");
  press(shop->backButton);
  EXPECT_EQ(top<ModalGameSelectItem>(), items);
  EXPECT_TRUE(items->window->isVisible());
  EXPECT_TRUE(items->itemButtons[2]->isEnabled());
  EXPECT_TRUE(badgeOf(items->itemButtons[2])->isVisible());
  EXPECT_EQ(static_cast<eng::Label*>(badgeOf(items->itemButtons[2])->getChildByName(ModalGameSelectItem::BADGE_COUNT))
                ->getString(),
            "2");
  // Going back through the windows is not a close, so the scene is told nothing.
  EXPECT_EQ(hidden_, 0);
}

}  // namespace
