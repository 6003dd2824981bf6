// Why a win was not offered: when a discard or a draw completes the player's hand and no win button
// comes, a line under the player's plate says why for two seconds - 「フリテン（捨て牌：四筒）」, 「役なし」
// or 「リーチ後の見逃し（四筒）」 - and the wait display marks the waits the player has thrown himself.
// Only the rules' own completeness test is asked, on the table as it stands; nothing is changed.
#include <string>

#include "engine/action.h"
#include "engine/label.h"
#include "table/main_scene.h"

namespace {
const char* const kRanks[9] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
const char* const kHonours[7] = {"東", "南", "西", "北", "白", "發", "中"};
}  // namespace

std::string MainScene::tile_name(int code) {
  const int c = rd::norm(code);
  if (c >= 1 && c <= 27) return std::string(kRanks[(c - 1) % 9]) + ((c - 1) / 9 == 0 ? "萬" : (c - 1) / 9 == 1 ? "筒" : "索");
  if (c >= 28 && c <= 34) return kHonours[c - 28];
  return "";
}

bool MainScene::completes_r(int tile) const {
  return rd::is_tile(tile) &&
         agari_only(tehai[0], tile, 1, naki_num(0), naki_hai[0], naki_kind[0]) == 1;
}

void MainScene::hint_show_r(const std::string& text) {
  if (!hint_label) return;
  hint_label->stopAllActions();
  hint_label->setString(text);
  hint_label->runAction(
      eng::Sequence::create(eng::Show::create(), eng::DelayTime::create(2.0f), eng::Hide::create()));
}

void MainScene::why_not_ron_r() {
  // The hand with the discard in slot 13 is complete, yet nothing is offered.
  if (furiten == 1) {
    const int own = sute_cnt[0] < 40 ? sute_cnt[0] : 40;
    for (int i = 0; i < own; i++)
      if (completes_r(sutehai[0][i])) {
        hint_show_r("フリテン（捨て牌：" + tile_name(sutehai[0][i]) + "）");
        return;
      }
    if (reach_jyun[0] > 0) {
      const int last = (sute_cnt[1] < 40 ? sute_cnt[1] : 40) - 2;
      for (int i = reach_jyun[0] - 1; i >= 0 && i <= last; i++)
        if (completes_r(sutehai[1][i])) {
          hint_show_r("リーチ後の見逃し（" + tile_name(sutehai[1][i]) + "）");
          return;
        }
    }
    hint_show_r("フリテン");
    return;
  }
  if (han[0] < 1) hint_show_r("役なし");
}

void MainScene::why_not_tsumo_r() { hint_show_r("役なし"); }

bool MainScene::wait_is_furiten(int wait) const {
  const int own = sute_cnt[0] < 40 ? sute_cnt[0] : 40;
  for (int i = 0; i < own; i++)
    if (rd::norm(sutehai[0][i]) == rd::norm(wait)) return true;
  return false;
}
