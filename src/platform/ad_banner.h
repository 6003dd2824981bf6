// The two banner-ad slots: ADGConnectionForAndroid at the bottom of the screen and
// ADGConnectionForAndroid2 at the top. The desktop shows no ads: every call only logs.
#pragma once

#include <string>

class ADGConnectionForAndroid {
 public:
  // Prepares the banner: location id (a setting), ad kind, horizontal and vertical place, size, scale.
  static void initADGWithScale(const std::string& location_id, const std::string& ad_type,
                               const std::string& horizontal, const std::string& vertical, int width, int height,
                               float scale);
  static void showADG();
  static void hideADG();
  static void changeLocationADG(const std::string& horizontal, const std::string& vertical);
  static void finishADG();
};

class ADGConnectionForAndroid2 {
 public:
  static void initADGWithScale(const std::string& location_id, const std::string& ad_type,
                               const std::string& horizontal, const std::string& vertical, int width, int height,
                               float scale);
  static void showADG();
  static void hideADG();
  static void changeLocationADG(const std::string& horizontal, const std::string& vertical);
  static void finishADG();
};
