#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/evaluation.h"
#include "engine/paylines.h"
#include "engine/reels.h"

namespace zolbrant {
namespace {

// Hooks that do nothing: the benchmark measures the evaluation itself.
struct SilentHooks : EvaluationHooks {
  void RunHighScoreCheck() override {}
  void ToggleFlashTimer() override {}
  void StartPayTimer() override {}
  void StopPayTimer() override {}
  void StopWinMusic() override {}
  void UpdatePayout(double) override {}
  void ProcessMessages() override {}
  void UpdateMainCaption() override {}
};

GameSession StartedSession(bool in_feature) {
  GameSession s;
  s.Machine.GameType = 23;
  s.Activity.InFeature = in_feature;
  s.Rng.Seed(1);
  EnterPayLines(s.Pays, s.Machine);
  ActivateAllPaylines(s.Pays);
  for (int reel = 1; reel <= 5; ++reel) s.Reels.ReelStates[reel].Position = s.RandInt(51);
  RandomizeAllReels(s);
  return s;
}

// The strip draw before every paid or free game; in the base game many strips use up their
// attempts, which dominates the cost.
void BM_RandomizeAllReels(benchmark::State& state) {
  GameSession s = StartedSession(state.range(0) != 0);
  const std::uint64_t draws_before = s.Rng.Draws();
  for (auto _ : state) {
    ++s.Counters.GamesPlayed;
    for (int reel = 1; reel <= 5; ++reel) s.Reels.ReelStates[reel].Position = s.RandInt(51);
    RandomizeAllReels(s);
    benchmark::DoNotOptimize(s.Reels.ReelStrips);
  }
  state.counters["draws/game"] = benchmark::Counter(
      static_cast<double>(s.Rng.Draws() - draws_before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RandomizeAllReels)->ArgName("in_feature")->Arg(0)->Arg(1);

// Evaluation of windows read off freshly drawn strips, as after a spin.
void BM_CalcnPayWins(benchmark::State& state) {
  GameSession s = StartedSession(false);
  SilentHooks hooks;
  constexpr int kWindows = 256;
  std::vector<std::array<std::int32_t, kMaxCells + 1>> windows;
  for (int i = 0; i < kWindows; ++i) {
    for (int reel = 1; reel <= 5; ++reel) s.Reels.ReelStates[reel].Position = s.RandInt(51);
    RandomizeAllReels(s);
    SetReelContents(s.Reels, s.Machine);
    windows.push_back(s.Reels.WindowSymbols);
  }
  int next = 0;
  for (auto _ : state) {
    s.Reels.WindowSymbols = windows[static_cast<std::size_t>(next++ % kWindows)];
    s.Meters.CurrentWin = 0;
    CountScatters(s);
    PayScatters(s);
    CalcnPayWins(s, hooks);
    benchmark::DoNotOptimize(s.Meters.CurrentWin);
  }
}
BENCHMARK(BM_CalcnPayWins);

}  // namespace
}  // namespace zolbrant
