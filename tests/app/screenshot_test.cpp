// `riichi-duel --headless --screenshot FILE` renders the first scene, the splash: its picture on white,
// and loads no missing asset.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/image.h"

TEST(ScreenshotTest, HeadlessScreenshotShowsTheSplash) {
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
  // White around the picture; the dark name near the middle, the red subtitle under it (rows from the top).
  auto count = [&](int y0, int y1, auto pred) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 600; x < 1320; ++x) n += pred(shot.pixelFromTop(x, y)) ? 1 : 0;
    return n;
  };
  eng::Color4B corner = shot.pixel(20, 20);
  EXPECT_TRUE(corner.r == 255 && corner.g == 255 && corner.b == 255);
  EXPECT_GT(count(540, 620, [](eng::Color4B c) { return c.r < 90 && c.g < 90 && c.b > 60; }), 1000);
  EXPECT_GT(count(670, 730, [](eng::Color4B c) { return c.r > 160 && c.g < 90 && c.b < 90; }), 500);
  std::filesystem::remove_all(out);
}
