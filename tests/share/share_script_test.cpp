// The share and the options as a player meets them, in the real program run headless by a script: a
// won hand, the share button, the picture written, the window losing and regaining the focus, the
// bonus window with the new balance; then home, the options, the terms and back. The screens are kept
// in build/shots/share/ (and the share picture beside them) for a look from outside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/user_default.h"
#include "profile/dates.h"
#include "support/recording_opener.h"
#include "support/script_run.h"
#include "support/temp_dir.h"

namespace {

std::string fixture(const char* name) {
  std::ifstream in(std::string(RD_TEST_FIXTURES) + "/" + name);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] == '{') out.push_back(line);
  return out;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A profile as a player has it after the day's first start: chips, both sounds on, logged in today.
void writeProfile(const std::string& db) {
  eng::UserDefault* defaults = eng::UserDefault::getInstance();
  defaults->setDatabasePath(db);
  defaults->setBoolForKey("save_flg", true);
  defaults->setBoolForKey("sound_flg", true);
  defaults->setBoolForKey("voice_flg", true);
  defaults->setIntegerForKey("p_chip", 5000);
  defaults->setIntegerForKey("last_login", dates::today());
  defaults->setDatabasePath("");
}

TEST(ShareScript, AWonHandSharedForTheBonusThenTheOptionsAndTheTerms) {
  TempDir dir;
  RecordingOpener opener;
  std::filesystem::create_directories(dir.file("profile"));
  writeProfile(dir.file("profile/profile.db"));
  const std::string shots = std::string(RD_BINARY_DIR) + "/shots/share";
  std::filesystem::create_directories(shots);
  const std::string script = fixture("won_hand.script") +
                             "frames 900\n"
                             "shot " + shots + "/1_result.png\n"
                             "dump\n"
                             "tap 215 95\n"  // the post button of the result screen
                             "frames 30\n"
                             "shot " + shots + "/2_share_waiting.png\n"
                             "dump\n"
                             "background\n"
                             "frames 10\n"
                             "foreground\n"
                             "until image/00_btn_next.png 10\n"
                             "frames 60\n"
                             "shot " + shots + "/3_share_bonus.png\n"
                             "dump\n"
                             "tapbutton image/00_btn_next.png\n"
                             "frames 30\n"
                             "dump\n"
                             "open HomeScene\n"
                             "until HomeScene 10\n"
                             "frames 120\n"
                             "tapbutton image/02_btn_06.png\n"
                             "frames 40\n"
                             "shot " + shots + "/4_options.png\n"
                             "dump\n"
                             "tapbutton image/02_btn_agreement.png\n"
                             "frames 40\n"
                             "shot " + shots + "/5_terms.png\n"
                             "dump\n"
                             "tapbutton image/00_btn_back.png\n"
                             "frames 40\n"
                             "shot " + shots + "/6_options_again.png\n"
                             "dump\n";
  const ScriptRun run = runScriptText(dir, script, "--match 1,7,1 --seed 3",
                                      "HOME=" + dir.path() + " RIICHI_DUEL_OPENER=" + opener.program());
  const std::vector<std::string> dumps = lines(run.out);
  // The recorded moves follow the table's layout and the opponent's play: when those change, the hand
  // may no longer be won, which says nothing about sharing.
  if (dumps.empty() || !has(dumps[0], "\"ten\": [50000,0]"))
    GTEST_SKIP() << "the recorded hand is no longer won; re-record it: tests/share/fixtures/record_won_hand.py "
                    "1,7,1 3 build > tests/share/fixtures/won_hand.script (then put back its two comment lines)\n"
                 << (dumps.empty() ? run.err : dumps[0]);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(dumps.size(), 7u) << run.out;
  // The share dialog waits with the page open and the picture written.
  EXPECT_TRUE(has(dumps[1], "\"dialogs\": [\"ModalPostSns\"]")) << dumps[1];
  EXPECT_TRUE(has(dumps[1], "\"chip\": 5000")) << dumps[1];
  const std::string picture = dir.file("Pictures/varnelo.png");
  eng::Image saved = eng::Image::load(picture);
  EXPECT_EQ(saved.width, 600);
  EXPECT_EQ(saved.height, 400);
  std::filesystem::copy_file(picture, shots + "/varnelo.png", std::filesystem::copy_options::overwrite_existing);
  EXPECT_TRUE(has(run.err, picture)) << run.err;  // its path is logged for the player
  EXPECT_EQ(opener.opened().rfind("https://twitter.com/intent/tweet?text=", 0), 0u) << opener.opened();
  // Back from the background: the bonus, saved, with its next button.
  EXPECT_TRUE(has(run.err, "suspend:2")) << run.err;
  EXPECT_TRUE(has(run.err, "resume:3")) << run.err;
  EXPECT_TRUE(has(dumps[2], "\"chip\": 6000")) << dumps[2];
  EXPECT_TRUE(has(dumps[2], "{\"picture\": \"image/00_btn_next.png\"")) << dumps[2];
  EXPECT_TRUE(has(dumps[3], "\"dialogs\": []")) << dumps[3];
  // Home: the options, the terms over them, and back.
  EXPECT_TRUE(has(dumps[4], "\"scene\": \"HomeScene\", \"dialogs\": [\"ModalOption\"]")) << dumps[4];
  EXPECT_TRUE(has(dumps[5], "\"dialogs\": [\"ModalOption\", \"ModalTerm\"]")) << dumps[5];
  EXPECT_TRUE(has(dumps[6], "\"dialogs\": [\"ModalOption\"]")) << dumps[6];
}

TEST(ShareScript, TheGameQuitsAtOnceWhileAShareWaitsForTheBackground) {
  TempDir dir;
  RecordingOpener opener;
  std::filesystem::create_directories(dir.file("profile"));
  writeProfile(dir.file("profile/profile.db"));
  // A second of real time for the share thread to fall asleep on the share state (the bonus cannot
  // come: the window never leaves the foreground), then the script ends and the program quits.
  const std::string script =
      fixture("won_hand.script") + "frames 900\ndump\ntap 215 95\nframes 30\ndump\nuntil image/00_btn_next.png 1\n";
  const ScriptRun run = runScriptText(dir, script, "--match 1,7,1 --seed 3",
                                      "HOME=" + dir.path() + " RIICHI_DUEL_OPENER=" + opener.program() + " timeout 30");
  const std::vector<std::string> dumps = lines(run.out);
  if (dumps.empty() || !has(dumps[0], "\"ten\": [50000,0]")) GTEST_SKIP() << "the recorded hand is no longer won";
  ASSERT_EQ(dumps.size(), 2u) << run.out;
  EXPECT_TRUE(has(dumps[1], "\"dialogs\": [\"ModalPostSns\"]")) << dumps[1];
  EXPECT_TRUE(has(run.err, "no button image/00_btn_next.png after 1 s")) << run.err;
  EXPECT_EQ(run.status, 1) << "(124: the exit waited for the share thread)\n" << run.err;
}

}  // namespace
