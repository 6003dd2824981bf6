// The opponent choice: every character on the grid, the owned ones in colour and tappable, the choice
// written into the match being set up; the roster side trip brings back characters bought there.
#include "ui/game_select.h"

#include "chara_fixture.h"
#include "ui/chara_roster.h"
#include "ui/game_select_item.h"

using eng::Headless;
using eng::Vec2;

namespace {

class GameSelect : public CharaTest {
 protected:
  ModalGameSelect* openSelect() { return open(ModalGameSelect::create()); }
  static std::vector<eng::MenuItemSprite*> grid(ModalGameSelect* d) { return gridButtons(d, ModalGameSelect::MENU_TAG); }
  // The roster and next buttons, in that order.
  static std::vector<eng::MenuItem*> footer(ModalGameSelect* d) { return buttonsIn(d->window, d->buttonMenu); }
};

TEST_F(GameSelect, FourCharactersMakeOneRowAndTheKnobDragsTwiceAsFar) {
  Global::add_chara_num = 0;
  Global::chara_flg_list[1] = 1;
  ModalGameSelect* d = openSelect();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(textsUnder(d->window)[0], "対戦相手選択");
  std::vector<eng::MenuItemSprite*> b = grid(d);
  ASSERT_EQ(tags(b), (std::vector<int>{1, 2, 3, 4}));
  for (int k = 0; k < 4; ++k) EXPECT_EQ(b[k]->getPosition(), Vec2(153.5f + 287 * k, 287)) << k;
  EXPECT_EQ(container(d)->getParent()->getContentSize(), eng::Size(1198, 330.5f));
  EXPECT_EQ(container(d)->getContentSize(), eng::Size(287, 287 + 43.5f));
  EXPECT_EQ(container(d)->getPositionY(), 0);
  ScrollKnob* knob = knobOf(d);
  ASSERT_NE(knob, nullptr);
  EXPECT_EQ(knob->rows(), 0);
  EXPECT_TRUE(knob->isVisible());

  Vec2 at = knob->convertToWorldSpaceAR(Vec2::ZERO);
  at = Vec2(std::round(at.x), std::round(at.y));
  Headless::touchDown(at.x, at.y);
  Headless::touchMove(at.x, at.y - 50);
  Headless::step();
  EXPECT_EQ(Global::scroll_btn_y2, 100);  // factor 2 for one row
  EXPECT_EQ(container(d)->getPositionY(), 0);  // a grid that fits its view stays put
  Headless::touchUp(at.x, at.y - 50);
  Headless::step();
  EXPECT_EQ(Global::scroll_btn_y2, 0);  // and the knob, let go, comes back to it
}

TEST_F(GameSelect, OwnedCharactersAreInColourAndTheOthersGreyAndDisabled) {
  Global::chara_flg_list[2] = 1;
  Global::chara_flg_list[6] = 2;
  ModalGameSelect* d = openSelect();
  std::vector<eng::MenuItemSprite*> b = grid(d);
  ASSERT_EQ(tags(b), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(d->charaButtons, b);
  // Two rows: the second starts under the first, the view starts at the top row.
  EXPECT_EQ(b[4]->getPosition(), Vec2(153.5f, 0));
  EXPECT_EQ(container(d)->getPositionY(), -287);
  EXPECT_EQ(knobOf(d)->rows(), 1);
  keepShot("game_select");
  for (auto* button : b) {
    SCOPED_TRACE(button->getTag());
    int c = button->getTag();
    bool owned = c == 2 || c == 6;
    EXPECT_EQ(button->isEnabled(), owned);
    EXPECT_EQ(picture(button)->getTextureRect().origin.x, owned ? 287 : 0);
    EXPECT_EQ(sheetOf(button), c > 4 ? addonSheet() : builtInSheet());
    EXPECT_EQ(picture(button)->getTextureRect().origin.y, c > 4 ? (c - 5) * 287 : c * 287);
  }
}

TEST_F(GameSelect, ATapChoosesTheOpponentAndNextChoosesNoneBothLeadingToTheItemChoice) {
  Global::chara_flg_list[3] = 1;
  ModalGameSelect* d = openSelect();
  press(grid(d)[0]);  // not owned: nothing happens
  EXPECT_EQ(topModal(layer_), d);
  EXPECT_EQ(Global::game_info.chara, 0);

  press(grid(d)[2]);
  EXPECT_EQ(Global::game_info.chara, 3);
  EXPECT_EQ(effectsNamed("sound/se_01.mp3"), 1);
  auto* item = dynamic_cast<ModalGameSelectItem*>(topModal(layer_));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->depth, 1);
  EXPECT_FALSE(d->window->isVisible());
  ASSERT_NE(item->backButton, nullptr);
  press(item->backButton);
  EXPECT_EQ(topModal(layer_), d);

  press(footer(d)[1]);  // next
  EXPECT_EQ(Global::game_info.chara, 0);
  EXPECT_NE(dynamic_cast<ModalGameSelectItem*>(topModal(layer_)), nullptr);
  EXPECT_EQ(hidden_, 0);
}

TEST_F(GameSelect, ACharacterBoughtOnTheRosterSideTripCanBeChosenOnReturn) {
  ModalGameSelect* d = openSelect();
  EXPECT_FALSE(grid(d)[4]->isEnabled());
  press(footer(d)[0]);  // the roster
  EXPECT_FALSE(d->window->isVisible());
  ModalLayer* roster = topModal(layer_);
  ASSERT_NE(dynamic_cast<ModalAddChara*>(roster), nullptr);
  EXPECT_EQ(roster->depth, 1);
  ASSERT_NE(roster->backButton, nullptr);
  EXPECT_TRUE(roster->backButton->isVisible());

  Global::chara_flg_list[5] = 1;  // bought meanwhile
  press(roster->backButton);
  EXPECT_EQ(topModal(layer_), d);
  EXPECT_TRUE(d->window->isVisible());
  EXPECT_TRUE(grid(d)[4]->isEnabled());
  EXPECT_EQ(picture(grid(d)[4])->getTextureRect().origin.x, 287);
  EXPECT_EQ(hidden_, 0);
}

TEST_F(GameSelect, AddOnsWithoutTheirSheetShowTheirNamesGreyUntilOwned) {
  removeAddonPack();
  Global::chara_flg_list[5] = 1;
  ModalGameSelect* d = openSelect();
  std::vector<eng::MenuItemSprite*> b = grid(d);
  ASSERT_EQ(b.size(), 6u);
  // The name label of each add-on's cell: white when owned, grey when not.
  auto nameColour = [](const eng::MenuItemSprite* button) {
    for (const eng::Node* n : button->getNormalImage()->getChildren())
      if (auto* label = dynamic_cast<const eng::Label*>(n)) return label->getColor();
    return eng::Color3B(0, 0, 0);
  };
  EXPECT_EQ(picture(b[4])->getTexture(), nullptr);
  EXPECT_TRUE(b[4]->isEnabled());
  EXPECT_EQ(nameColour(b[4]), eng::Color3B::WHITE);
  EXPECT_FALSE(b[5]->isEnabled());
  EXPECT_EQ(nameColour(b[5]), eng::Color3B(130, 130, 130));
  auto* view = dynamic_cast<eng::ScrollView*>(container(d)->getParent());
  view->setContentOffset(view->maxContainerOffset());  // the second row in view
  press(b[4]);
  EXPECT_EQ(Global::game_info.chara, 5);
}

TEST_F(GameSelect, CloseEndsTheStack) {
  ModalGameSelect* d = openSelect();
  ASSERT_NE(d->closeButton, nullptr);
  EXPECT_EQ(d->backButton, nullptr);
  press(d->closeButton);
  EXPECT_EQ(hidden_, 1);
  EXPECT_EQ(topModal(layer_), nullptr);
}

}  // namespace
