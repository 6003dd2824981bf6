// Pictures a test keeps for a look from outside: with RD_SHOTS set in the environment they go to
// build/shots/NAME/ (drawing and writing them takes a while, so by default nothing is written).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/headless.h"

// Draws the running scene into build/shots/FOLDER/FILE.png when RD_SHOTS is set.
inline void keepShot(const std::string& folder, const std::string& file) {
  if (!std::getenv("RD_SHOTS")) return;
  const std::string dir = std::string(RD_BINARY_DIR) + "/shots/" + folder;
  std::error_code ignored;
  std::filesystem::create_directories(dir, ignored);
  eng::Headless::savePNG(dir + "/" + file + ".png");
}
