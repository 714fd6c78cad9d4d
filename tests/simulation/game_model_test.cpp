// The simulator, features included, against the model of the game written from its rules alone
// (game_model.h). The feature return is heavy-tailed, so the bounds are four standard errors of
// the difference of two independent samples; zolbrant-odds runs the model for longer.
#include "simulation/game_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "simulation/simulation.h"

namespace zolbrant {
namespace {

TEST(GameModel, ReelsMoveAsTheSpinLengthsSay) {
  const model::GameModel m(1);
  const int games[] = {14, 21, 29, 37, 45};
  // A respin is twice as long: reel 4 comes round a whole turn and shows the same cells again.
  const int respins[] = {28, 35, 43, 51, 59};
  for (int reel = 1; reel <= 5; ++reel) {
    EXPECT_EQ(m.Moves(1, reel), games[reel - 1]) << reel;
    EXPECT_EQ(m.Moves(2, reel), respins[reel - 1]) << reel;
  }
}

TEST(GameModel, SimulatorFeatureReturnAndFrequenciesMatchTheModel) {
  constexpr int kGames = 40000;
  SimulationConfig config;
  config.Games = kGames;
  config.Seed = 161;
  const SimulationReport sim = MakeReport(RunSimulation(config));

  model::GameModel m(577);
  for (int game = 0; game < kGames; ++game) m.PlayPaidGame();
  const model::GameModelTally& t = m.tally();
  const double n = kGames;
  const double bet = n * model::GameModel::kTotalBet;
  const double mean = t.SumReturn / n;
  const double sd = std::sqrt(t.SumReturnSq / n - mean * mean);
  const double k = 4 * std::sqrt(2.0 / n);

  const double rtp = 100 * (t.BaseWin + t.FeatureWin) / bet;
  EXPECT_NEAR(sim.Rtp, rtp, 100 * k * std::max(sd, sim.Sd)) << "return, percent";
  EXPECT_NEAR(sim.FeatureRtp, 100 * t.FeatureWin / bet, 100 * k * std::max(sd, sim.Sd))
      << "feature return, percent";

  // Flower bonuses per paid game: nearly every feature holds one.
  ASSERT_GT(sim.FlowerBonusFrequency, 0);
  const double bonus_rate = static_cast<double>(t.FlowerBonuses) / n;
  EXPECT_NEAR(1 / sim.FlowerBonusFrequency, bonus_rate,
              k * std::sqrt(bonus_rate * (1 - bonus_rate)))
      << "flower bonuses per paid game";
  const double bonuses_per_feature =
      static_cast<double>(t.FlowerBonuses) / static_cast<double>(t.Features);
  EXPECT_NEAR(sim.FeatureFrequency / sim.FlowerBonusFrequency, bonuses_per_feature, 0.1);
}

}  // namespace
}  // namespace zolbrant
