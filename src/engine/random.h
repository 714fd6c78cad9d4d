#pragma once
#include <cstdint>

namespace zolbrant {

// The program's one random generator (xoshiro256**): fast, 256 bits of state, passes BigCrush.
// Seeded once at start-up from the clock; tests and tools seed it themselves.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) { Seed(seed); }
  void Seed(std::uint64_t seed);
  static std::uint64_t ClockSeed();

  std::uint64_t Next();
  // Uniform in 0..n-1 without modulo bias (Lemire's multiply-and-reject). n must be >= 1.
  std::int32_t RandInt(std::int32_t n);
  // Number of draws made since seeding: the simulator reports it per game.
  std::uint64_t Draws() const { return draws_; }

 private:
  std::uint64_t s_[4] = {};
  std::uint64_t draws_ = 0;
};

}  // namespace zolbrant
