// The yaku collection: 44 rows, each with its medal, name and first-win date, the ones never won
// blank and grey.
#include "ui/yaku_collection.h"

#include "data/data_manager.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"

#include "chara_fixture.h"

using eng::Headless;

namespace {

// Opens the dialog over win flags and dates written straight into Global, then reads the rows back
// from the node tree, so the checks are on what is drawn.
class YakuCollection : public CharaTest {
 protected:
  // The pieces of row n: medal, name, date.
  struct Row {
    const eng::Sprite* medal = nullptr;
    const eng::Label* name = nullptr;
    const eng::Label* date = nullptr;
  };
  // Finds the frame by its tag and sorts its direct children by type. Both texts are labels, so
  // only their order tells them apart: the first is taken as the name, a later one as the date. A
  // piece that is not found stays null.
  static Row row(ModalYakuCollection* d, int n) {
    Row r;
    eng::Node* frame = d->list->getChildByTag(n);
    if (!frame) return r;
    for (eng::Node* child : frame->getChildren()) {
      if (auto* s = dynamic_cast<const eng::Sprite*>(child)) r.medal = s;
      if (auto* l = dynamic_cast<const eng::Label*>(child)) (r.name ? r.date : r.name) = l;
    }
    return r;
  }
};

TEST_F(YakuCollection, FortyFourRowsWithMedalNameAndDate) {
  // The first and the last row are won, one with a single-digit month and day and one with two
  // digits, so both the zero padding and the ends of the list are covered.
  Global::yaku_collection_list[1] = true;
  Global::yaku_collection_year_list[1] = 2016;
  Global::yaku_collection_month_list[1] = 3;
  Global::yaku_collection_day_list[1] = 7;
  Global::yaku_collection_list[44] = true;
  Global::yaku_collection_year_list[44] = 2027;
  Global::yaku_collection_month_list[44] = 12;
  Global::yaku_collection_day_list[44] = 31;
  Global::yaku_collection_list[45] = true;  // the last number has no row
  ModalYakuCollection* d = open(ModalYakuCollection::create());
  ASSERT_NE(d, nullptr);
  // Texts come in tree order, so the title has to be the first label under the window.
  EXPECT_EQ(textsUnder(d->window)[0], "役コレクション");
  EXPECT_NE(d->closeButton, nullptr);
  EXPECT_EQ(d->backButton, nullptr);
  EXPECT_EQ(d->window->getPositionY(), 540 - 10);
  ASSERT_EQ(d->list->getChildren().size(), 44u);
  EXPECT_EQ(d->list->getChildByTag(45), nullptr);
  EXPECT_EQ(d->list->getContentSize().height, 44 * 150);
  // Top row first, 150 apart, starting in view at the top.
  EXPECT_FLOAT_EQ(d->list->getChildByTag(1)->getPositionY() - d->list->getChildByTag(2)->getPositionY(), 150);
  auto* view = dynamic_cast<eng::ScrollView*>(d->list->getParent());
  EXPECT_EQ(view->getContentOffset(), view->minContainerOffset());
  EXPECT_EQ(view->getPosition(), eng::Vec2(10, 40));

  Row won = row(d, 1);
  ASSERT_TRUE(won.medal && won.name && won.date);
  EXPECT_EQ(won.date->getString(), "2016.03.07");
  EXPECT_EQ(won.date->getScale(), 1.5f);
  EXPECT_EQ(won.name->getString(), DataManager::getInstance()->getYakuInfo(1).name);
  EXPECT_EQ(won.name->getColor(), eng::Color3B::WHITE);
  EXPECT_EQ(won.name->getScale(), 1.5f);
  // The medals lie side by side in cuts 132 wide: medal 3, for example, starts at x = 396.
  EXPECT_EQ(won.medal->getTextureRect(),
            eng::Rect(132 * DataManager::getInstance()->getYakuInfo(1).medal, 0, 132, 120));
  EXPECT_EQ(row(d, 44).date->getString(), "2027.12.31");

  Row never = row(d, 2);
  ASSERT_TRUE(never.medal && never.name && never.date);
  // Column 0 is the blank cut, whatever medal the master data gives this yaku.
  EXPECT_EQ(never.medal->getTextureRect(), eng::Rect(0, 0, 132, 120));
  // Held only to differ from white, so the exact shade may change without breaking the test.
  EXPECT_NE(never.name->getColor(), eng::Color3B::WHITE);
  EXPECT_EQ(never.date->getString(), "----.--.--");
  EXPECT_EQ(never.date->getScale(), 2.0f);
  EXPECT_NE(never.date->getColor(), eng::Color3B::WHITE);
  keepShot("yaku_collection");
}

TEST_F(YakuCollection, DatesAndMedalsOfTheProfileAsTheyAre) {
  // Asked before the flag is set: without a win there is no date to show.
  EXPECT_EQ(ModalYakuCollection::dateText(3), "----.--.--");
  Global::yaku_collection_list[3] = true;
  Global::yaku_collection_year_list[3] = 2016;
  Global::yaku_collection_month_list[3] = 3;
  Global::yaku_collection_day_list[3] = 7;
  EXPECT_EQ(ModalYakuCollection::dateText(3), "2016.03.07");
  // Numbers just outside 1 to 44 get the blank date too.
  EXPECT_EQ(ModalYakuCollection::dateText(0), "----.--.--");
  EXPECT_EQ(ModalYakuCollection::dateText(45), "----.--.--");

  // A won medal is held between 1 and columns - 1: with six columns, 6 and 99 both give 5, while 0
  // and -4 give 1. Without a win the column is 0.
  const struct {
    bool won;
    int medal, columns, expected;
  } cases[] = {
      {true, 3, 6, 3}, {true, 5, 6, 5}, {true, 6, 6, 5}, {true, 99, 6, 5},
      {true, 0, 6, 1}, {true, -4, 6, 1},  // a won yaku never shows the blank medal
      {false, 3, 6, 0}, {true, 3, 0, 0},  // no sheet: the blank cut
  };
  for (const auto& c : cases)
    EXPECT_EQ(ModalYakuCollection::medalColumn(c.won, c.medal, c.columns), c.expected)
        << c.won << " " << c.medal << " " << c.columns;
}

}  // namespace
