// SaveData: single values of the player's profile in the engine's user defaults, one flat namespace of
// string keys. Each save is on disk when it returns; a missing key reads as 0, "" or false. A save that
// fails is recorded (profile/save_status.h) and answers false; the next save that works writes the
// whole profile again. Values read with a range are checked against it: a wrong one is clamped and logged.
#pragma once

#include <string>

class SaveData {
 public:
  static bool saveInt(const char* key, int value);
  static bool saveString(const char* key, std::string value);
  static bool saveBool(const char* key, bool value);
  static int loadInt(const char* key);
  static std::string loadString(const char* key);
  static bool loadBool(const char* key);

  // The stored whole number within lo..hi: absent reads as `absent`; out of range, or not a whole
  // number, is logged and read as the nearest bound (not a number: `absent`).
  static int loadIntInRange(const char* key, int lo, int hi, int absent = 0);
  // A flag stored as 0 or 1; anything else is logged and read as the nearer of them (not a number: false).
  static bool loadFlag(const char* key);
  // A date YYYYMMDD (or 0, or 1 when allowOne); anything else is logged and read as `fallback`.
  static int loadDate(const char* key, bool allowOne, int fallback);
};
