// AppCCloudPlugin: the vendor plug-in started during loading, and its exit advertisement shown when the
// home menu is left with the back key. The desktop has no such plug-in: every call only logs.
// Safe to call from the loading thread.
#pragma once

#include <string>

class AppCCloudPlugin {
 public:
  static void setOptions(int options);
  // The plug-in's media key (a setting).
  static void setMK_iOS(const std::string& key);
  static void start();

  class Ad {
   public:
    static void showCutinFinish();
  };
};
