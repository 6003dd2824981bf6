// The yaku display on the result screen: one line per earned yaku, each a label of one of five yaku
// movies, followed by a 0.9 s wait and its han; after the last line the limit movie of the hand.
// Yaku 10 and 11 (a wind that is both the seat's and the round's) share one 2-han line.
#include <cstdio>

#include "engine/label.h"
#include "engine/movie.h"
#include "table/main_scene.h"
#include "table/table_sound.h"

namespace {

constexpr int kLastLine = 11;  // the display ends by itself when the line counter gets here

// Tag offset of the movie that holds yaku j's picture (the merged wind line is on the second movie).
int movie_group(int j, bool merged) {
  if (merged) return 15;
  if (j <= 14 || j == 45) return 0;
  if (j <= 25) return 15;
  if (j <= 28) return 30;
  if (j == 29) return 45;
  return 60;
}

}  // namespace

int MainScene::limit_movie_no(int h, int fu, bool yakuman) {
  if (h >= 14 && !yakuman) return 5;  // counted han past 13 are a plain limit hand
  if (h >= 18) return 10;
  if (h >= 14) return h - 8;
  if (h == 13) return 5;
  if (h >= 11) return 4;
  if (h >= 8) return 3;
  if (h >= 6) return 2;
  if (h == 5 || (h == 4 && fu >= 40)) return 1;
  return 0;
}

void MainScene::yaku_display_step() {
  if (mode_step != 0 || yaku_line == yaku_line_prev || yaku_line > kLastLine || yaku_walk > 45) return;
  if (yaku_line == kLastLine) {
    yaku_line_prev = yaku_line;
    if (reach_btn) reach_btn->setVisible(false);
    int k = limit_movie_no(han[0], hu[0], yakuman_flag != 0);
    if (k >= 1 && mangan_movie[k - 1]) {
      mangan_movie[k - 1]->setVisible(true);
      mangan_movie[k - 1]->play("_root");
    }
    return;
  }
  int j = yaku_walk + 1;
  while (j <= 45 && (!yaku_flag[j] || j == 11)) j++;
  const int line = yaku_line;
  if (j > 45) {
    // Nothing more to show: this line stays empty and the counter runs on to the end without waits.
    for (int base : {tag_base[TAG_YAKU_HAN], tag_base[TAG_YAKU_HAN_WORD]})
      if (eng::Node* n = getChildByTag(base + line)) n->setVisible(false);
    yaku_line++;
    yaku_walk = 45;
    return;
  }
  const bool merged = j == 10;
  char label[16];
  std::snprintf(label, sizeof label, "yaku%d", merged ? 45 : j - 1);
  yaku_line_no = j;
  yaku_line_han = merged ? 2 : yaku_han[j];
  yaku_walk = merged ? 11 : j;
  if (auto* m = dynamic_cast<eng::Movie*>(getChildByTag(tag_base[TAG_YAKU_MOVIE] + line + movie_group(j, merged)))) {
    m->setVisible(true);
    m->play(label);
  }
  yaku_line_prev = line;
  game_mode = 6;
  mode_step = 1;
  wait_start = total_time;
  wait_sec = 0.9f;
}

void MainScene::AnimSectionEnd() {
  table_se(15);
  const int line = yaku_line;
  eng::Node* num = getChildByTag(tag_base[TAG_YAKU_HAN] + line);
  eng::Node* word = getChildByTag(tag_base[TAG_YAKU_HAN_WORD] + line);
  const bool shown = yaku_line_han >= 1;  // yakuman lines carry no han
  if (auto* l = dynamic_cast<eng::Label*>(num)) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", yaku_line_han);
    l->setString(text);
  }
  if (num) num->setVisible(shown);
  if (word) word->setVisible(shown);
  yaku_line++;
}
