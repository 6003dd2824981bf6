// Global::loadData and Global::saveData: the whole persisted profile, key by key, through SaveData.
// Reading never wipes or trusts blindly: a profile without its flag is still read, values are checked.
#include <climits>
#include <cstdio>

#include "engine/log.h"
#include "engine/user_default.h"
#include "profile/global.h"
#include "profile/save_data.h"
#include "profile/save_status.h"
#include "profile/transaction.h"

namespace {

// Key with a decimal index and no leading zeros: "p_item_list7".
const char* indexed(char (&buf)[64], const char* base, int i) {
  // The longest base, yaku_collection_month_list, has 26 characters, so with two digits and the
  // terminator a key takes 29 of the 64 bytes. The result points into the caller's buffer and
  // holds only until the next call with it.
  std::snprintf(buf, sizeof buf, "%s%d", base, i);
  return buf;
}

// The character loop runs over built-in and add-on characters; the array has room for 29 of them.
int charaCount() {
  int n = Global::CHARA_MAX + Global::add_chara_num;
  // Bounds the loops over chara_flg_list at both ends: a sum of 31 gives 29, and a sum of -1 gives
  // 0, so no entry is touched.
  return n < 0 ? 0 : (n > 29 ? 29 : n);
}

// True when the store holds any value of a saved profile (every save writes all of these).
bool holdsProfileData() {
  static const char* const kKeys[] = {"user_id",      "last_update",     "last_login",      "login_days",
                                      "read_info_date", "p_chip",        "taikyoku_num",    "all_win_num",
                                      "max_ten_num",  "renzoku_all_win", "max_renzoku_win", "wallchip_add",
                                      "add_chara_version", "p_item_list1"};
  for (const char* key : kKeys)
    if (eng::UserDefault::getInstance()->hasKey(key)) return true;
  return false;
}

}  // namespace

void Global::loadData() {
  eng::UserDefault* store = eng::UserDefault::getInstance();
  long long flag = 0;
  save_flg = store->getStoredInteger("save_flg", flag) && flag == 1;
  if (!save_flg && holdsProfileData()) {
    // A lost or damaged flag never wipes the player's profile: what is there is read as saved.
    eng::log("profile: \"save_flg\" is missing or damaged but the profile holds data; reading it as saved");
    save_flg = true;
    SaveData::saveBool("save_flg", true);
  }
  if (!save_flg) {
    // First run: store the initial profile and start from it. Whatever else the store held is kept
    // aside under a dated name, never overwritten.
    if (store->keyCount() > 0) store->moveAsideAndRestart("reset");
    saveData();
    save_flg = true;
    SaveData::saveBool("save_flg", true);
    return;
  }
  // Every value is checked against its range: a wrong one is clamped and logged, never taken as is.
  user_id = SaveData::loadString("user_id");
  last_update = SaveData::loadDate("last_update", false, 0);
  last_login = SaveData::loadDate("last_login", true, 1);  // a damaged date never grants the first gifts again
  login_days = SaveData::loadIntInRange("login_days", 0, INT_MAX);
  read_info_date = SaveData::loadDate("read_info_date", false, 0);
  present_flg = SaveData::loadFlag("present_flg");
  review_flg = SaveData::loadFlag("review_flg");
  postSnsFlag = SaveData::loadFlag("postSnsFlag");
  sound_flg = SaveData::loadFlag("sound_flg");
  voice_flg = SaveData::loadFlag("voice_flg");
  p_chip = SaveData::loadIntInRange("p_chip", 0, INT_MAX);
  taikyoku_num = SaveData::loadIntInRange("taikyoku_num", 0, INT_MAX);
  all_win_num = SaveData::loadIntInRange("all_win_num", 0, INT_MAX);
  max_ten_num = SaveData::loadIntInRange("max_ten_num", 0, INT_MAX);
  renzoku_all_win = SaveData::loadIntInRange("renzoku_all_win", 0, INT_MAX);
  max_renzoku_win = SaveData::loadIntInRange("max_renzoku_win", 0, INT_MAX);
  char key[64];
  for (int i = 1; i <= 45; ++i) {
    yaku_collection_list[i] = SaveData::loadFlag(indexed(key, "yaku_collection_list", i));
    yaku_collection_year_list[i] = SaveData::loadIntInRange(indexed(key, "yaku_collection_year_list", i), 0, 9999);
    yaku_collection_month_list[i] = SaveData::loadIntInRange(indexed(key, "yaku_collection_month_list", i), 0, 12);
    yaku_collection_day_list[i] = SaveData::loadIntInRange(indexed(key, "yaku_collection_day_list", i), 0, 31);
  }
  for (int i = 1, n = charaCount(); i <= n; ++i)
    chara_flg_list[i] = SaveData::loadIntInRange(indexed(key, "chara_flg_list", i), 0, 2);
  // A negative count reads as 1, as the title scene has always mended it.
  for (int i = 1; i <= 21; ++i) {
    indexed(key, "p_item_list", i);
    p_item_list[i] = SaveData::loadInt(key) < 0 ? SaveData::loadIntInRange(key, 1, ITEM_CNT_MAX)
                                                : SaveData::loadIntInRange(key, 0, ITEM_CNT_MAX);
  }
  wallchip_add = SaveData::loadIntInRange("wallchip_add", 0, INT_MAX);
  add_chara_version = SaveData::loadIntInRange("add_chara_version", 0, INT_MAX);
}

void Global::saveData() {
  // One transaction: a crash half-way leaves the previous whole profile, never a mix.
  ProfileTransaction whole;
  SaveData::saveInt("last_update", last_update);
  SaveData::saveString("user_id", user_id);
  SaveData::saveInt("last_login", last_login);
  SaveData::saveInt("login_days", login_days);
  SaveData::saveInt("read_info_date", read_info_date);
  SaveData::saveBool("present_flg", present_flg);
  SaveData::saveBool("review_flg", review_flg);
  SaveData::saveBool("postSnsFlag", postSnsFlag);
  SaveData::saveBool("sound_flg", sound_flg);
  SaveData::saveBool("voice_flg", voice_flg);
  SaveData::saveInt("p_chip", p_chip);
  SaveData::saveInt("taikyoku_num", taikyoku_num);
  SaveData::saveInt("all_win_num", all_win_num);
  SaveData::saveInt("max_ten_num", max_ten_num);
  SaveData::saveInt("renzoku_all_win", renzoku_all_win);
  SaveData::saveInt("max_renzoku_win", max_renzoku_win);
  char key[64];
  for (int i = 1; i <= 45; ++i) {
    SaveData::saveBool(indexed(key, "yaku_collection_list", i), yaku_collection_list[i]);
    SaveData::saveInt(indexed(key, "yaku_collection_year_list", i), yaku_collection_year_list[i]);
    SaveData::saveInt(indexed(key, "yaku_collection_month_list", i), yaku_collection_month_list[i]);
    SaveData::saveInt(indexed(key, "yaku_collection_day_list", i), yaku_collection_day_list[i]);
  }
  for (int i = 1, n = charaCount(); i <= n; ++i) SaveData::saveInt(indexed(key, "chara_flg_list", i), chara_flg_list[i]);
  for (int i = 1; i <= 21; ++i) SaveData::saveInt(indexed(key, "p_item_list", i), p_item_list[i]);
  SaveData::saveInt("wallchip_add", wallchip_add);
  SaveData::saveInt("add_chara_version", add_chara_version);
  if (whole.commit()) save_status::noteWholeProfileSaved();
}
