// The script driver: its parser, and a hand the bot won by tapping, recorded as a script and replayed
// by `riichi-duel --headless --script FILE` to the same table, with screenshots of the table mid-hand,
// the yaku display and the result screen.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/script_driver.h"
#include "engine/image.h"
#include "input_fixture.h"
#include "table/autoplay.h"

TEST(ScriptParse, CommandsAndTheirErrors) {
  std::vector<rd::ScriptCommand> cmds;
  std::string error;
  ASSERT_TRUE(rd::parseScript("# a hand\nseed 3\nmatch 1,0,2\n\nframes 140\ntap 10.5 20\nwait 0.5\nshot a.png\ndump\r\n",
                              cmds, error))
      << error;
  ASSERT_EQ(cmds.size(), 7u);
  EXPECT_EQ(cmds[0].seed, 3u);
  EXPECT_EQ(cmds[1].game.seat, 2);
  EXPECT_EQ(cmds[2].frames, 140);
  EXPECT_FLOAT_EQ(cmds[3].x, 10.5f);
  EXPECT_FLOAT_EQ(cmds[4].seconds, 0.5f);
  EXPECT_EQ(cmds[5].file, "a.png");
  EXPECT_EQ(cmds[6].kind, rd::ScriptCommand::Kind::Dump);
  const struct {
    const char* text;
    const char* error;
  } bad[] = {
      {"tap 1\n", "line 1: tap takes 2 values"},
      {"dump\nframes -1\n", "line 2: frames wants a whole number 0..10000000"},
      {"wait soon\n", "line 1: wait wants seconds 0..100000"},
      {"match 1,0,4\n", "line 1: match wants CHARA,ITEM,TABLE (item -1..16, table 1..3)"},
      {"seed 1 2\n", "line 1: seed takes 1 value"},
      {"dump now\n", "line 1: dump takes 0 values"},
      {"jump\n", "line 1: unknown command jump"},
      {"tap nan 3\n", "line 1: tap wants two numbers"},
      {"open ModalNothing\n", "line 1: open wants HomeScene, ModalGameSelect, ModalGameSelectItem or ModalShop"},
  };
  for (const auto& b : bad) {
    EXPECT_FALSE(rd::parseScript(b.text, cmds, error)) << b.text;
    EXPECT_EQ(error, b.error) << b.text;
  }
}

namespace {

// Plays one hand with the bot from `seed`, recording it as a script with shots at three moments.
// Returns the final dump line when the player won, "" otherwise.
std::string recordWin(uint64_t seed, const std::string& dir, std::string& script) {
  script = "seed " + std::to_string(seed) + "\nmatch 1,0,1\n";
  autoplayRecord(&script);
  rd::seed_random(seed);
  Global::game_info = GameInfo{1, 0, 1};
  eng::Scene* scene = MainScene::createScene();
  eng::Director::getInstance()->runWithScene(scene);
  MainScene* t = MainScene::fromScene(scene);
  bool mid = false, yaku = false;
  std::string dump;
  for (long f = 0; f < 60L * 60 * 20 && t; f++) {
    if (!mid && t->sute_cnt[0] == 5 && t->teban == 0 && rd::is_tile(t->tehai[0][13])) {
      autoplayRecordNote("shot " + dir + "/mid.png");
      mid = true;
    }
    if (!yaku && t->agari_seat == 0 && t->agari_kakutei == 1 && t->yaku_line >= 1) {
      autoplayRecordNote("shot " + dir + "/yaku.png");
      yaku = true;
    }
    // The result screen once the yaku display is over.
    const bool settled =
        t->agari_kakutei == 1 && t->game_mode == 1 && (t->yaku_line_prev >= 11 || t->mode_step == 1);
    if (settled) {
      if (t->agari_seat != 0) break;  // not the player's win
      autoplayRecordNote("frames 120");  // the counters and the limit movie settle
      InputTest::frame(120);
      autoplayRecordNote("shot " + dir + "/result.png");
      autoplayRecordNote("dump");
      dump = rd::scriptDump();
      break;
    }
    if (t->agari_kakutei != 1) autoplayBotAct(*t);  // a decided hand is watched to its result
    InputTest::frame();
    autoplayRecordFrame();
  }
  autoplayRecord(nullptr);
  return dump;
}

}  // namespace

TEST_F(InputTest, ARecordedWinReplaysFromItsScriptWithScreenshots) {
  std::string script, want;
  uint64_t seed = 1;
  for (; seed <= 30 && want.empty(); seed++) {
    eng::Headless::shutdown();
    ASSERT_TRUE(eng::Headless::start(RD_ASSET_DIR));
    want = recordWin(seed, data_.path(), script);
  }
  ASSERT_FALSE(want.empty()) << "no win by the bot in 30 seeds";
  const std::string file = data_.file("win.script");
  std::ofstream(file) << script;

  const std::string cmd = std::string(RD_BINARY_DIR) + "/src/riichi-duel --headless --data " + data_.file("profile") +
                          " --script " + file + " 2>/dev/null";
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  ASSERT_EQ(::pclose(p), 0) << out;
  EXPECT_EQ(out, want + "\n");
  for (const char* shot : {"mid.png", "yaku.png", "result.png"}) {
    eng::Image img = eng::Image::load(data_.file(shot));
    EXPECT_EQ(img.width, 1920) << shot;
  }
  // Kept beside the build for a look from outside.
  std::error_code ignored;
  std::filesystem::create_directories(std::string(RD_BINARY_DIR) + "/shots", ignored);
  for (const char* shot : {"mid.png", "yaku.png", "result.png"})
    std::filesystem::copy_file(data_.file(shot), std::string(RD_BINARY_DIR) + "/shots/" + shot,
                               std::filesystem::copy_options::overwrite_existing, ignored);
  std::ofstream(std::string(RD_BINARY_DIR) + "/shots/win.script") << script;
}
