// The opponent's decisions. Until its full routines land the opponent simply discards what it drew.
#include "rules/table_model.h"

void TableModel::com_ai(int seat, int /*tile*/, int claimed) {
  com_stage[seat] = 4;
  if (!claimed) com_sute_idx = 13;
}
void TableModel::com_sute1(int seat) { com_stage[seat] = 2; }
void TableModel::com_sute2(int seat) { com_stage[seat] = 3; }
void TableModel::com_sute3(int seat) {
  if (com_sute_idx < h_ichi(seat)) com_sute_idx = 13;
  com_stage[seat] = 4;
}
void TableModel::com_pon_r(int seat) { pon_routine(seat); }
void TableModel::com_chi_r(int seat) { chi_routine(seat); }
void TableModel::com_kan_r(int seat) { kan_routine(seat); }
