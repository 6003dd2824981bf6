// Whole hands through the real game, as the autoplayer's bot plays them by tapping: runs of hands with
// every support item owned, so that the item offers, the result screens, the stake and end-of-run
// dialogs and the new tables all come up. After every frame the table must look right (faces on their
// tiles; hands, sets, rivers and dora places apart; buttons apart and on the screen), and at the end
// nothing the game asked for may be missing: no picture, movie, font or glyph. A picture of each
// dialog and of the first time each moment a player looks at comes up (riichi on both sides, calls,
// offers, the result screens...) goes to build/shots/polish/ for a look from outside when RD_SHOTS
// is set.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <typeinfo>

#include "engine/headless.h"
#include "engine/missing_assets.h"
#include "items/items_fixture.h"
#include "table/autoplay.h"
#include "table_look.h"

namespace {

// Where the pictures go: build/shots/polish/ when RD_SHOTS is set in the environment (they take a
// while to draw and write), else nowhere.
std::string shotDir() {
  if (!std::getenv("RD_SHOTS")) return "";
  std::string dir = std::string(RD_BINARY_DIR) + "/shots/polish";
  std::error_code ignored;
  std::filesystem::create_directories(dir, ignored);
  return dir;
}

// The dialog's class name without the compiler's decoration, e.g. "ModalMainResult".
std::string kindOf(const ModalLayer* dialog) {
  std::string name = typeid(*dialog).name();
  size_t start = name.find_first_not_of("0123456789");
  return start == std::string::npos ? name : name.substr(start);
}

// Keeps a picture the first time each moment is on the screen.
void moments(MainScene& t, const std::string& dir) {
  static std::map<std::string, bool> taken;
  auto shot = [&](const char* name, bool now) {
    if (dir.empty() || !now || taken[name]) return;
    taken[name] = true;
    eng::Headless::savePNG(dir + "/" + name + ".png");
  };
  const bool playing = t.agari_kakutei == 0 && t.ryukyoku == 0 && t.game_mode == 0 && t.agari_flg == 0;
  shot("riichi_both", playing && t.reach[0] >= 2 && t.riichi_tile_idx[1] >= 0);
  shot("riichi_player", playing && t.reach[0] >= 2);
  shot("riichi_com", playing && t.riichi_tile_idx[1] >= 0);
  shot("com_call", playing && t.naki_num(1) > 0 && t.skip_frames == 0);
  shot("player_call", playing && t.naki_num(0) > 0);
  shot("call_window", t.naki_wait == 1 && t.teban == 1 && t.turn_step == 2);
  shot("win_offer_ron", t.agari_flg == 2 && t.teban == 1);
  shot("win_offer_tsumo", t.agari_flg == 2 && t.teban == 0);
  shot("reach_offer", t.reach_ok == 1 && table_look::shown(t.reach_btn));
  shot("long_rivers", playing && t.sute_cnt[0] >= 21 && t.sute_cnt[1] >= 21);
  shot("com_win", t.game_mode == 2 && t.agari_kakutei == 0);
  shot("exhaustive_draw", t.ryukyoku == 1 && t.agari_kakutei == 0);
  shot("yaku_display", t.agari_kakutei == 1 && t.game_mode == 1 && t.yaku_line >= 3 && t.yaku_line < 11);
  const bool result = t.agari_kakutei == 1 && t.game_mode == 1 && (t.yaku_line_prev >= 11 || t.mode_step == 1);
  shot("result_draw", result && t.ryukyoku == 1);
  shot("result_player", result && table_look::shown(t.sns_btn[0]));
  shot("result_opponent", result && t.ryukyoku == 0 && !table_look::shown(t.sns_btn[0]));
}

}  // namespace

TEST_F(ItemsTest, RunsOfHandsWithTheirDialogsLookRightAndMissNothing) {
  eng::clearMissingAssets();
  for (int item = 17; item <= 21; item++) Global::p_item_list[item] = 5;
  Global::p_chip = 20000;
  rd::seed_random(3);
  eng::Director* director = eng::Director::getInstance();
  eng::Scene* first = MainScene::createScene();
  ASSERT_NE(first, nullptr);
  director->runWithScene(first);
  MainScene* t = MainScene::fromScene(first);
  AutoplayDialogBot dialogs;
  std::map<std::string, int> seen;  // dialog kinds with the frames they were on show
  const std::string dir = shotDir();
  int tables = 1, looked = 0;
  std::vector<table_look::Tile> tiles = table_look::tilesOf(*t);
  constexpr int kTables = 10;
  for (long f = 0; f < 60L * 60 * 60 && tables <= kTables; f++) {
    if (MainScene* now = runningTable(); now && now != t) {
      t = now;
      tiles = table_look::tilesOf(*t);
      tables++;
      continue;
    }
    if (!director->isTransitioning() && !dialogs.act(*t)) autoplayBotAct(*t);
    frame();
    if (runningTable() != t) continue;  // the old table may be gone already
    if (ModalLayer* d = dialogOn(t)) {
      const std::string kind = kindOf(d);
      if (++seen[kind] == 20 && !dir.empty()) eng::Headless::savePNG(dir + "/dialog_" + kind + ".png");  // popped in
    }
    if (director->isTransitioning()) continue;
    moments(*t, dir);
    for (const std::string& fault : table_look::misplacedFaces(tiles)) ADD_FAILURE() << "frame " << f << ": " << fault;
    for (const std::string& fault : table_look::overlappingButtons(*t)) ADD_FAILURE() << "frame " << f << ": " << fault;
    for (const std::string& fault : table_look::crowdedTiles(tiles)) ADD_FAILURE() << "frame " << f << ": " << fault;
    for (const std::string& fault : table_look::coveredReading(*t, tiles)) ADD_FAILURE() << "frame " << f << ": " << fault;
    if (f % 10 == 0) {  // the draw order is slower to work out; a dialog or a river row lasts long enough
      for (const std::string& fault : table_look::overDialogs(*t)) ADD_FAILURE() << "frame " << f << ": " << fault;
      for (const std::string& fault : table_look::riverDepth(*t)) ADD_FAILURE() << "frame " << f << ": " << fault;
    }
    looked++;
    if (HasFailure()) break;
  }
  EXPECT_GT(tables, kTables) << "the tables did not follow one another";
  EXPECT_GT(looked, 5000);
  // The run's dialogs and at least the item offers a hand always makes (the exchange after the deal).
  for (const char* kind : {"ModalMainResult", "ModalMainItem"}) EXPECT_TRUE(seen.count(kind)) << kind;
  std::string kinds;
  for (const auto& [kind, frames] : seen) kinds += kind + " ";
  std::printf("dialogs on show: %s\n", kinds.c_str());
  std::string missing;
  for (const std::string& m : eng::missingAssets()) missing += "\n  " + m;
  EXPECT_EQ(eng::missingAssetCount(), 0u) << "missing:" << missing;
}
