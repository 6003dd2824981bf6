// Keys and ad location ids of the vendor services: settings of the build, never written in the code.
// Empty by default; the environment variables named below fill them in at start. The values are
// secrets: they are never logged, only their lengths (describe).
#pragma once

#include <functional>
#include <string>

struct VendorSettings {
  static std::string tapjoy_sdk_key;          // RIICHI_DUEL_TAPJOY_KEY
  static std::string adg_location_id_bottom;  // RIICHI_DUEL_ADG_BOTTOM
  static std::string adg_location_id_top;     // RIICHI_DUEL_ADG_TOP
  static std::string appc_media_key;          // RIICHI_DUEL_APPC_KEY

  // Reads the variables that are set; the others keep their values.
  static void loadFromEnvironment();
  // The same through `env` (a table in tests).
  static void loadFromEnvironment(const std::function<const char*(const char*)>& env);
  // One line for the log: each variable's name and the length of its value.
  static std::string describe();
};
