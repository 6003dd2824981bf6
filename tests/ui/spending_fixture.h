// Shared set-up of the match-setup and shop tests: the dialog tests' engine and scene, the profile
// really saved into a scratch database (read back as committed by a second connection), a fresh
// profile with chips and items chosen by the test, and pictures of the dialogs kept in
// build/shots/spending/ when RD_SHOTS is set.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/user_default.h"
#include "profile/save_data.h"
#include "rules/random.h"
#include "support/committed_value.h"
#include "support/temp_dir.h"
#include "table/main_scene.h"
#include "table/table_sound.h"
#include "ui/modal_layer.h"
#include "ui/purchase.h"
#include "ui_fixture.h"

class SpendingTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    eng::FileUtils::getInstance()->setAssetRoot(RD_ASSET_DIR);  // the master data's prices and fees
    eng::FileUtils::getInstance()->setWritablePath(data_.path());
    rd::seed_random(11);
    db_ = data_.file("profile.db");
    eng::UserDefault::getInstance()->setDatabasePath(db_);
    Global::resetToInitial();
    Global::sound_flg = true;
    table_sound_mute(true);  // a match started by a test stays silent; the dialogs' own sounds count
  }
  void TearDown() override {
    Global::resetToInitial();
    eng::UserDefault::getInstance()->setDatabasePath("");
    rd::unseed_random();
    UiTest::TearDown();
  }

  // Sets and saves the balance.
  static void setChips(int chips) {
    Global::p_chip = chips;
    SaveData::saveInt("p_chip", chips);
  }
  // Sets and saves the count of one item.
  static void setItem(int item, int count) {
    Global::p_item_list[item] = count;
    SaveData::saveInt(("p_item_list" + std::to_string(item)).c_str(), count);
  }
  int committedItem(int item) const { return committedInt(db_, ("p_item_list" + std::to_string(item)).c_str()); }
  int committedChips() const { return committedInt(db_, "p_chip"); }

  // Opens `dialog` as the first of a stack on the test layer and lets it pop in.
  template <class D>
  D* open(D* dialog) {
    if (!dialog) return nullptr;
    layer_->addChild(dialog, 30);
    dialog->show([this](eng::Ref*) { hidden_++; });
    eng::Headless::step(20);
    return dialog;
  }
  // The dialog drawn on top on the test layer, as `D` (null when it is another).
  template <class D = ModalLayer>
  D* top() const {
    return dynamic_cast<D*>(topModal(layer_));
  }
  // Taps a button and lets what it opened pop in.
  static void press(const eng::Node* button) {
    ASSERT_NE(button, nullptr);
    tapNode(button);
    eng::Headless::step(20);
  }
  // Steps frames until `done` holds (at most `frames`); whether it did.
  template <class F>
  static bool frameUntilTrue(F done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      eng::Headless::step(1);
    }
    return done();
  }
  // The match table running once a scene change is over, or null.
  static MainScene* runningMatch() {
    eng::Headless::step(90);  // the 1 s fade
    return MainScene::fromScene(eng::Director::getInstance()->getRunningScene());
  }
  // A plain scene with an empty layer again (after a match replaced the test's scene).
  void newScene() {
    scene_ = eng::Scene::create();
    layer_ = eng::Layer::create();
    scene_->addChild(layer_);
    eng::Director::getInstance()->replaceScene(scene_);
    eng::Headless::step(2);
  }
  // Keeps a picture of the screen as build/shots/spending/NAME.png when RD_SHOTS is set.
  static void shot(const std::string& name) {
    if (!std::getenv("RD_SHOTS")) return;
    std::string dir = std::string(RD_BINARY_DIR) + "/shots/spending";
    std::filesystem::create_directories(dir);
    eng::Headless::savePNG(dir + "/" + name + ".png");
  }

  TempDir data_;
  std::string db_;
  int hidden_ = 0;  // times the first dialog's hide callback ran
};
