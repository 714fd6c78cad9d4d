#pragma once
// The inner loop of the fast strip draw (engine/strip_generator.cpp explains the draw itself).
// It runs about five hundred times a game and is compiled twice: for any x86-64 (or other)
// processor, and for processors with the bit-manipulation instructions (strip_draw_bmi2.cpp),
// chosen once at run time. Both take the same words to the same strips.
//
// Everything here has internal linkage on purpose: each translation unit keeps its own copy,
// compiled for its own processor, so the linker can never hand one to the other.
#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/random.h"
#include "engine/reels.h"
#include "engine/session.h"
#include "engine/symbols.h"

namespace zolbrant::strip_draw {
namespace {

constexpr int kSymbols = kLastDrawnSymbol;  // 13 symbols drawn

constexpr int kGeometricDigits = 8;
constexpr std::uint64_t Pow(std::uint64_t base, int exponent) {
  std::uint64_t r = 1;
  for (int i = 0; i < exponent; ++i) r *= base;
  return r;
}
// Largest multiple of 13^8 that fits 32 bits: 5 x 13^8.
constexpr std::uint64_t kUniformRange = (std::uint64_t{1} << 32) / Pow(13, 8) * Pow(13, 8);

// Lemire's rejection threshold (2^32 mod n) for n = 1..13.
constexpr std::array<std::uint32_t, kSymbols + 1> MakeLemire() {
  std::array<std::uint32_t, kSymbols + 1> t{};
  for (std::uint32_t n = 1; n <= kSymbols; ++n) t[n] = (0u - n) % n;
  return t;
}
constexpr auto kLemire = MakeLemire();

// u below kAllFail[a] exactly when all eight attempts of a uniform fail, a symbols of 13
// acceptable.
constexpr std::array<std::uint32_t, kSymbols + 1> MakeAllFail() {
  std::array<std::uint32_t, kSymbols + 1> t{};
  for (int a = 0; a <= kSymbols; ++a) {
    t[a] = static_cast<std::uint32_t>(kUniformRange / Pow(13, kGeometricDigits) *
                                      Pow(kSymbols - a, kGeometricDigits));
  }
  return t;
}
constexpr auto kAllFail = MakeAllFail();

// After the clean-up every entry holds 1..14; the Flasher's bit lies outside the drawn symbols.
inline std::uint32_t Bit(std::int32_t symbol) {
  return 1u << (symbol & 31);
}

constexpr int kOverBudget = -1;

// The draw of the strip without counting attempts, word for word as the draw that counts them,
// for a strip that takes at most `words_within_budget` words (kOverBudget otherwise, with the
// strip and generator half way: the caller starts again from copies). Returns the entries
// settled and adds the words taken to `words`.
//
// Each entry waits on the symbol before it, and that chain sets the pace, so everything else is
// kept off it:
//   - The limits an entry sees may lag two entries behind: the two entries before it are its
//     neighbours, which exclude their symbols anyway, so their count updates are not needed yet.
//   - Of the four neighbours, all but the entry just drawn are known an entry ahead. With them
//     and the limits, the set of symbols the entry could take is known early; the entry before
//     can only take one symbol out of it. So the size of the set and both products of Lemire's
//     draw (with that symbol in the set or not) are worked out early, and the symbol before only
//     selects one.
//   - Words are one per entry plus the extra ones the rare paths take, so only those paths
//     count, and they also lower how far the draw may go within the budget.
//
// `Select` answers what the draw asks of a set of symbols (bits 1..13): Select::Count(set) is
// its size, and Select::Pick(set, rank) the symbol of that rank, as {id, bit}.
template <typename Select>
__attribute__((always_inline)) inline int DrawStripWithinBudget(Random& generator, ReelStrip& strip,
                                                                const SymbolCounts& max,
                                                                int position, std::uint64_t& words,
                                                                std::uint64_t words_within_budget) {
  // The generator's state in registers: through the reference it would go to memory at every
  // word, as the strip's entries might be it.
  Random rng = generator;
  // How many more of each symbol the strip may take. A strip holds at most 55 counted symbols,
  // so limits beyond -1..64 (the supervisor can set any) compare the same as those bounds.
  SymbolCounts room{};
  for (int j = 1; j <= kSymbols; ++j) room[j] = std::clamp(max[j], -1, 64);
  std::array<bool, kStripLength + 1> kept{};
  for (int d = 0; d <= 3; ++d) {
    const int k = GetNextImage(position + d);
    kept[k] = true;
    if (strip[k] >= 1 && strip[k] <= kSymbols) --room[strip[k]];
  }
  std::uint32_t below_limit = 0;
  for (int j = 1; j <= kSymbols; ++j) {
    if (room[j] > 0) below_limit |= 1u << j;
  }
  // below_limit as the next entry sees it, and before the last entry's update.
  std::uint32_t seen_limit = below_limit;
  std::uint32_t last_limit = below_limit;

  // Words beyond the one every entry takes, and the last entry the budget allows.
  std::int64_t extra = 0;
  std::int64_t last_within_budget = static_cast<std::int64_t>(
      std::min<std::uint64_t>(words_within_budget, std::uint64_t{1} << 40));
  // Entry k - 1 as a symbol bit, and entries k - 2 and k + 1 together (for entry 1: none).
  std::uint32_t before = 0;
  std::uint32_t others = Bit(strip[2]);
  constexpr int kGoOn = -2;

  // One entry; `after2` is the symbol two places on, as the literal draw reads it.
  const auto entry = [&](int k, std::int32_t after2_symbol) __attribute__((always_inline)) {
    const std::uint32_t after2 = Bit(after2_symbol);
    const std::uint32_t possible = seen_limit & ~(others | after2);
    const std::uint32_t count_possible = Select::Count(possible);
    // Only here does the entry before come in.
    const std::uint32_t acceptable = possible & ~before;
    if (acceptable == 0) [[unlikely]]
      return k - 1;
    const bool takes_one = (possible & before) != 0;
    const std::uint32_t a = count_possible - (takes_one ? 1 : 0);
    const std::uint64_t word = rng.Next();
    const std::uint64_t high = word >> 32;
    // high x a, as high x count_possible less high: the multiply needs nothing from the chain.
    std::uint64_t product = high * count_possible - (takes_one ? high : 0);
    if (static_cast<std::uint32_t>(product) < a) [[unlikely]] {
      while (static_cast<std::uint32_t>(product) < kLemire[a]) {
        product = (rng.Next() >> 32) * a;
        ++extra;
        --last_within_budget;
      }
    }
    auto u = static_cast<std::uint32_t>(word);
    if (u < kAllFail[a] || u >= kUniformRange) [[unlikely]] {
      for (;;) {
        while (u >= kUniformRange) {
          u = static_cast<std::uint32_t>(rng.Next());
          ++extra;
          --last_within_budget;
        }
        if (u >= kAllFail[a]) break;
        u = static_cast<std::uint32_t>(rng.Next());
        ++extra;
        --last_within_budget;
      }
    }
    if (k > last_within_budget) [[unlikely]]
      return kOverBudget;

    others = (k == 1 ? Bit(strip[kStripLength]) : before) | after2;
    seen_limit = last_limit;
    last_limit = below_limit;
    if (kept[k]) [[unlikely]] {
      before = Bit(strip[k]);
      return kGoOn;
    }
    const auto picked = Select::Pick(acceptable, static_cast<std::uint32_t>(product >> 32));
    before = picked.bit;
    strip[k] = picked.id;
    // All ones once the symbol has no room left (room is at most 64, so left - 1 cannot wrap).
    const std::int32_t left = --room[picked.id];
    below_limit &= ~(picked.bit & static_cast<std::uint32_t>((left - 1) >> 31));
    return kGoOn;
  };

  int settled = entry(1, strip[3]);
  if (settled == kGoOn) {
    for (int k = 2; k <= kStripLength - 2; ++k) {
      settled = entry(k, strip[k + 2]);
      if (settled != kGoOn) break;
    }
  }
  if (settled == kGoOn) settled = entry(kStripLength - 1, strip[1]);
  if (settled == kGoOn) settled = entry(kStripLength, strip[2]);
  if (settled == kGoOn) settled = kStripLength;
  if (settled != kOverBudget) words += static_cast<std::uint64_t>(settled + extra);
  generator = rng;
  return settled;
}

}  // namespace

// The loop built for processors with BMI1, BMI2 and POPCNT (strip_draw_bmi2.cpp), and whether this
// processor has them. Without that file the loop is never chosen.
int DrawStripWithinBudgetBmi2(Random& rng, ReelStrip& strip, const SymbolCounts& max, int position,
                              std::uint64_t& words, std::uint64_t words_within_budget);
bool Bmi2Available();

}  // namespace zolbrant::strip_draw
