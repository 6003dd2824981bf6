// SaveData: single values of the player's profile in the engine's user defaults, one flat namespace of
// string keys. Each save is on disk when it returns; a missing key reads as 0, "" or false.
#pragma once

#include <string>

class SaveData {
 public:
  static void saveInt(const char* key, int value);
  static void saveString(const char* key, std::string value);
  static void saveBool(const char* key, bool value);
  static int loadInt(const char* key);
  static std::string loadString(const char* key);
  static bool loadBool(const char* key);
};
