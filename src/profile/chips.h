// Chip arithmetic of the profile in one place: a grant never wraps past the int range, a spend checks
// the balance at the moment it is made, and each change is saved under "p_chip" at once.
#pragma once

namespace chips {

// balance + amount, held inside the int range.
int saturatingAdd(int balance, long long amount);

// Adds `amount` to Global::p_chip (saturating) and saves it; answers the new balance.
int grant(long long amount);
// Takes `cost` (>= 0) from Global::p_chip and saves it when the balance covers it; false (and nothing
// changed) when it does not or the cost is negative.
bool spend(int cost);

}  // namespace chips
