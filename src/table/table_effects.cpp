// The opponent on the table: its voice lines, the banner and tint of its calls, its riichi movie and
// stick, its win movies and its hand laid open. The rules call these hooks at the moment they happen.
#include "profile/global.h"
#include "table/main_scene.h"
#include "table/table_sound.h"

void MainScene::on_com_voice(int line) { table_voice(Global::game_info.chara, line); }

void MainScene::on_com_call_shown(int call) {
  // call: 1 pung, 2 chow, 3 kong; banners 0 chow, 1 pung, 2 kong.
  const int kind = call == 1 ? 1 : call == 2 ? 0 : 2;
  tehai_layout_r(1);
  naki_banner_r(kind);
  naki_tint_r(0, 1);  // the player's discard it took is tinted green
}

void MainScene::on_com_riichi(bool start_music) {
  if (start_music) table_bgm(4);
  if (reach_bou_sprite[1]) reach_bou_sprite[1]->setVisible(true);
  ten_show_r();
  if (reach_teki_movie) {
    reach_teki_movie->setVisible(true);
    reach_teki_movie->play("_root");
  }
}

void MainScene::on_com_win(bool ron) {
  // Every offer to the player goes; the full-screen area waits for the player's tap.
  for (eng::Node* n : std::initializer_list<eng::Node*>{reach_btn, chi_btn, pon_btn, kan_btn, kyushu_btn, cancel_btn,
                                                         btn_frame, agari_btn, agari_btn_movie, ron_before_movie})
    if (n) n->setVisible(false);
  yajirushi_hide_r();
  machi_hide_r();
  option_close_r();
  table_sound_stop();
  table_se(ron ? 18 : 19);
  eng::Movie* movie = ron ? ron_teki_movie : tumo_teki_movie;
  if (movie) {
    movie->setEndCallback([this, ron](eng::Movie* m, const std::string&) {
      m->setVisible(false);
      if (!ron) return;
      table_se(21);
      if (!ron_text_movie) return;
      ron_text_movie->setEndCallback([this](eng::Movie* text, const std::string&) {
        text->setVisible(false);
        if (agari_kakutei != 0 || game_mode != 2) return;  // already tapped through
        game_mode = 6;  // two seconds on the table, then the tap is awaited again
        mode_step = 0;
        wait_start = total_time;
        wait_sec = 2;
      });
      ron_text_movie->setVisible(true);
      ron_text_movie->play("_root");
    });
    movie->setVisible(true);
    movie->play("_root");
  }
  if (tap_area) tap_area->setVisible(true);
  if (next_btn) {
    next_btn->setLocalZOrder(10);
    next_btn->setVisible(true);
  }
}

void MainScene::on_com_hand_shown() { com_hand_open_r(); }
