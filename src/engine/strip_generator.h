#pragma once
#include <cstdint>

#include "engine/session.h"

namespace zolbrant {

enum class StripGeneratorKind {
  Literal,  // RandomizeReel as written: one symbol draw per attempt
  Fast,     // the same strips in distribution, in about one draw per entry
};

// Redraws the strips of every reel in play before a spin, by one of the two generators.
class StripGenerator {
 public:
  explicit StripGenerator(StripGeneratorKind kind = StripGeneratorKind::Fast) : kind_(kind) {}

  void RandomizeAllReels(GameSession& session);
  StripGeneratorKind kind() const { return kind_; }
  // 64-bit words the fast generator has taken from the session's generator directly; the
  // literal one draws through RandInt, which the generator counts itself.
  std::uint64_t Words() const { return words_; }

 private:
  StripGeneratorKind kind_;
  std::uint64_t words_ = 0;
};

// RandomizeReel with the fast draw: every rule of the literal generator (clean-up, limits,
// kept entries, neighbours, attempt budget, wild rules) with the same distribution of strips.
// Returns the entries settled, as RandomizeReel does; counts the words it draws in `words`.
int FastRandomizeReel(GameSession& session, int reel, ReelStrip& strip, std::uint64_t& words);

// The draw step of FastRandomizeReel (after the clean-up, before the wild rules) under the
// limits `max`, keeping the entries around `position`. A strip that has taken no more than
// `words_within_budget` words cannot have spent the attempt budget, so attempts are counted
// only for a strip that takes more, drawn again from the start. FastDrawStripCountingAttempts
// counts them for every strip and gives the same strips, words and generator state (tests
// lower the bound to hold the two equal on the path that draws again).
inline constexpr std::uint64_t kWordsWithinAttemptBudget = 333;
int FastDrawStrip(Random& rng, ReelStrip& strip, const SymbolCounts& max, int position,
                  std::uint64_t& words,
                  std::uint64_t words_within_budget = kWordsWithinAttemptBudget);
// The two builds of FastDrawStrip's loop, which take the same words to the same strips: one for
// any processor, one for processors with BMI1, BMI2 and POPCNT. FastDrawStrip runs the second
// where it can; tests run each.
enum class StripDrawLoop { AnyProcessor, Bmi2 };
bool StripDrawLoopAvailable(StripDrawLoop loop);
int FastDrawStripWith(StripDrawLoop loop, Random& rng, ReelStrip& strip, const SymbolCounts& max,
                      int position, std::uint64_t& words,
                      std::uint64_t words_within_budget = kWordsWithinAttemptBudget);
int FastDrawStripCountingAttempts(Random& rng, ReelStrip& strip, const SymbolCounts& max,
                                  int position, std::uint64_t& words);

}  // namespace zolbrant
