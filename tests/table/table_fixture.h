// Shared set-up of the table tests: the real engine headless over the baked asset tree, silent, the
// profile at its initial values and never saved, and the randomness seeded.
#pragma once

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/headless.h"
#include "engine/log.h"
#include "profile/global.h"
#include "rules/random.h"
#include "table/main_scene.h"
#include "table/table_sound.h"

class TableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogQuiet(true);
    ASSERT_TRUE(eng::Headless::start(RD_ASSET_DIR));
    table_sound_mute(true);
    MainScene::profile_saves = false;
    Global::resetToInitial();
    Global::game_info = GameInfo{1, 0, 1};
    rd::seed_random(7);
  }
  void TearDown() override {
    eng::Headless::shutdown();
    rd::unseed_random();
    eng::setLogQuiet(false);
  }
  // Starts a table scene and returns its MainScene.
  MainScene* startTable() {
    eng::Scene* scene = MainScene::createScene();
    if (!scene) return nullptr;
    eng::Director::getInstance()->runWithScene(scene);
    return MainScene::fromScene(scene);
  }
  // One frame of game time.
  static void frame(int n = 1) {
    for (int i = 0; i < n; i++) eng::Director::getInstance()->stepFrame(eng::Director::kFrameTime);
  }
  // Frames until the deal animation is over (phase 0 or later).
  static void finishDeal(MainScene* t) {
    for (int i = 0; i < 200 && t->game_mode == 5; i++) frame();
  }
};
