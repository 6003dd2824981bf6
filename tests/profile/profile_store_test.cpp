/*
 * Tests how the profile held in Global is written to and read back from the key-value database. A
 * test fills Global or plants raw rows, runs Global::loadData or Global::saveData, and then looks
 * at memory, at the order of keys reported to the write observer, or at the file through
 * committedInt, which sees committed values and gives -1 for an absent key. Global, the store and
 * save_status are process-wide, so the fixture resets them before and after a test. The cases
 * cover a first run, a normal restart, a profile with a bad or absent flag, damaged values and a
 * full disk.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/user_default.h"
#include "profile/global.h"
#include "profile/save_data.h"
#include "profile/save_status.h"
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
    save_status::reset();
  }
  void TearDown() override {
    // Removed first: an observer can refer to the fixture or to locals of a test body that has
    // already ended, so no later write may reach it.
    eng::UserDefault::getInstance()->setWriteObserver(nullptr);
    eng::UserDefault::getInstance()->setDatabasePath("");
    Global::resetToInitial();
    save_status::reset();
    eng::UserDefault::getInstance()->setPageLimit(0);
    eng::setLogQuiet(false);
  }
  // Stores raw values the way a damaged or hand-edited file would hold them.
  void storeRaw(const std::string& sql) {
    eng::UserDefault::getInstance()->hasKey("x");  // the file exists with its table
    sqlite3* db = nullptr;
    // A second connection goes round SaveData, so text in a number's place or a value out of range
    // can be planted. A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_EQ(sqlite3_open(db_path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
  }
  std::vector<std::string> asideFiles(const char* tag) const {
    std::vector<std::string> out;
    // Matches by prefix: with the tag "reset", any name starting with "profile.db.reset" counts,
    // whatever follows, while profile.db itself does not.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.path().filename().string().rfind(std::string("profile.db.") + tag, 0) == 0) out.push_back(e.path().string());
    return out;
  }
  // Records from this call on; earlier writes are not in the list, and the list is not cleared
  // here.
  void recordWrites() {
    eng::UserDefault::getInstance()->setWriteObserver([this](const std::string& key) { writes.push_back(key); });
  }
  // The whole saved profile, key by key, in the order it must be written.
  static std::vector<std::string> profileKeyOrder(int charas) {
    // charas is the built-in characters plus the add-ons. With 4 the list has 16 + 45 * 4 + 4 + 21
    // + 2 = 223 keys. save_flg is left out, as a test that expects it adds it itself.
    std::vector<std::string> keys = {"last_update", "user_id",  "last_login",   "login_days",  "read_info_date",
                                     "present_flg", "review_flg", "postSnsFlag", "sound_flg",   "voice_flg",
                                     "p_chip",      "taikyoku_num", "all_win_num", "max_ten_num", "renzoku_all_win",
                                     "max_renzoku_win"};
    for (int i = 1; i <= 45; ++i) {
      // The four keys of one number stay together: list1, year_list1, month_list1, day_list1, then
      // list2.
      for (const char* base : {"yaku_collection_list", "yaku_collection_year_list", "yaku_collection_month_list",
                               "yaku_collection_day_list"}) {
        keys.push_back(base + std::to_string(i));
      }
    }
    for (int i = 1; i <= charas; ++i) keys.push_back("chara_flg_list" + std::to_string(i));
    for (int i = 1; i <= 21; ++i) keys.push_back("p_item_list" + std::to_string(i));
    keys.push_back("wallchip_add");
    keys.push_back("add_chara_version");
    return keys;
  }

  TempDir dir;
  std::string db_path;
  std::vector<std::string> writes;
};

TEST_F(ProfileStoreTest, FirstRunStoresTheInitialProfileAndKeepsMemoryAsItWas) {
  Global::user_id = "kept";  // whatever memory holds is what gets stored
  recordWrites();
  Global::loadData();

  // The four built-in characters, as no add-ons have been listed yet.
  std::vector<std::string> expected = profileKeyOrder(4);
  expected.push_back("save_flg");  // set last, after the profile is complete
  EXPECT_EQ(writes, expected);
  EXPECT_TRUE(Global::save_flg);
  EXPECT_EQ(Global::user_id, "kept");
  EXPECT_EQ(Global::login_days, 1);

  // Closed so that the loads below have to open the file again.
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
  // Commits an old balance, so that a reader from outside has something to see while the new one
  // is still pending.
  SaveData::saveInt("p_chip", 1);
  Global::p_chip = 4200;
  Global::add_chara_num = 2;
  int p_chip_seen_by_others_during_save = 0;
  eng::UserDefault::getInstance()->setWriteObserver([&](const std::string& key) {
    writes.push_back(key);
    // add_chara_version is the last key of the save, so by now p_chip has been written inside the
    // open transaction, yet another reader must still get 1 and not 4200.
    if (key == "add_chara_version") p_chip_seen_by_others_during_save = committedInt(db_path, "p_chip");
  });
  Global::saveData();
  // Four built-in characters and the two add-ons set above.
  EXPECT_EQ(writes, profileKeyOrder(6));
  EXPECT_EQ(p_chip_seen_by_others_during_save, 1);  // nothing is visible before the whole profile is
  EXPECT_EQ(committedInt(db_path, "p_chip"), 4200);
  EXPECT_EQ(committedInt(db_path, "save_flg"), -1);
}

TEST_F(ProfileStoreTest, ASecondStartReadsBackEverythingSaved) {
  Global::loadData();  // first run
  Global::user_id = "player-7";
  Global::last_update = 20160301;
  Global::last_login = 20160307;
  Global::login_days = 5;
  Global::read_info_date = 20160306;
  Global::present_flg = true;
  Global::review_flg = true;
  Global::postSnsFlag = true;
  // The opposite of what a first run stores, so a load that fell back to the starting value would
  // show.
  Global::sound_flg = false;
  Global::voice_flg = true;
  Global::p_chip = 123456;
  Global::taikyoku_num = 40;
  Global::all_win_num = 21;
  Global::max_ten_num = 48000;
  Global::renzoku_all_win = 3;
  Global::max_renzoku_win = 5;
  // These tables count from 1, so 45 is the last entry; an off-by-one in the save or load loop
  // would lose it. The same goes for character 4 and item 21 below.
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
  // Wipes memory, so the values checked below can come from the file alone.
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
  // The neighbour was never set; it would be true if the load were shifted by one.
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
  // The flag alone makes loadData treat this as a saved profile, so the first run's starting
  // values (login_days 1, sound and voice on) are not used.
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
  // The key for 5 is in the file, but with no add-ons listed the load stops at character 4.
  EXPECT_EQ(Global::chara_flg_list[5], 0);

  Global::add_chara_num = 2;  // the add-on list arrived
  Global::loadData();
  EXPECT_EQ(Global::chara_flg_list[5], 1);
  EXPECT_EQ(Global::chara_flg_list[6], 2);
  // 4 + 2 = 6 is the last character read, so 7 keeps its starting value.
  EXPECT_EQ(Global::chara_flg_list[7], 0);
}

TEST_F(ProfileStoreTest, AnOverlongAddOnListStaysInsideTheCharacterTable) {
  SaveData::saveBool("save_flg", true);
  SaveData::saveInt("chara_flg_list29", 1);
  SaveData::saveInt("chara_flg_list30", 1);
  // Unchecked, the loops would run to 4 + 40 = 44; the table's last usable entry is 4 + 25 = 29.
  Global::add_chara_num = 40;  // more than the 25 add-on characters the table holds
  Global::loadData();
  EXPECT_EQ(Global::chara_flg_list[29], 1);
  recordWrites();
  Global::saveData();
  // The save stops at 29 too, so chara_flg_list30 is not among the keys written.
  EXPECT_EQ(writes, profileKeyOrder(29));
}

// Game data in the file outweighs the flag: when known keys are there, a flag that is absent, text
// or 0 must not lead to a first run, which would replace the player's progress with starting
// values.
TEST_F(ProfileStoreTest, AProfileWithDataButNoValidFlagIsReadAsSavedAndTheFlagWritten) {
  for (const char* flag : {"", "INSERT INTO kv VALUES ('save_flg', 'yes')", "INSERT INTO kv VALUES ('save_flg', 0)"}) {
    SCOPED_TRACE(flag);
    Global::resetToInitial();
    // Closed before the file is removed, since an open connection would go on using the deleted
    // file. Each round then starts from a new one.
    eng::UserDefault::getInstance()->close();
    std::filesystem::remove(db_path);
    // The flag's statement follows the semicolon, and sqlite3_exec runs both in turn.
    storeRaw(std::string("INSERT INTO kv VALUES ('taikyoku_num', 20), ('p_chip', 4200), "
                         "('yaku_collection_list3', 1), ('yaku_collection_year_list3', 2016);") + flag);
    Global::loadData();
    EXPECT_EQ(Global::taikyoku_num, 20);
    EXPECT_EQ(Global::p_chip, 4200);
    EXPECT_TRUE(Global::yaku_collection_list[3]);
    EXPECT_EQ(committedInt(db_path, "save_flg"), 1);
    EXPECT_EQ(committedInt(db_path, "taikyoku_num"), 20);  // nothing written over
    EXPECT_TRUE(asideFiles("reset").empty());
  }
}

// No key here belongs to the profile, so this counts as a first run, unlike the test above. The
// new store starts without the foreign key, and the old file survives under a "reset" name.
TEST_F(ProfileStoreTest, AFreshStartOverAStoreWithOtherKeysKeepsTheOldFileAside) {
  storeRaw("INSERT INTO kv VALUES ('something_else', 3)");
  Global::loadData();
  EXPECT_EQ(committedInt(db_path, "save_flg"), 1);
  EXPECT_EQ(committedInt(db_path, "something_else"), -1);
  std::vector<std::string> aside = asideFiles("reset");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(committedInt(aside[0], "something_else"), 3);
}

TEST_F(ProfileStoreTest, ValuesOutOfTheirRangesAreClampedNeverTakenAsTheyAre) {
  // 1099511627776 is 2 to the 40th, whose low 32 bits are all zero: cutting it down to an int
  // would wipe out the balance, while clamping gives 2147483647. 20161345 has the form of a date
  // but month 13 and day 45.
  storeRaw("INSERT INTO kv VALUES ('save_flg', 1), ('p_chip', 1099511627776), ('taikyoku_num', -5), "
           "('all_win_num', 'many'), ('p_item_list1', 250), ('p_item_list2', -3), ('chara_flg_list1', 9), "
           "('sound_flg', 7), ('voice_flg', -1), ('last_login', 20161345), ('read_info_date', 1), "
           "('last_update', 99999999999), ('yaku_collection_month_list1', 13), ('yaku_collection_day_list1', 40), "
           "('max_ten_num', 32000), ('login_days', 4)");
  Global::loadData();
  EXPECT_EQ(Global::p_chip, 2147483647);
  EXPECT_EQ(Global::taikyoku_num, 0);
  EXPECT_EQ(Global::all_win_num, 0);
  EXPECT_EQ(Global::p_item_list[1], 99);
  EXPECT_EQ(Global::p_item_list[2], 1);  // a negative count reads as one, as the title scene mends it
  EXPECT_EQ(Global::chara_flg_list[1], 2);
  // Flags are not simply "non-zero is true": 7 reads as true, -1 as false.
  EXPECT_TRUE(Global::sound_flg);
  EXPECT_FALSE(Global::voice_flg);
  EXPECT_EQ(Global::last_login, 1);  // not a date: the first-start gifts are never granted again
  // A bad date falls back to 0 here, unlike last_login above, where 0 would look like a player who
  // has never logged in.
  EXPECT_EQ(Global::read_info_date, 0);
  EXPECT_EQ(Global::last_update, 0);
  EXPECT_EQ(Global::yaku_collection_month_list[1], 12);
  EXPECT_EQ(Global::yaku_collection_day_list[1], 31);
  EXPECT_EQ(Global::max_ten_num, 32000);  // values in range as they are
  EXPECT_EQ(Global::login_days, 4);
}

TEST_F(ProfileStoreTest, AFailedSaveIsRecordedAndTheNextSaveWritesTheWholeProfile) {
  Global::loadData();
  // Changed in memory alone; no call below saves taikyoku_num by name, so it can reach the file
  // only with the whole profile.
  Global::p_chip = 500;
  Global::taikyoku_num = 3;
  eng::UserDefault::getInstance()->setPageLimit(1);  // as a full disk
  // Long on purpose: 8192 characters need new pages, which the limit refuses, while a short value
  // might fit in the pages already there.
  EXPECT_FALSE(SaveData::saveString("user_id", std::string(8192, 'u')));
  EXPECT_TRUE(save_status::anyFailed());
  EXPECT_TRUE(save_status::wholeProfilePending());
  EXPECT_NE(save_status::firstFailure().find(dir.path()), std::string::npos) << save_status::firstFailure();
  EXPECT_NE(save_status::firstFailure().find("disk is full"), std::string::npos);
  EXPECT_TRUE(save_status::takeNotice());
  EXPECT_FALSE(save_status::takeNotice());  // the player is told once
  Global::user_id.clear();

  eng::UserDefault::getInstance()->setPageLimit(0);  // room again
  // Asks for one key, but with a whole profile pending the save writes everything and then clears
  // the pending mark.
  EXPECT_TRUE(SaveData::saveInt("p_chip", Global::p_chip));
  EXPECT_FALSE(save_status::wholeProfilePending());
  EXPECT_EQ(committedInt(db_path, "taikyoku_num"), 3);  // written with the whole profile
  EXPECT_TRUE(save_status::anyFailed());                 // and still reported at the end
}

}  // namespace
