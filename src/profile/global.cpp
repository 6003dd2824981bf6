// Definitions of the profile's static members with their initial values.
#include "profile/global.h"

// Each starting value in this file is written a second time in resetToInitial, so a changed
// default or a new member has to be entered in both places.
int Global::CHARA_MAX = 4;
int Global::def_chip = 1500;
int Global::def_item = 0;

// On a first run Global::loadData stores these values and returns without reading anything back,
// so they are what a new player starts with.
bool Global::save_flg = false;
std::string Global::user_id;
int Global::last_update = 0;
int Global::last_login = 0;
int Global::login_days = 1;
int Global::read_info_date = 0;
bool Global::present_flg = false;
bool Global::review_flg = false;
bool Global::postSnsFlag = false;
// Sound and voice start on for a new profile. In an existing profile a missing key reads as off,
// because SaveData::loadFlag answers false for it.
bool Global::sound_flg = true;
bool Global::voice_flg = true;
int Global::p_chip = 0;
int Global::taikyoku_num = 0;
int Global::all_win_num = 0;
int Global::max_ten_num = 0;
int Global::renzoku_all_win = 0;
int Global::max_renzoku_win = 0;
bool Global::yaku_collection_list[50] = {};
int Global::yaku_collection_year_list[50] = {};
int Global::yaku_collection_month_list[50] = {};
int Global::yaku_collection_day_list[50] = {};
// Indexed from 1. With 4 built-in characters and the limit of 25 add-ons the highest index is 29,
// the last of these 30 slots; the profile store caps its loop there too.
int Global::chara_flg_list[30] = {};
int Global::p_item_list[30] = {};
int Global::wallchip_add = 0;
int Global::add_chara_version = 0;

std::string Global::first_message;
std::string Global::info_message;
int Global::info_message_date = 0;
int Global::info_message_type = 0;
int Global::info_message_chip = 0;
std::string Global::login_bonus;
bool Global::release_flag = false;
bool Global::relogin_flag = false;
int Global::add_chara_num = 0;
std::string Global::add_chara_id_list[30];
std::string Global::add_chara_name_list[30];
std::string Global::add_chara_info_list[30];
int Global::add_chara_price_list[30] = {};
int Global::add_chara_price_list2[30] = {};
int Global::add_chara_uchisuji_list[30][6] = {};
int Global::add_chara_illustrated_list[30] = {};
std::string Global::add_chara_file_list;
bool Global::disp_review = false;
int Global::modal_flg = 0;
bool Global::adg_chk_flag = false;
bool Global::tapjoyReady = false;
TapjoyListener* Global::tapjoyListener = nullptr;
int Global::postSnsStatus = 0;
int Global::scroll_btn_flg = 0;
int Global::scroll_btn_y = 0;
int Global::scroll_btn_y2 = 0;

GameInfo Global::game_info;
int Global::item_num = 0;
int Global::get_chip = 0;
int Global::renzoku_win = 0;
int Global::renzoku_win_flg = 0;
int Global::result_modal_flg = 0;

// Works on memory alone: nothing is saved or erased, so a later loadData still finds the stored
// profile.
void Global::resetToInitial() {
  CHARA_MAX = 4;
  def_chip = 1500;
  def_item = 0;
  save_flg = false;
  user_id.clear();
  last_update = last_login = read_info_date = 0;
  login_days = 1;
  present_flg = review_flg = postSnsFlag = false;
  sound_flg = voice_flg = true;
  p_chip = taikyoku_num = all_win_num = max_ten_num = renzoku_all_win = max_renzoku_win = 0;
  // Clears all 50 slots, including 0 and 46 to 49, which load and save leave out.
  for (int i = 0; i < 50; ++i) {
    yaku_collection_list[i] = false;
    yaku_collection_year_list[i] = yaku_collection_month_list[i] = yaku_collection_day_list[i] = 0;
  }
  for (int i = 0; i < 30; ++i) {
    chara_flg_list[i] = p_item_list[i] = 0;
    add_chara_id_list[i].clear();
    add_chara_name_list[i].clear();
    add_chara_info_list[i].clear();
    add_chara_price_list[i] = add_chara_price_list2[i] = add_chara_illustrated_list[i] = 0;
    for (int k = 0; k < 6; ++k) add_chara_uchisuji_list[i][k] = 0;
  }
  wallchip_add = add_chara_version = 0;
  first_message.clear();
  info_message.clear();
  info_message_date = info_message_type = info_message_chip = 0;
  login_bonus.clear();
  release_flag = relogin_flag = false;
  add_chara_num = 0;
  add_chara_file_list.clear();
  disp_review = false;
  modal_flg = 0;
  adg_chk_flag = tapjoyReady = false;
  // Just the pointer is dropped; the object it named is not deleted here.
  tapjoyListener = nullptr;
  postSnsStatus = scroll_btn_flg = scroll_btn_y = scroll_btn_y2 = 0;
  // A fresh GameInfo takes the defaults written in the struct, so a field added there is reset
  // without a change here.
  game_info = GameInfo{};
  item_num = get_chip = renzoku_win = renzoku_win_flg = result_modal_flg = 0;
}
