// Whole hands through the real game, as the autoplayer's bot plays them by tapping: runs of hands with
// every support item owned, so that the item offers, the result screens, the stake and end-of-run
// dialogs and the new tables all come up. After every frame the table must look right (faces on their
// tiles, buttons apart and on the screen), and at the end nothing the game asked for may be missing:
// no picture, movie, font or glyph. A picture of each dialog goes to build/shots/polish/ for a look.
#include <filesystem>
#include <map>
#include <typeinfo>

#include "engine/headless.h"
#include "engine/missing_assets.h"
#include "items/items_fixture.h"
#include "table/autoplay.h"
#include "table_look.h"

namespace {

std::string shotDir() {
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
  constexpr int kTables = 10;
  for (long f = 0; f < 60L * 60 * 60 && tables <= kTables; f++) {
    if (MainScene* now = runningTable(); now && now != t) {
      t = now;
      tables++;
      continue;
    }
    if (!director->isTransitioning() && !dialogs.act(*t)) autoplayBotAct(*t);
    frame();
    if (runningTable() != t) continue;  // the old table may be gone already
    if (ModalLayer* d = dialogOn(t)) {
      const std::string kind = kindOf(d);
      if (++seen[kind] == 20) eng::Headless::savePNG(dir + "/dialog_" + kind + ".png");  // popped in
    }
    if (director->isTransitioning()) continue;
    for (const std::string& fault : table_look::misplacedFaces(*t)) ADD_FAILURE() << "frame " << f << ": " << fault;
    for (const std::string& fault : table_look::overlappingButtons(*t)) ADD_FAILURE() << "frame " << f << ": " << fault;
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
