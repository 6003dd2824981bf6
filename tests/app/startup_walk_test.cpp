// The start-up as a player's machine runs it: riichi-duel-server on a free loopback port, and the game
// headless against it from a fresh data folder, walked by a script from the splash through the update
// dialog to the title, with the add-on characters installed. Without a server the error dialog leads on
// to the title.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string script(const TempDir& dir, const std::string& text) {
  std::ofstream(dir.file("walk.txt")) << text;
  return dir.file("walk.txt");
}

// Every "scene" and "dialogs" of the dump lines, in order.
std::string scenesOf(const std::string& output) {
  std::string out;
  size_t at = 0;
  while ((at = output.find("\"scene\": \"", at)) != std::string::npos) {
    at += 10;
    out += output.substr(at, output.find('"', at) - at);
    size_t d = output.find("\"dialogs\": [", at);
    if (d != std::string::npos) out += output.substr(d + 11, output.find(']', d) - d - 10);
    out += " ";
  }
  return out;
}

TEST(StartupWalkTest, AFreshFolderReachesTheTitleWithTheAddOnCharactersInstalled) {
  TempDir dir;
  ContentServer content(dir.file("port"));
  ASSERT_FALSE(content.host.empty()) << "the server did not start";
  const std::string host = content.host;
  const std::string walk = script(dir,
                                  "until SplashScene\ndump\n"
                                  "until ModalHttpCheck\ndump\n"
                                  "tapbutton image/00_btn_next.png\n"
                                  "until TitleScene\nwait 0.5\ndump\n");
  RunResult run = runCommand(gameBinary() + " --headless --server " + host + " --data " + dir.file("data") +
                             " --script " + walk + " 2>&1");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(scenesOf(run.output), "SplashScene[] SplashScene[\"ModalHttpCheck\"] TitleScene[\"ModalInfomation\"] ")
      << run.output;
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(dir.file("data/add_chara"))) files += e.is_regular_file();
  EXPECT_EQ(files, 35);
  EXPECT_TRUE(fs::exists(dir.file("data/add_chara/voice/voice06_12.mp3")));
  EXPECT_TRUE(fs::exists(dir.file("data/add_chara/collection_05_01.jpg")));
}

TEST(StartupWalkTest, WithoutAServerTheErrorDialogLeadsToTheTitle) {
  TempDir dir;
  const std::string walk = script(dir,
                                  "until ModalHttpError\ndump\n"
                                  "tapbutton image/00_btn_next.png\n"
                                  "until TitleScene\ndump\n");
  // Port 9 (discard) on loopback: nothing listens there.
  RunResult run = runCommand(gameBinary() + " --headless --server 127.0.0.1:9 --data " + dir.file("data") +
                             " --script " + walk + " 2>&1");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(scenesOf(run.output), "SplashScene[\"ModalHttpError\"] TitleScene[\"ModalInfomation\"] ") << run.output;
  EXPECT_FALSE(fs::exists(dir.file("data/add_chara.zip")));
}

}  // namespace
