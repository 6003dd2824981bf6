// What a win is worth by the standard rule: base = fu x 2^(han + 2), the loser pays 4 x base
// (6 x base to a winning dealer) rounded up to 100, capped at mangan; from 5 han the limits.
// The point table holds these amounts; wins beyond its rows are priced by the rule directly.
#pragma once

namespace rd {

// The amount the loser pays for a win of fu and han (han capped at 13); dealer 1 when the winner is.
int points_by_rule(int fu, int han, int dealer);

// What a win is worth as the point table prices it: a yakuman of the given fold (1 single ... 7 and
// up capped), else han (13 and up: the counted yakuman) and fu; dealer 1 when the winner is.
int win_points(int dealer, int yakuman, int han, int fu);

}  // namespace rd
