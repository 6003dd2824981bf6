/*
 * Passes single profile values to and from the engine's key store. Writes go through settled,
 * which turns the store's answer into failure tracking and may set off a rewrite of the whole
 * profile. Checked reads fetch a wide integer first and narrow it to int after the range test, so
 * an oversized stored number is noticed instead of being cut.
 */
#include "profile/save_data.h"

#include "engine/log.h"
#include "engine/user_default.h"
#include "profile/global.h"
#include "profile/save_status.h"

namespace {

eng::UserDefault* store() { return eng::UserDefault::getInstance(); }

// After each save: a failure is recorded; a save that works while an earlier one is still missing
// from the disk writes the whole profile (Global::saveData comes back here, key by key, once).
bool settled(bool ok) {
  // Global::saveData calls the save functions again, and each ends in settled while the pending
  // mark is still set; without this guard the rewrite would start itself over and over.
  static bool writing_whole = false;
  if (!ok) {
    save_status::noteFailure();
    return false;
  }
  if (save_status::wholeProfilePending() && !writing_whole) {
    writing_whole = true;
    Global::saveData();
    writing_whole = false;
  }
  // True speaks for the single key. If the whole rewrite failed, the pending mark stays and the
  // next working save tries again.
  return true;
}

bool validDate(long long v) {
  // 20250228 splits into 20250228 / 10000 = 2025, 202502 % 100 = 2 and 20250228 % 100 = 28. The
  // year limit also keeps an accepted date within int.
  long long year = v / 10000, month = v / 100 % 100, day = v % 100;
  return year >= 1900 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

}  // namespace

bool SaveData::saveInt(const char* key, int value) { return settled(store()->setIntegerForKey(key, value)); }

bool SaveData::saveString(const char* key, std::string value) {
  return settled(store()->setStringForKey(key, value));
}

bool SaveData::saveBool(const char* key, bool value) { return settled(store()->setBoolForKey(key, value)); }

int SaveData::loadInt(const char* key) { return store()->getIntegerForKey(key, 0); }

std::string SaveData::loadString(const char* key) { return store()->getStringForKey(key, ""); }

bool SaveData::loadBool(const char* key) { return store()->getBoolForKey(key, false); }

int SaveData::loadIntInRange(const char* key, int lo, int hi, int absent) {
  long long v = 0;
  if (!store()->getStoredInteger(key, v)) {
    // A missing key is normal and stays quiet; a key that is present but unreadable is logged.
    if (!store()->hasKey(key)) return absent;
    eng::log("profile: \"%s\" holds no whole number; read as %d", key, absent);
    return absent;
  }
  if (v >= lo && v <= hi) return int(v);
  // With the range 0..99, a stored 120 reads as 99 and -5 as 0.
  int clamped = v < lo ? lo : hi;
  eng::log("profile: \"%s\" = %lld is outside %d..%d; read as %d", key, v, lo, hi, clamped);
  return clamped;
}

bool SaveData::loadFlag(const char* key) { return loadIntInRange(key, 0, 1, 0) != 0; }

int SaveData::loadDate(const char* key, bool allowOne, int fallback) {
  long long v = 0;
  if (!store()->getStoredInteger(key, v)) {
    if (store()->hasKey(key)) eng::log("profile: date \"%s\" holds no whole number; read as %d", key, fallback);
    // The fallback is for damaged values; a missing date is 0. For last_login this keeps "never
    // started" (0) apart from a damaged date, which reads as 1.
    return store()->hasKey(key) ? fallback : 0;
  }
  if (v == 0 || (allowOne && v == 1) || validDate(v)) return int(v);
  eng::log("profile: date \"%s\" = %lld is not a date; read as %d", key, v, fallback);
  return fallback;
}
