// zolbrant-odds: plays paid games on a model of the game written from its rules alone (no game
// code) and reports where the return comes from, to set beside zolbrant-sim's report.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "simulation/game_model.h"

namespace {

// Succeeds only when the whole text is a number above zero, so empty text, "12x", "0" and "-5" all
// fail; from_chars writes value on any good parse, so a rejected "0" or "-5" still lands in value,
// and main then exits.
bool ParseNumber(std::string_view text, std::int64_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() && value > 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::int64_t games = 1000000;
  std::int64_t seed = 1;
  // Options are read as name/value pairs; for "--games 5 --seed" argc is 4, so the loop reads only
  // the first pair and the even-argc check below gives the usage error.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view arg = argv[i];
    // Any name other than the two known ones leaves target null and fails.
    std::int64_t* target = arg == "--games" ? &games : arg == "--seed" ? &seed : nullptr;
    if (target == nullptr || !ParseNumber(argv[i + 1], *target)) {
      std::fprintf(stderr, "usage: zolbrant-odds [--games N] [--seed S]\n");
      return 2;
    }
  }
  if (argc % 2 == 0) {
    std::fprintf(stderr, "usage: zolbrant-odds [--games N] [--seed S]\n");
    return 2;
  }

  // ParseNumber kept the seed above zero, so the cast keeps its value.
  zolbrant::model::GameModel model(static_cast<std::uint64_t>(seed));
  for (std::int64_t g = 0; g < games; ++g) model.PlayPaidGame();
  const zolbrant::model::GameModelTally& t = model.tally();

  const double n = static_cast<double>(t.Games);
  // Total stake of all games, so percent() gives each win as a share of what was bet; wins of 950
  // on a stake of 1000 print 95.000%.
  const double bet = n * zolbrant::model::GameModel::kTotalBet;
  const double mean = t.SumReturn / n;
  // Mean and population variance of one game's return come from the running sums; the max with
  // zero keeps rounding from handing sqrt a tiny negative when returns barely vary.
  const double sd = std::sqrt(std::max(0.0, t.SumReturnSq / n - mean * mean));
  const auto percent = [bet](double win) { return 100 * win / bet; };
  // Returns 0 instead of dividing by a zero count, so a run with no features prints "1 in 0.00".
  const auto per = [](double a, std::int64_t b) { return b > 0 ? a / static_cast<double>(b) : 0; };
  std::printf("games                   %lld\n", static_cast<long long>(t.Games));
  // The first argument picks games (1) or respins (2), as the labels say, for reels 1 to 5.
  std::printf("reel moves, games       %d %d %d %d %d\n", model.Moves(1, 1), model.Moves(1, 2),
              model.Moves(1, 3), model.Moves(1, 4), model.Moves(1, 5));
  std::printf("reel moves, respins     %d %d %d %d %d\n", model.Moves(2, 1), model.Moves(2, 2),
              model.Moves(2, 3), model.Moves(2, 4), model.Moves(2, 5));
  std::printf("rtp                     %.3f%%  (+- %.3f, one standard error)\n",
              percent(t.BaseWin + t.FeatureWin), 100 * sd / std::sqrt(n));
  std::printf("base rtp                %.3f%%\n", percent(t.BaseWin));
  std::printf("feature rtp             %.3f%%\n", percent(t.FeatureWin));
  std::printf("  x2 free-game spins    %.3f%%\n", percent(t.FreeSpinWin));
  std::printf("  x2 sun re-evaluations %.3f%%\n", percent(t.FreeSunWin));
  std::printf("    after a flower bonus %.3f%%\n", percent(t.FreeSunAfterBonusWin));
  std::printf("  flower respins        %.3f%%\n", percent(t.RespinWin));
  std::printf("  x3 flower-game spins  %.3f%%\n", percent(t.FlowerSpinWin));
  std::printf("  x3 sun re-evaluations %.3f%%\n", percent(t.FlowerSunWin));
  std::printf("feature frequency       1 in %.2f\n", per(n, t.Features));
  std::printf("flower bonus frequency  1 in %.2f (%.3f per feature)\n", per(n, t.FlowerBonuses),
              per(static_cast<double>(t.FlowerBonuses), t.Features));
  // Dividing by kTotalBet first gives the feature win in total bets before it is averaged per
  // feature.
  std::printf("average feature win     %.2f total bets\n",
              per(t.FeatureWin / zolbrant::model::GameModel::kTotalBet, t.Features));
  std::printf("x2 games per feature    %.2f (re-triggered games in all kinds: %.2f)\n",
              per(static_cast<double>(t.FreeGames), t.Features),
              per(static_cast<double>(t.RetriggerGames), t.Features));
  std::printf("held flowers per bonus  %.2f\n",
              per(static_cast<double>(t.HeldFlowers), t.FlowerBonuses));
  std::printf("x3 games per bonus      %.2f\n",
              per(static_cast<double>(t.FlowerGames), t.FlowerBonuses));
  std::printf("win per x3 game         %.2f total bets\n",
              per((t.FlowerSpinWin + t.FlowerSunWin) / zolbrant::model::GameModel::kTotalBet,
                  t.FlowerGames));
  std::printf("sd                      %.3f total bets\n", sd);
  return 0;
}
