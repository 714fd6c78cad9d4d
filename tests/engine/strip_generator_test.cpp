#include "engine/strip_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/reels.h"
#include "engine/symbols.h"

namespace zolbrant {
namespace {

// Upper 0.01% point of the chi-square distribution (Wilson-Hilferty).
double ChiSquareCritical(int df) {
  const double z = 3.719;
  const double k = df;
  return k * std::pow(1 - 2 / (9 * k) + z * std::sqrt(2 / (9 * k)), 3);
}

// Two samples of the same size from one distribution? Sums (a - b)^2 / (a + b) over the
// categories either sample saw.
template <typename Key>
void ExpectSameDistribution(const std::map<Key, int>& a, const std::map<Key, int>& b,
                            const std::string& what) {
  std::map<Key, std::pair<int, int>> both;
  for (const auto& [key, n] : a) both[key].first = n;
  for (const auto& [key, n] : b) both[key].second = n;
  double chi2 = 0;
  for (const auto& [key, n] : both) {
    const double d = n.first - n.second;
    chi2 += d * d / (n.first + n.second);
  }
  const int df = static_cast<int>(both.size()) - 1;
  if (df < 1) return;
  EXPECT_LT(chi2, ChiSquareCritical(df)) << what << " (df " << df << ")";
}

struct StripState {
  const char* name;
  int games_played;
  int games_at_last_feature;
  bool in_feature;
  int reel;
  int position;
};

class FastStripDraw : public ::testing::TestWithParam<StripState> {};

// The fast draw must give every strip with the probability the literal draw gives it. Strips
// are too many to compare whole, so compare what a wrong draw would change: how far the draw
// got before its attempts ran out, each entry's symbol, and neighbouring pairs around the wrap.
TEST_P(FastStripDraw, GivesTheStripsOfTheLiteralDraw) {
  const StripState& state = GetParam();
  GameSession start;
  start.Machine.GameType = 23;
  start.Counters.GamesPlayed = state.games_played;
  start.Counters.GamesAtLastFeature = state.games_at_last_feature;
  start.Activity.InFeature = state.in_feature;
  start.Reels.ReelStates[state.reel].Position = state.position;
  start.Rng.Seed(99);
  // A strip left by an earlier game.
  RandomizeReel(start, state.reel, start.Reels.ReelStrips[state.reel]);
  const ReelStrip old_strip = start.Reels.ReelStrips[state.reel];

  constexpr int kRuns = 20000;
  struct Tally {
    std::map<int, int> settled;
    std::vector<std::map<int, int>> entries = std::vector<std::map<int, int>>(kStripLength + 1);
    std::map<int, int> first_pair, last_pair;
  } literal, fast;
  std::uint64_t words = 0;
  for (bool use_fast : {false, true}) {
    Tally& tally = use_fast ? fast : literal;
    GameSession s = start;
    s.Rng.Seed(use_fast ? 2 : 1);
    for (int run = 0; run < kRuns; ++run) {
      ReelStrip strip = old_strip;
      const int settled = use_fast ? FastRandomizeReel(s, state.reel, strip, words)
                                   : RandomizeReel(s, state.reel, strip);
      ++tally.settled[settled];
      for (int k = 1; k <= kStripLength; ++k) ++tally.entries[k][strip[k]];
      ++tally.first_pair[strip[1] * 100 + strip[2]];
      ++tally.last_pair[strip[50] * 100 + strip[51]];
    }
  }
  ExpectSameDistribution(literal.settled, fast.settled, "entries settled");
  for (int k = 1; k <= kStripLength; ++k) {
    ExpectSameDistribution(literal.entries[k], fast.entries[k], "entry " + std::to_string(k));
  }
  ExpectSameDistribution(literal.first_pair, fast.first_pair, "entries 1 and 2");
  ExpectSameDistribution(literal.last_pair, fast.last_pair, "entries 50 and 51");
  // Both really ran out of attempts on some strips, or the comparison says little about it.
  if (literal.settled.size() > 1) {
    EXPECT_GT(fast.settled.size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(States, FastStripDraw,
                         ::testing::Values(StripState{"BaseGame", 7, 0, false, 1, 17},
                                           StripState{"FourthGameKeptAcrossTheWrap", 40, 39, false,
                                                      2, 0},
                                           StripState{"LongWithoutFeature", 62, 0, false, 5, 49},
                                           StripState{"FreeGamesReel3", 5, 5, true, 3, 30},
                                           StripState{"FreeGamesReel4", 6, 6, true, 4, 48}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(FastStripDraw, KeepsTheRulesOfEveryStrip) {
  // The limits, kept entries and neighbours of every strip drawn over many games.
  GameSession s;
  s.Machine.GameType = 23;
  s.Rng.Seed(5);
  std::uint64_t words = 0;
  for (int game = 0; game < 2000; ++game) {
    s.Counters.GamesPlayed = game;
    s.Activity.InFeature = game % 7 == 0;
    for (int reel = 1; reel <= 5; ++reel)
      s.Reels.ReelStates[reel].Position = (game * 3 + reel) % 51;
    const auto before = s.Reels.ReelStrips;
    for (int reel = 1; reel <= 5; ++reel) {
      const ReelStrip& strip = s.Reels.ReelStrips[reel];
      const int settled = FastRandomizeReel(s, reel, s.Reels.ReelStrips[reel], words);
      const int p = s.Reels.ReelStates[reel].Position;
      for (int d = 0; d <= 3; ++d) {
        if (game > 0) {
          EXPECT_EQ(strip[GetNextImage(p + d)], before[reel][GetNextImage(p + d)]);
        }
      }
      SymbolCounts counts{};
      for (int k = 1; k <= kStripLength; ++k) {
        ASSERT_GE(strip[k], 1);
        ASSERT_LE(strip[k], kLastDrawnSymbol);
        const bool kept = k == GetNextImage(p) || k == GetNextImage(p + 1) ||
                          k == GetNextImage(p + 2) || k == GetNextImage(p + 3);
        if (!kept && k <= settled) ++counts[strip[k]];
        // Drawn entries never repeat a symbol within two places.
        if (k >= 3 && k <= settled && !kept) {
          EXPECT_NE(strip[k], strip[k - 1]);
          EXPECT_NE(strip[k], strip[k - 2]);
        }
      }
      // GoldSun is drawn only on reel 3 during the free games.
      if (!(s.Activity.InFeature && reel == 3)) {
        EXPECT_EQ(counts[kGoldSun], 0) << game << " " << reel;
      }
    }
  }
  EXPECT_GT(words, 0u);
}

// The draw that skips counting attempts must take the same words to the same strips as the one
// that counts them, also when a strip takes more words than the bound and is drawn again, in
// both builds of its loop.
class FastStripDrawLoop : public ::testing::TestWithParam<StripDrawLoop> {};

TEST_P(FastStripDrawLoop, CountsAttemptsOnlyWhereTheyCouldMatterWithoutChangingAStrip) {
  const StripDrawLoop loop = GetParam();
  if (!StripDrawLoopAvailable(loop)) GTEST_SKIP() << "this processor cannot run that loop";
  SymbolCounts five_symbols{};  // at least one acceptable symbol, often only one: many words
  for (int j = 1; j <= 5; ++j) five_symbols[j] = 60;
  SymbolCounts scarce{};  // runs out of symbols part way through the strip
  for (int j = 1; j <= kLastDrawnSymbol; ++j) scarce[j] = 2;
  SymbolCounts extreme = kNormalMaxCounts;  // the supervisor may set any Scatter limit
  extreme[kScatter] = 2147483647;
  extreme[kKing] = -2147483647 - 1;
  const std::vector<SymbolCounts> limits = {kNormalMaxCounts, kFourthGameMaxCounts, five_symbols,
                                            scarce, extreme};
  const std::vector<std::uint64_t> bounds = {kWordsWithinAttemptBudget, 0, 40, 70};

  Random setup(11);
  for (const SymbolCounts& max : limits) {
    for (std::uint64_t bound : bounds) {
      for (int run = 0; run < 300; ++run) {
        ReelStrip old_strip{};
        for (int k = 1; k <= kStripLength; ++k) old_strip[k] = setup.RandInt(14) + 1;
        const int position = setup.RandInt(kStripLength);
        Random skipping(setup.Next());
        Random counting = skipping;
        ReelStrip skipped = old_strip;
        ReelStrip counted = old_strip;
        std::uint64_t skipped_words = 0;
        std::uint64_t counted_words = 0;
        const int skipped_settled =
            FastDrawStripWith(loop, skipping, skipped, max, position, skipped_words, bound);
        const int counted_settled =
            FastDrawStripCountingAttempts(counting, counted, max, position, counted_words);
        ASSERT_EQ(skipped_settled, counted_settled) << "bound " << bound << " run " << run;
        ASSERT_EQ(skipped, counted) << "bound " << bound << " run " << run;
        ASSERT_EQ(skipped_words, counted_words) << "bound " << bound << " run " << run;
        ASSERT_EQ(skipping.Next(), counting.Next()) << "bound " << bound << " run " << run;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Loops, FastStripDrawLoop,
                         ::testing::Values(StripDrawLoop::AnyProcessor, StripDrawLoop::Bmi2),
                         [](const auto& param_info) {
                           return param_info.param == StripDrawLoop::Bmi2 ? "Bmi2" : "AnyProcessor";
                         });

}  // namespace
}  // namespace zolbrant
