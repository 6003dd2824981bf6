// The table model: the whole state of one hand between the player (seat 0, East, dealer) and the
// opponent (seat 1, South), and every rule routine that reads or writes it (win detection, yaku,
// fu and points, waits and riichi, calls). It is a plain class with no screen: the match scene derives
// from it and from the engine layer, so the routines are the scene's own members. Where a rule must
// show something or play a sound it calls one of the virtual presentation hooks at the end of this
// class; their defaults do nothing. The scene owns the model; one model serves one hand.
// Hot routines never allocate: every array is a fixed member of the record (TableRecord).
// A caller of a win test sets agari_arg first (1 the test tile is claimed, 0 self-drawn): the open or
// concealed reading of a triplet the tile completes, and the yaku, follow it. Every win test scores
// its complete readings, so the yaku fields, han, hu and ten_move hold the last reading scored;
// callers score the hand again (yaku_chk_r) right after the test whose result they use.
#pragma once

#include "rules/tiles.h"

// A pung the seat could make on the current discard.
struct PonCand {
  int slot[2];  // hand slots of the two own tiles
  int tile[3];  // the two own tiles and the discard, red codes kept
};

// A kong the seat could make: from a discard (3 own slots), closed (4) or added onto a pung (1).
struct KanCand {
  int slot[4];  // hand slots used, -1 unused
  int tile[4];  // the four tiles as laid down
  int slots;    // number of own hand slots used: 3 from a discard, 4 closed, 1 added
  int marker;   // 0 closed kong or kong from a discard; k >= 1 added kong onto set k - 1
};

// A chow the seat could make on the current discard.
struct ChiCand {
  int slot[2];  // hand slots of the two own tiles
  int low;      // code of the chow's lowest tile
};

// The point table, the same for every table: [winner is dealer][fu row 20, 30, .., 110, 25][han
// column 0..18 (13 and up: 1 to 6 yakuman)][3 equal entries] -> points the loser pays.
struct TenTable {
  int v[2][11][19][3];
  constexpr TenTable();
  constexpr const int (&operator[](int dealer) const)[11][19][3] { return v[dealer]; }
};

// One complete reading as the win detection keeps it (the reading record plus its score).
struct ReadingSave {
  int toitsu_num, koutsu_num, koutsu_hai[4], jyun_num, jyun_start_num, jyun_start[4], atama_hai;
  int yakuhai_num, yakuhai[6], chanta_flag, some_flag, some_suit, sanshoku_doukou, shoku_koutsu[4];
  int sangen_num, sangen_atama, kaze_atama, kaze_num, peikou_num, ittsu_flag;
  int anko_num;    // concealed triplets and closed kongs
  int machi;       // wait of the winning tile's place in the reading
  int hu_reading;  // fu accumulated by the reading (before wait, win and rounding)
  int yakuman;     // the yaku routine found a yakuman
  int points;      // what it is worth
  int han_score;   // han the yaku routine gave it
  int hu_score;    // final fu the yaku routine gave it
};

// What the yaku routine gives one reading: a yakuman (1) or not, han (a yakuman 12 + its fold), fu
// and points.
struct SuitKeys;

struct ReadingScore {
  int yakuman, han, fu, points;
};

// What the yaku routine knows of a hand before it looks at a reading: the same for every reading of
// one win, so the win test works it out once.
struct YakuFacts {
  int seat, claim, closed;
  int aka;                                   // red fives held
  bool green, terminals, honours, simples;   // every tile all green / terminal / honour / simple
  int churen;                                // nine gates: 2 pure, 1 other, 0 none
  int first_win;                             // 1 heavenly, 2 earthly, 3 human, 0 none
  int win;                                   // normalised winning tile
  bool thirteen;                             // the winning tile was held already (thirteen orphans)
  int riichi;                                // reach_jyun of the seat
  int dora, ura;                             // matches of the indicators and the under-indicators
};

// The table record: every field of one hand, in declaration order, then the work fields of the
// rule routines. Plain data, so a whole table is copied in one move (the evaluator starts every
// case from a fresh one); the routines live in TableModel below.
struct TableRecord {
  // ---- The table record, in declaration order ----
  double total_time = 0;   // seconds since the scene started
  double count_start = 0;  // start of the 5-second exchange countdown
  double wait_start = 0;   // start of a timed wait
  int com_ai_on = 1;       // 0 makes the opponent always discard its drawn tile
  float wait_sec = 0;      // length of a timed wait
  int win_base_chip[3] = {0, 250, 1500};  // base chip reward per table 1..3
  int tsumo_max = 61;                     // draw limit
  int tag_base[36];                       // node tag bases of the sprite groups
  float ui_origin_x = 0, ui_origin_y = 0;
  float ui_scale = 0;
  int game_mode = 0;  // phase of the scene
  int mode_step = 0;  // step inside a phase
  int yaku_line = 0, yaku_line_prev = 0;
  int yaku_walk = 0;
  int yaku_line_han = 0, yaku_line_no = 0;
  int nagashi_chk = 0;
  int agari_flag = 0, agari_any = 0, tenpai_flag = 0;  // win-detection results
  int reach_ok = 0;       // 1 while the riichi button is offered, 2 once pressed
  int agari_kakutei = 0;  // 1 once a win is confirmed or the hand is being settled
  int com_naki_done = 0;  // the opponent has decided on the player's last discard
  int naki_busy = 0;      // the player's call is being carried out
  int machi_sute = -1;    // kind index to discard for readiness (39: ready as it is), -1 none
  int com_naki_rnd = 0;
  int sute_last = 0, sute_last_plain = 0;  // last discard, raw and normalised
  int com_sute_idx = 0;                    // hand slot the opponent discards
  int ten[2] = {25000, 25000};             // match points
  int ten_move[2] = {0, 0};                // points moved by the last win
  int honba_move[2] = {0, 0};              // counter bonus moved by the last win
  int yama[136];                           // the wall
  int yama_org[136];                       // four runs of 1..34 the wall is copied from
  int tehai[2][15] = {};                   // melds first (3 slots each), then concealed, slot 13 drawn
  int tehai_work_a[14] = {};               // the win test's normalised copy
  int tehai_work_b[14] = {};               // a normalised scratch copy (sorted by tehai_change_r 8..)
  int sutehai[2][40] = {};                 // rivers, 40 = empty
  int machi_hai[2][15] = {};               // wait lists, 0 = none
  int chk_tehai[14] = {};                  // scratch hand of the wait search
  int sute_cnt[2] = {0, 0};                // discards made per seat
  int furiten = 0;                         // the seat under test may not win on the discard
  int hai_cnt[38] = {};                    // wall tiles per code
  int yama_idx = 0;                        // next wall position to draw
  int sel_idx = 13;                        // hand slot raised by the player's first tap
  int teban = 0;                           // seat to act
  int tsumo_cnt = 0;                       // draw counter
  int jyun[2] = {0, 0};                    // completed turns per seat
  int com_voice_jyun = 0;
  int naki_wait = 0;  // the player is choosing among call options
  int ryukyoku = 0;   // exhaustive draw reached
  int ankan_ok = 0;   // the closed-kan test found a kan for the player
  int turn_step = 0;
  int com_wait = 0;
  int auto_sute = 0, auto_sute_wait = 0;
  int skip_frames = 0;
  int ji_kaze[2] = {0, 0};  // seat winds (setup: 1 East, 2 South)
  int dora_idx = 0;         // last revealed dora indicator
  int dora_hyoji[5] = {-1, -1, -1, -1, -1};
  int ura_dora_hyoji[5] = {-1, -1, -1, -1, -1};
  int reach[2] = {0, 0};       // 0 none, 1 declared (opponent: in riichi), 2 confirmed; +2 at the win
  int reach_jyun[2] = {0, 0};  // jyun when the riichi was confirmed; 1 double riichi
  int agari_flg = 0;           // 2 while a win is being shown
  int machi_kind_save[2] = {0, 0};
  int machi_kind = 0;  // wait shape of the last classification
  int hu[2] = {0, 0};
  int hu_save[2] = {0, 0};
  const char* yaku_name_list[20];  // names of the earned yaku in listing order, "" after the last
  char yaku_han_list[20][2];       // per listed yaku one character whose value is its han
  char hu_han_text[4][64];         // per seat the fu/han line or the yakuman name
  int han[2] = {0, 0};
  int nokori_hai[14];
  int chk_cnt[41] = {};       // per normalised code
  int chk_cnt_work[40] = {};  // per kind: tiles not yet used by the reading
  int chk_cnt_snap[40] = {};
  int kokushi_tbl[14] = {0, 8, 9, 17, 18, 26, 27, 28, 29, 30, 31, 32, 33, 0};
  int ryuiso_tbl[2][14] = {{19, 20, 21, 19, 20, 21, 23, 23, 23, 32, 32, 32, 25, 25},
                           {19, 19, 19, 20, 21, 23, 23, 23, 25, 25, 25, 32, 32, 32}};
  int churen_tbl[14] = {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 0};
  int naki_hai_work[4] = {0, 0, 0, 0}, naki_kind_work[4] = {-1, -1, -1, -1};
  int naki_num_work = 0, naki_left = 0;
  int com_naki_kind = 0;
  int nokori_work[30];
  int jyun_start_num = 0, jyun_start[4] = {0, 0, 0, 0};
  int chi_cand_idx = 0, kan_cand_idx = 0;  // 1-based candidate on show in the option panel
  int h_ichi_work = 0;
  int naki_hai[2][4] = {};  // set key: chow = kind of its lowest tile, pung/kong = normalised code
  int naki_kind[2][4] = {{-1, -1, -1, -1}, {-1, -1, -1, -1}};  // 0 chow 1 pung 2 open kong 3 closed
  int naki_sute_idx[2][4] = {};
  int naki_tiles[2][4][4] = {};
  int chi_ok[2] = {0, 0}, pon_ok[2] = {0, 0}, kan_ok[2] = {0, 0}, self_kan_ok[2] = {0, 0};
  // decomposition results (the reading record)
  int toitsu_num = 0, koutsu_num = 0, koutsu_hai[4] = {-1, -1, -1, -1}, jyun_num = 0;
  int atama_hai = -1, yakuhai_num = 0, yakuhai[6] = {}, chanta_flag = 2, some_flag = 2, some_suit = -1;
  int sanshoku_doukou = 0, shoku_koutsu[4] = {-1, -1, -1, -1}, sangen_num = 0, sangen_atama = 0;
  int kaze_atama = 2, kaze_num = 0, peikou_num = 0, ittsu_flag = 0, kokushi_flag = 0, yakuman_flag = 0;
  int anko_num = 0;  // concealed triplets (not the one a claimed winning tile completed) and closed kongs
  int agari_arg = 0;  // the test tile is claimed (1) or self-drawn (0): set by the caller of a win test
  int agari_st = 0, agari_st_empty = 0;
  int kyushu[2] = {0, 0};  // nine-kinds redeal offered
  int nagashi_seat = -1;
  int yaku_flag[46] = {}, yaku_han[46] = {};
  static const TenTable ten_table;  // [winner is dealer][fu row][han column][*]: the same amount thrice
  int pon_num[2] = {0, 0}, chi_num[2] = {0, 0}, minkan_num[2] = {0, 0}, ankan_num[2] = {0, 0};
  int ba_kaze = 0;       // prevailing wind (setup: 1 East)
  int reach_bou = 0;     // riichi sticks on the table
  int oya[2] = {0, 0};   // dealer flag (setup: 1, 0)
  int com_keep[14] = {};
  int nokori_min = 14;
  int com_stage[2] = {0, 0};
  int com_keep_flag = 0;
  int agari_seat = 0;
  int mangan_kind = 0;  // limit class of the win
  int ippatsu_flag[2] = {0, 0};
  int rinshan_draw = 0;  // the coming (or last) draw replaces a kan
  int dora_num = 0, ura_num = 0, aka_num = 0;
  int kan_dora_wait = 0;
  int haitei_item_st = 0, houtei_item_st = 0, rinshan_item_st = 0;
  int item_modal = 0;
  int modal_open = 0;
  int share_open = 0;
  int ron_flg = 0;
  int date_day = 0, date_month = 0, date_year = 0;
  float btn_z_save[7] = {};
  int uchisuji[5] = {};

  // ---- Work fields of the rule routines ----
  int machi_kind_best = 0;       // wait shape belonging to nokori_min
  PonCand pon_cand[2] = {};
  KanCand kan_cand[2][8] = {};
  int kan_cand_num = 0;
  ChiCand chi_cand[2][20] = {};
  int chi_cand_num[2] = {0, 0};
  // The player's actions: 0 self-draw win, 1 win on the discard, 2 riichi, 3 cancel, 4 pung, 5 chow,
  // 6 kong, 7 none; the list holds the raised ones ascending (cancel always).
  int act_flag[8] = {};
  int act_any = 0;
  int act_list[8] = {};
  int act_num = 0;
  int act_cursor = 0;
  int yaku_list_no[20] = {};  // yaku numbers of yaku_name_list, 0 after the last
  int yaku_list_num = 0;
  int agari_hai_work[14] = {};  // the hand of the running win test as dealt (scored per reading)
  ReadingSave agari_best = {};   // the chosen reading's place and score (its record is on the table)
  int present[40] = {};  // kinds present in the running win test, ascending (listed when a reading asks)
  int present_num = 0;
  unsigned long long present_bits = 0;  // the same as bits
  // The best partial reading of a complete hand (1), or the readings of thirteen tiles whose
  // readiness was settled without them (2), are worked out only when asked for (nokori_chk_r): the
  // inputs of that win test are kept here meanwhile.
  int nokori_pending = 0;
  int pending_seat = 0, pending_sets = 0, pending_win = 0, pending_menzen = 0;
  int pending_key[4] = {}, pending_kind[4] = {};
  int pending_cnt[41] = {};
};

class TableModel : public TableRecord {
 public:
  TableModel();
  virtual ~TableModel() = default;

  // ---- Tiles and hand model ----
  // First concealed slot of the seat: 3 x its sets.
  int h_ichi(int seat) const { return 3 * naki_num(seat); }
  // Sets of the seat (pung, chow, open and closed kongs).
  int naki_num(int seat) const { return pon_num[seat] + chi_num[seat] + minkan_num[seat] + ankan_num[seat]; }
  // The seat has no called pung, chow or open kong (closed kongs keep a hand closed).
  bool menzen(int seat) const { return pon_num[seat] == 0 && chi_num[seat] == 0 && minkan_num[seat] == 0; }
  // Re-sorts the concealed part: 0..3 tehai of that seat, 4..7 tehai_work_a, 8.. tehai_work_b.
  void tehai_change_r(int which);
  // The last drawable tile has been drawn.
  bool haitei_reached() const { return tsumo_cnt >= tsumo_max; }
  // Drawable tiles left.
  int tsumo_left() const { return tsumo_max - tsumo_cnt; }
  // Kongs on the table, both seats.
  int kan_total() const { return minkan_num[0] + ankan_num[0] + minkan_num[1] + ankan_num[1]; }
  // At the end of a won or drawn hand: one under-indicator per indicator in play, read from the wall
  // at the draw position on (-1 past its end). They stay in the wall, so the tile count still holds.
  void ura_dora_read_r();

  // ---- Win detection ----
  // Reads a 14-tile hand (slot 13 = extra when ron is 0 or 1): 2 complete (the chosen reading in the
  // record, its fu in hu[seat]), 1 ready after discarding machi_sute (39: ready as it is), 0 otherwise.
  // Also sets kyushu[seat], nokori_min/nokori_hai and, for seat 0, the player's action flags.
  int agari_chk_r(int seat, const int* tiles, int extra, int ron, int sets, const int* set_key,
                  const int* set_kind);
  // Sequence extraction from chk_cnt_work.
  void jyun_chk();
  // Triplet extraction from chk_cnt_work; win_tile is the test tile.
  void an_chk(int seat, int win_tile);
  // Completeness alone (no reading, no score, no other field written): 1 when the 14 tiles (slot 13 =
  // extra when ron is 0 or 1) are complete.
  int agari_only(const int* tiles, int extra, int ron, int sets, const int* set_key, const int* set_kind) const;
  // Fills nokori_min and nokori_hai for the last win test when it found a complete hand, and also the
  // wait it classified (machi_kind, machi_sute, machi_kind_best, machi_kind_save) when it settled
  // thirteen tiles without their readings: they wait until someone reads them (the opponent's discard
  // chooser, the evaluator).
  void nokori_chk_r();
  // Readiness of thirteen tiles (the no tile in the fourteenth place) as the greedy readings would
  // settle it: 1 ready, 0 not, -1 only the readings can tell.
  int ready13_fast(int sets, const int* set_key, const int* set_kind) const;

  // ---- Yaku, fu and points ----
  // Scores the reading the win detection left: yaku, han, dora, texts, fu and ten_move.
  void yaku_chk_r(int seat, const int* tiles, int turn);
  // Its two halves: the facts of the whole hand, and the score of the reading in the record with them
  // (texts false: everything but the result screen's texts).
  void yaku_facts(int seat, const int* tiles, int turn, YakuFacts& f);
  // The same with the tiles counted already (per normalised code 0..40, and bit code - 1 of kinds).
  void yaku_facts(int seat, const int* tiles, int turn, const int* cnt, unsigned long long kinds, YakuFacts& f);
  void yaku_score(const YakuFacts& f, bool texts = true);

  // ---- Waits, riichi, furiten ----
  // Wait search of tehai[seat] with the tile in slot taken away; returns the count in machi_hai[seat].
  int reach_chk_r(int seat, int slot);
  // The player's discard of hand slot `slot`: confirms or cancels riichi, passes the turn.
  void tsumori_sute_r(int slot);
  // Sets furiten for a win of the seat on the current discard (own river; for the player also the
  // opponent's discards after the riichi). Returns furiten.
  int furiten_chk_r(int seat);
  // Marks in mask bit i the hand slots whose discard leaves tehai[seat] ready; returns the count.
  int ready_discard_chk_r(int seat, int* mask);
  // Swaps into wall position p the first tile from p onward that completes the player's hand.
  // Returns 1 when one was found.
  int agari_hai_set_r(int p);
  // The opponent's screened draw: swaps into yama_idx the first tile from there on that does not
  // complete its hand.
  void com_tsumo_screen_r();

  // ---- Calls ----
  // Claim check of seat on the current discard (sute_last / sute_last_plain); hand is its 14 slots.
  void naki_chk_r(int seat, int discarder, const int* hand);
  // Own-turn kong check (added and closed kongs); returns kan_cand_num.
  int ankan_routine(int seat);
  // Lays down the chosen chow (chi_cand_idx, 1-based) on the discard.
  void chi_routine(int seat);
  // Lays down the pung of pon_cand on the discard.
  void pon_routine(int seat);
  // Lays down the chosen kong (kan_cand_idx, 1-based).
  void kan_routine(int seat);
  // Rebuilds the player's action list from act_flag.
  void act_list_r();

  // ---- The opponent (src/ai/) ----
  // Seat 1's decision after its draw (claimed 0, tile = the drawn tile) or on the player's discard
  // (claimed 1): takes a win it finds when its run rules allow, declares riichi, or asks for a discard
  // (com_sute_idx, or com_stage 1 for the chooser).
  void com_ai(int seat, int tile, int claimed);
  // The three steps of the discard chooser, run in this order when com_stage[seat] is 1.
  void com_sute1(int seat);
  void com_sute2(int seat);
  void com_sute3(int seat);
  // Lay the opponent's pung, chow or open kong down on the player's last discard.
  void com_pon_r(int seat);
  void com_chi_r(int seat);
  void com_kan_r(int seat);
  // The character's call voices: 1 pung, 2 chow, 3 kong.
  void com_pon();
  void com_chi();
  void com_kan();
  // The opponent's call decision on the player's last discard, with the odds of its character. Does
  // nothing and returns 0 once decided (com_naki_done), at the last draw or while the one-shot item is
  // in effect; otherwise decides, maybe calls, sets com_naki_done and returns 1.
  int com_naki_chk();
  // The run rule for taking a complete hand with a yaku: always in riichi, else by the player's
  // streak, the table and the opponent's turn.
  bool com_agari_ok(int seat) const;
  // The run rule for declaring riichi, with the hand conditions (agari_st 1, closed, points, draws).
  bool com_reach_ok(int seat) const;
  // The opponent's coming draw is screened so that it cannot complete its hand (com_tsumo_screen_r).
  bool com_tsumo_screened() const;

  // Presentation of the opponent (the match scene overrides them; the defaults do nothing).
  // The character's voice line (1 pung, 2 chow, 3 kong, 4 riichi, 5 discard win, 6 self-drawn win,
  // 7 and 8 chatter).
  virtual void on_com_voice(int /*line*/) {}
  // The opponent called the player's last discard (1 pung, 2 chow, 3 kong): that river tile is tinted
  // (170, 255, 170) and the call banner grows, shrinks and hides (the table skips 20 frames).
  virtual void on_com_call_shown(int /*call*/) {}
  // The opponent's hand backs are laid out again after its call decision (its sets face up).
  virtual void on_com_hand_relaid() {}
  // The opponent declared riichi: riichi music 4 when start_music, the riichi movie, the stick; its
  // discard will lie sideways.
  virtual void on_com_riichi(bool /*start_music*/) {}
  // The opponent takes a win: music and effects stop, effect 18 (discard) or 19 (self-drawn) and the
  // opponent's win movie.
  virtual void on_com_win(bool /*ron*/) {}
  // The opponent's hand is shown face up (after its win).
  virtual void on_com_hand_shown() {}

 private:
  void com_agari_r(int seat, int tile, int claimed);
  void com_reach_r(int seat);
  void com_chatter_r(int seat);
  void com_naki_after(int seat, int call);

 public:
  // ---- end of the opponent ----

  // ---- Checks ----
  // Empty when the table state is consistent; otherwise what is wrong.
  const char* check_invariants() const;

  // ---- Presentation hooks (the match scene overrides them; the model's defaults do nothing) ----
  // Moves hand slot `slot` of the seat into its river. The default does the record part (river row,
  // sute_cnt, closing the gap, slot 13 = 40); an override calls it first, then draws.
  virtual void sutehai_show_r(int seat, int slot);
  virtual void tehai_show(int /*seat*/) {}
  virtual void dora_show_r(int /*with_ura*/) {}
  // The player's riichi was confirmed on its discard; one_shot_item when item 18 was in effect.
  virtual void on_riichi_accepted(int /*seat*/, bool /*one_shot_item*/) {}
  // The player's declared riichi was cancelled by a discard that breaks readiness.
  virtual void on_riichi_cancelled(int /*seat*/) {}
  // After the player's discard: arrows, wait display, call buttons, win button and marker hide.
  virtual void on_discard_cleanup() {}
  // A kong was laid down: the ready-discard arrows and the wait display hide.
  virtual void on_kan_made(int /*seat*/) {}
  // The replacement-draw item is offered after the player's kong.
  virtual void on_rinshan_item_offer() {}
  // Writes the whole profile (Global::saveData).
  virtual void save_profile() {}

 protected:
  void sutehai_r(int seat, int slot);  // the record part of a discard

 private:
  void reading_reset();
  void reading_store(ReadingSave& s) const;
  void reading_load(const ReadingSave& s);
  void group_flags(int kind, bool simple_run);
  void pair_flags(int pk);
  int classify_ready(int pass, int pk, int left, int* discard);
  int extended_wait(int a, int b, int* wait);
  int list_leftovers();
  void sequence_take(int i, bool doubled, bool take = true);
  // fu: 0 one of the seat's own sets (counted already), 1 concealed, 2 completed by the claimed tile.
  void triplet_take(int seat, int n, int fu, bool take = true);
  void pair_stage(int seat, int pk);
  bool ready_split(int* counts, int* shape);
  bool counts_without_own_sets(int* base, const int* set_key, const int* set_kind) const;
  bool choose_reading(int seat, int set_fu, const int* set_key, const int* set_kind, int win_tile, SuitKeys keys);
  void partial_readings(int seat, int sets, const int* set_key, const int* set_kind, int win_tile, bool closed,
                        bool complete);
  int kokushi_read(int* nokori_left);
  void meld_take(int seat, const int* slots, int n, int keep_slot13);
  int wait_list(int seat, int* hand, int sets, const int* key, const int* kind, int* out);
  void set_player_act(int idx);
  // Lists present_bits into present and present_num.
  void list_present();
  void dora_reveal();
  void score_points(int seat, int yakuman, bool texts);
  // The score of reading r with the winning tile in a place of the given wait, nothing written.
  ReadingScore yaku_value(const ReadingSave& r, const YakuFacts& f, int wait, int reading_fu);
  template <bool kList, class Rec>
  ReadingScore yaku_core(const Rec& r, const YakuFacts& f, int wait, int reading_fu, bool texts);
  void list_yaku(int no, const char* name, int h);
};
