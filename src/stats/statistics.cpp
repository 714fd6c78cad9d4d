/*
 * Builds every text on the statistics page from the session and the caller's sources. Counts are
 * written as text, and returns are shown as percentages only when their turnover is nonzero. Every
 * amount goes through one helper that shows either credits or money at the machine's denomination.
 */
#include "stats/statistics.h"

#include <string>

#include "engine/text_format.h"

namespace zolbrant {
namespace {

// The record format the profile is written in; the console shows it beside the game name.
constexpr std::string_view kFormatCode = "901013";

// win_loss is net of turnover. For example, a turnover of 1000 and a win_loss of −50 give 950 /
// 1000 × 100 = 95%.
std::string Return(double turnover, double win_loss) {
  return FormatValue("%4f", (turnover + win_loss) / turnover * 100) + "%";
}

}  // namespace

void ShowStatistics(const GameSession& s, const StatisticsSources& sources,
                    StatisticsTexts& texts) {
  texts.WindowCaption =
      "Game options and statistics: " + s.Machine.GameName + "   " + std::string(kFormatCode);
  texts.RunningHours = FormatValue("%-.3f", sources.HoursRunning);
  // The level is shown only for these two game types. LevelVisible is never cleared here, so once
  // it is set it stays set.
  if (s.Machine.GameType == 17 || s.Machine.GameType == 176000) {
    texts.LevelVisible = true;
    texts.Level = "Level: " + std::to_string(s.Profile.FeatureLevel);
  }
  // Both counters are widened to 64 bits before the subtraction.
  texts.LastFeature =
      std::to_string(std::int64_t{s.Counters.GamesPlayed} - s.Counters.GamesAtLastFeature);
  texts.DoubleUpsWon = FormatValue("%-.0n", s.Profile.DoubleUpsWon);
  texts.DoubleUpsLost = FormatValue("%-.0n", s.Profile.DoubleUpsLost);
  texts.PlayerName = sources.PlayerNameLong;
  texts.LargestWinHint = std::to_string(sources.Token);
  texts.GamesPlayed = FormatValue("%-.0n", s.Counters.GamesPlayed);
  if (s.Counters.FeaturesAwarded != 0) {
    texts.Features =
        std::to_string(s.Counters.FeaturesAwarded) + " (Av. " +
        std::to_string(std::int64_t{s.Counters.GamesPlayed} / s.Counters.FeaturesAwarded) +
        " spins)";
  }
  if (s.Counters.HistoryTurnover != 0)
    texts.HistoricalReturn = Return(s.Counters.HistoryTurnover, s.Counters.HistoryWinLoss);
  if (s.Counters.SessionTurnover != 0)
    texts.SessionReturn = Return(s.Counters.SessionTurnover, s.Counters.SessionWinLoss);

  const auto amount = [&](double credits) {
    if (!sources.ShowWinsInDollars) return FormatValue("%-.0n", credits);
    // Credits are multiplied by the denomination and passed through Currency before they are
    // formatted as money.
    const Currency money = Currency::FromDouble(credits * s.Machine.Denomination.ToDouble());
    return FormatValue("%2m", money.ToDouble());
  };
  texts.AmountsCaption =
      sources.ShowWinsInDollars ? "Game Statistics: In Dollars" : "Game Statistics: In Credits";
  texts.LargestWin = amount(s.Best.BestGameWin);
  texts.BankBalance = amount(s.Meters.BankBalance);
  texts.MachineCredits = amount(s.Meters.Credits);
  texts.SessionSpending = amount(s.Counters.SessionTurnover);
  texts.SessionWin = amount(s.Counters.SessionWinLoss);
  texts.HistoricalWin = amount(s.Counters.HistoryWinLoss);
  texts.AutoplayShutoff = amount(s.Options.AutoplayCutoff);
}

}  // namespace zolbrant
