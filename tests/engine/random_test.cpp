/*
 * Tests the seeded generator: each seed repeats its stream, RandInt stays in range and spreads
 * evenly, and Draws counts the calls.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <array>

namespace zolbrant {
namespace {

TEST(Random, SameSeedGivesSameStreamAndDifferentSeedsDiffer) {
  Random a(42), b(42), c(43);
  int same_as_c = 0;
  for (int i = 0; i < 1000; ++i) {
    const auto x = a.RandInt(1000);
    EXPECT_EQ(x, b.RandInt(1000));
    // Different streams agree on about one draw in a thousand by chance, so a limit of 20 leaves
    // wide slack.
    same_as_c += (x == c.RandInt(1000));
  }
  EXPECT_LT(same_as_c, 20);
}

TEST(Random, RandIntStaysInRangeAndIsUniform) {
  Random r(7);
  constexpr int kDraws = 130000;
  std::array<int, 13> counts{};
  for (int i = 0; i < kDraws; ++i) {
    const int v = r.RandInt(13);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 13);
    ++counts[static_cast<std::size_t>(v)];
  }
  // Chi-square with 12 degrees of freedom; 32.9 is the 0.1% critical value.
  double chi2 = 0;
  for (int c : counts) chi2 += (c - kDraws / 13.0) * (c - kDraws / 13.0) / (kDraws / 13.0);
  EXPECT_LT(chi2, 32.9);
  // Each RandInt call counts once; with a bound of 1, the only value is 0.
  EXPECT_EQ(r.Draws(), static_cast<std::uint64_t>(kDraws));
  EXPECT_EQ(r.RandInt(1), 0);
}

}  // namespace
}  // namespace zolbrant
