// Shared set-up of the home menu and login bonus tests: the dialog fixture with a profile database of
// its own, the profile at its initial values, and a clock the test sets (local noon of a date).
#pragma once

#include <ctime>

#include "engine/file_utils.h"
#include "engine/user_default.h"
#include "profile/dates.h"
#include "profile/global.h"
#include "result/match_exit.h"
#include "support/temp_dir.h"
#include "ui/ui_fixture.h"

class ScenesTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    eng::FileUtils::getInstance()->setAssetRoot(RD_ASSET_DIR);  // the master-data texts
    db_ = dir_.file("profile.db");
    eng::UserDefault::getInstance()->setDatabasePath(db_);
    Global::resetToInitial();
    Global::sound_flg = true;
    setDate(20250610);
  }
  void TearDown() override {
    dates::setClock(nullptr);
    match_exit::setHomeSceneFactory(nullptr);
    eng::UserDefault::getInstance()->setDatabasePath("");
    Global::resetToInitial();
    UiTest::TearDown();
  }
  // Local time of a date (YYYYMMDD) at hh:mm.
  static std::time_t localTime(int date, int hour = 12, int minute = 0) {
    std::tm t{};
    t.tm_year = date / 10000 - 1900;
    t.tm_mon = date / 100 % 100 - 1;
    t.tm_mday = date % 100;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    return std::mktime(&t);
  }
  // The clock stands at that moment from now on.
  static void setDate(int date, int hour = 12, int minute = 0) {
    std::time_t at = localTime(date, hour, minute);
    dates::setClock([at] { return at; });
  }
  // Runs a scene as the running one and steps a frame.
  static void run(eng::Scene* scene) {
    eng::Director::getInstance()->replaceScene(scene);
    eng::Headless::step();
  }

  TempDir dir_;
  std::string db_;
};
