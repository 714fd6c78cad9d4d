// The fast strip draw.
//
// The literal generator draws a symbol 1..13 per attempt and accepts it when the symbol is
// below its limit and differs from the four neighbours. For entry k, with A the set of
// acceptable symbols (fixed while entry k is being drawn: nothing changes between failed
// attempts), its attempts are independent uniform draws, so:
//   - the accepted symbol is uniform over A;
//   - the number of failed attempts F before it is geometric, P(F >= f) = ((13 - |A|) / 13)^f,
//     and independent of which symbol is accepted;
//   - when A is empty, no attempt can succeed: the literal loop spends the rest of the strip's
//     budget and stops with entry k and all later ones unchanged.
// The attempt budget (3000, shared by the strip, with one last attempt allowed at 3000)
// depends only on the running sum of attempts. So drawing F from its geometric law and the
// symbol uniformly from A, and stopping at once when A is empty, gives every strip with the
// literal probability. It takes about one 64-bit word per entry instead of 2 to 13 symbol draws
// per entry plus the thousands spent on impossible entries.
//
// Both draws come from one word of the session's generator: its high half picks the symbol
// (Lemire's multiply-and-reject), its low half is u uniform on [0, 5 x 13^8) (rejected above),
// and F >= f exactly when u < 5 x m^f x 13^(8-f) with m = 13 - |A|, which has probability
// (m / 13)^f. F of 8 or more continues with a fresh u: the geometric law has no memory.
#include "engine/strip_generator.h"

#include <array>

#include "engine/reels.h"
#include "engine/symbols.h"

namespace zolbrant {
namespace {

constexpr int kAttemptLimit = 3000;
constexpr int kSymbols = kLastDrawnSymbol;                                // 13 symbols drawn
constexpr std::uint32_t kDrawnMask = ((1u << (kSymbols + 1)) - 1) & ~1u;  // bits 1..13

constexpr int kGeometricDigits = 8;
constexpr std::uint64_t Pow(std::uint64_t base, int exponent) {
  std::uint64_t r = 1;
  for (int i = 0; i < exponent; ++i) r *= base;
  return r;
}
// Largest multiple of 13^8 that fits 32 bits: 5 x 13^8.
constexpr std::uint64_t kUniformRange = (std::uint64_t{1} << 32) / Pow(13, 8) * Pow(13, 8);

// u and the thresholds are compared shifted down by 2^31, as signed numbers: the order is the
// same, and compilers compare all eight thresholds at once that way.
constexpr std::int64_t kSignShift = std::int64_t{1} << 31;
constexpr std::int32_t Shifted(std::uint64_t value) {
  return static_cast<std::int32_t>(static_cast<std::int64_t>(value) - kSignShift);
}

// kFailAtLeast[m][f - 1]: u < threshold exactly when the first f attempts fail, m symbols of
// 13 failing (both shifted).
using Thresholds = std::array<std::array<std::int32_t, kGeometricDigits>, kSymbols + 1>;
constexpr Thresholds MakeThresholds() {
  Thresholds t{};
  for (int m = 0; m <= kSymbols; ++m) {
    for (int f = 1; f <= kGeometricDigits; ++f) {
      t[m][f - 1] = Shifted(kUniformRange / Pow(13, 8) * Pow(m, f) * Pow(13, kGeometricDigits - f));
    }
  }
  return t;
}
constexpr Thresholds kFailAtLeast = MakeThresholds();

// Lemire's rejection threshold (2^32 mod n) for n = 1..13.
constexpr std::array<std::uint32_t, kSymbols + 1> MakeLemire() {
  std::array<std::uint32_t, kSymbols + 1> t{};
  for (std::uint32_t n = 1; n <= kSymbols; ++n) t[n] = (0u - n) % n;
  return t;
}
constexpr auto kLemire = MakeLemire();

// The symbol with the given rank among the set bits of a 13-bit mask, through two small tables.
struct RankTables {
  std::array<std::array<std::uint8_t, 7>, 128> low{};  // bits 1..7 of the mask (>> 1)
  std::array<std::array<std::uint8_t, 6>, 64> high{};  // bits 8..13 (>> 8)
};
constexpr RankTables MakeRankTables() {
  RankTables t{};
  for (int m = 0; m < 128; ++m) {
    int r = 0;
    for (int b = 0; b < 7; ++b) {
      if (m & (1 << b)) t.low[m][r++] = static_cast<std::uint8_t>(b + 1);
    }
  }
  for (int m = 0; m < 64; ++m) {
    int r = 0;
    for (int b = 0; b < 6; ++b) {
      if (m & (1 << b)) t.high[m][r++] = static_cast<std::uint8_t>(b + 8);
    }
  }
  return t;
}
constexpr RankTables kRank = MakeRankTables();

// Set bits of a symbol mask (bits 1..13), from a table: without a POPCNT target the library
// call, and even the bit arithmetic, would lengthen the chain from one entry to the next.
constexpr std::array<std::uint8_t, 1u << kSymbols> MakeSymbolCounts() {
  std::array<std::uint8_t, 1u << kSymbols> t{};
  for (std::uint32_t m = 1; m < t.size(); ++m)
    t[m] = static_cast<std::uint8_t>(t[m >> 1] + (m & 1));
  return t;
}
constexpr auto kSymbolCountTable = MakeSymbolCounts();
std::uint32_t CountSymbols(std::uint32_t mask) {
  return kSymbolCountTable[(mask >> 1) & 0x1fff];
}

std::int32_t SymbolOfRank(std::uint32_t mask, std::uint32_t rank) {
  const std::uint32_t low = (mask >> 1) & 0x7f;
  const std::uint32_t low_count = kSymbolCountTable[low];
  // Both lookups, then a select: which half holds the rank is a coin toss a branch would lose.
  const std::int32_t in_low = kRank.low[low][rank < 7 ? rank : 0];
  const std::uint32_t high_rank = rank - low_count;
  const std::int32_t in_high = kRank.high[mask >> 8][high_rank < 6 ? high_rank : 0];
  return rank < low_count ? in_low : in_high;
}

// After the clean-up every entry holds 1..14; the Flasher's bit lies outside the drawn mask.
std::uint32_t Bit(std::int32_t symbol) {
  return 1u << (symbol & 31);
}

// One accepted attempt: the failed attempts before it and the rank of the symbol in A.
struct Attempt {
  std::uint64_t failures = 0;
  std::uint32_t rank = 0;
};

Attempt DrawAttempt(Random& rng, std::uint32_t acceptable, std::uint64_t& words) {
  const std::uint32_t a = CountSymbols(acceptable);
  const std::uint32_t m = kSymbols - a;
  std::uint64_t word = rng.Next();
  ++words;

  // The symbol: Lemire on the high half, redrawing only that half when it must.
  std::uint64_t product = (word >> 32) * a;
  while (static_cast<std::uint32_t>(product) < kLemire[a]) {
    product = (rng.Next() >> 32) * a;
    ++words;
  }
  Attempt attempt;
  attempt.rank = static_cast<std::uint32_t>(product >> 32);

  // The failures: geometric, eight attempts' worth per uniform.
  auto u = static_cast<std::uint32_t>(word);
  for (;;) {
    while (u >= kUniformRange) {
      u = static_cast<std::uint32_t>(rng.Next());
      ++words;
    }
    int f = 0;
    const std::int32_t shifted = Shifted(u);
    for (std::int32_t threshold : kFailAtLeast[m]) f += shifted < threshold ? 1 : 0;
    attempt.failures += static_cast<std::uint64_t>(f);
    if (f < kGeometricDigits) return attempt;
    u = static_cast<std::uint32_t>(rng.Next());
    ++words;
  }
}

int DrawStrip(Random& rng, ReelStrip& strip, const SymbolCounts& max, int position,
              std::uint64_t& words) {
  std::uint64_t kept_mask = 0;
  SymbolCounts counts{};
  for (int d = 0; d <= 3; ++d) {
    const int k = GetNextImage(position + d);
    kept_mask |= std::uint64_t{1} << k;
    if (strip[k] >= 1 && strip[k] <= kSymbols) ++counts[strip[k]];
  }
  std::uint32_t below_limit = 0;
  for (int j = 1; j <= kSymbols; ++j) {
    if (counts[j] < max[j]) below_limit |= 1u << j;
  }

  // The two entries before k, as symbol bits, kept in registers: each entry's draw waits on the
  // one before it, so that chain is what sets the pace.
  std::uint32_t before1 = 0;  // entry k - 1 (none before entry 1)
  std::uint32_t before2 = 0;  // entry k - 2; entry 51, not yet redrawn, before entry 2
  std::uint64_t attempts = 0;
  for (int k = 1; k <= kStripLength; ++k) {
    if (attempts >= kAttemptLimit) return k - 1;
    // Entries after k still hold the old strip.
    const std::uint32_t after = Bit(strip[k == kStripLength ? 1 : k + 1]) |
                                Bit(strip[k >= kStripLength - 1 ? k + 2 - kStripLength : k + 2]);
    const std::uint32_t acceptable = below_limit & ~(after | before1 | before2) & kDrawnMask;
    if (acceptable == 0) return k - 1;

    const Attempt attempt = DrawAttempt(rng, acceptable, words);
    // The literal loop makes attempt number n while n - 1 <= 3000.
    attempts += attempt.failures + 1;
    if (attempts > kAttemptLimit + 1) return k - 1;
    before2 = k == 1 ? Bit(strip[kStripLength]) : before1;
    if ((kept_mask >> k) & 1) {
      before1 = Bit(strip[k]);
      continue;
    }
    const std::int32_t j = SymbolOfRank(acceptable, attempt.rank);
    strip[k] = j;
    before1 = 1u << j;
    if (++counts[j] >= max[j]) below_limit &= ~(1u << j);
  }
  return kStripLength;
}

// The generator's state and the word count are copied in for the draw and back after it:
// through references they would go to memory at every word, as either might be the other.
int FastDrawStrip(Random& rng, ReelStrip& strip, const SymbolCounts& max, int position,
                  std::uint64_t& words) {
  Random local = rng;
  std::uint64_t drawn = 0;
  const int settled = DrawStrip(local, strip, max, position, drawn);
  rng = local;
  words += drawn;
  return settled;
}

}  // namespace

int FastRandomizeReel(GameSession& session, int reel, ReelStrip& strip, std::uint64_t& words) {
  CleanUpStripEntries(session, strip);
  const SymbolCounts max = StripMaxCounts(session, reel);
  const int position = session.ReelStates[reel].Position;
  const int settled =
      session.FlowerGamesRunning ? 0 : FastDrawStrip(session.Rng, strip, max, position, words);
  ApplyGameTypeWilds(session, reel, strip, position);
  return settled;
}

void StripGenerator::RandomizeAllReels(GameSession& session) {
  if (kind_ == StripGeneratorKind::Literal) {
    zolbrant::RandomizeAllReels(session);
    return;
  }
  for (int reel = 1; reel <= session.ReelCount; ++reel) {
    FastRandomizeReel(session, reel, session.ReelStrips[reel], words_);
  }
}

}  // namespace zolbrant
