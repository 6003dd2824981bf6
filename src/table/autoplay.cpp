// Playing whole hands headless for the autoplayer: one table scene per hand, stepped frame by frame
// without drawing, the bot acting before each frame.
#include "table/autoplay.h"

#include <cstdio>

#include "engine/director.h"
#include "engine/scene.h"
#include "table/main_scene.h"

namespace {

constexpr long kStuckFrames = 10L * 60 * 60;  // ten minutes of game time in one phase
constexpr long kHandFrames = 6 * kStuckFrames;  // no hand may run longer than an hour of game time

// What must change for the table to count as moving.
struct Progress {
  int v[9];
  bool operator==(const Progress&) const = default;
};

Progress progress_of(const MainScene& t) {
  return {{t.game_mode, t.teban, t.turn_step, t.tsumo_cnt, t.sute_cnt[0], t.sute_cnt[1], t.yama_idx,
           t.naki_num(0) + t.naki_num(1), t.mode_step}};
}

std::string state_text(const MainScene& t) {
  char text[256];
  std::snprintf(text, sizeof text,
                "phase %d step %d teban %d turn_step %d tsumo_cnt %d yama_idx %d item_modal %d kyushu %d naki_wait %d "
                "agari_flg %d reach %d/%d",
                t.game_mode, t.mode_step, t.teban, t.turn_step, t.tsumo_cnt, t.yama_idx, t.item_modal, t.kyushu[0],
                t.naki_wait, t.agari_flg, t.reach[0], t.reach[1]);
  return text;
}

// Fills the result of a finished hand; false while it goes on.
bool hand_over(const MainScene& t, HandRecord& r) {
  int winner;
  if (t.settle_done && t.agari_seat == 0) winner = 0;  // recorded as settled, not as first claimed
  else if (t.agari_seat == 1 || t.game_mode == 2) winner = 1;
  else if (t.ryukyoku == 1) winner = -1;
  else return false;
  r.winner = winner;
  r.draws = t.tsumo_cnt - 12;
  for (int s = 0; s < 2; s++) r.calls[s] = t.naki_num(s);
  // A riichi counts once accepted; the opponent's riichi state is odd (1, or 3 with a win's two).
  r.riichi[0] = t.reach_jyun[0] > 0;
  r.riichi[1] = t.reach_jyun[1] > 0 || t.reach[1] % 2 == 1;
  if (winner >= 0) {
    r.ron = winner == 0 ? t.ron_flg : t.agari_arg;
    for (int j = 1; j <= 45; j++)
      if (t.yaku_flag[j]) r.yaku.push_back(j);
    r.han = t.han[winner];
    r.points = t.ten_move[winner] > 0 ? t.ten_move[winner] : -t.ten_move[winner];
    if (winner == 0) r.run_chips = Global::get_chip;
  }
  return true;
}

}  // namespace

HandRecord playAutoHand(const GameInfo& game, bool check) {
  HandRecord r;
  Global::game_info = game;
  eng::Director* director = eng::Director::getInstance();
  eng::Scene* scene = MainScene::createScene();
  MainScene* t = MainScene::fromScene(scene);
  if (!t) {
    r.error = true;
    r.error_text = "the table could not be built";
    return r;
  }
  if (director->getRunningScene()) director->replaceScene(scene);
  else director->runWithScene(scene);
  return playAutoTable(t, check);
}

HandRecord playAutoTable(MainScene* t, bool check) {
  HandRecord r;
  eng::Director* director = eng::Director::getInstance();
  Progress last = progress_of(*t);
  long still = 0;
  AutoplayDialogBot dialogs;
  bool decided = false;  // the outcome is recorded; the result screen is still to be left
  for (r.frames = 0; r.frames < kHandFrames; r.frames++) {
    if (!dialogs.act(*t)) autoplayBotAct(*t);
    director->stepFrame(eng::Director::kFrameTime);
    autoplayRecordFrame();
    // While a win on the opponent's discard is offered the tile sits in the river and in the
    // player's slot 13 at once; the count is checked again once the offer is settled.
    bool ron_offer = t->teban == 1 && t->turn_step == 3 && t->agari_flg == 2;
    // In play only: a claimed win's movies and settlement are bookkeeping, not play.
    if (check && !ron_offer && !decided && t->agari_kakutei == 0) {
      const char* bad = t->check_invariants();
      if (bad[0]) {
        r.error = true;
        r.error_text = std::string("broken table: ") + bad + "; " + state_text(*t);
        return r;
      }
    }
    if (!decided) decided = hand_over(*t, r);
    if (decided && t->result_continued > 0) return r;
    Progress now = progress_of(*t);
    if (now == last) {
      if (++still >= kStuckFrames) break;
    } else {
      last = now;
      still = 0;
    }
  }
  r.error = true;
  r.error_text = "the hand could not end: " + state_text(*t);
  return r;
}

MainScene* continueAutoRun(MainScene* t, int& streak, std::string& error) {
  eng::Director* director = eng::Director::getInstance();
  AutoplayDialogBot bot;
  streak = Global::renzoku_win;  // as settled: the result screen's first tap keeps a win's streak
  for (long frame = 0; frame < kStuckFrames; frame++) {
    MainScene* now = MainScene::fromScene(director->getRunningScene());
    if (now && now != t) return now;  // the old table is gone from here on
    // The result screen shows the settled run until the first tap leaves it.
    if (!director->isTransitioning() && !bot.act(*t)) autoplayBotAct(*t);
    director->stepFrame(eng::Director::kFrameTime);
    autoplayRecordFrame();
  }
  error = "the table could not be left: " + state_text(*t) + " taps " + std::to_string(t->result_continued);
  return nullptr;
}

bool leaveAutoMatch(MainScene* t, std::string& error) {
  eng::Director* director = eng::Director::getInstance();
  AutoplayDialogBot bot;
  bot.take_chips = true;
  for (long frame = 0; frame < kStuckFrames; frame++) {
    // Compared, never followed: the table is gone once another scene runs.
    if (MainScene::fromScene(director->getRunningScene()) != t) return true;
    if (!director->isTransitioning() && !bot.act(*t)) autoplayBotAct(*t);
    director->stepFrame(eng::Director::kFrameTime);
    autoplayRecordFrame();
  }
  error = "the match could not be left: " + state_text(*t) + " taps " + std::to_string(t->result_continued);
  return false;
}

std::string handJson(int index, const HandRecord& r) {
  std::string yaku;
  for (size_t k = 0; k < r.yaku.size(); k++) yaku += (k ? "," : "") + std::to_string(r.yaku[k]);
  char text[512];
  std::snprintf(text, sizeof text,
                "{\"hand\": %d, \"winner\": %d, \"ron\": %d, \"yaku\": [%s], \"han\": %d, \"points\": %d, "
                "\"draws\": %d, \"riichi\": [%d, %d], \"calls\": [%d, %d], \"run_chips\": %d, \"chips\": %d}",
                index, r.winner, r.ron, yaku.c_str(), r.han, r.points, r.draws, r.riichi[0], r.riichi[1], r.calls[0],
                r.calls[1], r.run_chips, r.chips);
  return text;
}
