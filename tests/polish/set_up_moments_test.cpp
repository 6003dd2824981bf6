// The table at moments set up on purpose, each checked for faces on their tiles and buttons apart
// (and kept as a picture in build/shots/polish/ when RD_SHOTS is set): nine waits on show with their
// unseen counts, a closed kong and a kong on a discard with their new indicators, the pung-or-kong
// call window, a chow among three on the candidate panel, the opponent's four kongs beside its hand.
#include <cstdlib>
#include <filesystem>

#include "engine/headless.h"
#include "input/input_fixture.h"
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

}  // namespace

namespace {

bool callWindow(MainScene* t) {
  return InputTest::frameUntil([t] { return t->teban == 1 && t->turn_step == 2 && t->naki_wait == 1; }, 200);
}

}  // namespace

TEST_F(InputTest, SetUpMomentsLookRight) {
  const std::string dir = shotDir();
  // Checks the table as it stands and keeps a picture of it.
  auto shot = [&](const std::string& name) {
    MainScene* t = MainScene::fromScene(eng::Director::getInstance()->getRunningScene());
    ASSERT_NE(t, nullptr);
    for (const std::string& fault : table_look::misplacedFaces(*t)) ADD_FAILURE() << name << ": " << fault;
    for (const std::string& fault : table_look::overlappingButtons(*t)) ADD_FAILURE() << name << ": " << fault;
    for (const std::string& fault : table_look::crowdedTiles(table_look::tilesOf(*t))) ADD_FAILURE() << name << ": " << fault;
    for (const std::string& fault : table_look::coveredReading(*t, table_look::tilesOf(*t))) ADD_FAILURE() << name << ": " << fault;
    for (const std::string& fault : table_look::overDialogs(*t)) ADD_FAILURE() << name << ": " << fault;
    if (!dir.empty()) eng::Headless::savePNG(dir + "/" + name + ".png");
  };
  {  // nine waits on show, a closed kong and its new indicator
    MainScene* t = startTable();
    inertOpponent(t);
    const int gates[13] = {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9};
    giveHand(t, 0, gates);
    nextDraw(t, 34);
    ASSERT_TRUE(untilPlayerDiscards(t));
    frame(30);  // the deal's banner has gone
    tap(face(t, 13));
    frame();
    EXPECT_TRUE(t->machi_band->isVisible());
    shot("wait_display");
    tap(face(t, 13));
    ASSERT_TRUE(untilPlayerDiscards(t));
  }
  {
    MainScene* t = startTable();
    inertOpponent(t);
    const int hand[13] = {1, 2, 3, 34, 34, 34, 10, 11, 12, 19, 20, 21, 33};
    giveHand(t, 0, hand);
    nextDraw(t, 34);
    ASSERT_TRUE(untilPlayerDiscards(t));
    tap(t->kan_btn);
    ASSERT_TRUE(untilPlayerDiscards(t));
    frame(60);
    EXPECT_TRUE(t->getChildByTag(t->tag_base[TAG_DORA_FACE] + 2)->isVisible());
    shot("closed_kan");
  }
  {  // a kong on a discard, its indicator after the discard
    MainScene* t = startTable();
    inertOpponent(t);
    const int hand[13] = {1, 2, 3, 9, 9, 9, 10, 11, 12, 19, 20, 21, 33};
    giveHand(t, 0, hand);
    ASSERT_TRUE(untilPlayerDiscards(t));
    InputTest::discardAndFeed(t, 9);
    ASSERT_TRUE(callWindow(t));
    frame();
    shot("kan_pon_window");
    tap(t->kan_btn);
    ASSERT_TRUE(untilPlayerDiscards(t));
    tap(face(t, 13));
    tap(face(t, 13));
    frame(60);
    shot("open_kan");
  }
  {  // the opponent's hand of four kongs: the sets close up rather than run under its hand
    MainScene* t = startTable();
    ASSERT_TRUE(untilPlayerDiscards(t));
    for (int k = 0; k < 4; k++) {
      t->naki_kind[1][k] = 2;
      t->naki_hai[1][k] = 28 + k;
      for (int j = 0; j < 4; j++) t->naki_tiles[1][k][j] = 28 + k;
    }
    t->minkan_num[1] = 4;
    t->tehai_layout_r(1);
    for (int g : {TAG_C_HAI}) t->getChildByTag(t->tag_base[g] + 13)->setVisible(true);  // its drawn tile too
    frame();
    shot("opponent_four_kongs");
  }
  {  // a chow among three on the candidate panel
    MainScene* t = startTable();
    inertOpponent(t);
    const int hand[13] = {1, 2, 3, 4, 5, 6, 12, 13, 15, 16, 19, 20, 21};
    giveHand(t, 0, hand);
    ASSERT_TRUE(untilPlayerDiscards(t));
    InputTest::discardAndFeed(t, 14);
    ASSERT_TRUE(callWindow(t));
    tap(t->chi_btn);
    frame(30);
    EXPECT_TRUE(t->option_panel->isVisible());
    shot("chi_panel");
  }
}
