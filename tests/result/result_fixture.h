// A real table scene on the headless engine with a scratch profile, and a way to put a described hand
// on it (in the hand evaluator's words) as if it had just been won.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/headless.h"
#include "engine/log.h"
#include "engine/missing_assets.h"
#include "engine/scene.h"
#include "engine/user_default.h"
#include "profile/global.h"
#include "rules/hand_eval.h"
#include "rules/notation.h"
#include "rules/random.h"
#include "support/committed_value.h"
#include "support/temp_dir.h"
#include "table/main_scene.h"
#include "table/table_sound.h"
#include "ui/count_label.h"

class ResultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogQuiet(true);
    ASSERT_TRUE(eng::Headless::start(RD_ASSET_DIR));
    eng::clearMissingAssets();
    db_path = dir.file("profile.db");
    eng::UserDefault::getInstance()->setDatabasePath(db_path);
    Global::resetToInitial();
    table_sound_mute(true);
    Global::game_info = {1, -1, 1};
    newTable();
  }
  void TearDown() override {
    EXPECT_EQ(eng::missingAssetCount(), 0u) << (eng::missingAssets().empty() ? "" : eng::missingAssets()[0]);
    eng::Headless::shutdown();
    eng::UserDefault::getInstance()->setDatabasePath("");
    Global::resetToInitial();
    table_sound_mute(false);
    eng::setLogQuiet(false);
  }

  // A new table scene (the next hand), run by the director.
  void newTable() {
    rd::seed_random(7);
    eng::Scene* scene = MainScene::createScene();
    t = MainScene::fromScene(scene);
    ASSERT_NE(t, nullptr);
    eng::Director* director = eng::Director::getInstance();
    if (director->getRunningScene()) director->replaceScene(scene);
    else director->runWithScene(scene);
    eng::Headless::step(1);
  }

  // Puts the hand on the table for `seat` with an empty other seat: words as riichi-duel-hand takes
  // them ("234m567p5s5s --meld ankan:1111m --riichi 2 --dora 1z"). The wall from position 60 on holds
  // `wall` (the tiles the settlement draws as under-indicators). Returns the win test's result.
  int deal(const std::string& words, const char* wall = "") {
    std::vector<std::string> w;
    for (size_t i = 0; i < words.size();) {
      size_t j = words.find(' ', i);
      if (j == std::string::npos) j = words.size();
      if (j > i) w.push_back(words.substr(i, j - i));
      i = j + 1;
    }
    std::vector<const char*> p;
    for (auto& s : w) p.push_back(s.c_str());
    for (int s = 0; s < 2; s++) {
      for (int i = 0; i < 15; i++) t->tehai[s][i] = rd::TILE_NONE;
      for (int k = 0; k < 4; k++) t->naki_kind[s][k] = -1;
      t->chi_num[s] = t->pon_num[s] = t->minkan_num[s] = t->ankan_num[s] = 0;
    }
    for (int k = 0; k < 5; k++) t->dora_hyoji[k] = t->ura_dora_hyoji[k] = -1;
    char err[256] = {};
    hand_args = rd::HandSpec{};
    t->yama_idx = 0;  // the wall is not what the hands came from: skip its count
    EXPECT_TRUE(rd::parse_hand_args(int(p.size()), p.data(), &hand_args, err, sizeof err)) << err;
    EXPECT_TRUE(rd::setup_hand(*t, hand_args, err, sizeof err)) << err;
    t->yama_idx = 60;
    int codes[10], n = 0;
    if (wall[0]) {
      EXPECT_TRUE(rd::parse_tiles(wall, codes, 10, &n, err, sizeof err)) << err;
    }
    for (int i = 0; i < n; i++) t->yama[60 + i] = codes[i];
    return rd::judge_win(*t, hand_args);
  }

  // The player presses the win button on the dealt hand (as the touch handler does) and the win
  // movie ends: the settlement runs.
  void settle() {
    t->reach[0] += 2;
    t->agari_kakutei = 1;
    t->agari_seat = 0;
    t->ron_flg = hand_args.ron;
    t->agari_btn_r();
  }

  eng::Sprite* sprite(int group, int index) const {
    return dynamic_cast<eng::Sprite*>(t->getChildByTag(t->tag_base[group] + index));
  }
  bool shown(eng::Node* n) const { return n && n->isVisible(); }
  // A tile body shows its back (the back cell of the body sheet).
  bool isBack(eng::Sprite* body) const { return body && body->getTextureRect().origin.x == 654; }
  // The code a face sprite shows (from its cell of the face sheet).
  static int faceCode(eng::Sprite* face) {
    const eng::Rect& r = face->getTextureRect();
    return int(r.origin.y / 173) * 8 + int(r.origin.x / 141) + 1;
  }

  TempDir dir;
  std::string db_path;
  MainScene* t = nullptr;
  rd::HandSpec hand_args;
};
