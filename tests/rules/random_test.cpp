#include <gtest/gtest.h>

#include "rules/random.h"

// A seeded generator must replay exactly, or a hand cannot be replayed from its seed.
TEST(Random, SameSeedSameSequenceAndUnseedReturnsToSystem) {
  rd::seed_random(42);
  uint32_t a[8];
  for (auto& v : a) v = rd::random32();
  rd::seed_random(42);
  for (auto v : a) EXPECT_EQ(v, rd::random32());
  rd::seed_random(43);
  EXPECT_NE(a[0], rd::random32());
  rd::unseed_random();
  EXPECT_FALSE(rd::random_is_seeded());
}
