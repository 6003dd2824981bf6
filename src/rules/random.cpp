#include "rules/random.h"

#include <stdlib.h>

namespace rd {
namespace {

bool g_seeded = false;
uint64_t g_state = 0;

// splitmix64: small, fast, and every seed gives a good sequence.
uint64_t next64() {
  uint64_t z = (g_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

uint32_t random32() { return g_seeded ? static_cast<uint32_t>(next64() >> 32) : arc4random(); }

void seed_random(uint64_t seed) {
  g_seeded = true;
  g_state = seed;
}

void unseed_random() { g_seeded = false; }

bool random_is_seeded() { return g_seeded; }

uint64_t random_state() { return g_state; }

}  // namespace rd
