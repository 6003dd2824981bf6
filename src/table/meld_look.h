// How a set is shown on the table and on the result screen: a chow's tiles in rank order (the record
// keeps them in the order they were claimed), with the claimed tile tinted as the called discard was
// in its river; pungs keep their order with their claimed tile marked alike. Kongs show as recorded.
#pragma once

#include "engine/types.h"

namespace meld_look {

// The set's tiles as shown, from `tiles` (naki_tiles of one set) and its kind (0 chow, 1 pung, 2 open
// kong, 3 closed kong); the index in `shown` of the claimed tile, or -1 when none is marked.
int show_order(const int tiles[4], int kind, int shown[4]);

// The tint of the claimed tile of a set made by `seat` of `kind`: the colour its river mark has.
eng::Color3B claimed_tint(int seat, int kind);

}  // namespace meld_look
