// `riichi-duel --headless --screenshot FILE` renders the first scene with its pictures and both kinds of
// Japanese text, and loads no missing asset.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/image.h"

TEST(ScreenshotTest, HeadlessScreenshotShowsTheDemoScene) {
  const std::filesystem::path out = std::filesystem::temp_directory_path() / ("rd_shot_" + std::to_string(::getpid()));
  std::filesystem::remove_all(out);
  std::filesystem::create_directories(out);
  const std::string cmd = std::string(RD_BINARY_DIR) + "/src/riichi-duel --headless --data " + (out / "data").string() +
                          " --screenshot " + (out / "shot.png").string() + " 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string output;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) output += buf;
  ASSERT_EQ(::pclose(p), 0) << output;
  EXPECT_EQ(output.find("missing asset"), std::string::npos) << output;

  eng::Image shot = eng::Image::load((out / "shot.png").string());
  ASSERT_EQ(shot.width, 1920);
  ASSERT_EQ(shot.height, 1080);
  // The system-font line is drawn in yellow around (960, 700); the bitmap-font line is white near y 880.
  auto count = [&](int y0, int y1, auto pred) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 600; x < 1320; ++x) n += pred(shot.pixel(x, y)) ? 1 : 0;
    return n;
  };
  EXPECT_GT(count(660, 740, [](eng::Color4B c) { return c.r > 200 && c.g > 180 && c.b < 160; }), 1000);
  EXPECT_GT(count(850, 910, [](eng::Color4B c) { return c.r > 230 && c.g > 230 && c.b > 230; }), 1000);
  std::filesystem::remove_all(out);
}
