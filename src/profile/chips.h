// Chip arithmetic that never wraps: sums saturate at the int range, a grant never takes the balance
// past the largest one (nor below 0), and a spend is checked again against the balance at the moment
// it is made. Every change of Global::p_chip goes through grantChips or spendChips.
#pragma once

#include <climits>

namespace chips {

// a + b, clamped to the int range.
constexpr int add(int a, int b) {
  long long sum = static_cast<long long>(a) + b;
  return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

// A balance after a grant of amount (negative amounts take chips away): within 0..INT_MAX.
constexpr int granted(int balance, int amount) {
  int sum = add(balance, amount);
  return sum < 0 ? 0 : sum;
}

// A float amount (the run bonus) as a whole number of chips: rounded down, within 0..INT_MAX.
int fromFloat(float amount);

}  // namespace chips

// Global::p_chip += amount (saturating), saved under "p_chip" at once. False when the save failed.
bool grantChips(int amount);
// Takes price chips when the balance holds them at this moment (saved at once); false and nothing
// changed when it does not, or when price is negative.
bool spendChips(int price);
