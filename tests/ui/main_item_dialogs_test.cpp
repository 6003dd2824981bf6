// The support-item offers: each asks its own question, and its three buttons answer through
// Global::item_num before the table's hide callback runs, once.
#include "ui/main_item_dialogs.h"

#include <string>
#include <vector>

#include "engine/menu.h"
#include "engine/sprite.h"
#include "ui_fixture.h"

namespace {

// Drives a real offer from opening to answer: open() registers a callback that copies
// Global::item_num into answers_, so one entry appears per run, holding the value at that moment.
class ItemOffer : public UiTest {
 protected:
  // Opens the offer as the table does; the callback records what item_num held when it ran.
  ModalLayer* open(int item) {
    ModalLayer* dialog = createItemOffer(item);
    if (!dialog) return nullptr;
    layer_->addChild(dialog, 30);
    dialog->show([this](eng::Ref*) { answers_.push_back(Global::item_num); });
    // Twenty frames outlast the pop-in, so a tap lands where the button is finally drawn.
    eng::Headless::step(20);
    return dialog;
  }
  std::vector<int> answers_;
};

TEST_F(ItemOffer, EachItemAsksItsOwnQuestion) {
  const struct {
    int item;
    const char* message;
  } cases[] = {
      {17, "アイテムを使って牌交換を行いますか？"}, {18, "アイテムを使って一発ツモを行いますか？"},
      {19, "アイテムを使って海底ツモを行いますか？"}, {20, "アイテムを使って河底ツモを行いますか？"},
      {21, "アイテムを使って嶺上ツモを行いますか？"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    ModalLayer* dialog = open(c.item);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(textsUnder(dialog->window), (std::vector<std::string>{"アイテム使用選択", c.message}));
    EXPECT_EQ(dialog->getName(), "ModalLayer");
    EXPECT_NE(dialog->closeButton, nullptr);
    EXPECT_EQ(dialog->backButton, nullptr);
    // The close button sits in buttonMenu, which is skipped here, leaving just yes and no.
    EXPECT_EQ(buttonsIn(dialog->window, dialog->buttonMenu).size(), 2u);
    dialog->removeFromParent();
  }
  EXPECT_NE(dynamic_cast<ModalMainItem*>(createItemOffer(17)), nullptr);
  EXPECT_NE(dynamic_cast<ModalMainItemIpatsu*>(createItemOffer(18)), nullptr);
  EXPECT_NE(dynamic_cast<ModalMainItemhaitei1*>(createItemOffer(19)), nullptr);
  EXPECT_NE(dynamic_cast<ModalMainItemhaitei2*>(createItemOffer(20)), nullptr);
  EXPECT_NE(dynamic_cast<ModalMainItemRinsyan*>(createItemOffer(21)), nullptr);
  EXPECT_EQ(createItemOffer(16), nullptr);  // a stacking item has no offer
  EXPECT_EQ(createItemOffer(22), nullptr);
  EXPECT_STREQ(itemOfferMessage(0), "");
}

TEST_F(ItemOffer, YesUsesTheItemNoAndCloseDecline) {
  // YES and NO double as indices 0 and 1 into the answer buttons; CLOSE is never used as an index.
  enum Button { YES, NO, CLOSE };
  const struct {
    int item;
    Button button;
    int answer;
  } cases[] = {{17, YES, 17}, {18, YES, 18}, {19, YES, 19}, {20, YES, 20}, {21, YES, 21},
               {17, NO, 0},   {21, NO, 0},   {18, CLOSE, 0}, {20, CLOSE, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " button " + std::to_string(c.button));
    // Answers and recorded sounds pile up across cases, so without clearing both the second case
    // would find two of each.
    answers_.clear();
    eng::AudioEngine::getInstance()->clearRecordedCalls();
    // 99 is neither an item nor the declining 0, so a button that leaves item_num untouched fails
    // the check.
    Global::item_num = 99;
    ModalLayer* dialog = open(c.item);
    std::vector<eng::MenuItem*> answers = buttonsIn(dialog->window, dialog->buttonMenu);
    eng::MenuItem* button = c.button == CLOSE ? dialog->closeButton : answers[c.button];
    tapNode(button);
    // Comparing the whole vector checks value and count together: item 17 with YES must give {17},
    // and a second run would give {17, 17}.
    EXPECT_EQ(answers_, std::vector<int>{c.answer});
    EXPECT_EQ(Global::item_num, c.answer);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/se_01.mp3"});
    EXPECT_TRUE(layer_->getChildren().empty());
  }
  // item_num is global and outlives the fixture, so it is put back to 0.
  Global::item_num = 0;
}

}  // namespace
