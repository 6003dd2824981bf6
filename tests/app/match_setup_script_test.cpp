// The headless script of the shop and the match setup (fixtures/match_setup_and_shop.script) run by
// the game itself on a profile with chips: from the home menu three of an item bought, then opponent,
// item, table and confirmation into the match, with the fee and the item taken — checked in the script's dumps and in
// the profile it left on disk, with a picture of every dialog on the way (kept in
// build/shots/script/ when RD_SHOTS is set).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/user_default.h"
#include "profile/dates.h"
#include "profile/save_data.h"
#include "support/committed_value.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

// A profile that has been played before: today's login done, chips, and the first opponent owned.
void writeProfile(const std::string& db) {
  eng::UserDefault* store = eng::UserDefault::getInstance();
  store->setDatabasePath(db);
  SaveData::saveBool("save_flg", true);
  SaveData::saveBool("sound_flg", true);
  SaveData::saveInt("last_login", dates::today());  // today's bonus taken: home asks for no new login
  SaveData::saveInt("p_chip", 5000);
  SaveData::saveInt("chara_flg_list1", 1);
  SaveData::saveInt("p_item_list2", 0);
  store->close();
  store->setDatabasePath("");
}

bool isPng(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  char head[8] = {};
  in.read(head, 8);
  return in.gcount() == 8 && std::string(head + 1, 3) == "PNG" && std::filesystem::file_size(file) > 10000;
}

TEST(MatchSetupScript, TheShopBuysThreeAndTheMatchStartsWithTheFeeAndTheItemTaken) {
  TempDir dir;
  const std::string data = dir.file("data");
  std::filesystem::create_directories(data);
  writeProfile(data + "/profile.db");
  std::string shots = dir.file("shots");
  if (std::getenv("RD_SHOTS")) shots = std::string(RD_BINARY_DIR) + "/shots/script";
  std::filesystem::create_directories(shots);

  const std::string script = std::string(RD_TEST_FIXTURES) + "/match_setup_and_shop.script";
  RunResult run = runCommand("cd " + shots + " && " + gameBinary() + " --headless --script " + script +
                             " --data " + data + " --seed 4 2>&1");
  ASSERT_EQ(run.status, 0) << run.output;
  std::vector<std::string> lines = scriptDumps(run.output);
  ASSERT_EQ(lines.size(), 3u) << run.output;
  // Back in the shop, opened from the home menu, after three of item 2 at 200 each.
  EXPECT_NE(lines[0].find("\"scene\": \"HomeScene\", \"dialogs\": [\"ModalShop\"]"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("\"chip\": 4400"), std::string::npos) << lines[0];
  // The whole stack of the match setup, the confirmation on top.
  EXPECT_NE(lines[1].find("\"dialogs\": [\"ModalGameSelect\", \"ModalGameSelectItem\", \"ModalGameSelectSeat\", "
                          "\"ModalGameSelectStart\"]"),
            std::string::npos)
      << lines[1];
  // The match is on, the general table's 300 chips and one item paid.
  EXPECT_NE(lines[2].find("\"scene\": \"MainScene\""), std::string::npos) << lines[2];
  EXPECT_NE(lines[2].find("\"chip\": 4100"), std::string::npos) << lines[2];
  EXPECT_EQ(committedInt(data + "/profile.db", "p_chip"), 4100);
  EXPECT_EQ(committedInt(data + "/profile.db", "p_item_list2"), 2);

  for (const char* picture : {"home", "shop", "item_buy", "item_buy_ok_counting", "item_buy_ok", "shop_after",
                              "opponent_choice", "item_choice", "table_choice", "confirmation",
                              "confirmation_counting", "table"})
    EXPECT_TRUE(isPng(shots + "/" + picture + ".png")) << picture;
}

}  // namespace
