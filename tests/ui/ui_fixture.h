// Shared set-up of the dialog tests: the real engine headless over the baked asset tree, a running
// scene with one layer the dialogs open on, sounds recorded instead of played, and a check that no
// picture, font or glyph the dialogs asked for was missing.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/headless.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/missing_assets.h"
#include "engine/scene.h"
#include "profile/global.h"

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogQuiet(true);
    ASSERT_TRUE(eng::Headless::start(RD_ASSET_DIR));
    eng::clearMissingAssets();
    eng::AudioEngine::getInstance()->useRecordingBackend();
    eng::AudioEngine::getInstance()->clearRecordedCalls();
    Global::sound_flg = true;
    scene_ = eng::Scene::create();
    layer_ = eng::Layer::create();
    scene_->addChild(layer_);
    eng::Director::getInstance()->runWithScene(scene_);
    eng::Headless::step();
  }
  void TearDown() override {
    EXPECT_EQ(eng::missingAssets(), std::vector<std::string>{});
    eng::Headless::shutdown();
    eng::setLogQuiet(false);
  }
  // The effect files played since the test began.
  static std::vector<std::string> effectsPlayed() {
    std::vector<std::string> out;
    for (const eng::AudioCall& c : eng::AudioEngine::getInstance()->recordedCalls())
      if (c.kind == eng::AudioCall::Kind::PlayEffect) out.push_back(c.file);
    return out;
  }
  // Taps the middle of a node, wherever it is on screen.
  static void tapNode(const eng::Node* node) {
    eng::Vec2 at = node->convertToWorldSpaceAR(eng::Vec2::ZERO);
    eng::Headless::tap(at.x, at.y);
  }

  eng::Scene* scene_ = nullptr;
  eng::Layer* layer_ = nullptr;
};
