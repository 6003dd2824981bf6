// The roster: the characters not owned with their prices, the purchase (ownership and chips saved
// together, the offerwall told), the counted balance, and every way out asking the home menu for a
// fresh roster.
#include "ui/chara_roster.h"

#include <fstream>

#include "app/settings.h"
#include "engine/log.h"
#include "engine/missing_assets.h"
#include "platform/native_launcher.h"
#include "support/committed_value.h"
#include "ui/chara_info.h"
#include "ui/count_label.h"

#include "chara_fixture.h"

using eng::Headless;
using eng::Vec2;

namespace {

// Plays the purchase of a character from the roster's grid through the purchase dialog to the
// purchase-done dialog, and checks ownership, chips, the saved profile and the offerwall's report
// along the way. Ownership, prices and chips live in Global, so a test sets them before it opens
// the roster or runs doShow again, which is when the grid is built. Characters 1 to 4 are built
// in; character 5 is index 0 of the add-on lists, 6 is index 1 and so on. Ways out that want a
// fresh roster leave 2 in Global::modal_flg.
class Roster : public CharaTest {
 protected:
  ModalAddChara* openRoster() { return open(ModalAddChara::create()); }
  static std::vector<eng::MenuItemSprite*> grid(ModalLayer* d) { return gridButtons(d, ModalAddChara::MENU_TAG); }
  // Owns every character but those listed.
  static void ownAllBut(std::initializer_list<int> notOwned) {
    // The range comes from chara_info::count(), which grows with Global::add_chara_num, so a test
    // that changes that number does so before calling this. Both 0 and 1 are written, which lets a
    // second call replace the first one's choice completely.
    for (int c = 1; c <= chara_info::count(); ++c) Global::chara_flg_list[c] = 1;
    for (int c : notOwned) Global::chara_flg_list[c] = 0;
  }
  // The price text under a grid button.
  static std::string priceOf(const eng::MenuItemSprite* b) {
    // The price is recognised by its unit, as the texts under a button may also hold a name. An
    // empty result means that no price is shown.
    for (const std::string& t : textsUnder(b))
      if (t.find("チップ") != std::string::npos) return t;
    return "";
  }
  // Buys the only character on the roster: its purchase dialog, then done. The purchase-done dialog.
  ModalCharaBuyOk* buyFirst(ModalAddChara* roster) {
    // Needs at least one button in the grid; with several, the first one is bought.
    press(grid(roster)[0]);
    auto* buy = dynamic_cast<ModalCharaBuy*>(topModal(layer_));
    if (!buy) return nullptr;
    std::vector<eng::MenuItem*> choice = buttonsIn(buy->window, buy->buttonMenu);
    // Two choices are cancel and done, in that order. With too few chips there is cancel alone,
    // and null is returned before the index below could run past the end.
    if (choice.size() != 2) return nullptr;
    // Taps and takes a single step, where press would take 20, so the purchase-done dialog comes
    // back close to its opening state.
    tapNode(choice[1]);
    Headless::step();
    return dynamic_cast<ModalCharaBuyOk*>(topModal(layer_));
  }
  std::string db() const { return dir_.file("profile.db"); }
};

TEST_F(Roster, OffersTheCharactersNotOwnedWithTheirPrices) {
  ownAllBut({2, 5});
  ModalAddChara* d = openRoster();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(textsUnder(d->window)[0], "キャラクター追加");
  std::vector<eng::MenuItemSprite*> b = grid(d);
  ASSERT_EQ(tags(b), (std::vector<int>{2, 5}));
  EXPECT_EQ(d->gridContainer, container(d));
  EXPECT_EQ(priceOf(b[0]), "1,000チップ");
  EXPECT_EQ(priceOf(b[1]), "3,000チップ");
  EXPECT_EQ(sheetOf(b[0]), builtInSheet());
  // Both cuts come from the colour column at x = 287. The row differs by sheet: character 5 is
  // add-on index 0 and so has y = 0 on the add-on sheet.
  EXPECT_EQ(picture(b[0])->getTextureRect(), eng::Rect(287, 2 * 287, 287, 287));
  EXPECT_EQ(sheetOf(b[1]), addonSheet());
  EXPECT_EQ(picture(b[1])->getTextureRect(), eng::Rect(287, 0, 287, 287));
  EXPECT_NE(d->closeButton, nullptr);
  EXPECT_NE(d->backButton, nullptr);
  EXPECT_FALSE(d->backButton->isVisible());  // opened by the home menu: no level to go back to
  keepShot("roster");
}

TEST_F(Roster, GridLayoutByCount) {
  struct Case {
    int offered;
    float firstX;
    int rows;
    bool knob;
  };
  // The knob appears from the fifth character on, and its row count leaves out the first row:
  // (offered - 1) / 4 in whole numbers gives 0 for 4, 1 for 5 and 8, and 2 for 9.
  const Case cases[] = {{1, 153.5f, 0, false}, {4, 153.5f, 0, false}, {5, 183.5f, 1, true},
                        {8, 183.5f, 1, true}, {9, 183.5f, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offered);
    Global::add_chara_num = 5;  // 9 characters
    // The fixture fills in two add-ons; characters 7 to 9 get the prices 200, 300 and 400 here.
    for (int k = 2; k < 5; ++k) Global::add_chara_price_list[k] = 100 * k;
    // The lowest numbers are owned and the rest offered: with 5 offered, characters 1 to 4 are
    // owned and 5 to 9 make the grid.
    for (int ch = 1; ch <= 9; ++ch) Global::chara_flg_list[ch] = ch <= 9 - c.offered ? 1 : 0;
    ModalAddChara* d = openRoster();
    std::vector<eng::MenuItemSprite*> b = grid(d);
    ASSERT_EQ(static_cast<int>(b.size()), c.offered);
    // k % 4 is the column and k / 4 the row, counted downwards. The ninth button, k = 8, stands at
    // x = 183.5 and y = 360 * (1 - 2) = -360. Rows are 360 apart, more than the button's 287,
    // which leaves room for the prices.
    for (int k = 0; k < c.offered; ++k)
      EXPECT_EQ(b[k]->getPosition(), Vec2(c.firstX + 287 * (k % 4), 360 * (1 - k / 4))) << k;
    EXPECT_EQ(knobOf(d)->isVisible(), c.knob);
    EXPECT_EQ(knobOf(d)->bar()->isVisible(), c.knob);
    EXPECT_EQ(knobOf(d)->rows(), c.rows);
    // At the top the first row is in view; scrolled to the end the last row stands whole with its
    // prices above the view's bottom.
    auto* view = dynamic_cast<eng::ScrollView*>(container(d)->getParent());
    EXPECT_EQ(view->getViewSize(), eng::Size(1348, 330.5f));
    EXPECT_EQ(view->getContentOffset(), view->minContainerOffset());
    Vec2 top = b[0]->convertToWorldSpaceAR(Vec2::ZERO) - view->convertToWorldSpace(Vec2::ZERO);
    // 187 plus half a button, 143.5, is 330.5, the height of the view. At the other end the last
    // row stands at 260, so even a single row moves by 73 although its knob is hidden.
    EXPECT_FLOAT_EQ(top.y, 187);
    view->setContentOffset(view->maxContainerOffset());
    Vec2 last = b.back()->convertToWorldSpaceAR(Vec2::ZERO) - view->convertToWorldSpace(Vec2::ZERO);
    EXPECT_FLOAT_EQ(last.y, 260);
    Headless::step();
    keepShot("roster_" + std::to_string(c.offered) + "_scrolled_to_the_end");
    d->removeFromParent();
    Headless::step();
  }
}

TEST_F(Roster, AllOwnedShowsTheMessageAndWhenReleasedTheReviewButton) {
  ownAllBut({});
  ModalAddChara* d = openRoster();
  EXPECT_TRUE(grid(d).empty());
  auto* message = dynamic_cast<eng::Label*>(d->window->getChildByTag(ModalAddChara::MESSAGE_TAG));
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->getString(), "現在、追加できるキャラクターはいません。");
  EXPECT_EQ(d->window->getChildByTag(ModalAddChara::REVIEW_TAG), nullptr);
  EXPECT_FALSE(knobOf(d)->isVisible());
  EXPECT_FALSE(knobOf(d)->bar()->isVisible());
  d->removeFromParent();

  // The review button opens the review page on the web host.
  std::string opened = dir_.file("opened.txt");
  std::string opener = dir_.file("opener.sh");
  // Stands in for the program that opens web pages: the script writes its first argument, the URL,
  // to a file the test can read. It needs the execute permission set below.
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > " << opened << "\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  NativeLauncher::setOpener(opener);
  Global::release_flag = true;
  d = openRoster();
  message = dynamic_cast<eng::Label*>(d->window->getChildByTag(ModalAddChara::MESSAGE_TAG));
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->getString(),
            "現在、追加できるキャラクターはいません。\nみなさんのご協力により追加されるかも・・・\nレビューもお願いします！");
  eng::Node* review = d->window->getChildByTag(ModalAddChara::REVIEW_TAG);
  ASSERT_NE(review, nullptr);
  ASSERT_EQ(review->getChildren().size(), 1u);
  keepShot("roster_all_owned");
  press(review->getChildren()[0]);
  // At most 200 steps are taken, so an opener that never runs ends in a failed comparison of the
  // URL and not in a hang.
  for (int i = 0; i < 200 && !std::filesystem::exists(opened); ++i) Headless::step();  // the opener runs apart
  std::string url;
  std::getline(std::ifstream(opened), url);
  EXPECT_EQ(url, "http://" + rd::gameSettings().webHost + "/kestor/sp/app/review.html");
  EXPECT_EQ(effectsNamed("sound/se_01.mp3"), 1);
  // The opener is static and would outlive this test, so it is put back here.
  NativeLauncher::setOpener("");
}

TEST_F(Roster, BuyingAnAddOnSavesOwnershipAndChipsTogetherAndCountsTheBalance) {
  ownAllBut({6});
  Global::p_chip = 8000;
  // The purchase is reported to the offerwall when this flag is set; the test without the
  // offerwall leaves it alone.
  Global::tapjoyReady = true;
  ModalAddChara* d = openRoster();
  std::vector<eng::MenuItemSprite*> b = grid(d);
  ASSERT_EQ(tags(b), std::vector<int>{6});
  EXPECT_EQ(sheetOf(b[0]), addonSheet());
  EXPECT_EQ(picture(b[0])->getTextureRect().origin.y, 287);  // add-on index 1
  EXPECT_EQ(priceOf(b[0]), "5,000チップ");

  press(b[0]);
  auto* buy = dynamic_cast<ModalCharaBuy*>(topModal(layer_));
  ASSERT_NE(buy, nullptr);
  EXPECT_FALSE(d->window->isVisible());
  EXPECT_EQ(buy->getTag(), 6);
  std::vector<std::string> texts = textsUnder(buy->window);
  EXPECT_EQ(texts[0], "確認画面");
  EXPECT_EQ(texts[1], "このキャラクターを追加しますか？");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "黒鉄 ジン"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "8,000\n5,000"), texts.end());
  keepShot("roster_buy");

  std::vector<eng::MenuItem*> choice = buttonsIn(buy->window, buy->buttonMenu);
  ASSERT_EQ(choice.size(), 2u);
  tapNode(choice[1]);
  // Saved the moment done is tapped, both keys in one commit.
  EXPECT_EQ(Global::chara_flg_list[6], 1);
  EXPECT_EQ(Global::p_chip, 3000);
  // Read from the database file, since the values in Global alone would not show that the purchase
  // was saved: 8000 - 5000 = 3000.
  EXPECT_EQ(committedInt(db(), "chara_flg_list6"), 1);
  EXPECT_EQ(committedInt(db(), "p_chip"), 3000);
  ASSERT_EQ(offerwall_.purchases.size(), 1u);
  EXPECT_EQ(offerwall_.purchases[0].product, "CHARA006");
  EXPECT_EQ(offerwall_.purchases[0].currency, "JPN");
  // The report gives the price in thousands of chips, 5000 / 1000. The product is the character's
  // number padded to three digits.
  EXPECT_EQ(offerwall_.purchases[0].price, 5);
  EXPECT_EQ(offerwall_.purchases[0].campaign, "");

  auto* ok = dynamic_cast<ModalCharaBuyOk*>(topModal(layer_));
  ASSERT_NE(ok, nullptr);
  // The dialog's tag carries the balance from before the purchase. The label starts there and
  // counts down to the new balance, which Global already holds.
  EXPECT_EQ(ok->getTag(), 8000);
  EXPECT_EQ(ok->chipLabel->getString(), "所持チップ：8,000");
  eng::Node* nextMenu = ok->window->getChildByTag(ModalCharaBuyOk::NEXT_MENU_TAG);
  ASSERT_NE(nextMenu, nullptr);
  // The button that goes on stays hidden until the count has ended.
  EXPECT_FALSE(nextMenu->isVisible());
  Headless::step(15);  // the pop-in ends: the jingle, the count
  EXPECT_EQ(effectsNamed("sound/se_14.mp3"), 1);
  Headless::stepSeconds(0.7f);
  EXPECT_EQ(ok->chipLabel->getString(), "所持チップ：3,000");
  EXPECT_TRUE(nextMenu->isVisible());
  keepShot("roster_bought");

  press(nextMenu->getChildren()[0]);
  EXPECT_EQ(Global::modal_flg, 2);
  EXPECT_EQ(hidden_, 1);
  EXPECT_EQ(topModal(layer_), nullptr);
  // The fresh roster the home menu opens has no character left.
  d = openRoster();
  EXPECT_TRUE(grid(d).empty());
  EXPECT_NE(d->window->getChildByTag(ModalAddChara::MESSAGE_TAG), nullptr);
}

TEST_F(Roster, CancelAndBackCloseTheStackForAFreshRosterAndCloseDoesNot) {
  enum Way { CANCEL, BACK, CLOSE };
  for (Way way : {CANCEL, BACK, CLOSE}) {
    SCOPED_TRACE(way);
    // A value other than 2, so that the close button can be seen to leave it untouched. The
    // counter, ownership and chips are set again as well, which makes each pass independent.
    Global::modal_flg = 1;
    hidden_ = 0;
    ownAllBut({3, 4});
    Global::p_chip = 10000;
    ModalAddChara* d = openRoster();
    press(grid(d)[1]);
    auto* buy = dynamic_cast<ModalCharaBuy*>(topModal(layer_));
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(buy->backButton->isVisible());
    const eng::Node* button = way == CANCEL ? buttonsIn(buy->window, buy->buttonMenu)[0]
                              : way == BACK ? static_cast<eng::Node*>(buy->backButton)
                                            : static_cast<eng::Node*>(buy->closeButton);
    press(button);
    // Back does the same as cancel here: it closes the whole stack with a request for a fresh
    // roster, where a plain back would return one level.
    EXPECT_EQ(Global::modal_flg, way == CLOSE ? 1 : 2);
    EXPECT_EQ(hidden_, 1);
    EXPECT_EQ(topModal(layer_), nullptr);
    EXPECT_EQ(Global::p_chip, 10000);
    EXPECT_EQ(Global::chara_flg_list[4], 0);
    // The roster opened again offers the same characters.
    d = openRoster();
    EXPECT_EQ(tags(grid(d)), (std::vector<int>{3, 4}));
    d->removeFromParent();
    Headless::step();
  }
}

TEST_F(Roster, PricesShowWithThousandsAndTheReportInThousands) {
  ownAllBut({5});
  Global::add_chara_price_list[0] = 12345;
  Global::p_chip = 20000;
  Global::tapjoyReady = true;
  ModalAddChara* d = openRoster();
  EXPECT_EQ(priceOf(grid(d)[0]), "12,345チップ");
  ASSERT_NE(buyFirst(d), nullptr);
  ASSERT_EQ(offerwall_.purchases.size(), 1u);
  EXPECT_EQ(offerwall_.purchases[0].product, "CHARA005");
  // Whole thousands are reported and the rest is dropped: 12345 gives 12. The chips are still
  // charged in full, leaving 7655.
  EXPECT_EQ(offerwall_.purchases[0].price, 12);
  EXPECT_EQ(Global::p_chip, 20000 - 12345);
}

TEST_F(Roster, WithoutTheOfferwallNothingIsReported) {
  ownAllBut({1});
  // The lowest balance that can pay for character 1. The recorder is installed as in the other
  // tests, so an empty list means that no report was sent.
  Global::p_chip = 2000;
  ASSERT_NE(buyFirst(openRoster()), nullptr);
  EXPECT_TRUE(offerwall_.purchases.empty());
  EXPECT_EQ(Global::p_chip, 0);  // exactly the price
  EXPECT_EQ(Global::chara_flg_list[1], 1);
}

TEST_F(Roster, TooFewChipsOffersOnlyCancel) {
  ownAllBut({4});
  Global::p_chip = 2999;
  ModalAddChara* d = openRoster();
  press(grid(d)[0]);
  auto* buy = dynamic_cast<ModalCharaBuy*>(topModal(layer_));
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(textsUnder(buy->window)[1], "チップが不足しています");
  std::vector<eng::MenuItem*> choice = buttonsIn(buy->window, buy->buttonMenu);
  // Done is left out altogether, so there is no button that could take the balance below zero.
  ASSERT_EQ(choice.size(), 1u);
  keepShot("roster_too_few_chips");
  press(choice[0]);
  EXPECT_EQ(Global::modal_flg, 2);
  EXPECT_EQ(Global::p_chip, 2999);
}

TEST_F(Roster, ANegativeServerPriceIsNotForSale) {
  ownAllBut({5, 6});
  // Charged as it stands, this price would add chips: 100 - (-3000) = 3100. chara_info::price
  // turns it into -1, and the grid leaves the character out although it is not owned.
  Global::add_chara_price_list[0] = -3000;
  Global::p_chip = 100;
  ModalAddChara* d = openRoster();
  EXPECT_EQ(tags(grid(d)), std::vector<int>{6});
  EXPECT_EQ(chara_info::price(5), -1);
  // Its purchase dialog, however it was reached, closes for a fresh roster and pays nothing.
  d->window->setVisible(false);
  d->addChildModal(ModalCharaBuy::create(5), true);
  auto* buy = dynamic_cast<ModalCharaBuy*>(d->getChildren().back());
  ASSERT_NE(buy, nullptr);
  buy->show();
  Headless::step();
  EXPECT_EQ(Global::modal_flg, 2);
  EXPECT_EQ(topModal(layer_), nullptr);
  EXPECT_EQ(Global::p_chip, 100);
  EXPECT_EQ(Global::chara_flg_list[5], 0);
}

TEST_F(Roster, ThePurchaseOfAnOwnedCharacterClosesItself) {
  ownAllBut({2});
  ModalAddChara* d = openRoster();
  press(grid(d)[0]);
  auto* buy = dynamic_cast<ModalCharaBuy*>(topModal(layer_));
  ASSERT_NE(buy, nullptr);
  Global::chara_flg_list[2] = 1;  // bought elsewhere meanwhile
  // Runs the dialog's opening step again, now with the character owned. It has to check ownership
  // each time and close the stack without offering the purchase.
  buy->doShow();
  Headless::step();
  EXPECT_EQ(Global::modal_flg, 2);
  EXPECT_EQ(topModal(layer_), nullptr);
  EXPECT_EQ(hidden_, 1);
}

TEST_F(Roster, WithoutTheAddOnSheetAddOnsShowTheirNamesAndNothingIsMissing) {
  removeAddonPack();
  ownAllBut({5, 6});
  Global::p_chip = 9000;
  ModalAddChara* d = openRoster();
  std::vector<eng::MenuItemSprite*> b = grid(d);
  ASSERT_EQ(tags(b), (std::vector<int>{5, 6}));
  for (auto* button : b) {
    EXPECT_EQ(picture(button)->getTexture(), nullptr);
    // The size holds without a texture, so the buttons keep their places in the grid and can still
    // be tapped.
    EXPECT_EQ(button->getContentSize(), eng::Size(287, 287));
  }
  std::vector<std::string> texts = textsUnder(b[0]);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "紅葉 カエデ"), texts.end());
  keepShot("roster_no_addon_sheet");
  // Its purchase shows no picture either, and still buys.
  ASSERT_NE(buyFirst(d), nullptr);
  EXPECT_EQ(Global::chara_flg_list[5], 1);
}

TEST_F(Roster, AnUnreadableOrShortAddOnSheetShowsNoPicture) {
  Global::add_chara_num = 3;  // a third add-on the pack's two-row sheet has no row for
  // Character 7 is add-on index 2, so its row would begin at y = 2 * 287 = 574, where a sheet of
  // two rows ends.
  Global::add_chara_name_list[2] = "新顔";
  Global::add_chara_price_list[2] = 10;
  ownAllBut({7});
  ModalAddChara* d = openRoster();
  ASSERT_EQ(tags(grid(d)), std::vector<int>{7});
  EXPECT_EQ(picture(grid(d)[0])->getTexture(), nullptr);
  d->removeFromParent();

  // The sheet may still be cached from the roster above; without this the broken file written next
  // might not be read at all. The temporary stream closes at the end of its statement, so the file
  // is complete before the roster opens.
  eng::TextureCache::getInstance()->removeAllTextures();
  std::ofstream(addonSheet(), std::ios::trunc) << "not a picture";
  ownAllBut({5});
  d = openRoster();
  ASSERT_EQ(tags(grid(d)), std::vector<int>{5});
  EXPECT_EQ(picture(grid(d)[0])->getTexture(), nullptr);
  // The broken file was asked for and reported; nothing else.
  EXPECT_EQ(eng::missingAssets(), std::vector<std::string>{addonSheet()});
  eng::clearMissingAssets();
}

TEST_F(Roster, ServerNamesTheBitmapFontCannotDrawUseTheSystemFace) {
  EXPECT_TRUE(chara_info::fontHasGlyphs("キャラクター追加"));
  // One character the font lacks is enough to move the whole name to the system face.
  EXPECT_FALSE(chara_info::fontHasGlyphs("鬱"));
  Global::add_chara_name_list[0] = "鬱金 サクラ";
  ownAllBut({5});
  Global::p_chip = 5000;
  ModalAddChara* d = openRoster();
  press(grid(d)[0]);
  auto* buy = dynamic_cast<ModalCharaBuy*>(topModal(layer_));
  ASSERT_NE(buy, nullptr);
  // Without this flag the test would pass if the name appeared nowhere, as the check inside the
  // loop would not run.
  bool found = false;
  for (eng::Node* child : buy->window->getChildren())
    if (auto* label = dynamic_cast<eng::Label*>(child); label && label->getString() == "鬱金 サクラ") {
      found = true;
      EXPECT_FALSE(label->isBMFont());
    }
  EXPECT_TRUE(found);
}

TEST_F(Roster, TheKnobCountsTheRowsOfTheGridEachTimeItIsBuilt) {
  Global::add_chara_num = 5;
  for (int k = 2; k < 5; ++k) Global::add_chara_price_list[k] = 100;
  ownAllBut({1, 2, 3, 4, 5, 6, 7, 8, 9});
  ModalAddChara* d = openRoster();
  EXPECT_EQ(knobOf(d)->rows(), 2);
  ownAllBut({1, 2, 3, 4, 5});
  // The same dialog builds its grid again, so the count has to start from zero: adding to the old
  // one would give 2 + 1 = 3 instead of 1.
  d->doShow();
  EXPECT_EQ(knobOf(d)->rows(), 1);
  EXPECT_EQ(grid(d).size(), 5u);
  EXPECT_TRUE(knobOf(d)->isVisible());
  ownAllBut({1});
  d->doShow();
  EXPECT_EQ(knobOf(d)->rows(), 0);
  // With a single row left the knob has to be hidden again, not just left out when a dialog first
  // opens.
  EXPECT_FALSE(knobOf(d)->isVisible());
}

}  // namespace
