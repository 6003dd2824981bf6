// The characters as a player meets them, the whole game headless against riichi-duel-server on a free
// loopback port: a few autoplayed hands (a run of five wins unlocks the first character and the yaku
// won get their dates), then a script from the splash through the download, the title and the login
// bonus to the home menu; there the roster, a purchase, the roster again without that character, the
// opponent choice offering it, the unlocked character's page with its voice, and the yaku collection.
// With RD_SHOTS set the pictures stay in build/shots/characters_walk/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/committed_value.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) n++;
  return n;
}

// The profile's chips in a dump line.
int chipsOf(const std::string& dump) {
  size_t at = dump.find("\"chip\": ");
  return at == std::string::npos ? -1 : std::atoi(dump.c_str() + at + 8);
}

// The open dialogs of a dump line, as written there.
std::string dialogsOf(const std::string& dump) {
  size_t at = dump.find("\"dialogs\": [");
  if (at == std::string::npos) return "";
  at += 12;
  return dump.substr(at, dump.find(']', at) - at);
}

TEST(CharactersWalkTest, BuyACharacterChooseItMeetAnUnlockedOneAndSeeTheYakuDates) {
  TempDir dir;
  std::string shots = dir.path();
  if (std::getenv("RD_SHOTS")) {
    shots = std::string(RD_BINARY_DIR) + "/shots/characters_walk";
    std::filesystem::create_directories(shots);
  }
  const std::string data = dir.file("data");
  RunResult played = runCommand(gameBinary() + " --autoplay 30 --seed 1 --runs --match 1,0,1 --data " + data + " 2>&1");
  ASSERT_EQ(played.status, 0) << played.output;
  ASSERT_EQ(committedInt(data + "/profile.db", "chara_flg_list1"), 2) << "the run of five did not unlock character 1";

  ContentServer content(dir.file("port"));
  ASSERT_FALSE(content.host.empty()) << "the server did not start";
  const std::string host = content.host;

  const std::string s = shots + "/";
  std::ofstream(dir.file("walk.txt"))
      << "# the start-up: the add-on download, the welcome, the title, the login bonus\n"
         "until ModalHttpCheck\ntapbutton image/00_btn_next.png\n"
         "until TitleScene\nwait 1\ntapbutton image/00_btn_close.png\nwait 1\ntap 960 300\n"
         "until LoginBonusScene\nwait 8\ntap 768 540\nuntil ModalResult\nwait 1\ntapbutton image/00_btn_next.png\n"
         "until HomeScene\nwait 2\ndump\n"
         "# the roster: buy the first character offered (白石 ユキ, 1,000 chips)\n"
         "tapbutton image/02_btn_04.png\nuntil ModalAddChara\nwait 1\ndump\nshot " << s << "1_roster.png\n"
         "tapbutton image/00_btn_chara.png\nuntil ModalCharaBuy\nwait 1\nshot " << s << "2_buy.png\n"
         "tapbutton image/00_btn_done.png\nuntil ModalCharaBuyOk\nwait 1.5\nshot " << s << "3_bought.png\n"
         "tapbutton image/00_btn_next.png\nwait 1\ndump\nshot " << s << "4_roster_again.png\n"
         "# the opponent choice offers her\n"
         "tapbutton image/00_btn_close.png\nwait 1\ntapbutton image/02_btn_01.png\nuntil ModalGameSelect\nwait 1\ndump\n"
         "shot " << s << "5_opponent_choice.png\n"
         "# the collection: the unlocked character's page and its voice\n"
         "tapbutton image/00_btn_close.png\nwait 1\ntapbutton image/02_btn_03.png\nuntil ModalCharaCollection\nwait 1\n"
         "shot " << s << "6_collection.png\n"
         "tapbutton image/00_btn_chara.png\nuntil ModalCharaCollectionMain\nwait 1\ndump\n"
         "tapbutton image/02_btn_voice.png\nwait 1\nshot " << s << "7_page.png\n"
         "tapbutton image/00_btn_back.png\nwait 1\ndump\n"
         "# the yaku collection with the autoplayed hands' dates\n"
         "tapbutton image/00_btn_close.png\nwait 1\ntapbutton image/02_btn_02.png\nuntil ModalYakuCollection\nwait 1\n"
         "dump\nshot " << s << "8_yaku_collection.png\n";
  RunResult run = runCommand(gameBinary() + " --headless --server " + host + " --data " + data + " --script " +
                             dir.file("walk.txt") + " 2>&1");
  ASSERT_EQ(run.status, 0) << run.output;

  std::vector<std::string> d = scriptDumps(run.output);
  ASSERT_EQ(d.size(), 7u) << run.output;
  const std::string addonSheet = data + "/add_chara/add_chara.png";
  auto offered = [&](const std::string& dump) {
    return count(dump, "\"image/00_btn_chara.png\"") + count(dump, "\"" + addonSheet + "\"");
  };
  EXPECT_EQ(dialogsOf(d[0]), "");
  const int chips = chipsOf(d[0]);  // the first start's gift and the login bonus
  ASSERT_GE(chips, 1000);
  EXPECT_EQ(dialogsOf(d[1]), "\"ModalAddChara\"");
  EXPECT_EQ(offered(d[1]), 5);  // 2, 3, 4 and the two add-ons
  EXPECT_EQ(dialogsOf(d[2]), "\"ModalAddChara\"");  // opened afresh by the home menu
  EXPECT_EQ(offered(d[2]), 4);
  EXPECT_EQ(chipsOf(d[2]), chips - 1000);
  EXPECT_EQ(dialogsOf(d[3]), "\"ModalGameSelect\"");
  EXPECT_EQ(count(d[3], "\"image/00_btn_chara.png\""), 2);  // characters 1 and 2 can be chosen
  EXPECT_EQ(dialogsOf(d[4]), "\"ModalCharaCollection\", \"ModalCharaCollectionMain\"");
  EXPECT_EQ(count(d[4], "\"image/02_btn_voice.png\""), 1);
  EXPECT_EQ(dialogsOf(d[5]), "\"ModalCharaCollection\"");  // the page left: the collection opened afresh
  EXPECT_EQ(dialogsOf(d[6]), "\"ModalYakuCollection\"");

  const std::string db = data + "/profile.db";
  EXPECT_EQ(committedInt(db, "chara_flg_list2"), 1);
  EXPECT_EQ(committedInt(db, "p_chip"), chips - 1000);
  EXPECT_EQ(committedInt(db, "yaku_collection_list1"), 1);
  EXPECT_GE(committedInt(db, "yaku_collection_year_list1"), 2016);
}

}  // namespace
