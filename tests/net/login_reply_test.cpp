/*
 * Checks the login reply, lines of comma-separated columns whose first column picks the setting.
 * parse turns the text into a LoginReply, and apply carries that into Global and the seat table of
 * DataManager. Some tests read the parsed reply for its flags and limited numbers, others the
 * state after apply, where a refused value shows as the old one still in place.
 */
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "net/login_reply.h"
#include "profile/global.h"

namespace {

class LoginReplyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogQuiet(true);
    Global::resetToInitial();
    eng::FileUtils::getInstance()->setAssetRoot(RD_ASSET_DIR);
  }
  void TearDown() override { eng::setLogQuiet(false); }
};

TEST_F(LoginReplyTest, EveryLineTypeReachesItsSetting) {
  LoginReply r = login_reply::parse(
      "1,3000,9\n"
      "2,ようこそ,二行目\n"
      "3,20261201,1,500,お知らせ,です\n"
      "4,1\n"
      "5,ignored\n"
      "6,0,10,300,400,2000,3000\n"
      "7\n"          // one column: skipped
      "x,1\n");      // type 0: ignored
  login_reply::apply(r);
  EXPECT_EQ(Global::def_chip, 3000);
  EXPECT_EQ(Global::def_item, 9);
  // Each column after the type becomes a line of its own, closed by a newline.
  EXPECT_EQ(Global::first_message, "ようこそ\n二行目\n");
  EXPECT_EQ(Global::info_message_date, 20261201);
  EXPECT_EQ(Global::info_message_type, 1);
  EXPECT_EQ(Global::info_message_chip, 500);
  EXPECT_EQ(Global::info_message, "お知らせ\nです\n");
  EXPECT_TRUE(Global::release_flag);
  DataManager* data = DataManager::getInstance();
  // The six numbers of line type 6 are a fee and a reward for seats 1 to 3: 0 and 10, 300 and 400,
  // 2000 and 3000.
  EXPECT_EQ(data->getSeatInfo(1).reward, 10);
  EXPECT_EQ(data->getSeatInfo(2).fee, 300);
  EXPECT_EQ(data->getSeatInfo(3).reward, 3000);
  // The reply carries no seat name, so applying the numbers must leave the name as it was.
  EXPECT_EQ(data->getSeatInfo(3).name, "高レート卓");
}

TEST_F(LoginReplyTest, LinesThatDoNotFitAreIgnored) {
  struct Case {
    const char* body;
    const char* what;
  } cases[] = {
      {"6,1,2,3,4,5\n", "a table line of six columns"},
      {"6,1,2,3,4,5,6,7\n", "a table line of eight columns"},
      {"6,-300,10,300,400,2000,3000\n", "a negative fee"},
      {"3,20261201,0\n", "a notice of three columns"},
      {"4,0\n", "release switch 0"},
      {"2,no newline at the end", "an unterminated line"},
  };
  for (const Case& c : cases) {
    LoginReply r = login_reply::parse(c.body);
    EXPECT_FALSE(r.has_seats) << c.what;
    EXPECT_FALSE(r.has_info) << c.what;
    EXPECT_FALSE(r.release) << c.what;
    EXPECT_FALSE(r.has_first_message) << c.what;
  }
  login_reply::apply(login_reply::parse("6,1,2,3,4,5\n"));
  EXPECT_EQ(DataManager::getInstance()->getSeatInfo(2).fee, 300);  // as the master data has it
  // A notice of exactly four columns has an empty text.
  LoginReply four = login_reply::parse("3,20261201,0,0\n");
  EXPECT_TRUE(four.has_info);
  // With no text column there is no newline either, unlike the notices with text.
  EXPECT_EQ(four.info_message, "");
}

TEST_F(LoginReplyTest, TheSecondWelcomeLineWins) {
  // Columns of one line are joined, but a second line of type 2 replaces the first instead of
  // adding to it.
  login_reply::apply(login_reply::parse("2,first\n2,second,part\n"));
  EXPECT_EQ(Global::first_message, "second\npart\n");
}

TEST_F(LoginReplyTest, BonusLinesKeepReplyOrderWhateverTheirTypeNumber) {
  // Types 11, 12 and 20 each give a row without the type column; 3 is a notice and 21 gives no
  // row.
  login_reply::apply(login_reply::parse("12,1,2,3,4\n3,1,0,0,x\n11,5,6,7,8\n20,9,10,11,12\n21,1,2,3,4\n"));
  EXPECT_EQ(Global::login_bonus, "1,2,3,4\n5,6,7,8\n9,10,11,12\n");
}

TEST_F(LoginReplyTest, EachLoginReplacesTheBonusTable) {
  login_reply::apply(login_reply::parse("11,1,2,3,4\n"));
  login_reply::apply(login_reply::parse("11,5,6,7,8\n"));
  EXPECT_EQ(Global::login_bonus, "5,6,7,8\n");
  // A reply without bonus lines must empty the table, not leave the rows of the login before.
  login_reply::apply(login_reply::parse("2,no table this time\n"));
  EXPECT_EQ(Global::login_bonus, "");
}

TEST_F(LoginReplyTest, ServerItemsAndChipsAreChecked) {
  // Items outside 1..21 leave the bonus table and the first-start gift; a day keeps its line.
  login_reply::apply(login_reply::parse("11,0,22,-1,3,21\n12,99\n1,-500,22\n"));
  EXPECT_EQ(Global::login_bonus, "3,21\n\n");
  EXPECT_EQ(Global::def_item, 0);
  EXPECT_EQ(Global::def_chip, 1500);  // a negative gift is refused
  // Numbers past the int range stop at its ends instead of wrapping.
  LoginReply big = login_reply::parse("3,20261201,0,99999999999999,x\n1,99999999999\n");
  EXPECT_EQ(big.info_message_chip, 2147483647);
  EXPECT_EQ(big.def_chip, 2147483647);
}

TEST_F(LoginReplyTest, AnEmptyChipColumnKeepsTheDefault) {
  // The empty column still counts as a column, so 4 is read as the item and not as the chips.
  login_reply::apply(login_reply::parse("1,,4\n"));
  EXPECT_EQ(Global::def_chip, 1500);
  EXPECT_EQ(Global::def_item, 4);
}

}  // namespace
