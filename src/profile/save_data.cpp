/*
 * Forwards typed loads and saves to the engine's user-defaults singleton, keeping no copy of its
 * own.
 */
#include "profile/save_data.h"

#include "engine/user_default.h"

void SaveData::saveInt(const char* key, int value) { eng::UserDefault::getInstance()->setIntegerForKey(key, value); }

void SaveData::saveString(const char* key, std::string value) {
  eng::UserDefault::getInstance()->setStringForKey(key, value);
}

void SaveData::saveBool(const char* key, bool value) { eng::UserDefault::getInstance()->setBoolForKey(key, value); }

int SaveData::loadInt(const char* key) { return eng::UserDefault::getInstance()->getIntegerForKey(key, 0); }

std::string SaveData::loadString(const char* key) {
  return eng::UserDefault::getInstance()->getStringForKey(key, "");
}

// The false default for a missing save_flg is what sends Global::loadData into its first-run
// branch.
bool SaveData::loadBool(const char* key) { return eng::UserDefault::getInstance()->getBoolForKey(key, false); }
