/*
 * Checks how the profile held in Global's static fields is stored and read back by loadData and
 * saveData. The fixture points the shared UserDefault at a database file of its own and resets
 * Global, since both would otherwise carry state from one test to the next. Tests then compare the
 * order of written keys with an expected list, read values back through SaveData or committedInt,
 * or wipe the memory and load again. The stored save_flg decides which way loadData goes: without
 * it the memory is written out, with it the stored values replace the memory.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/user_default.h"
#include "profile/global.h"
#include "profile/save_data.h"
#include "support/committed_value.h"
#include "support/temp_dir.h"

namespace {

class ProfileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogQuiet(true);
    db_path = dir.file("profile.db");
    eng::UserDefault::getInstance()->setDatabasePath(db_path);
    Global::resetToInitial();
  }
  void TearDown() override {
    // The observer refers to the fixture and, in one test, to locals that are gone by now, so it
    // is removed before anything else here could write.
    eng::UserDefault::getInstance()->setWriteObserver(nullptr);
    eng::UserDefault::getInstance()->setDatabasePath("");
    Global::resetToInitial();
    eng::setLogQuiet(false);
  }
  void recordWrites() {
    // Records from this call on, so values a test stores beforehand stay out of the list; a key
    // written twice would appear twice.
    eng::UserDefault::getInstance()->setWriteObserver([this](const std::string& key) { writes.push_back(key); });
  }
  // The whole saved profile, key by key, in the order it must be written.
  static std::vector<std::string> profileKeyOrder(int charas) {
    std::vector<std::string> keys = {"last_update", "user_id",  "last_login",   "login_days",  "read_info_date",
                                     "present_flg", "review_flg", "postSnsFlag", "sound_flg",   "voice_flg",
                                     "p_chip",      "taikyoku_num", "all_win_num", "max_ten_num", "renzoku_all_win",
                                     "max_renzoku_win"};
    // The four keys of one number stay together: list1, year_list1, month_list1, day_list1, then
    // list2, which makes 45 * 4 = 180 keys.
    for (int i = 1; i <= 45; ++i) {
      for (const char* base : {"yaku_collection_list", "yaku_collection_year_list", "yaku_collection_month_list",
                               "yaku_collection_day_list"}) {
        keys.push_back(base + std::to_string(i));
      }
    }
    // `charas` counts built-in and add-on characters together: 4 with no add-ons, 6 with two.
    for (int i = 1; i <= charas; ++i) keys.push_back("chara_flg_list" + std::to_string(i));
    for (int i = 1; i <= 21; ++i) keys.push_back("p_item_list" + std::to_string(i));
    keys.push_back("wallchip_add");
    keys.push_back("add_chara_version");
    return keys;
  }

  // Destroyed only after TearDown has pointed the store away from the file inside it.
  TempDir dir;
  std::string db_path;
  std::vector<std::string> writes;
};

TEST_F(ProfileStoreTest, FirstRunStoresTheInitialProfileAndKeepsMemoryAsItWas) {
  Global::user_id = "kept";  // whatever memory holds is what gets stored
  recordWrites();
  Global::loadData();

  std::vector<std::string> expected = profileKeyOrder(4);
  expected.push_back("save_flg");  // set last, after the profile is complete
  // Comparing whole vectors also catches a missing, extra or repeated key.
  EXPECT_EQ(writes, expected);
  EXPECT_TRUE(Global::save_flg);
  EXPECT_EQ(Global::user_id, "kept");
  EXPECT_EQ(Global::login_days, 1);

  eng::UserDefault::getInstance()->close();
  EXPECT_TRUE(SaveData::loadBool("save_flg"));
  EXPECT_EQ(SaveData::loadInt("p_chip"), 0);
  EXPECT_EQ(SaveData::loadInt("login_days"), 1);
  EXPECT_TRUE(SaveData::loadBool("sound_flg"));
  EXPECT_TRUE(SaveData::loadBool("voice_flg"));
  EXPECT_EQ(SaveData::loadString("user_id"), "kept");
  EXPECT_EQ(SaveData::loadInt("last_login"), 0);  // the title scene grants the first-start gifts
}

TEST_F(ProfileStoreTest, SaveDataWritesEveryKeyInOrderInOneTransactionAndNeverSaveFlg) {
  // An old committed value that differs from both the new 4200 and the -1 that committedInt gives
  // for a missing key.
  SaveData::saveInt("p_chip", 1);
  Global::p_chip = 4200;
  Global::add_chara_num = 2;
  int p_chip_seen_by_others_during_save = 0;
  eng::UserDefault::getInstance()->setWriteObserver([&](const std::string& key) {
    writes.push_back(key);
    // This is the last key of the save, so p_chip has already been written by now, yet a reader
    // outside the transaction must still get the old 1.
    if (key == "add_chara_version") p_chip_seen_by_others_during_save = committedInt(db_path, "p_chip");
  });
  Global::saveData();
  EXPECT_EQ(writes, profileKeyOrder(6));
  EXPECT_EQ(p_chip_seen_by_others_during_save, 1);  // nothing is visible before the whole profile is
  EXPECT_EQ(committedInt(db_path, "p_chip"), 4200);
  EXPECT_EQ(committedInt(db_path, "save_flg"), -1);
}

TEST_F(ProfileStoreTest, ASecondStartReadsBackEverythingSaved) {
  // Needed for save_flg, which saveData leaves alone: without it the later load would count as a
  // first run and store the reset memory over these values.
  Global::loadData();  // first run
  Global::user_id = "player-7";
  Global::last_update = 20160301;
  Global::last_login = 20160307;
  Global::login_days = 5;
  Global::read_info_date = 20160306;
  Global::present_flg = true;
  Global::review_flg = true;
  Global::postSnsFlag = true;
  Global::sound_flg = false;
  Global::voice_flg = true;
  Global::p_chip = 123456;
  Global::taikyoku_num = 40;
  Global::all_win_num = 21;
  Global::max_ten_num = 48000;
  Global::renzoku_all_win = 3;
  Global::max_renzoku_win = 5;
  // The lists count from 1, so 45 here and 1, 4 and 21 below try the ends of their ranges.
  Global::yaku_collection_list[45] = true;
  Global::yaku_collection_year_list[45] = 2016;
  Global::yaku_collection_month_list[45] = 3;
  Global::yaku_collection_day_list[45] = 7;
  Global::chara_flg_list[1] = 1;
  Global::chara_flg_list[4] = 2;
  Global::p_item_list[1] = 99;
  Global::p_item_list[21] = 4;
  Global::wallchip_add = 70;
  Global::add_chara_version = 3;
  Global::saveData();

  eng::UserDefault::getInstance()->close();
  // With the memory wiped, the values expected below can only come from the store.
  Global::resetToInitial();
  Global::loadData();
  EXPECT_TRUE(Global::save_flg);
  EXPECT_EQ(Global::user_id, "player-7");
  EXPECT_EQ(Global::last_update, 20160301);
  EXPECT_EQ(Global::last_login, 20160307);
  EXPECT_EQ(Global::login_days, 5);
  EXPECT_EQ(Global::read_info_date, 20160306);
  EXPECT_TRUE(Global::present_flg && Global::review_flg && Global::postSnsFlag);
  EXPECT_FALSE(Global::sound_flg);
  EXPECT_TRUE(Global::voice_flg);
  EXPECT_EQ(Global::p_chip, 123456);
  EXPECT_EQ(Global::taikyoku_num, 40);
  EXPECT_EQ(Global::all_win_num, 21);
  EXPECT_EQ(Global::max_ten_num, 48000);
  EXPECT_EQ(Global::renzoku_all_win, 3);
  EXPECT_EQ(Global::max_renzoku_win, 5);
  EXPECT_TRUE(Global::yaku_collection_list[45]);
  EXPECT_FALSE(Global::yaku_collection_list[44]);
  EXPECT_EQ(Global::yaku_collection_year_list[45], 2016);
  EXPECT_EQ(Global::yaku_collection_month_list[45], 3);
  EXPECT_EQ(Global::yaku_collection_day_list[45], 7);
  EXPECT_EQ(Global::chara_flg_list[1], 1);
  EXPECT_EQ(Global::chara_flg_list[4], 2);
  EXPECT_EQ(Global::p_item_list[1], 99);
  EXPECT_EQ(Global::p_item_list[21], 4);
  EXPECT_EQ(Global::wallchip_add, 70);
  EXPECT_EQ(Global::add_chara_version, 3);
}

TEST_F(ProfileStoreTest, MissingKeysAfterAFirstRunReadAsTheirKindsDefault) {
  SaveData::saveBool("save_flg", true);  // a profile whose other keys were never written
  Global::loadData();
  EXPECT_FALSE(Global::sound_flg);  // unlike a first run, sound starts off
  EXPECT_FALSE(Global::voice_flg);
  EXPECT_EQ(Global::login_days, 0);
  EXPECT_EQ(Global::user_id, "");
}

TEST_F(ProfileStoreTest, AddOnCharacterKeysAreReadOnceTheServerHasListedThem) {
  SaveData::saveBool("save_flg", true);
  SaveData::saveInt("chara_flg_list4", 1);
  SaveData::saveInt("chara_flg_list5", 1);
  SaveData::saveInt("chara_flg_list6", 2);
  Global::loadData();  // start-up: built-in characters only
  EXPECT_EQ(Global::chara_flg_list[4], 1);
  // Key 5 is in the store, but with no add-ons listed the load stops at 4.
  EXPECT_EQ(Global::chara_flg_list[5], 0);

  Global::add_chara_num = 2;  // the add-on list arrived
  Global::loadData();
  EXPECT_EQ(Global::chara_flg_list[5], 1);
  EXPECT_EQ(Global::chara_flg_list[6], 2);
  EXPECT_EQ(Global::chara_flg_list[7], 0);
}

TEST_F(ProfileStoreTest, AnOverlongAddOnListStaysInsideTheCharacterTable) {
  SaveData::saveBool("save_flg", true);
  SaveData::saveInt("chara_flg_list29", 1);
  SaveData::saveInt("chara_flg_list30", 1);
  // Unlimited, this would give 4 + 40 = 44 characters; the table ends at 4 + 25 = 29, so the
  // stored key 30 lies just past it.
  Global::add_chara_num = 40;  // more than the 25 add-on characters the table holds
  Global::loadData();
  EXPECT_EQ(Global::chara_flg_list[29], 1);
  recordWrites();
  Global::saveData();
  // The save keeps to the same limit as the load, with 29 as the last character key.
  EXPECT_EQ(writes, profileKeyOrder(29));
}

}  // namespace
