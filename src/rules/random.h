// The one source of randomness of the game. Every random choice of the table (wall swaps, stacking,
// the opponent's odds) is one fresh 32-bit draw from here, reduced modulo n where the rule says rand%n.
// In play it is the C library's arc4random; tests and the autoplayer seed it to replay a hand exactly.
#pragma once

#include <cstdint>

namespace rd {

// One fresh 32-bit random number.
uint32_t random32();

// From now on draws come from a deterministic generator started at this seed.
void seed_random(uint64_t seed);

// Back to the system's arc4random.
void unseed_random();

// True while draws come from a seeded generator.
bool random_is_seeded();

// The seeded generator's state: seeding with it again replays every draw from here on.
uint64_t random_state();

}  // namespace rd
