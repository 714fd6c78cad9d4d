/*
 * Seeds and draws the game's xoshiro state. Seed fills the four state words from successive
 * SplitMix64 steps, and RandInt maps one 32-bit draw into 0..n-1.
 */
#include "engine/random.h"

namespace zolbrant {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  // SplitMix64 expands any seed, including 0, into a state that is never all zero.
  for (auto& word : s_) word = SplitMix64(seed);
  draws_ = 0;
}

std::int32_t Random::RandInt(std::int32_t n) {
  ++draws_;
  if (n <= 1) return 0;
  const auto range = static_cast<std::uint32_t>(n);
  std::uint64_t m = (Next() >> 32) * range;
  auto low = static_cast<std::uint32_t>(m);
  if (low < range) {
    // The threshold is 2^32 mod n, and products whose low half falls below it are redrawn; for n=6
    // that rejects low values 0..3. draws_ counts calls, not redraws.
    const std::uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      m = (Next() >> 32) * range;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<std::int32_t>(m >> 32);
}

}  // namespace zolbrant
