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
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/menu.h"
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

  // Every text shown under a node (labels anywhere below it), in tree order.
  static std::vector<std::string> textsUnder(const eng::Node* node) {
    std::vector<std::string> out;
    for (const eng::Node* child : node->getChildren()) {
      if (auto* label = dynamic_cast<const eng::Label*>(child)) out.push_back(label->getString());
      for (const std::string& t : textsUnder(child)) out.push_back(t);
    }
    return out;
  }
  // The items of the menus directly in `window` other than `except`, in order.
  static std::vector<eng::MenuItem*> buttonsIn(const eng::Node* window, const eng::Node* except = nullptr) {
    std::vector<eng::MenuItem*> out;
    for (eng::Node* child : window->getChildren()) {
      if (child == except || !dynamic_cast<eng::Menu*>(child)) continue;
      for (eng::Node* item : child->getChildren())
        if (auto* button = dynamic_cast<eng::MenuItem*>(item)) out.push_back(button);
    }
    return out;
  }

  eng::Scene* scene_ = nullptr;
  eng::Layer* layer_ = nullptr;
};
