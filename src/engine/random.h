#pragma once
#include <cstdint>

namespace zolbrant {

// The program's one random generator (xoshiro256**): fast, 256 bits of state, passes BigCrush.
// Seeded once at start-up from the host's clock seed; tests and tools seed it themselves.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) { Seed(seed); }
  void Seed(std::uint64_t seed);

  // Inline: the strip draw takes a word per strip entry, and a call costs as much as the step.
  std::uint64_t Next() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
  }
  // Uniform in 0..n-1 without modulo bias (Lemire's multiply-and-reject). n must be >= 1.
  std::int32_t RandInt(std::int32_t n);
  // Number of draws made since seeding: the simulator reports it per game.
  std::uint64_t Draws() const { return draws_; }

 private:
  static constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  std::uint64_t s_[4] = {};
  std::uint64_t draws_ = 0;
};

}  // namespace zolbrant
