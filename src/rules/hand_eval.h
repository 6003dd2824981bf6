// One hand set on a fresh table and judged with the table's own routines, as the turn loop judges a
// draw or a claimed discard: the evaluator's command line and the rule tests describe hands this way.
#pragma once

#include <cstddef>

#include "rules/table_model.h"

namespace rd {

// A called or declared set as laid down.
struct MeldSpec {
  int kind = -1;      // 0 chow, 1 pung, 2 open kong, 3 closed kong
  int tiles[4] = {};  // as laid down, red codes kept
  int count = 0;      // 3, or 4 for a kong
};

// Everything that describes the hand under test.
struct HandSpec {
  int tiles[14] = {};  // the seat's concealed tiles; with 14 in all the last is the winning tile
  int count = 0;
  MeldSpec melds[4];  // in the order they were made
  int meld_num = 0;
  int ron = 0;      // won on the other seat's discard
  int seat = 0;     // 0 the player (East, dealer), 1 the opponent (South)
  int jyun = 5;     // the seat's completed turns
  int riichi = 0;   // the seat's reach_jyun: 1 double riichi, 2 or more riichi
  int ippatsu = 0;
  int rinshan = 0;  // the winning tile is the replacement draw after a kan
  int last = 0;     // the last drawable tile has been drawn
  int dora[5] = {}, dora_num = 0;  // indicators in revealing order
  int ura[5] = {}, ura_num = 0;
};

// Reads the words of the evaluator's command line (HAND, --meld KIND:TILES, --ron, --seat N,
// --jyun N, --riichi N, --ippatsu, --rinshan, --last, --dora TILES, --ura TILES). False with a message.
bool parse_hand_args(int n, const char* const* words, HandSpec* h, char* err, size_t err_len);

// Reads a set as "chi:345m", "pon:555z", "minkan:9999p" or "ankan:1111s". False with a message.
bool parse_meld(const char* text, MeldSpec* out, char* err, size_t err_len);

// Puts the hand on a table prepared for the hand (winds, dealer) and checks it is a possible one.
// False with a message (a fifth copy of a tile, a wrong number of tiles, ...).
bool setup_hand(TableModel& t, const HandSpec& h, char* err, size_t err_len);

// Judges a hand set up with 14 tiles as the turn loop does: the win test, which for a complete hand
// scores its best reading (yaku, fu, points); a hand that is not complete has the readiness test of
// its 13 tiles first, which records the wait shape they are ready on.
// Returns the win test's result (2 complete, 1 ready after a discard, 0 neither).
int judge_win(TableModel& t, const HandSpec& h);

// Wait search of a hand set up with 13 tiles; the waits are in machi_hai[seat]. Returns the count.
int judge_waits(TableModel& t, const HandSpec& h);

}  // namespace rd
