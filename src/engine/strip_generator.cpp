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
#include "engine/strip_draw_kernel.h"
#include "engine/symbols.h"

namespace zolbrant {
namespace {

using namespace strip_draw;

constexpr int kAttemptLimit = 3000;
constexpr std::uint32_t kDrawnMask = ((1u << (kSymbols + 1)) - 1) & ~1u;  // bits 1..13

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

// For every set of acceptable symbols (bits 1..13, shifted down by one): in the low nibble how
// many there are, and in nibble r + 1 the symbol of rank r. One load answers both questions
// the draw asks of the set.
constexpr std::array<std::uint64_t, 1u << kSymbols> MakeSymbolsByRank() {
  std::array<std::uint64_t, 1u << kSymbols> t{};
  for (std::uint32_t set = 0; set < t.size(); ++set) {
    std::uint64_t packed = 0;
    std::uint64_t count = 0;
    for (std::uint64_t symbol = 1; symbol <= kSymbols; ++symbol) {
      if (((set >> (symbol - 1)) & 1) == 0) continue;
      ++count;
      packed |= symbol << (4 * count);
    }
    t[set] = packed | count;
  }
  return t;
}
constexpr auto kSymbolsByRank = MakeSymbolsByRank();

std::uint64_t SymbolsByRank(std::uint32_t acceptable) {
  return kSymbolsByRank[(acceptable >> 1) & 0x1fff];
}
std::uint32_t CountOf(std::uint64_t by_rank) {
  return static_cast<std::uint32_t>(by_rank & 15);
}
std::int32_t SymbolOfRank(std::uint64_t by_rank, std::uint32_t rank) {
  return static_cast<std::int32_t>((by_rank >> (4 * rank + 4)) & 15);
}

// The strip draw's questions to a set of acceptable symbols, answered by the table, on any
// processor.
struct TableSelect {
  struct Picked {
    std::int32_t id;
    std::uint32_t bit;
  };
  static std::uint32_t Count(std::uint32_t set) { return CountOf(SymbolsByRank(set)); }
  static Picked Pick(std::uint32_t set, std::uint32_t rank) {
    const std::int32_t id = SymbolOfRank(SymbolsByRank(set), rank);
    return {id, Bit(id)};
  }
};

// One accepted attempt: the rank of its symbol among the acceptable ones, and the failed
// attempts before it.
struct Attempt {
  std::uint64_t failures = 0;
  std::uint32_t rank = 0;
};

Attempt DrawAttempt(Random& rng, std::uint32_t acceptable_count, std::uint64_t& words) {
  const std::uint32_t a = acceptable_count;
  std::uint64_t word = rng.Next();
  ++words;

  // The symbol: Lemire on the high half, redrawing only that half when it must.
  // The threshold is below a, so a low half of at least a needs no look-up.
  std::uint64_t product = (word >> 32) * a;
  if (static_cast<std::uint32_t>(product) < a) {
    while (static_cast<std::uint32_t>(product) < kLemire[a]) {
      product = (rng.Next() >> 32) * a;
      ++words;
    }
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
    for (std::int32_t threshold : kFailAtLeast[kSymbols - a]) f += shifted < threshold ? 1 : 0;
    attempt.failures += static_cast<std::uint64_t>(f);
    if (f < kGeometricDigits) return attempt;
    u = static_cast<std::uint32_t>(rng.Next());
    ++words;
  }
}

// The attempt budget can only matter to a strip that has taken many words: a word stands for
// at most eight failed attempts and one accepted, so a strip of at most
// kWordsWithinAttemptBudget words has made at most 2997 attempts and cannot have reached the
// budget. Such a strip is drawn without counting attempts (engine/strip_draw_kernel.h); one
// that takes more is drawn again, from the same state, counting them.
static_assert(kWordsWithinAttemptBudget * (kGeometricDigits + 1) < kAttemptLimit);

int DrawStripWithinBudgetAnyProcessor(Random& rng, ReelStrip& strip, const SymbolCounts& max,
                                      int position, std::uint64_t& words,
                                      std::uint64_t words_within_budget) {
  return DrawStripWithinBudget<TableSelect>(rng, strip, max, position, words, words_within_budget);
}

using DrawWithinBudget = int (*)(Random&, ReelStrip&, const SymbolCounts&, int, std::uint64_t&,
                                 std::uint64_t);
DrawWithinBudget ChooseDrawWithinBudget() {
#ifdef ZOLBRANT_STRIP_DRAW_BMI2
  if (Bmi2Available()) return DrawStripWithinBudgetBmi2;
#endif
  return DrawStripWithinBudgetAnyProcessor;
}

// The draw that counts attempts. `words` counts this strip's words only (it starts at 0).
int DrawStripCountingAttempts(Random& rng, ReelStrip& strip, const SymbolCounts& max, int position,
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
  // Entry k + 1, read as entry k + 2 one step earlier: nothing writes it in between (past the
  // wrap, entries 1 and 2 are already the new ones, as the literal draw reads them).
  std::uint32_t after1 = Bit(strip[2]);
  std::uint64_t attempts = 0;
  for (int k = 1; k <= kStripLength; ++k) {
    if (attempts >= kAttemptLimit) return k - 1;
    // Entries after k still hold the old strip.
    const std::uint32_t after2 = Bit(strip[k >= kStripLength - 1 ? k + 2 - kStripLength : k + 2]);
    const std::uint32_t acceptable =
        below_limit & ~(after1 | after2 | before1 | before2) & kDrawnMask;
    after1 = after2;
    if (acceptable == 0) return k - 1;

    const std::uint64_t by_rank = SymbolsByRank(acceptable);
    const Attempt attempt = DrawAttempt(rng, CountOf(by_rank), words);
    // The literal loop makes attempt number n while n - 1 <= 3000.
    attempts += attempt.failures + 1;
    if (attempts > kAttemptLimit + 1) return k - 1;
    before2 = k == 1 ? Bit(strip[kStripLength]) : before1;
    if ((kept_mask >> k) & 1) {
      before1 = Bit(strip[k]);
      continue;
    }
    const std::int32_t j = SymbolOfRank(by_rank, attempt.rank);
    strip[k] = j;
    before1 = 1u << j;
    if (++counts[j] >= max[j]) below_limit &= ~(1u << j);
  }
  return kStripLength;
}

}  // namespace

namespace {

int DrawStripWith(DrawWithinBudget draw_within_budget, Random& rng, ReelStrip& strip,
                  const SymbolCounts& max, int position, std::uint64_t& words,
                  std::uint64_t words_within_budget) {
  // The generator's state and the word count are copied in for the draw and back after it:
  // through references they would go to memory at every word, as either might be the other.
  Random local = rng;
  const ReelStrip old_strip = strip;
  std::uint64_t drawn = 0;
  int settled = draw_within_budget(local, strip, max, position, drawn, words_within_budget);
  if (settled == kOverBudget) {
    local = rng;
    strip = old_strip;
    drawn = 0;
    settled = DrawStripCountingAttempts(local, strip, max, position, drawn);
  }
  rng = local;
  words += drawn;
  return settled;
}

}  // namespace

int FastDrawStrip(Random& rng, ReelStrip& strip, const SymbolCounts& max, int position,
                  std::uint64_t& words, std::uint64_t words_within_budget) {
  static const DrawWithinBudget chosen = ChooseDrawWithinBudget();
  return DrawStripWith(chosen, rng, strip, max, position, words, words_within_budget);
}

bool StripDrawLoopAvailable(StripDrawLoop loop) {
  if (loop == StripDrawLoop::AnyProcessor) return true;
#ifdef ZOLBRANT_STRIP_DRAW_BMI2
  return Bmi2Available();
#else
  return false;
#endif
}

int FastDrawStripWith(StripDrawLoop loop, Random& rng, ReelStrip& strip, const SymbolCounts& max,
                      int position, std::uint64_t& words, std::uint64_t words_within_budget) {
  DrawWithinBudget draw = DrawStripWithinBudgetAnyProcessor;
#ifdef ZOLBRANT_STRIP_DRAW_BMI2
  if (loop == StripDrawLoop::Bmi2 && Bmi2Available()) draw = DrawStripWithinBudgetBmi2;
#endif
  return DrawStripWith(draw, rng, strip, max, position, words, words_within_budget);
}

int FastDrawStripCountingAttempts(Random& rng, ReelStrip& strip, const SymbolCounts& max,
                                  int position, std::uint64_t& words) {
  Random local = rng;
  std::uint64_t drawn = 0;
  const int settled = DrawStripCountingAttempts(local, strip, max, position, drawn);
  rng = local;
  words += drawn;
  return settled;
}

int FastRandomizeReel(GameSession& session, int reel, ReelStrip& strip, std::uint64_t& words) {
  CleanUpStripEntries(session, strip);
  const SymbolCounts max = StripMaxCounts(session, reel);
  const int position = session.Reels.ReelStates[reel].Position;
  const int settled = session.Activity.FlowerGamesRunning
                          ? 0
                          : FastDrawStrip(session.Rng, strip, max, position, words);
  ApplyGameTypeWilds(session, reel, strip, position);
  return settled;
}

void StripGenerator::RandomizeAllReels(GameSession& session) {
  if (kind_ == StripGeneratorKind::Literal) {
    zolbrant::RandomizeAllReels(session);
    return;
  }
  for (int reel = 1; reel <= session.Machine.ReelCount; ++reel) {
    FastRandomizeReel(session, reel, session.Reels.ReelStrips[reel], words_);
  }
}

}  // namespace zolbrant
