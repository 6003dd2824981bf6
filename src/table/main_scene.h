// The match scene: one hand of mahjong from the deal to its end. It is the engine layer that shows the
// table and, through TableModel, the whole table state with every rule routine, so the turn loop, the
// touch handlers and the rules all work on the same fields. Every sprite the hand can need is created
// once in init and afterwards only shown, hidden, re-textured, moved or animated; the turn loop finds
// them again by node tag (tag_base entry + index). One scene serves exactly one hand.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/movie.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/sprite_batch.h"
#include "rules/table_model.h"

class ModalLayer;
class ButtonRow;
class CountLabel;

// A list of sprites the scene keeps (each one retained while it is in the list).
using SpriteList = std::vector<eng::Sprite*>;

// Declares a sprite-list property with its get/set pair; the setter retains the new list's sprites
// and releases the old ones.
#define TABLE_SPRITE_LIST(Name)                                   \
 public:                                                          \
  const SpriteList& get##Name() const { return Name##_; }         \
  void set##Name(const SpriteList& list) { replaceList(Name##_, list); } \
                                                                  \
 private:                                                         \
  SpriteList Name##_;

// Indexes into tag_base of the sprite groups the table addresses by tag.
enum TagGroup {
  TAG_P_HAI = 0,          // player's hand bodies, slots 0..13
  TAG_P_HAI_FACE = 1,     // player's hand faces, slots 0..13
  TAG_P_SUTE = 2,         // player's discard bodies
  TAG_P_SUTE_FACE = 3,    // player's discard faces
  TAG_P_NAKI = 5,         // player's meld bodies, meld x 4 + tile
  TAG_P_NAKI_FACE = 6,    // player's meld faces
  TAG_YAJIRUSHI = 7,      // ready-discard arrows, slots 0..13
  TAG_MACHI = 8,          // wait display bodies, places 0..12
  TAG_MACHI_FACE = 9,     // wait display faces
  TAG_MACHI_NUM = 10,     // wait display count labels
  TAG_C_HAI = 11,         // opponent's hand backs, slots 0..13
  TAG_C_HAI_FACE = 12,    // opponent's second sprite per slot (its face, shown when it wins)
  TAG_C_SUTE = 13,        // opponent's discard bodies
  TAG_C_SUTE_FACE = 14,   // opponent's discard faces
  TAG_YAMA = 15,          // dead-wall tiles, 14
  TAG_DORA = 16,          // dora bodies: indicator k at 2k, under-indicator at 2k + 1
  TAG_DORA_FACE = 17,     // dora faces
  TAG_OPTION = 18,        // call-option candidate bodies
  TAG_OPTION_FACE = 19,   // call-option candidate faces
  TAG_RESULT_HAI = 20,    // result-screen hand bodies
  TAG_RESULT_FACE = 21,   // result-screen hand faces
  TAG_YAKU_MOVIE = 22,    // yaku-name movies per result line
  TAG_YAKU_HAN = 23,      // han labels per result line
  TAG_YAKU_HAN_WORD = 24, // han-word pictures per result line
};

class MainScene : public eng::Layer, public TableModel {
 public:
  // A new scene holding one MainScene (null when it cannot be built).
  static eng::Scene* createScene();
  // The MainScene inside a scene made by createScene, or null.
  static MainScene* fromScene(eng::Scene* scene);
  // Allocates, constructs and runs init; autoreleased; null when init fails.
  static MainScene* create();
  MainScene();
  ~MainScene() override;
  // Builds the hand (hand_setup) and the screen, and starts the per-frame turn loop.
  bool init() override;
  // One frame of the turn loop.
  void update(float dt) override;
  // The play speed runs while the table is on (play_speed.h); scenes after it run at normal speed.
  void onEnter() override;
  void onExit() override;

  // ---- Presentation routines the loop and the rules call ----
  void tehai_show(int seat) override;
  void sutehai_show_r(int seat, int slot) override;
  void dora_show_r(int with_ura) override;
  void dora_pika_r();
  void yajirushi_anm_r();
  void sprite_pos(int tag, float x, float y);
  void sprite_posX(int tag, float x);
  void sprite_posY(int tag, float y);
  // Shows `value` on `digits` digit sprites from first_tag on, most significant first, leading zeros.
  void num_show(int value, int first_tag, int digits);
  // Writes both point totals into the point labels.
  void ten_show_r();
  void on_riichi_accepted(int seat, bool one_shot_item) override;
  void on_riichi_cancelled(int seat) override;
  void on_discard_cleanup() override;
  void on_kan_made(int seat) override;
  void save_profile() override;
  void on_com_voice(int line) override;
  void on_com_call_shown(int call) override;
  void on_com_hand_relaid() override;
  void on_com_riichi(bool start_music) override;
  void on_com_win(bool ron) override;
  void on_com_hand_shown() override;
  // Off for headless runs that must not touch the player's profile.
  static bool profile_saves;

  // Lays the seat's hand sprites out again after its sets changed (sets hidden, concealed tiles
  // shifted left) and shows its sets in the meld places.
  void tehai_layout_r(int seat);
  // Shows the ready-discard arrow over every slot in `mask` (bit i = slot i) and hides the others.
  void yajirushi_show_r(int mask);
  // Hides every ready-discard arrow.
  void yajirushi_hide_r();
  // The call banner of a pung (1), chow (0) or kong (2): grows, shrinks back, stays, hides.
  void naki_banner_r(int kind);
  // Tints the tile just called in the discarder's river (chow and kong pink, pung green).
  void naki_tint_r(int discarder, int kind);
  // The counter label: drawable tiles left.
  void counter_show_r();
  // Shows the opponent's hand face up (when it wins).
  void com_hand_open_r();
  // Places discard n of the seat in its river (after a sideways riichi discard of the same row the
  // row goes on one sideways tile further), its face on it.
  void river_place_r(int seat, int n);
  // Places the seat's sets: the player's from the right edge leftwards, the opponent's from the left
  // of its hand rightwards, each as wide as its tiles.
  void meld_place_r(int seat);
  // Puts the discard marker (and so the discard-win movie) on the opponent's last discard.
  void ron_marker_place_r();

  // ---- The player's actions (what the touch handlers do) ----
  // Discards hand slot `slot`: the discard routine, then a pending kan dora and the dora flash.
  void player_discard_r(int slot);
  // Presses the riichi button (when offered).
  void player_reach_r();
  // Presses the win button (when a win is offered); the hand is then being settled.
  void player_agari_r();
  // Presses the cancel button: takes back an offered win or the riichi, or declines calls/redeal.
  void player_cancel_r();
  // The winner of the hand takes the riichi sticks on the table into its points.
  void riichi_sticks_to_r(int winner);
  // The points an all-terminal discard row is paid (a limit hand for its seat), 0 without one.
  int nagashi_points() const;

  // ---- Support items (match_items.cpp) ----
  // Opens the offer dialog of support item `item` (17..21) at draw order 30, modalCallBack closing it.
  // An item the player does not own is never offered: the offer then counts as declined.
  void item_offer_r(int item);
  // The item dialogs' closing callback: what the answer (Global::item_num) does.
  void modalCallBack();
  // The rules offer the replacement-draw item after the player's kong.
  void on_rinshan_item_offer() override;
  // Before the last draw of either seat (item 19 the player's, 20 the opponent's): offers the item
  // when the player's hand is ready and owns one; `state` (haitei_item_st or houtei_item_st) becomes
  // 1 offered or 2 passed.
  void last_tile_offer_r(int item, int& state);
  // The seat about to draw makes its last draw of the hand: one of the last two counted draws. The
  // seats alternate, so whoever draws last, each seat's own last draw is the first it makes here
  // (the player draws the very last tile unless an odd number of calls turned the order round).
  bool last_draw_coming() const { return tsumo_cnt >= tsumo_max - 2 && tsumo_cnt < tsumo_max; }
  int last_item_offer = 0;  // the last item offered this hand, 0 none
  int houtei_draw = 0;      // 1: the houtei item was taken, the opponent's coming draw is thrown; 2 done

  // ---- Leaving the result screen and the match (match_continuation.cpp) ----
  // The next hand of a winning run: the stacking-item choice opens over the stake question `ask`, and
  // its confirmation starts a new table with the run kept. Without the choice, a new table at once
  // with no item.
  static void next_run_hand_r(ModalLayer* ask);
  // The character's unlock after a run of more than four wins: effect 25, the marks, flag 2 saved.
  void chara_unlock_r();
  eng::Label* unlock_label = nullptr;  // the unlock marks, made when first shown
  int match_left = 0;                  // 1 once this table has asked to be replaced

  // ---- Counters the loop keeps (read by tests and the autoplayer) ----
  int counted_draws = 0;      // draws that counted toward tsumo_cnt, both seats
  int replacement_draws = 0;  // draws that replaced a kong
  int riichi_tile_idx[2] = {-1, -1};  // river index of each seat's sideways riichi discard

  // ---- Node references created at setup ----
  eng::Label* counter_label = nullptr;     // "61枚"
  eng::Label* ten_label[2] = {};           // point totals: player, opponent
  eng::Label* kyoku_label = nullptr;       // "東１局"
  eng::Label* name_label[2] = {};          // "プレイヤー", "ＣＯＭ"
  eng::Label* title_label = nullptr;       // "ゲームメイン画面"
  eng::Label* debug_label = nullptr;       // raw option state (hidden)
  eng::Label* nagashi_label = nullptr;     // "流し満貫成立" with its seat and points, on a drawn hand
  eng::Sprite* reach_bou_sprite[2] = {};   // riichi sticks: player, opponent
  eng::Sprite* background = nullptr;
  eng::Sprite* portrait_frame = nullptr;
  eng::Sprite* portrait = nullptr;
  eng::Sprite* plates[4] = {};
  eng::Sprite* quit_btn = nullptr;
  eng::Sprite* reach_btn = nullptr;
  eng::Sprite* chi_btn = nullptr;
  eng::Sprite* pon_btn = nullptr;
  eng::Sprite* kan_btn = nullptr;
  eng::Sprite* agari_btn = nullptr;
  eng::Sprite* kyushu_btn = nullptr;
  eng::Sprite* cancel_btn = nullptr;
  eng::Sprite* btn_frame = nullptr;        // frame behind the call buttons (the button row)
  ButtonRow* button_row = nullptr;         // lines the buttons on show up; the same node as btn_frame
  eng::Sprite* next_btn = nullptr;         // "image/00_btn_01.png" of the drawn-hand screen
  eng::Sprite* tap_area = nullptr;         // full-screen transparent area of the drawn-hand screen
  eng::Sprite* option_panel = nullptr;     // "image/waku3.png"
  eng::Sprite* option_arrow[2] = {};       // previous, next
  eng::LayerColor* machi_band = nullptr;   // translucent band behind the wait display
  eng::Label* exchange_prompt = nullptr;   // "好きな牌に５秒以内に交換して下さい。"
  eng::Label* exchange_count = nullptr;    // "５秒"
  eng::Sprite* start_banner = nullptr;     // "image/06_img_99.png"
  eng::Sprite* series_banner = nullptr;    // "image/06_img_99_%02d.png", null when no streak
  eng::Sprite* naki_banner[3] = {};        // chow, pung, kong
  eng::Movie* agari_btn_movie = nullptr;   // over the win button while a win is offered
  eng::Movie* tumo_movie = nullptr;        // the player's self-drawn win
  eng::Movie* ron_movie[4] = {};           // the player's discard win, by han class
  eng::Movie* ron_text_movie = nullptr;
  eng::Movie* ron_before_movie = nullptr;  // marker over the opponent's discard
  eng::Movie* reach_movie = nullptr;       // the player's riichi
  eng::Movie* reach_ippatu_movie = nullptr;
  eng::Movie* reach_teki_movie = nullptr;  // the opponent's riichi
  eng::Movie* tumo_teki_movie = nullptr;   // the opponent's self-drawn win
  eng::Movie* ron_teki_movie = nullptr;    // the opponent's discard win
  eng::Movie* mangan_movie[10] = {};       // limit movies at the end of the yaku display

  // The rivers lie this far (design units) left of the places the rows' formula gives, so that the
  // button block at the right clears them; the plates at the left are packed to match.
  static constexpr float RIVER_SHIFT = 190;
  // The opponent's hand shown face up keeps its winning tile this far apart from the rest.
  static constexpr float COM_OPEN_GAP = 20;
  // The tile-face rectangle of a code on the face sheet.
  static eng::Rect face_rect(int code);
  // Design x of the player's hand slot i when m slots hold sets.
  static float hand_x(int i, int m);

  // ---- Sprite lists ----
  TABLE_SPRITE_LIST(P_hai)
  TABLE_SPRITE_LIST(P_hai_zugara)
  TABLE_SPRITE_LIST(P_hai_yajirushi)
  TABLE_SPRITE_LIST(P_sute_hai)
  TABLE_SPRITE_LIST(P_sute_hai_zugara)
  TABLE_SPRITE_LIST(P_naki_hai)
  TABLE_SPRITE_LIST(P_naki_hai_zugara)
  TABLE_SPRITE_LIST(P_machi_hai)
  TABLE_SPRITE_LIST(P_machi_hai_zugara)
  TABLE_SPRITE_LIST(C_hai)
  TABLE_SPRITE_LIST(C_hai_zugara)
  TABLE_SPRITE_LIST(C_sute_hai)
  TABLE_SPRITE_LIST(C_sute_hai_zugara)
  TABLE_SPRITE_LIST(C_naki_hai)
  TABLE_SPRITE_LIST(C_naki_hai_zugara)
  TABLE_SPRITE_LIST(Yama_hai)
  TABLE_SPRITE_LIST(Yama_hai_zugara)
  TABLE_SPRITE_LIST(Dora_hai)
  TABLE_SPRITE_LIST(Dora_hai_zugara)
  TABLE_SPRITE_LIST(Naki_waku_hai)
  TABLE_SPRITE_LIST(Naki_waku_hai_zugara)
  TABLE_SPRITE_LIST(Result_hai_s)
  TABLE_SPRITE_LIST(Result_hai_zugara_s)
  TABLE_SPRITE_LIST(Result_naki_hai)
  TABLE_SPRITE_LIST(Result_naki_hai_zugara)
  TABLE_SPRITE_LIST(Result_yaku_s)
  TABLE_SPRITE_LIST(Result_y_han_moji_s)
  TABLE_SPRITE_LIST(Result_all_hu_num_s)
  TABLE_SPRITE_LIST(Result_all_han_num_s)
  TABLE_SPRITE_LIST(Result_ten_num_s)
  TABLE_SPRITE_LIST(Result_dora_hai)
  TABLE_SPRITE_LIST(Result_dora_hai_zugara)

 public:
  eng::SpriteBatchNode* getP_haiBatchNode() const { return P_haiBatchNode_; }
  void setP_haiBatchNode(eng::SpriteBatchNode* batch);

 private:
  static void replaceList(SpriteList& list, const SpriteList& with);
  void appendList(SpriteList& list, eng::Sprite* sprite);
  eng::SpriteBatchNode* P_haiBatchNode_ = nullptr;

  // ---- Setup of the screen (table_layout.cpp) ----
  void layout_table();
  void layout_hands();
  void layout_rivers();
  void layout_melds();
  void layout_dora_and_wall();
  void layout_waits_and_arrows();
  void layout_labels();
  void layout_pictures();
  void layout_buttons();
  void layout_movies();
  // A sprite of a whole picture at design position (x, y), added with z-order (and tag when >= 0).
  eng::Sprite* add_picture(const std::string& file, float x, float y, int z, int tag = -1);
  // A tile face (from the face sheet) added with z-order and tag.
  eng::Sprite* add_face(int code, float scale, int z, int tag);
  // A body from the body sheet cell `cell_x` added with z-order and tag.
  eng::Sprite* add_body_cell(int cell_x, float scale, int z, int tag);
  eng::Movie* add_movie(const std::string& file);
  // Design coordinates to the screen.
  float sx(float design_x) const { return ui_origin_x + design_x * ui_scale; }
  float sy(float design_y) const { return ui_origin_y + design_y * ui_scale; }
  eng::Sprite* tagged(int group, int index) const;
  void set_face(eng::Sprite* face, int code);

  // ---- The turn loop (turn_loop.cpp, turn_com.cpp, turn_player.cpp) ----
  void deal_step();
  void timed_wait_step();
  void exchange_countdown_step();
  void nagashi_chk_r();
  // Announces the all-terminal discards on the table with their points.
  void nagashi_show_r();
  void yaku_display_step();
  void com_turn_step();
  void com_call_window();
  void com_discard();
  void com_draw();
  void player_turn_step();
  void player_draw();
  void player_ready_offers();
  void player_arrows();
  void exhaustive_draw_r();
  // Either seat's draw begins: it counts toward the limit unless it replaces a kong. False (the hand
  // then ends as an exhaustive draw) when the limit is passed or the wall is used up.
  bool draw_counted_r();
  // Takes one of the support item from the profile (never below 0) and saves it.
  void item_consume_r(int item);
  // Opens a dialog of the result screen or the quit confirmation at draw order 30, modalCallBack2
  // closing it. False when there is no dialog to open.
  bool result_dialog_open_r(ModalLayer* dialog);
  // Leaves the table for the scene after a match (music stops, 1 s fade).
  void leave_match_r();
  // Win test of the seat's hand with `tile` in slot 13 (40 tests readiness of the 13 tiles).
  int win_test(int seat, int tile, int ron);
  void hide_call_buttons();

 public:
  // The settlement of a won hand (the result screen builds on it).
  void agari_btn_r();
  // One yaku line is done: its han label and han-word picture, the line counter advances.
  void AnimSectionEnd();

  // ---- Player input (src/table/player_input*.cpp) ----
  // Every touchable sprite of the table has its own one-by-one listener: the touch counts only inside
  // the sprite's content rectangle, is swallowed and dims the sprite while held.
 public:
  // Registers the listeners of the hand tiles, the buttons, the option panel and its arrows and the
  // full-screen area (init calls it once, after the sprites exist).
  void input_setup_r();
  // Why a completed hand was offered no win (why_not.cpp): a line under the player's plate for 2 s.
  static std::string tile_name(int code);  // "四筒", "東"...; "" for no tile
  bool completes_r(int tile) const;        // the player's hand is complete with `tile` (no field written)
  void hint_show_r(const std::string& text);
  void why_not_ron_r();    // the opponent's discard completes the hand, no win offered: furiten or no yaku
  void why_not_tsumo_r();  // the draw completes the hand without a yaku
  bool wait_is_furiten(int wait) const;  // the player has thrown this wait himself
  eng::Label* hint_label = nullptr;
  // The keyboard: a listener for the table's keys (table_keys.cpp) and the marks of the keys on the
  // buttons, shown once a key is used and hidden when the mouse is used again.
  void keys_setup_r();
  void table_key_r(eng::KeyCode code);
  void key_marks_show_r(bool show);
  void mouse_watch_r(bool on);  // the listener that puts the marks away on a click, while on screen
  std::vector<eng::Label*> key_marks;  // children of their buttons
  bool key_mode = false;               // a key was used last
  eng::EventListener* mouse_listener = nullptr;  // hides the key marks on a click (removed at onExit)
  // Registers one listener on `node`; `action` runs on touch-began when `on_began`, else on touch-ended.
  void touch_listen_r(eng::Node* node, std::function<void()> action, bool on_began);
  // The handlers, one per sprite.
  void tehai_touch_r(int slot);   // hand tile face (touch-began): raise, discard, or exchange
  void reach_btn_r();             // riichi (touch-began)
  void chi_btn_r();
  void pon_btn_r();
  void kan_btn_r();
  void option_panel_r();          // confirms the chow or kong candidate on show
  void option_arrow_r(int step);  // -1 the previous candidate, +1 the next
  void cancel_btn_r();
  void agari_touch_r();           // the win button
  void kyushu_btn_r();            // nine-orphans redeal: a new table through a 1.5 s fade
  void tap_area_r();              // continues after the opponent's win or a drawn hand
  void quit_btn_r();
  void sns_btn_r(int kind);       // share buttons: 1 "image/btn_sns_01.png", 2 "image/btn_sns_03.png"
  void result_btn_r();            // the result screen's continue button
  // Closing callback of the quit confirmation.
  void modalCallBack2();
  // Packs the won hand for the share dialog and opens it; closing callback modalCallBack3.
  void sns_post_r(int kind);
  void modalCallBack3();
  // Opens the quit confirmation ModalMainResultcheck (match_continuation.cpp).
  void quit_dialog_open_r();
  // A tap that leaves the result screen: the first one ends a lost run or greets a won hand, the next
  // leaves the table or opens the stake question (match_continuation.cpp).
  void result_continue_r();
  // What sns_post_r hands the share dialog.
  struct SnsPost {
    int kind = 0;
    int tehai[14] = {};  // concealed tiles from the first concealed slot, zero-padded
    int naki[4][5] = {};  // per set: kind, then its four tiles; -1 without a set
    int yaku[20] = {};   // yaku numbers as shared (10 as 45, dora as 45 + count), zero-padded
    int mangan_kind = 0;
  };
  SnsPost sns_post_data;
  int sns_post_count = 0;      // share dialogs opened this hand
  int result_continued = 0;    // taps on the result screen's continue button
  float share_btn_z[3] = {};   // draw orders of the share and continue buttons while a share dialog is up
  // Shows the cancel button and the frame beside an offered win or call, a pressed riichi or the
  // redeal.
  void cancel_offer_r();
  // Offers the player a win: the win button with its inviting movie, and the cancel button.
  void win_offer_r();
  // After the opponent's win: every offer to the player goes, and the full-screen area with the next
  // button waits for the tap that continues.
  void tap_area_show_r();

 private:
  void hand_rest_r();             // every hand tile back to its resting height
  void machi_show_r(int slot);    // the wait display for discarding `slot`
  void machi_layout_r(int count); // lays the wait display out for `count` waits
  void machi_hide_r();
  void option_open_r(int kind);   // the candidate panel of a chow (0) or kong (2)
  void option_draw_r();           // the tiles of the candidate on show
  void option_close_r();
  // After the player's call (banner 0 chow, 1 pung, 2 kong): buttons, panel and waits hide, the hand
  // is laid out with its new set, the called discard is tinted when it was one.
  void call_shown_r(int kind, bool on_discard);
  void buttons_z_save_r();        // saves the seven buttons' draw orders and lowers them to 0
  void buttons_z_restore_r();
  // The seven buttons whose draw orders btn_z_save keeps, in its order.
  std::array<eng::Sprite*, 7> z_saved_buttons() const {
    return {reach_btn, chi_btn, pon_btn, kan_btn, agari_btn, kyushu_btn, cancel_btn};
  }
  // The share buttons and the continue button, whose draw orders share_btn_z keeps.
  std::array<eng::Sprite*, 3> share_z_buttons() const { return {sns_btn[0], sns_btn[1], result_btn}; }
  // Under a dialog: saves each button's draw order in `saved` and lowers the button to 0.
  static void z_lower_r(std::span<eng::Sprite* const> buttons, std::span<float> saved);
  // Gives the buttons their saved draw orders back.
  static void z_restore_r(std::span<eng::Sprite* const> buttons, std::span<const float> saved);
  // ---- end of player input ----

  // ---- Settlement and result screen (src/result/) ----
 public:
  // Tag groups of the result screen beyond the ones above (indexes into tag_base).
  static constexpr int TAG_RESULT_NAKI = 25;       // 4600: result set bodies, set x 4 + tile
  static constexpr int TAG_RESULT_DORA = 26;       // 4650: indicator k at 2k, under-indicator at 2k + 1
  static constexpr int TAG_RESULT_DORA_FACE = 27;  // 4660: their faces
  static constexpr int TAG_RESULT_NAKI_FACE = 28;  // 4700: result set faces
  // Builds the result screen's pictures, labels, buttons and yaku-line movies (hidden); setup calls it.
  void create_result_sprites();
  // Fills the result panel for the hand's outcome: the winner's hand and sets, the indicators, the
  // win type, the number labels and the buttons the outcome allows.
  void result_show_r();
  // Puts the first 11 earned yaku names, one a line, into the result's yaku text.
  void result_yaku_text_r();
  // The limit movie (1..10) the yaku display ends with for h han and fu, 0 none.
  static int limit_movie_no(int h, int fu, bool yakuman);
  int settle_done = 0;  // 1 once agari_btn_r has paid this hand (it pays once)

  eng::LayerColor* result_dim = nullptr;         // darkens the table under the result
  eng::Sprite* result_panel[2] = {};             // "image/06_result_panel.png", "..._panel2.png"
  eng::Sprite* result_kind = nullptr;            // win-type cell of "image/06_result_kind.png"
  eng::Label* result_who = nullptr;              // whose hand the panel shows
  CountLabel* result_hu_label = nullptr;         // fu
  CountLabel* result_han_label = nullptr;        // han
  CountLabel* result_ten_label = nullptr;        // points
  eng::Sprite* result_hu_word = nullptr;         // "符" caption
  eng::Sprite* result_han_word = nullptr;        // "飜" caption
  eng::Sprite* result_ten_word = nullptr;        // "点" caption
  eng::Label* result_dora_caption[2] = {};       // "ドラ", "裏ドラ"
  eng::Label* result_yaku_text = nullptr;        // the yaku names, one a line (shown when no movie runs)
  eng::Sprite* chip_window = nullptr;            // "image/00_window_chip.png"
  CountLabel* get_chip_label = nullptr;          // chips won in the run
  CountLabel* p_chip_label = nullptr;            // chips owned
  eng::Sprite* sns_btn[2] = {};                  // "image/btn_sns_01.png", "image/btn_sns_03.png"
  eng::Label* sns_invite_label = nullptr;        // the share invitation
  eng::Sprite* result_btn = nullptr;             // "image/00_btn_01.png": on to the continuation
  eng::Label* result_tap_hint = nullptr;         // "tap to go on", when there is no button
 private:
  void result_place_tile(int body_tag, int face_tag, int code, bool back, float x, float y);
  void result_hide_tile(int body_tag, int face_tag);
 public:
  // ---- end of settlement and result screen ----
};
