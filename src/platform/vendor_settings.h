// Keys and ad location ids of the vendor services: settings of the build, never written in the code.
// Empty by default; the environment variables named below fill them in at start.
#pragma once

#include <string>

struct VendorSettings {
  static std::string tapjoy_sdk_key;          // RIICHI_DUEL_TAPJOY_KEY
  static std::string adg_location_id_bottom;  // RIICHI_DUEL_ADG_BOTTOM
  static std::string adg_location_id_top;     // RIICHI_DUEL_ADG_TOP
  static std::string appc_media_key;          // RIICHI_DUEL_APPC_KEY

  // Reads the variables that are set; the others keep their values.
  static void loadFromEnvironment();
};
