// The player profile and all state shared between scenes: one class of static members.
// The persisted members are read by Global::loadData and written by Global::saveData (and single keys
// are saved at the moment they change, through SaveData). The run state carries a match from its
// setup into the table scene and a run of winning hands from one table scene to the next.
// This header has no engine include: the rules read the run state without a screen.
#pragma once

#include <string>

class TapjoyListener;

// The match being set up or played.
struct GameInfo {
  int chara = 0;  // opponent character, 1..CHARA_MAX built in, above that downloaded; 0 none chosen
  int item = 0;   // stacking item: -1 none, 0 default stacking, 1..16 a stacking item
  int seat = 0;   // table 1..3
};

class Global {
 public:
  // Constants.
  static const int YAKU_MAX = 45;
  static const int ITEM_MAX = 21;
  static const int ITEM1_MAX = 16;
  static const int ITEM2_MAX = 5;
  static const int ITEM_CNT_MAX = 99;
  static int CHARA_MAX;  // built-in characters (4)
  static int def_chip;   // chips granted on the very first start (1500); the server may replace it
  static int def_item;   // item granted on the very first start, 0 none

  // Persisted profile (storage key = member name unless noted).
  static bool save_flg;
  static std::string user_id;
  static int last_update;
  static int last_login;  // YYYYMMDD of the last claimed bonus; 0 never started, 1 gifts granted
  static int login_days;
  static int read_info_date;
  static bool present_flg;
  static bool review_flg;
  static bool postSnsFlag;
  static bool sound_flg;
  static bool voice_flg;
  static int p_chip;
  static int taikyoku_num;
  static int all_win_num;
  static int max_ten_num;
  static int renzoku_all_win;
  static int max_renzoku_win;
  static bool yaku_collection_list[50];       // 1..45
  static int yaku_collection_year_list[50];   // 1..45
  static int yaku_collection_month_list[50];  // 1..45
  static int yaku_collection_day_list[50];    // 1..45
  static int chara_flg_list[30];              // 1..CHARA_MAX+add_chara_num: 0 not owned, 1 owned, 2 beaten
  static int p_item_list[30];                 // 1..21
  static int wallchip_add;
  static int add_chara_version;

  // Process state (not persisted).
  static std::string first_message;
  static std::string info_message;
  static int info_message_date;
  static int info_message_type;
  static int info_message_chip;
  static std::string login_bonus;
  static bool release_flag;
  static bool relogin_flag;
  static int add_chara_num;  // at most 25
  static std::string add_chara_id_list[30];
  static std::string add_chara_name_list[30];
  static std::string add_chara_info_list[30];
  static int add_chara_price_list[30];
  static int add_chara_price_list2[30];
  static int add_chara_uchisuji_list[30][6];
  static int add_chara_illustrated_list[30];
  static std::string add_chara_file_list;
  static bool disp_review;
  static int modal_flg;
  static bool adg_chk_flag;
  static bool tapjoyReady;
  static TapjoyListener* tapjoyListener;
  static int postSnsStatus;  // guarded by postSnsMtx (share/share_state.h)
  static int scroll_btn_flg;
  static int scroll_btn_y;
  static int scroll_btn_y2;

  // Run state shared with the table (not persisted).
  static GameInfo game_info;
  static int item_num;  // support item in effect: 17..21, 0 none
  static int get_chip;  // chips won in the current run, not yet owned
  static int renzoku_win;  // hands won in a row in the current run
  static int renzoku_win_flg;  // 1 while a winning run continues into the next hand
  static int result_modal_flg;  // 0 the continuation dialogs, 8 the quit confirmation

  // Storage (defined with the profile store, which uses the engine's user defaults).
  static void loadData();
  static void saveData();

  // Puts every member back to its initial value (start of the process); used by tests.
  static void resetToInitial();
};
