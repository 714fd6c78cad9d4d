#include <benchmark/benchmark.h>

#include "engine/game_cycle.h"
#include "engine/reels.h"
#include "engine/strip_generator.h"
#include "simulation/simulation.h"

namespace zolbrant {
namespace {

SimulationConfig BenchConfig() {
  SimulationConfig config;
  config.Seed = 7;
  return config;
}

// The fast strip draw the game uses, against the literal one benchmarked with the engine.
void BM_FastRandomizeAllReels(benchmark::State& state) {
  HeadlessMachine machine(BenchConfig());
  GameSession& s = machine.session;
  s.Activity.InFeature = state.range(0) != 0;
  StripGenerator generator(StripGeneratorKind::Fast);
  for (auto _ : state) {
    ++s.Counters.GamesPlayed;
    for (int reel = 1; reel <= 5; ++reel) s.Reels.ReelStates[reel].Position = s.RandInt(51);
    generator.RandomizeAllReels(s);
    benchmark::DoNotOptimize(s.Reels.ReelStrips);
  }
  state.counters["words/game"] = benchmark::Counter(static_cast<double>(generator.Words()),
                                                    benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FastRandomizeAllReels)->Arg(0)->Arg(1);

// The evaluation of a spin's window through the game cycle (scatter count and pay, then lines).
void BM_CycleCalcnPayWins(benchmark::State& state) {
  HeadlessMachine machine(BenchConfig());
  GameSession& s = machine.session;
  for (auto _ : state) {
    s.Meters.CurrentWin = 0;
    machine.cycle->CalcnPayWins();
    benchmark::DoNotOptimize(s.Meters.CurrentWin);
  }
}
BENCHMARK(BM_CycleCalcnPayWins);

// One complete paid game headless, free games, effects and bonus included, as the simulator
// plays it: collect, bet, strips, spin, evaluation, features.
void BM_PaidGameHeadless(benchmark::State& state) {
  SimulationConfig config = BenchConfig();
  config.Ultrafast = state.range(0) != 0;
  HeadlessMachine machine(config);
  const std::uint64_t draws_before = machine.Draws();
  for (auto _ : state) {
    machine.cycle->Prestartgame();
    benchmark::DoNotOptimize(machine.session.Meters.CurrentWin);
  }
  state.counters["draws/game"] = benchmark::Counter(
      static_cast<double>(machine.Draws() - draws_before), benchmark::Counter::kAvgIterations);
  state.counters["games/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PaidGameHeadless)->Arg(0)->Arg(1);

}  // namespace
}  // namespace zolbrant
