// A player's first day, run by the real program headless from a script and a fresh profile: the
// splash (no game server: its error dialog), the title with the welcome, the login bonus (a tile
// picked, its item and 100 chips granted), the home menu with the statistics, a match set up from the
// home menu and played to its end, and the home menu again with the hand counted. The pictures of every screen are kept in
// build/shots/first_day/ for a look from outside.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "engine/image.h"
#include "support/committed_value.h"
#include "support/temp_dir.h"

namespace {

// The script; @SHOTS@ stands for the folder of the pictures.
const char* const kFirstDay = R"(# the same tiles and hands every run
seed 5
# the splash finds no game server and says so
until ModalHttpError 3000
tapbutton image/00_btn_next.png
until TitleScene 3000
wait 1.5
shot @SHOTS@/01_title_welcome.png
tapbutton image/00_btn_close.png
wait 1
shot @SHOTS@/02_title.png
# the first tap of the day leads to the bonus
tap 960 400
until LoginBonusScene
wait 7
shot @SHOTS@/03_bonus_pick.png
dump
tap 1536 540
wait 1
shot @SHOTS@/04_bonus_turned.png
wait 5
shot @SHOTS@/05_bonus_result.png
dump
tapbutton image/00_btn_next.png
until HomeScene
wait 1.5
shot @SHOTS@/06_home.png
dump
# a match from the home menu: any opponent, no item, the free table
tapbutton image/02_btn_01.png
wait 1
shot @SHOTS@/07_opponent.png
tapbutton image/00_btn_next.png
wait 1
shot @SHOTS@/08_item.png
tapbutton image/00_btn_next.png
wait 1
shot @SHOTS@/09_table_choice.png
tapbutton image/02_taku_frame1.png
wait 1
shot @SHOTS@/10_start.png
seed 5
tapbutton image/02_btn_start.png
until MainScene
wait 8
shot @SHOTS@/11_match.png
dump
# the hand played to its end by the autoplayer's bot: home again
playhand
until HomeScene
wait 1.5
shot @SHOTS@/12_home_again.png
dump
)";

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(FirstDayScript, TitleBonusHomeMatchAndHomeAgain) {
  TempDir dir;
  const std::string shots = dir.file("shots");
  std::error_code ignored;
  std::filesystem::create_directories(shots, ignored);
  const std::string file = dir.file("first_day.script");
  std::ofstream(file) << replaceAll(kFirstDay, "@SHOTS@", shots);
  // Port 1 refuses at once: the splash's error path, with no server to depend on.
  const std::string cmd = std::string(RD_BINARY_DIR) + "/src/riichi-duel --headless --server 127.0.0.1:1 --data " +
                          dir.file("profile") + " --script " + file + " 2>" + dir.file("err.txt");
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[8192];
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  const int raw = ::pclose(p);
  std::ifstream err(dir.file("err.txt"));
  std::stringstream errText;
  errText << err.rdbuf();
  const std::string log = errText.str();
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << out << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);

  std::vector<std::string> dumps;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) dumps.push_back(line);
  ASSERT_EQ(dumps.size(), 5u) << out;
  EXPECT_TRUE(has(dumps[0], "\"scene\": \"LoginBonusScene\"") && has(dumps[0], "\"chip\": 1500")) << dumps[0];
  // The pick: 100 chips and the result dialog.
  EXPECT_TRUE(has(dumps[1], "\"dialogs\": [\"ModalResult\"]") && has(dumps[1], "\"chip\": 1600")) << dumps[1];
  EXPECT_TRUE(has(dumps[2], "\"scene\": \"HomeScene\", \"dialogs\": []")) << dumps[2];
  EXPECT_TRUE(has(dumps[3], "\"scene\": \"MainScene\"")) << dumps[3];
  EXPECT_TRUE(has(dumps[4], "\"scene\": \"HomeScene\", \"dialogs\": []")) << dumps[4];

  // What was saved: the day's bonus (one item, unless the match used it), the hand counted.
  const std::string db = dir.file("profile/profile.db");
  EXPECT_EQ(committedInt(db, "login_days"), 1);
  int items = 0;
  for (int k = 1; k <= 21; k++) items += committedInt(db, ("p_item_list" + std::to_string(k)).c_str());
  EXPECT_LE(items, 1);
  EXPECT_EQ(committedInt(db, "taikyoku_num"), 1);

  for (const auto& entry : std::filesystem::directory_iterator(shots)) {
    eng::Image picture = eng::Image::load(entry.path().string());
    EXPECT_EQ(picture.width, 1920) << entry.path();
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shots), std::filesystem::directory_iterator()), 12);
  // Kept beside the build for a look from outside.
  const std::string kept = std::string(RD_BINARY_DIR) + "/shots/first_day";
  std::filesystem::create_directories(kept, ignored);
  for (const auto& entry : std::filesystem::directory_iterator(shots))
    std::filesystem::copy_file(entry.path(), kept + "/" + entry.path().filename().string(),
                               std::filesystem::copy_options::overwrite_existing, ignored);
}
