/*
 * Plays many paid games with no screen or sound and sums up what they won. SetUpMachine seeds the
 * generator and builds the machine as start-up does, and HeadlessMachine then wraps it in a
 * ZolbrantCycle. RunSimulation calls Prestartgame once per paid game, then reads CurrentWin and
 * asks SimulationServices for the base part, which FreeGamesStarting records, and adds both to a
 * SimulationTally. Tallies from separate runs combine with Merge. MakeReport turns a tally into
 * percentages, frequencies and a standard deviation, which ReportText and ReportJson format.
 */
#include "simulation/simulation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bonus/zolbrant_cycle.h"
#include "engine/paylines.h"
#include "engine/reels.h"
#include "persistence/shipped_game_definition.h"

namespace zolbrant {
namespace {

// The generator is seeded before RandomizeAllReels, so the strips and the starting positions drawn
// after them both follow from config.Seed alone. Reels are indexed from 1 to kMaxReels. Paylines
// and reel contents are entered only after the positions are set.
void SetUpMachine(GameSession& s, const SimulationConfig& config) {
  s.Machine.GameType = kZolbrantGameType;
  s.Machine.WildSymbol = kWildcard;
  s.Rng.Seed(config.Seed);
  StripGenerator().RandomizeAllReels(s);
  ActivateAllPaylines(s.Pays);
  for (int reel = 1; reel <= kMaxReels; ++reel) {
    s.Reels.ReelStates[reel].SpinLength = 0;
    s.Reels.ReelStates[reel].Position = s.RandInt(kStripLength);
    s.Reels.ReelStates[reel].Spinning = true;
  }
  EnterPayLines(s.Pays, s.Machine);
  SetReelContents(s.Reels, s.Machine);
  s.Machine.ReelStepPixels = 18;
  s.Bet.BetPerLine = config.BetPerLine;
  s.Options.UltrafastMode = config.Ultrafast;
  s.Activity.FeatureDisallowed = config.DisallowFeatures;
  s.Options.WinCounterOn = false;
  s.Options.SoundsOn = false;
  s.Options.MusicOn = false;
  s.Options.FeatureMusicOn = false;
  s.Options.ScatterSoundOn = false;
}

// Counts the limits the win reaches, stopping at the last band. A win of 3 bets reaches 1e-9, 1
// and 2 but not 5, giving band 3, "2-5". A zero win is below 1e-9 and stays in band 0. The band +
// 1 guard keeps any huge win in the last band.
std::size_t WinBand(double win_in_bets) {
  std::size_t band = 0;
  while (band + 1 < kWinBandLimits.size() && win_in_bets >= kWinBandLimits[band]) ++band;
  return band;
}

}  // namespace

// Only the first start within a paid game saves the win so far, so a later start inside the
// feature cannot overwrite the base win. Every call counts as a feature.
void SimulationServices::FreeGamesStarting() {
  if (!in_feature_) win_before_feature_ = session_.Meters.CurrentWin;
  in_feature_ = true;
  ++features_;
}

// With no feature the whole current win is base. Clearing in_feature_ prepares the next game, so
// this must be called once after every paid game and before the next one starts.
double SimulationServices::TakeBaseWin() {
  const double base = in_feature_ ? win_before_feature_ : session_.Meters.CurrentWin;
  in_feature_ = false;
  return base;
}

// The session is fully set up before the cycle is built on it. DirectReelStops stops the reels
// directly instead of animating them.
HeadlessMachine::HeadlessMachine(const SimulationConfig& config) {
  SetUpMachine(session, config);
  GameCycle::Options options;
  options.DirectReelStops = true;
  cycle = std::make_unique<ZolbrantCycle>(session, host, screen, sound, services, gamble, options);
}

// Every field except MaxWin is a plain sum, so adding them gives the same tally as one long run.
// Sd is derived later from the combined sums.
void SimulationTally::Merge(const SimulationTally& other) {
  Games += other.Games;
  TotalBet += other.TotalBet;
  TotalWin += other.TotalWin;
  BaseWin += other.BaseWin;
  FeatureWin += other.FeatureWin;
  Hits += other.Hits;
  Features += other.Features;
  FlowerBonuses += other.FlowerBonuses;
  MaxWin = std::max(MaxWin, other.MaxWin);
  SumReturn += other.SumReturn;
  SumReturnSq += other.SumReturnSq;
  Draws += other.Draws;
  for (std::size_t i = 0; i < WinBands.size(); ++i) WinBands[i] += other.WinBands[i];
}

// Draws is measured as a difference from draws_at_start, so the draws taken during setup are not
// counted.
SimulationTally RunSimulation(const SimulationConfig& config, std::atomic<std::int64_t>* progress) {
  HeadlessMachine machine(config);
  GameSession& session = machine.session;
  SimulationServices& services = machine.services;

  SimulationTally tally;
  const std::uint64_t draws_at_start = machine.Draws();
  for (std::int64_t game = 0; game < config.Games; ++game) {
    machine.cycle->Prestartgame();
    // The bet is read after the game has played, using the lines played and the bet per line that
    // the session then holds.
    const double bet = static_cast<double>(session.Bet.LinesPlayed) * session.Bet.BetPerLine;
    const double win = session.Meters.CurrentWin;
    const double base = services.TakeBaseWin();
    tally.TotalBet += bet;
    tally.TotalWin += win;
    tally.BaseWin += base;
    // The feature win is whatever the game won beyond its base part.
    tally.FeatureWin += win - base;
    tally.Hits += win > 0 ? 1 : 0;
    const double in_bets = win / bet;
    tally.MaxWin = std::max(tally.MaxWin, in_bets);
    tally.SumReturn += in_bets;
    tally.SumReturnSq += in_bets * in_bets;
    ++tally.WinBands[WinBand(in_bets)];
    // Progress is published in batches of 1024. Game index 1023 is the 1024th game played.
    if (progress != nullptr && (game & 1023) == 1023) progress->fetch_add(1024);
  }
  // Adds the games left over after the last full batch. For 2500 games, two batches give 2048 and
  // 2500 & 1023 adds 452, making 2500.
  if (progress != nullptr) progress->fetch_add(config.Games & 1023);
  tally.Games = config.Games;
  tally.Features = services.features();
  tally.FlowerBonuses = services.flower_bonuses();
  tally.Draws = machine.Draws() - draws_at_start;
  return tally;
}

// Fields whose divisor is zero keep their default of 0.
SimulationReport MakeReport(const SimulationTally& t) {
  SimulationReport r;
  r.Games = t.Games;
  r.TotalBet = t.TotalBet;
  r.TotalWin = t.TotalWin;
  if (t.TotalBet > 0) {
    r.Rtp = 100 * t.TotalWin / t.TotalBet;
    r.BaseRtp = 100 * t.BaseWin / t.TotalBet;
    r.FeatureRtp = 100 * t.FeatureWin / t.TotalBet;
  }
  if (t.Games > 0) {
    const double n = static_cast<double>(t.Games);
    r.HitFrequency = static_cast<double>(t.Hits) / n;
    const double mean = t.SumReturn / n;
    // This is the population deviation, E[x²] − mean². It is clamped at 0 because rounding can
    // make the difference slightly negative.
    r.Sd = std::sqrt(std::max(0.0, t.SumReturnSq / n - mean * mean));
    r.DrawsPerGame = static_cast<double>(t.Draws) / n;
    if (t.Features > 0) {
      r.FeatureFrequency = n / static_cast<double>(t.Features);
      // Divides the mean feature win by the mean bet per game. For example, a FeatureWin of 50000
      // over 10 features, with a TotalBet of 100000 over 1000 games, gives 5000 / 100 = 50 total
      // bets.
      r.AverageFeatureWin = t.FeatureWin / static_cast<double>(t.Features) / (t.TotalBet / n);
    }
    if (t.FlowerBonuses > 0) r.FlowerBonusFrequency = n / static_cast<double>(t.FlowerBonuses);
  }
  r.MaxWin = t.MaxWin;
  r.WinBands = t.WinBands;
  return r;
}

namespace {

// snprintf truncates any result longer than 63 characters.
std::string Format(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

}  // namespace

std::string ReportText(const SimulationReport& r, double gamesPerSecond, int threads,
                       std::uint64_t seed) {
  std::string out;
  const auto line = [&out](const std::string& name, const std::string& value) {
    // Pads each name to a 24-column value position, or uses one space if the name is 24 characters
    // or longer. "flower bonus frequency" has 22 characters and gets 2 spaces.
    out += name + std::string(name.size() < 24 ? 24 - name.size() : 1, ' ') + value + "\n";
  };
  line("games", std::to_string(r.Games));
  line("total bet", Format("%.0f", r.TotalBet));
  line("total win", Format("%.0f", r.TotalWin));
  line("rtp", Format("%.3f%%", r.Rtp));
  line("base rtp", Format("%.3f%%", r.BaseRtp));
  line("feature rtp", Format("%.3f%%", r.FeatureRtp));
  line("hit frequency", Format("%.5f", r.HitFrequency));
  line("feature frequency", Format("1 in %.2f", r.FeatureFrequency));
  line("average feature win", Format("%.2f total bets", r.AverageFeatureWin));
  line("max win", Format("%.2f total bets", r.MaxWin));
  line("flower bonus frequency", Format("1 in %.2f", r.FlowerBonusFrequency));
  line("sd", Format("%.3f total bets", r.Sd));
  line("draws per game", Format("%.1f", r.DrawsPerGame));
  line("games per second", Format("%.0f", gamesPerSecond));
  line("threads", std::to_string(threads));
  line("seed", std::to_string(seed));
  out += "\nwin (total bets)        games         share\n";
  for (std::size_t i = 0; i < r.WinBands.size(); ++i) {
    // Share is the fraction of all games that fell in the band.
    const double share = r.Games > 0 ? static_cast<double>(r.WinBands[i]) / r.Games : 0;
    char row[96];
    std::snprintf(row, sizeof row, "%-22s %12lld %12.6f\n", kWinBandNames[i],
                  static_cast<long long>(r.WinBands[i]), share);
    out += row;
  }
  return out;
}

std::string ReportJson(const SimulationReport& r, double gamesPerSecond, int threads,
                       std::uint64_t seed) {
  std::string out = "{\n";
  const auto field = [&out](const char* name, const std::string& value) {
    // Every scalar field ends with a comma because the win_sizes array always follows the last
    // one.
    out += std::string("  \"") + name + "\": " + value + ",\n";
  };
  field("games", std::to_string(r.Games));
  field("total_bet", Format("%.0f", r.TotalBet));
  field("total_win", Format("%.0f", r.TotalWin));
  field("rtp", Format("%.6f", r.Rtp));
  field("base_rtp", Format("%.6f", r.BaseRtp));
  field("feature_rtp", Format("%.6f", r.FeatureRtp));
  field("hit_frequency", Format("%.8f", r.HitFrequency));
  field("feature_frequency", Format("%.6f", r.FeatureFrequency));
  field("average_feature_win", Format("%.6f", r.AverageFeatureWin));
  field("max_win", Format("%.6f", r.MaxWin));
  field("flower_bonus_frequency", Format("%.6f", r.FlowerBonusFrequency));
  field("sd", Format("%.6f", r.Sd));
  field("draws_per_game", Format("%.3f", r.DrawsPerGame));
  field("games_per_second", Format("%.1f", gamesPerSecond));
  field("threads", std::to_string(threads));
  field("seed", std::to_string(seed));
  out += "  \"win_sizes\": [\n";
  for (std::size_t i = 0; i < r.WinBands.size(); ++i) {
    out += std::string("    {\"total_bets\": \"") + kWinBandNames[i] +
           "\", \"games\": " + std::to_string(r.WinBands[i]) + "}" +
           (i + 1 < r.WinBands.size() ? ",\n" : "\n");
  }
  out += "  ]\n}\n";
  return out;
}

}  // namespace zolbrant
