// Placeholders for the rule routines still being written; each moves to its own file.
#include "rules/table_model.h"
// Neutral bodies for the table model's rule routines: tests return 0, so callers see no win, wait,
// furiten or kong, and the void routines leave the record unchanged.
int TableModel::agari_chk_r(int, const int*, int, int, int, const int*, const int*) { return 0; }
void TableModel::jyun_chk() {}
void TableModel::an_chk(int, int) {}
void TableModel::yaku_chk_r(int, const int*, int) {}
int TableModel::reach_chk_r(int, int) { return 0; }
void TableModel::tsumori_sute_r(int) {}
int TableModel::furiten_chk_r(int) { return 0; }
// The mask is not written, so a caller has to initialise it before reading its bits.
int TableModel::ready_discard_chk_r(int, int*) { return 0; }
int TableModel::agari_hai_set_r(int) { return 0; }
void TableModel::com_tsumo_screen_r() {}
void TableModel::naki_chk_r(int, int, const int*) {}
int TableModel::ankan_routine(int) { return 0; }
void TableModel::chi_routine(int) {}
void TableModel::pon_routine(int) {}
void TableModel::kan_routine(int) {}
void TableModel::act_list_r() {}
const char* TableModel::check_invariants() const { return ""; }
