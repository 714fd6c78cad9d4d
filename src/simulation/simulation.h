#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "bonus/zolbrant_cycle.h"
#include "engine/presenter.h"
#include "platform/sound_player.h"
#include "platform/headless/virtual_host.h"

namespace zolbrant {

// What a simulated run plays.
struct SimulationConfig {
  std::int64_t Games = 1000000;
  std::int32_t BetPerLine = 10;
  std::uint64_t Seed = 0;
  bool Ultrafast = false;
  bool DisallowFeatures = false;
};

// Win sizes in total bets: a game's win falls in the first band whose upper bound exceeds it.
inline constexpr std::array<double, 10> kWinBandLimits = {1e-9, 1,  2,   5,    10,
                                                          20,   50, 100, 1000, 1e300};
inline constexpr std::array<const char*, 10> kWinBandNames = {
    "0", "<1", "1-2", "2-5", "5-10", "10-20", "20-50", "50-100", "100-1000", ">=1000"};

// Sums over paid games; two tallies of the same kind merge by adding.
struct SimulationTally {
  std::int64_t Games = 0;
  double TotalBet = 0;
  double TotalWin = 0;
  double BaseWin = 0;     // won by the paid spins themselves
  double FeatureWin = 0;  // won in the free games they started
  std::int64_t Hits = 0;
  std::int64_t Features = 0;
  std::int64_t FlowerBonuses = 0;
  double MaxWin = 0;       // in total bets
  double SumReturn = 0;    // of each game's win in total bets
  double SumReturnSq = 0;  // ... squared
  std::uint64_t Draws = 0;
  std::array<std::int64_t, kWinBandLimits.size()> WinBands{};

  void Merge(const SimulationTally& other);
};

// Watches a game for the moments the simulator needs to split its win.
class SimulationServices final : public GameServices {
 public:
  explicit SimulationServices(const GameSession& session) : session_(session) {}

  void FreeGamesStarting() override;
  void FlowerBonusStarting() override { ++flower_bonuses_; }

  // After each paid game: the part of its win won before its free games.
  double TakeBaseWin();
  std::int64_t features() const { return features_; }
  std::int64_t flower_bonuses() const { return flower_bonuses_; }

 private:
  const GameSession& session_;
  bool in_feature_ = false;
  double win_before_feature_ = 0;
  std::int64_t features_ = 0;
  std::int64_t flower_bonuses_ = 0;
};

// The machine as the program's start-up leaves it (strips filled, lines built, reels at random
// positions), played headless on a virtual host with the reels stopped directly. Display and
// sound options that cannot change an outcome are off.
struct HeadlessMachine {
  explicit HeadlessMachine(const SimulationConfig& config);
  HeadlessMachine(const HeadlessMachine&) = delete;
  HeadlessMachine& operator=(const HeadlessMachine&) = delete;

  // Random draws taken so far: symbol draws and the fast strip draw's words.
  std::uint64_t Draws() const { return session.Rng.Draws() + cycle->strips().Words(); }

  GameSession session;
  VirtualHost host;
  NullGamePresenter screen;
  NullSoundPlayer sound;
  SimulationServices services{session};
  GambleHooks gamble;
  std::unique_ptr<ZolbrantCycle> cycle;
};

// Plays config.Games paid games through the game cycle on a virtual host, drawing nothing, from
// a machine set up as the program sets it up at start-up. `progress`, when given, counts the
// games played as they are played.
SimulationTally RunSimulation(const SimulationConfig& config,
                              std::atomic<std::int64_t>* progress = nullptr);

// The figures players ask about, from a tally.
struct SimulationReport {
  std::int64_t Games = 0;
  double TotalBet = 0;
  double TotalWin = 0;
  double Rtp = 0;                   // percent
  double BaseRtp = 0;               // percent
  double FeatureRtp = 0;            // percent
  double HitFrequency = 0;          // fraction of paid games with a win
  double FeatureFrequency = 0;      // paid games per feature (0: none seen)
  double AverageFeatureWin = 0;     // total bets
  double MaxWin = 0;                // total bets
  double FlowerBonusFrequency = 0;  // paid games per flower bonus (0: none seen)
  double Sd = 0;                    // of one game's return, in total bets
  double DrawsPerGame = 0;
  std::array<std::int64_t, kWinBandLimits.size()> WinBands{};
};

SimulationReport MakeReport(const SimulationTally& tally);

// Text and JSON forms; games per second, threads and seed are the caller's.
std::string ReportText(const SimulationReport& report, double gamesPerSecond, int threads,
                       std::uint64_t seed);
std::string ReportJson(const SimulationReport& report, double gamesPerSecond, int threads,
                       std::uint64_t seed);

}  // namespace zolbrant
