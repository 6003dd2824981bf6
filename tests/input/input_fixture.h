// Shared set-up of the input tests: the real engine headless over the baked asset tree, silent, the
// profile at its initial values in a scratch folder, the randomness seeded, and touches sent through
// the real dispatcher at the screen positions of the table's sprites.
#pragma once

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/headless.h"
#include "engine/log.h"
#include "profile/global.h"
#include "rules/random.h"
#include "support/temp_dir.h"
#include "table/main_scene.h"
#include "table/table_sound.h"

class InputTest : public ::testing::Test {
 public:
  void SetUp() override {
    eng::setLogQuiet(true);
    ASSERT_TRUE(eng::Headless::start(RD_ASSET_DIR));
    eng::FileUtils::getInstance()->setWritablePath(data_.path());
    table_sound_mute(true);
    MainScene::profile_saves = false;
    Global::resetToInitial();
    Global::game_info = GameInfo{1, 0, 1};
    rd::seed_random(11);
  }
  void TearDown() override {
    eng::Headless::shutdown();
    rd::unseed_random();
    eng::setLogQuiet(false);
  }

  // A table scene, running, with the deal animation played; the player is about to draw.
  MainScene* startTable() {
    eng::Scene* scene = MainScene::createScene();
    if (!scene) return nullptr;
    eng::Director::getInstance()->runWithScene(scene);
    MainScene* t = MainScene::fromScene(scene);
    for (int i = 0; i < 200 && t->game_mode == 5; i++) frame();
    return t;
  }
  static void frame(int n = 1) {
    for (int i = 0; i < n; i++) eng::Director::getInstance()->stepFrame(eng::Director::kFrameTime);
  }
  // Finger down and up at the centre of a node, without stepping a frame.
  static void tap(eng::Node* node) {
    ASSERT_NE(node, nullptr);
    eng::Size size = node->getContentSize();
    eng::Vec2 p = node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    eng::Headless::touchDown(p.x, p.y);
    eng::Headless::touchUp(p.x, p.y);
  }
  static eng::Sprite* face(MainScene* t, int slot) {
    return static_cast<eng::Sprite*>(t->getChildByTag(t->tag_base[TAG_P_HAI_FACE] + slot));
  }
  // Frames until `done` holds (at most `limit`); true when it did.
  template <class F>
  static bool frameUntil(F done, int limit = 2000) {
    for (int i = 0; i < limit; i++) {
      if (done()) return true;
      frame();
    }
    return done();
  }
  // Fills the seat's hand slots 0..12 with `codes` by swapping them out of the live wall, so the
  // table still holds every tile once.
  static void giveHand(MainScene* t, int seat, const int (&codes)[13]) {
    int* h = t->tehai[seat];
    for (int i = 0; i < 13; i++) {
      if (h[i] == codes[i]) continue;
      bool done = false;
      for (int j = i + 1; j < 13 && !done; j++)
        if (h[j] == codes[i]) std::swap(h[i], h[j]), done = true;
      for (int q = t->yama_idx; q < 136 && !done; q++)
        if (t->yama[q] == codes[i]) std::swap(h[i], t->yama[q]), done = true;
      EXPECT_TRUE(done) << "no free copy of " << codes[i];
    }
    t->tehai_change_r(seat);
    t->tehai_show(0);
  }
  // The player throws the drawn tile (two taps); the opponent's coming draw, which it throws, is `code`.
  static void discardAndFeed(MainScene* t, int code) {
    tap(face(t, 13));
    tap(face(t, 13));
    ASSERT_EQ(t->teban, 1) << "the discard passes the turn";
    nextDraw(t, code);
  }
  // The next draw from the wall is `code`.
  static void nextDraw(MainScene* t, int code) {
    for (int q = t->yama_idx; q < 136; q++)
      if (t->yama[q] == code) {
        std::swap(t->yama[q], t->yama[t->yama_idx]);
        return;
      }
  }
  // An opponent that can neither call nor win: no pairs, no neighbours, and it throws what it draws.
  static void inertOpponent(MainScene* t) {
    static const int kJunk[13] = {1, 4, 7, 11, 15, 18, 20, 24, 28, 29, 30, 31, 32};
    giveHand(t, 1, kJunk);
    t->com_ai_on = 0;
  }
  // Frames until the player holds a full hand and may discard (phase 0, own turn, nothing pending).
  static bool untilPlayerDiscards(MainScene* t) {
    return frameUntil([t] {
      return t->game_mode == 0 && t->teban == 0 && rd::is_tile(t->tehai[0][13]) && t->skip_frames == 0;
    });
  }

 protected:
  TempDir data_;
};
