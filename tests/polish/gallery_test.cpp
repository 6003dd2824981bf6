// Pictures of the table at the moments a player looks at most, written to build/shots/polish/ for a
// look from outside: played by the bot over several seeds, the first time each moment comes up.
#include <filesystem>
#include <functional>
#include <map>

#include "engine/headless.h"
#include "input/input_fixture.h"
#include "table/autoplay.h"

namespace {

std::string shotDir() {
  std::string dir = std::string(RD_BINARY_DIR) + "/shots/polish";
  // The error_code form keeps a failure to create the folder from throwing.
  std::error_code ignored;
  std::filesystem::create_directories(dir, ignored);
  return dir;
}

}  // namespace

// Checks nothing by itself; it plays one hand per seed, and later seeds only fill in moments not
// yet seen.
TEST_F(InputTest, GalleryOfMoments) {
  const std::string dir = shotDir();
  std::map<std::string, bool> taken;
  auto shot = [&](const std::string& name, bool when) {
    // One frame may match several names, and each name is saved once over all the seeds.
    if (!when || taken[name]) return;
    taken[name] = true;
    eng::Headless::savePNG(dir + "/" + name + ".png");
    if (MainScene* tt = MainScene::fromScene(eng::Director::getInstance()->getRunningScene()))
      for (eng::Node* n : tt->getChildren())
        if (auto* m = dynamic_cast<eng::Movie*>(n); m && m->isVisible())
          std::printf("%s: movie %s %s frame %.0f playing %d\n", name.c_str(), m->getFile().c_str(), m->currentLabel().c_str(), m->currentFrame(), m->isPlaying());
  };
  for (uint64_t seed = 1; seed <= 40; seed++) {
    rd::seed_random(seed);
    Global::game_info = GameInfo{1, 0, 1};
    eng::Scene* scene = MainScene::createScene();
    if (eng::Director::getInstance()->getRunningScene()) eng::Director::getInstance()->replaceScene(scene);
    else eng::Director::getInstance()->runWithScene(scene);
    MainScene* t = MainScene::fromScene(scene);
    long hold = 0;
    bool com_won = false, drawn = false;  // frames the bot waits so a moment stays on the screen
    // At most 72000 frames, so a hand that never settles cannot hang the run.
    for (long f = 0; f < 60L * 60 * 20; f++) {
      frame();
      // Both flags stay set once seen, because game_mode is back at 1 by the time the result is
      // classified below.
      com_won |= t->game_mode == 2;
      drawn |= t->ryukyoku == 1;
      const bool playing = t->agari_kakutei == 0 && t->ryukyoku == 0 && t->game_mode == 0 && t->agari_flg == 0;
      shot("deal", f == 70);
      shot("deal_end", f > 10 && t->game_mode == 0 && f < 400);
      shot("riichi_both", playing && t->reach[0] >= 2 && t->riichi_tile_idx[1] >= 0);
      shot("riichi_player", playing && t->reach[0] >= 2);
      shot("riichi_com", playing && t->riichi_tile_idx[1] >= 0);
      shot("com_call", playing && t->naki_num(1) > 0 && t->skip_frames == 0);
      shot("com_two_calls", playing && t->naki_num(1) > 1 && t->skip_frames == 0);
      shot("player_call", playing && t->naki_num(0) > 0);
      shot("call_window", t->naki_wait == 1 && t->teban == 1 && t->turn_step == 2);
      shot("win_offer_ron", t->agari_flg == 2 && t->teban == 1);
      shot("win_offer_tsumo", t->agari_flg == 2 && t->teban == 0);
      shot("reach_offer", t->reach_ok == 1 && t->reach_btn && t->reach_btn->isVisible());
      shot("kan_offer", t->kan_btn && t->kan_btn->isVisible());
      shot("long_rivers", playing && t->sute_cnt[0] >= 21 && t->sute_cnt[1] >= 21);
      // The end of a hand gives two pictures: one at once, one after a pause with the bot held
      // back. The test looks up the later picture's name, so once that exists, further hands of
      // the same kind are not delayed.
      if (t->agari_kakutei == 0 && (t->game_mode == 2 || t->ryukyoku == 1) && hold == 0 &&
          !taken[t->ryukyoku ? "exhaustive_draw" : "com_win_hand"]) {
        shot(t->game_mode == 2 ? "com_win_movie" : "exhaustive_draw_early", true);
        hold = 240;
      }
      // The countdown starts in the frame that sets it: 240 becomes 239 at once, and the second
      // picture comes 239 frames later.
      if (hold > 0 && --hold == 0) shot(t->ryukyoku ? "exhaustive_draw" : "com_win_hand", true);
      shot("yaku_display", t->agari_seat == 0 && t->agari_kakutei == 1 && t->yaku_line >= 3 && t->yaku_line < 11);
      const bool settled = t->agari_kakutei == 1 && t->game_mode == 1 && (t->yaku_line_prev >= 11 || t->mode_step == 1);
      if (settled) {
        // Lets the result screen run on before its picture; these frames are not counted in f.
        frame(120);
        // A draw or an opponent's win is decided first, so ron_flg only separates the player's own
        // wins.
        std::string kind = drawn ? "draw" : com_won ? "com" : t->ron_flg ? "ron" : "tsumo";
        shot("result_" + kind, true);
        if ((kind == "ron" || kind == "tsumo") && t->naki_num(0) > 0) shot("result_with_sets", true);
        break;
      }
      if (hold == 0) autoplayBotAct(*t);
    }
  }
}

namespace {

// The player discards the drawn tile; the opponent then draws `code` and throws it.
void discardAndFeed(MainScene* t, int code) {
  // The first tap only selects the tile, the second throws it. Slot 13 holds the drawn tile, so
  // the player must be on turn with a tile drawn; callers wait with untilPlayerDiscards first.
  InputTest::tap(InputTest::face(t, 13));
  InputTest::tap(InputTest::face(t, 13));
  InputTest::nextDraw(t, code);
}

bool callWindow(MainScene* t) {
  // Gives false if no window opens within 200 frames, so callers assert on it.
  return InputTest::frameUntil([t] { return t->teban == 1 && t->turn_step == 2 && t->naki_wait == 1; }, 200);
}

}  // namespace

TEST_F(InputTest, GalleryOfSetUpMoments) {
  const std::string dir = shotDir();
  auto shot = [&](const std::string& name) { eng::Headless::savePNG(dir + "/" + name + ".png"); };
  {  // nine waits on show, a closed kong and its new indicator
    MainScene* t = startTable();
    inertOpponent(t);
    // 1112345678999m: any of the nine tiles 1 to 9 completes it once the unrelated 34 is thrown.
    const int gates[13] = {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9};
    giveHand(t, 0, gates);
    nextDraw(t, 34);
    ASSERT_TRUE(untilPlayerDiscards(t));
    tap(face(t, 13));
    // Taken between the two taps, while the 34 is selected and the waits are on show.
    frame();
    shot("wait_display");
    tap(face(t, 13));
    ASSERT_TRUE(untilPlayerDiscards(t));
  }
  {
    MainScene* t = startTable();
    inertOpponent(t);
    // Three 34s in hand and a fourth drawn make the closed kong.
    const int hand[13] = {1, 2, 3, 34, 34, 34, 10, 11, 12, 19, 20, 21, 33};
    giveHand(t, 0, hand);
    nextDraw(t, 34);
    ASSERT_TRUE(untilPlayerDiscards(t));
    tap(t->kan_btn);
    // Waits for the replacement draw, after which the player is to discard again.
    ASSERT_TRUE(untilPlayerDiscards(t));
    frame(60);
    shot("closed_kan");
  }
  {  // a kong on a discard, its indicator after the discard
    MainScene* t = startTable();
    inertOpponent(t);
    // Three 9s against a thrown 9 allow a pung as well as a kong, so the window offers both.
    const int hand[13] = {1, 2, 3, 9, 9, 9, 10, 11, 12, 19, 20, 21, 33};
    giveHand(t, 0, hand);
    ASSERT_TRUE(untilPlayerDiscards(t));
    discardAndFeed(t, 9);
    ASSERT_TRUE(callWindow(t));
    frame();
    shot("kan_pon_window");
    tap(t->kan_btn);
    ASSERT_TRUE(untilPlayerDiscards(t));
    // The new indicator turns only after this discard, so the picture has to wait for it.
    tap(face(t, 13));
    tap(face(t, 13));
    frame(60);
    shot("open_kan");
  }
  {  // a chow among three on the candidate panel
    MainScene* t = startTable();
    inertOpponent(t);
    // 12, 13, 15 and 16 surround the thrown 14, giving three chows: 12-13-14, 13-14-15 and
    // 14-15-16. With more than one, the chow button opens the panel to choose from.
    const int hand[13] = {1, 2, 3, 4, 5, 6, 12, 13, 15, 16, 19, 20, 21};
    giveHand(t, 0, hand);
    ASSERT_TRUE(untilPlayerDiscards(t));
    discardAndFeed(t, 14);
    ASSERT_TRUE(callWindow(t));
    tap(t->chi_btn);
    frame(30);
    shot("chi_panel");
  }
}
