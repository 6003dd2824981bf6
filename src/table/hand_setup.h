// Building one hand before its first draw: the wall with its red fives, the shuffle, the stacking of
// the player's start hand (by the stacking item) and of the opponent's (by its character), the dora
// stacking, the deal and the first dora indicator. It works on the table model alone, with no screen,
// so tests can build thousands of hands quickly. Every random choice is one rd::random32() draw, taken
// in a fixed order, so a seeded generator always builds the same hand.
#pragma once

#include "profile/global.h"
#include "rules/table_model.h"

namespace hand_setup {

// Zeroes wait lists, scratch hands and hands; fills both rivers with 40; zeroes discard and set counts.
void clear_table(TableModel& t);
// The wall as the set of 136 (copy of yama_org) with one red five of the first suit, two of the
// second and one of the third, and hai_cnt counted from it.
void build_wall(TableModel& t);
// 100 swaps of two random wall positions.
void shuffle_wall(TableModel& t);

// Swaps the first tile equal to `tile` at or after position p into p; nothing when there is none.
void place(TableModel& t, int p, int tile);
// Tiles equal to `tile` in wall positions first..last.
int count(const TableModel& t, int first, int last, int tile);

// The stacking the item stands for: item 8 is one of 9..16 at random, every other value itself.
int stack_item(int item);
// Stacks the player's 14 tiles (positions 0..13) for stacking S (0 default, 1..16 items, 8 never).
// Returns the flush suit chosen for S = 7 (0 otherwise), which the opponent's pair reuses.
int stack_player(TableModel& t, int S);
// Mixes the player's 14 stacked tiles and trades two of them for tiles from the rest of the wall.
void mix_player_stack(TableModel& t);

// The opponent's playing style: zeros for the built-in characters, else the character's row.
void load_uchisuji(TableModel& t, int chara);
// One draw deciding whether the opponent's next set goes unstacked (easier tables, short streaks).
// Draws nothing and answers false at table 3 or with a streak of 3 or more.
bool com_set_skipped(int seat, int renzoku);
// Stacks the opponent's tiles (positions 13..26) and mixes them; `player_suit` is stack_player's
// answer (used for the pair when the opponent's stack has no flush suit of its own).
void stack_com(TableModel& t, int chara, int seat, int renzoku, int player_suit);
// Item 6: stacks the indicator of a pair in the player's hand at position 26 when one fits.
void stack_dora(TableModel& t);

// Deals 13 tiles to each seat, sorts both hands, reveals the first indicator (position 26).
void deal(TableModel& t);
// Sets the turn state of a fresh hand: dealer, winds, counters, phase 5 (deal animation).
void start_turn_state(TableModel& t);

// The whole model part of a new hand, in order: clear, wall, shuffle, both stacks, dora stacking,
// deal, turn state.
void setup_hand(TableModel& t, const GameInfo& game, int renzoku);

}  // namespace hand_setup
