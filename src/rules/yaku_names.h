// The names of the 45 yaku by yaku number (1..45), in Japanese: the one home of the names the yaku
// routine lists and the evaluator prints. The master-data file text/yaku.txt carries the same names.
#pragma once

namespace rd {

// The names by yaku number, "" at 0.
extern const char* const kYakuNames[46];

// Name of yaku number j (1..45); "" outside.
inline const char* yaku_name(int j) { return j >= 1 && j <= 45 ? kYakuNames[j] : ""; }

// The two other names yaku 43 is shown with: earthly win and human win.
extern const char* const YAKU_NAME_CHIHOU;
extern const char* const YAKU_NAME_RENHOU;

}  // namespace rd
