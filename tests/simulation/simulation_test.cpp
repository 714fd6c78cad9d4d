// The simulator against a model of the base game written from the game's rules alone: its own
// strip draw, reel moves, line table, paytable and scatter pays, sharing no code with the game.
#include "simulation/simulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/random.h"

namespace zolbrant {
namespace {

// Plays the base game from the rules alone. Strips and positions use 1-based cells 1..51, and
// index 0 of each array is unused. Strip cell value 0 means not yet drawn. Symbol 6 is the scatter
// and symbol 9 substitutes on lines.
class BaseGameModel {
 public:
  explicit BaseGameModel(std::uint64_t seed) : rng_(seed) {
    for (int reel = 1; reel <= 5; ++reel) position_[reel] = rng_.RandInt(51);
  }

  struct Outcome {
    double win = 0;  // credits, at 10 per line
    bool feature = false;
  };

  // Every reel is redrawn before each spin. Three or more scatters start 20 free spins, and each
  // free spin with 3 or more scatters adds 5 per scatter: 4 scatters add 20.
  Outcome PlayPaidGame() {
    for (int reel = 1; reel <= 5; ++reel) Redraw(reel);
    ++games_played_;
    const Outcome outcome = Spin(1);
    if (outcome.feature) {
      // The free games change the strips the next paid games start from; play their spins so
      // the model's strips age the same way (their wins are not the base game's).
      games_at_last_feature_ = games_played_;
      in_feature_ = true;
      for (int left = 20; left > 0; --left) {
        for (int reel = 1; reel <= 5; ++reel) Redraw(reel);
        const int scatters = SpinAndCountScatters();
        if (scatters >= 3) left += 5 * scatters;
      }
      in_feature_ = false;
    }
    return outcome;
  }

 private:
  // Maps any index onto 1..51 cyclically: Wrap(0) is 51, Wrap(52) is 1 and Wrap(-1) is 50.
  static int Wrap(int i) { return ((i - 1) % 51 + 51) % 51 + 1; }

  // Caps per symbol, indexed by symbol. Every fourth paid game lowers 7 and 9. Symbol 11 appears
  // only on reel 3 in the feature. Every third game caps the scatter at 2, but more than 30 paid
  // games since the last feature raises it to 4, which wins because it is applied later. In the
  // feature, reels 1 to 4 get four more of symbol 4.
  std::array<int, 14> Limits(int reel) const {
    //                          K  Q  J  F  M  S  T  Tl W  A  G  Mf Sg
    std::array<int, 14> max = {0, 7, 7, 7, 4, 4, 2, 3, 5, 2, 7, 9, 4, 4};
    if (games_played_ % 4 == 0 && !in_feature_) {
      max[7] = 2;
      max[9] = 3;
    }
    max[11] = in_feature_ && reel == 3 ? 3 : 0;
    if (games_played_ % 3 == 0) max[6] = 2;
    if (!in_feature_ && games_played_ - games_at_last_feature_ > 30) max[6] = 4;
    if (in_feature_ && reel <= 4) max[4] += 4;
    return max;
  }

  // Blank cells are first filled at random. The four cells from the position onward are then kept
  // and counted against the caps. Each other cell is redrawn so it stays under its cap, differs
  // from the next two cells and, past cell 1, differs from the previous two.
  void Redraw(int reel) {
    auto& s = strip_[reel];
    for (int k = 1; k <= 51; ++k) {
      if (s[k] == 0) s[k] = rng_.RandInt(12) + 1;
    }
    const std::array<int, 14> max = Limits(reel);
    const int p = position_[reel];
    std::array<int, 14> count{};
    const auto kept = [p](int k) {
      return k == Wrap(p) || k == Wrap(p + 1) || k == Wrap(p + 2) || k == Wrap(p + 3);
    };
    for (int d = 0; d <= 3; ++d) ++count[s[Wrap(p + d)]];
    int attempts = 0;
    for (int k = 1; k <= 51; ++k) {
      // One budget of 3000 attempts covers the whole strip; once it is spent, the remaining cells
      // keep their old symbols.
      if (attempts >= 3000) return;
      const auto allowed = [&](int j) {
        if (count[j] >= max[j]) return false;
        if (j == s[Wrap(k + 1)] || j == s[Wrap(k + 2)]) return false;
        return k == 1 || (j != s[k - 1] && j != s[Wrap(k - 2)]);
      };
      bool any = false;
      for (int j = 1; j <= 13; ++j) any = any || allowed(j);
      if (!any) return;  // no draw can succeed: the rest of the strip stays
      for (;;) {
        ++attempts;
        const int j = rng_.RandInt(13) + 1;
        if (allowed(j)) {
          // A kept cell still uses up a valid draw but is never overwritten and was already
          // counted.
          if (!kept(k)) {
            s[k] = j;
            ++count[j];
          }
          break;
        }
        if (attempts > 3000) return;
      }
    }
  }

  // Reels 1..5 move 14, 21, 29, 37 and 45 symbols down.
  void Move() {
    // Index 0 is unused so the table lines up with the 1-based reel numbers.
    constexpr std::array<int, 6> kMoves = {0, 14, 21, 29, 37, 45};
    for (int reel = 1; reel <= 5; ++reel)
      position_[reel] = (position_[reel] - kMoves[reel] + 51 * 2) % 51;
  }

  // Rows 1 to 3 show the cells just after the position, wrapping past cell 51.
  int Symbol(int row, int reel) const { return strip_[reel][Wrap(position_[reel] + row)]; }

  // Counts every visible cell, so two scatters on one reel count twice.
  int SpinAndCountScatters() {
    Move();
    int scatters = 0;
    for (int row = 1; row <= 3; ++row) {
      for (int reel = 1; reel <= 5; ++reel) scatters += Symbol(row, reel) == 6;
    }
    return scatters;
  }

  // The scatter pay uses at most five scatters, times 200 (the total bet of 20 lines at 10). Three
  // scatters give 5 × 200 = 1000 credits. Each line pays only its best left-to-right run of 3 or
  // more, where the symbol or a 9 matches. A run of four of symbol 1 pays kPays[1][1] = 20, times
  // 10, so 200 credits.
  Outcome Spin(int multiplier) {
    const int scatters = SpinAndCountScatters();
    // Rows of each line on reels 1..5.
    static constexpr int kLineRows[20][5] = {
        {1, 1, 1, 1, 1}, {1, 1, 2, 1, 1}, {3, 3, 3, 3, 3}, {3, 3, 2, 3, 3}, {2, 2, 2, 2, 2},
        {2, 3, 3, 3, 2}, {2, 1, 1, 1, 2}, {1, 2, 3, 2, 1}, {2, 2, 3, 2, 2}, {2, 2, 1, 2, 2},
        {3, 2, 2, 2, 3}, {1, 2, 1, 2, 1}, {1, 2, 2, 2, 1}, {3, 2, 3, 2, 3}, {1, 3, 1, 3, 1},
        {3, 1, 3, 1, 3}, {2, 1, 2, 1, 2}, {3, 2, 1, 2, 3}, {2, 1, 3, 1, 2}, {2, 3, 2, 3, 2}};
    // Pays for 3, 4 and 5 alike, in bets per line.
    static constexpr int kPays[14][3] = {
        {0, 0, 0},    {8, 20, 30}, {4, 12, 20},   {3, 8, 15},   {40, 70, 150},
        {20, 35, 60}, {0, 0, 0},   {25, 50, 80},  {15, 30, 50}, {100, 200, 1000},
        {12, 25, 40}, {2, 5, 10},  {30, 50, 100}, {20, 40, 75}};
    double win = 0;
    const int n = std::min(scatters, 5);
    static constexpr int kScatterPays[6] = {0, 0, 2, 5, 10, 25};
    win += kScatterPays[n] * 200.0 * multiplier;
    for (const auto& rows : kLineRows) {
      int best = 0;
      for (int symbol = 1; symbol <= 13; ++symbol) {
        if (symbol == 6) continue;
        int run = 0;
        while (run < 5) {
          const int s = Symbol(rows[run], run + 1);
          // When symbol is 9 itself, only 9s extend the run, so an all-wild run pays the 9 row.
          if (s != symbol && s != 9) break;
          ++run;
        }
        if (run >= 3) best = std::max(best, kPays[symbol][run - 3]);
      }
      win += best * 10.0 * multiplier;
    }
    return Outcome{win, scatters >= 3};
  }

  Random rng_;
  std::array<std::array<int, 52>, 6> strip_{};
  std::array<int, 6> position_{};
  // Drives the every-third and every-fourth game rules in Limits; it is not reset by the feature.
  int games_played_ = 0;
  // Game count at the last feature, for the "more than 30 games" scatter rule.
  int games_at_last_feature_ = 0;
  bool in_feature_ = false;
};

TEST(Simulation, BaseReturnHitAndFeatureFrequenciesMatchAnIndependentModel) {
  constexpr int kGames = 60000;
  SimulationConfig config;
  config.Games = kGames;
  config.Seed = 314;
  const SimulationReport sim = MakeReport(RunSimulation(config));

  // A seed different from the simulator's keeps the two samples independent.
  BaseGameModel model(2718);
  double sum = 0, sum_sq = 0;
  int hits = 0, features = 0;
  for (int game = 0; game < kGames; ++game) {
    const BaseGameModel::Outcome outcome = model.PlayPaidGame();
    // Credits become bets by dividing by the 200-credit total bet.
    const double in_bets = outcome.win / 200;
    sum += in_bets;
    sum_sq += in_bets * in_bets;
    hits += outcome.win > 0;
    features += outcome.feature;
  }
  const double n = kGames;
  const double base_rtp = 100 * sum / n;
  const double sd = std::sqrt(sum_sq / n - (sum / n) * (sum / n));
  const double hit = hits / n;
  const double feature_rate = features / n;

  // Four standard errors of the difference of two independent samples of this size.
  const double k = 4 * std::sqrt(2.0 / n);
  // The bound is scaled by 100 because both returns are percentages.
  EXPECT_NEAR(sim.BaseRtp, base_rtp, 100 * k * sd) << "base return, percent";
  EXPECT_NEAR(sim.HitFrequency, hit, k * std::sqrt(hit * (1 - hit))) << "hit frequency";
  ASSERT_GT(sim.FeatureFrequency, 0);
  // The report's feature frequency is compared through its reciprocal, that is, as games per
  // feature.
  EXPECT_NEAR(1 / sim.FeatureFrequency, feature_rate,
              k * std::sqrt(feature_rate * (1 - feature_rate)))
      << "features per paid game";
  // The features are worth far more than the base game here; their return is the rest.
  EXPECT_NEAR(sim.Rtp, sim.BaseRtp + sim.FeatureRtp, 1e-6);
}

// Two runs with the same config must give identical JSON reports, and the seed must produce at
// least one feature. With features disallowed, the feature return and frequency are exactly 0
// while the base game still pays.
TEST(Simulation, TheSameSeedGivesTheSameReportAndDisallowedFeaturesStartNone) {
  SimulationConfig config;
  config.Games = 3000;
  config.Seed = 42;
  const SimulationTally a = RunSimulation(config);
  const SimulationTally b = RunSimulation(config);
  EXPECT_EQ(ReportJson(MakeReport(a), 0, 1, 42), ReportJson(MakeReport(b), 0, 1, 42));
  EXPECT_GT(a.Features, 0);

  config.DisallowFeatures = true;
  const SimulationReport none = MakeReport(RunSimulation(config));
  EXPECT_EQ(none.FeatureRtp, 0);
  EXPECT_EQ(none.FeatureFrequency, 0);
  EXPECT_GT(none.BaseRtp, 0);
}

// Merging adds the game counts, total wins and band counts, and keeps the larger maximum win, so
// the bands sum to the 1000 games played.
TEST(Simulation, TalliesMergeByAdding) {
  SimulationConfig config;
  config.Games = 500;
  config.Seed = 1;
  SimulationTally a = RunSimulation(config);
  config.Seed = 2;
  const SimulationTally b = RunSimulation(config);
  SimulationTally merged = a;
  merged.Merge(b);
  EXPECT_EQ(merged.Games, 1000);
  EXPECT_DOUBLE_EQ(merged.TotalWin, a.TotalWin + b.TotalWin);
  EXPECT_EQ(merged.MaxWin, std::max(a.MaxWin, b.MaxWin));
  std::int64_t banded = 0;
  for (std::int64_t n : merged.WinBands) banded += n;
  EXPECT_EQ(banded, 1000);
}

}  // namespace
}  // namespace zolbrant
