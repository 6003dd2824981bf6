// Global::loadData and Global::saveData: the whole persisted profile, key by key, through SaveData.
#include <cstdio>

#include "engine/user_default.h"
#include "profile/global.h"
#include "profile/save_data.h"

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

}  // namespace

void Global::loadData() {
  save_flg = SaveData::loadBool("save_flg");
  if (!save_flg) {
    // First run: store the initial profile and start from it.
    saveData();
    save_flg = true;
    // saveData does not write save_flg, so the flag is stored separately, after the profile. A
    // stop between the two leaves it false, and the next start takes this branch again.
    SaveData::saveBool("save_flg", true);
    return;
  }
  // A key missing from an existing profile sets its field to the loader's default, not to its
  // initial value: without a stored sound_flg, the field becomes false.
  user_id = SaveData::loadString("user_id");
  last_update = SaveData::loadInt("last_update");
  last_login = SaveData::loadInt("last_login");
  login_days = SaveData::loadInt("login_days");
  read_info_date = SaveData::loadInt("read_info_date");
  present_flg = SaveData::loadBool("present_flg");
  review_flg = SaveData::loadBool("review_flg");
  postSnsFlag = SaveData::loadBool("postSnsFlag");
  sound_flg = SaveData::loadBool("sound_flg");
  voice_flg = SaveData::loadBool("voice_flg");
  p_chip = SaveData::loadInt("p_chip");
  taikyoku_num = SaveData::loadInt("taikyoku_num");
  all_win_num = SaveData::loadInt("all_win_num");
  max_ten_num = SaveData::loadInt("max_ten_num");
  renzoku_all_win = SaveData::loadInt("renzoku_all_win");
  max_renzoku_win = SaveData::loadInt("max_renzoku_win");
  char key[64];
  // Indexes start at 1, here and in saveData, so element 0 is neither loaded nor stored.
  // agari_btn_r writes the same four groups of keys, so names and numbering must agree with it.
  for (int i = 1; i <= 45; ++i) {
    yaku_collection_list[i] = SaveData::loadBool(indexed(key, "yaku_collection_list", i));
    yaku_collection_year_list[i] = SaveData::loadInt(indexed(key, "yaku_collection_year_list", i));
    yaku_collection_month_list[i] = SaveData::loadInt(indexed(key, "yaku_collection_month_list", i));
    yaku_collection_day_list[i] = SaveData::loadInt(indexed(key, "yaku_collection_day_list", i));
  }
  // add_chara_num is not loaded here, so it must be set before this call; entries past the count
  // keep what they held.
  for (int i = 1, n = charaCount(); i <= n; ++i) chara_flg_list[i] = SaveData::loadInt(indexed(key, "chara_flg_list", i));
  for (int i = 1; i <= 21; ++i) p_item_list[i] = SaveData::loadInt(indexed(key, "p_item_list", i));
  wallchip_add = SaveData::loadInt("wallchip_add");
  add_chara_version = SaveData::loadInt("add_chara_version");
}

// Rewrites the listed keys from memory, so except on the first run loadData must come before it,
// or the stored profile is replaced by whatever the fields hold.
void Global::saveData() {
  // One transaction: a crash half-way leaves the previous whole profile, never a mix.
  eng::UserDefault::Batch batch;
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
  // Keys past the current count are not written and keep their stored values.
  for (int i = 1, n = charaCount(); i <= n; ++i) SaveData::saveInt(indexed(key, "chara_flg_list", i), chara_flg_list[i]);
  for (int i = 1; i <= 21; ++i) SaveData::saveInt(indexed(key, "p_item_list", i), p_item_list[i]);
  SaveData::saveInt("wallchip_add", wallchip_add);
  SaveData::saveInt("add_chara_version", add_chara_version);
}
