// Shared set-up of the engine tests: a headless engine with an empty running scene, and small
// helpers that make pictures on disk.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "engine/asset_path.h"
#include "engine/director.h"
#include "engine/headless.h"
#include "engine/log.h"
#include "engine/missing_assets.h"
#include "engine/scene.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogQuiet(true);
    dir_ = std::filesystem::temp_directory_path() /
           ("rd_engine_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ASSERT_TRUE(eng::Headless::start(dir_.string()));
    eng::setWritableRoot("");
    eng::clearMissingAssets();
    scene_ = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene_);
  }
  void TearDown() override {
    eng::Headless::shutdown();
    eng::setAssetRoot("");
    std::filesystem::remove_all(dir_);
    eng::setLogQuiet(false);
  }
  // Writes a w x h PNG of one colour under the asset root; returns its asset name.
  std::string makePicture(const std::string& name, int w, int h, SDL_Color c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    std::filesystem::create_directories((dir_ / name).parent_path());
    IMG_SavePNG(s, (dir_ / name).string().c_str());
    SDL_FreeSurface(s);
    return name;
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
  eng::Scene* scene_ = nullptr;
};
