// Shared set-up of the item and continuation tests: the input tests' table (real engine headless,
// seeded, touches through the real dispatcher) with the profile really saved into a scratch folder,
// sounds recorded, and after a match a new table (there is no home menu yet). Helpers find the dialog
// on show and tap its buttons where they are on the screen.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/user_default.h"
#include "input/input_fixture.h"
#include "result/match_exit.h"
#include "support/committed_value.h"
#include "table/match_modes.h"
#include "ui/modal_layer.h"

class ItemsTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    db_ = data_.file("profile.db");
    eng::UserDefault::getInstance()->setDatabasePath(db_);
    MainScene::profile_saves = true;
    eng::AudioEngine::getInstance()->useRecordingBackend();
    table_sound_mute(false);
    Global::sound_flg = Global::voice_flg = true;
    setNewMatchAfterMatch(GameInfo{1, 0, 1});
  }
  void TearDown() override {
    match_exit::setHomeSceneFactory(nullptr);
    eng::UserDefault::getInstance()->setDatabasePath("");
    InputTest::TearDown();
  }

  // The dialog on top of the table's stack (the deepest visible one), or null.
  static ModalLayer* dialogOn(eng::Node* node) { return topModal(node); }
  // The answer buttons of a dialog in order (yes, no, ...), then its corner close button.
  static std::vector<eng::Node*> buttons(ModalLayer* dialog) {
    std::vector<eng::Node*> out;
    for (eng::Node* child : dialog->window->getChildren()) {
      auto* menu = dynamic_cast<eng::Menu*>(child);
      if (!menu || menu == dialog->buttonMenu) continue;
      for (eng::Node* item : menu->getChildren()) out.push_back(item);
    }
    if (dialog->closeButton) out.push_back(dialog->closeButton);
    return out;
  }
  // Lets the dialog pop in, then taps its button `k` (0 yes, 1 no, 2 close).
  static void answer(ModalLayer* dialog, size_t k) {
    ASSERT_NE(dialog, nullptr);
    frame(20);
    std::vector<eng::Node*> b = buttons(dialog);
    ASSERT_LT(k, b.size());
    tap(b[k]);
  }
  // The table now running (after a scene change), or null.
  static MainScene* runningTable() {
    return MainScene::fromScene(eng::Director::getInstance()->getRunningScene());
  }
  // Frames until a table other than `old` runs and its fade is over; that table, or null.
  static MainScene* nextTable(MainScene* old) {
    MainScene* now = nullptr;
    frameUntil([&] {
      now = runningTable();
      return now && now != old && !eng::Director::getInstance()->isTransitioning();
    }, 300);
    return now != old ? now : nullptr;
  }
  // Whether the tile completes the player's hand.
  static bool completes(MainScene* t, int tile) {
    return t->agari_chk_r(0, t->tehai[0], tile, 0, t->naki_num(0), t->naki_hai[0], t->naki_kind[0]) == 2;
  }
  static bool played(const std::string& file) {
    for (const eng::AudioCall& c : eng::AudioEngine::getInstance()->recordedCalls())
      if (c.kind == eng::AudioCall::Kind::PlayEffect && c.file == file) return true;
    return false;
  }
  // Moves every copy of the codes still in the wall from yama_idx on into the opponent's hand (in
  // place of its own tiles, which go to the wall), so no draw can bring them.
  static void hideFromWall(MainScene* t, std::initializer_list<int> codes) {
    auto hidden = [&](int c) { return std::find(codes.begin(), codes.end(), rd::norm(c)) != codes.end(); };
    int slot = t->h_ichi(1);
    for (int q = t->yama_idx; q < 136; q++) {
      if (!hidden(t->yama[q])) continue;
      while (slot < 13 && hidden(t->tehai[1][slot])) slot++;
      ASSERT_LT(slot, 13);
      std::swap(t->yama[q], t->tehai[1][slot++]);
    }
    t->tehai_change_r(1);
  }

  std::string db_;
};
