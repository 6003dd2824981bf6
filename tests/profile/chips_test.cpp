/*
 * Tests saturating chip sums, and checks that grants and spends reach the database file. A
 * ChipsTest case sets Global::p_chip in memory, calls chips::grant or chips::spend, then compares
 * memory with what committedInt finds in the file. There, -1 is the answer for a key with no
 * committed value.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/log.h"
#include "engine/user_default.h"
#include "profile/chips.h"
#include "profile/global.h"
#include "profile/save_data.h"
#include "profile/transaction.h"
#include "support/committed_value.h"
#include "support/temp_dir.h"

namespace {

class ChipsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogQuiet(true);
    db_path = dir.file("profile.db");
    eng::UserDefault::getInstance()->setDatabasePath(db_path);
    Global::resetToInitial();
  }
  void TearDown() override {
    // The store and Global are shared by the whole process, so the next test would otherwise
    // inherit this path and balance.
    eng::UserDefault::getInstance()->setDatabasePath("");
    Global::resetToInitial();
    eng::setLogQuiet(false);
  }
  TempDir dir;
  std::string db_path;
};

TEST(ChipArithmetic, SumsStayInsideTheIntRange) {
  struct Case {
    int balance;
    long long amount;
    int sum;
  };
  // Both sides of the limit: INT_MAX - 10 plus 10 lands on it, plus 11 is held there. The LLONG
  // rows would overflow even a 64-bit sum, so adding first and clamping afterwards is not enough.
  const Case cases[] = {
      {100, 50, 150},
      {INT_MAX - 10, 10, INT_MAX},
      {INT_MAX - 10, 11, INT_MAX},
      {INT_MAX, LLONG_MAX, INT_MAX},
      {INT_MIN + 5, -6, INT_MIN},
      {INT_MIN, LLONG_MIN, INT_MIN},
      {-20, 30, 10},
  };
  for (const Case& c : cases) EXPECT_EQ(chips::saturatingAdd(c.balance, c.amount), c.sum) << c.balance << " + " << c.amount;
}

TEST_F(ChipsTest, AGrantSaturatesAndIsSaved) {
  Global::p_chip = INT_MAX - 100;
  EXPECT_EQ(chips::grant(1000), INT_MAX);
  EXPECT_EQ(Global::p_chip, INT_MAX);
  EXPECT_EQ(committedInt(db_path, "p_chip"), INT_MAX);
}

TEST_F(ChipsTest, ASpendChecksTheBalanceWhenItIsMade) {
  // Set in memory alone, which is why the file still has no balance after the refusals.
  Global::p_chip = 500;
  EXPECT_FALSE(chips::spend(501));
  EXPECT_FALSE(chips::spend(-1));  // a negative cost would be a grant in disguise
  EXPECT_EQ(Global::p_chip, 500);
  EXPECT_EQ(committedInt(db_path, "p_chip"), -1);  // nothing written
  EXPECT_TRUE(chips::spend(500));
  EXPECT_EQ(Global::p_chip, 0);
  EXPECT_EQ(committedInt(db_path, "p_chip"), 0);
  EXPECT_FALSE(chips::spend(1));
}

TEST_F(ChipsTest, WritesOfATransactionLandTogether) {
  Global::p_chip = 1000;
  {
    // The inner braces matter: outer ends at the closing one, and the checks after it expect both
    // writes.
    ProfileTransaction outer;
    ASSERT_TRUE(chips::spend(300));
    {
      ProfileTransaction inner;  // nested: only the outer one commits
      SaveData::saveInt("p_item_list3", 1);
    }
    // Until the transaction ends, another reader (or the game after a crash) sees neither write.
    EXPECT_EQ(committedInt(db_path, "p_chip"), -1);
    EXPECT_EQ(committedInt(db_path, "p_item_list3"), -1);
  }
  EXPECT_EQ(committedInt(db_path, "p_chip"), 700);
  EXPECT_EQ(committedInt(db_path, "p_item_list3"), 1);
}

}  // namespace
