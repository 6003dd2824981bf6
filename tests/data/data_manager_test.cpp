// DataManager over the baked asset tree: the four tables, copies by number, refused numbers, the
// server's table values.
#include "data/data_manager.h"

#include <gtest/gtest.h>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "rules/yaku_names.h"

class Data : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the asset root is set before these tests
  // first call data().
  static void SetUpTestSuite() { eng::FileUtils::getInstance()->setAssetRoot(RD_ASSET_DIR); }
  static DataManager* data() { return DataManager::getInstance(); }
};

TEST_F(Data, TablesHaveTheSizesTheGameIndexes) {
  EXPECT_EQ(data(), DataManager::mpSingleton);
  EXPECT_EQ(data()->getCharaCount(), 4);
  EXPECT_EQ(data()->getItemCount(), 21);
  EXPECT_EQ(data()->getYakuCount(), 46);
  EXPECT_EQ(data()->getSeatCount(), 3);
  EXPECT_FALSE(data()->getCharaInfo(1).name.empty());
  EXPECT_NE(data()->getCharaInfo(1).text.find('\n'), std::string::npos);  // "<>" became line breaks
  // Pins single items to their numbers, so a row inserted or moved in the table fails here even if
  // the count stays right.
  EXPECT_EQ(data()->getItemInfo(9).name, "国士無双積込");
  EXPECT_EQ(data()->getItemInfo(10).name, "九蓮宝燈積込");
  EXPECT_EQ(data()->getItemInfo(12).name, "大三元積込");
  EXPECT_EQ(data()->getYakuInfo(46).name, "ドラ");
  EXPECT_TRUE(data()->getYakuInfo(1).text.empty());
}

TEST_F(Data, YakuNamesAreTheRulesNames) {
  // Stops at 45, although the table has 46 rows; the last one, ドラ, is checked by name in the test
  // above.
  for (int j = 1; j <= 45; ++j) EXPECT_EQ(data()->getYakuInfo(j).name, rd::yaku_name(j)) << j;
}

TEST_F(Data, NumbersOutsideATableAreRefused) {
  eng::setLogQuiet(true);
  // A refused number gives a blank record with empty texts and zero values, so callers need no
  // null check. Numbers start at 1, which makes 0 as invalid as one past the end.
  EXPECT_TRUE(data()->getCharaInfo(0).name.empty());
  EXPECT_TRUE(data()->getItemInfo(22).name.empty());
  EXPECT_EQ(data()->getYakuInfo(-1).medal, 0);
  EXPECT_EQ(data()->getSeatInfo(4).fee, 0);
  // 0 and 4 lie just outside the three seats. The count checked below shows that a refused write
  // adds no row.
  data()->setSeatInfo(0, 1, 1);
  data()->setSeatInfo(4, 1, 1);
  eng::setLogQuiet(false);
  EXPECT_EQ(data()->getSeatCount(), 3);
}

TEST_F(Data, ServerTableValuesKeepTheName) {
  // Held as a copy, so the write below cannot change it. It serves both for the comparison and for
  // putting the values back.
  const SEAT_INFO before = data()->getSeatInfo(2);
  data()->setSeatInfo(2, 700, 400);
  const SEAT_INFO after = data()->getSeatInfo(2);
  EXPECT_EQ(after.name, before.name);
  EXPECT_EQ(after.fee, 700);
  EXPECT_EQ(after.reward, 400);
  // The manager is shared by the whole process, so the old values are restored for tests that run
  // later.
  data()->setSeatInfo(2, before.fee, before.reward);
  EXPECT_EQ(data()->getSeatInfo(1).fee, 0);  // the free table
}
