#include "stats/statistics.h"

#include <string>

#include "engine/text_format.h"

namespace zolbrant {
namespace {

// The record format the profile is written in; the console shows it beside the game name.
constexpr std::string_view kFormatCode = "901013";

std::string Return(double turnover, double win_loss) {
  return FormatValue("%4f", (turnover + win_loss) / turnover * 100) + "%";
}

}  // namespace

void ShowStatistics(const GameSession& s, const StatisticsSources& sources,
                    StatisticsTexts& texts) {
  texts.WindowCaption =
      "Game options and statistics: " + s.GameName + "   " + std::string(kFormatCode);
  texts.RunningHours = FormatValue("%-.3f", sources.HoursRunning);
  if (s.GameType == 17 || s.GameType == 176000) {
    texts.LevelVisible = true;
    texts.Level = "Level: " + std::to_string(s.FeatureLevel);
  }
  texts.LastFeature = std::to_string(std::int64_t{s.GamesPlayed} - s.GamesAtLastFeature);
  texts.DoubleUpsWon = FormatValue("%-.0n", s.DoubleUpsWon);
  texts.DoubleUpsLost = FormatValue("%-.0n", s.DoubleUpsLost);
  texts.PlayerName = sources.PlayerNameLong;
  texts.LargestWinHint = std::to_string(sources.Token);
  texts.GamesPlayed = FormatValue("%-.0n", s.GamesPlayed);
  if (s.FeaturesAwarded != 0) {
    texts.Features = std::to_string(s.FeaturesAwarded) + " (Av. " +
                     std::to_string(std::int64_t{s.GamesPlayed} / s.FeaturesAwarded) + " spins)";
  }
  if (s.HistoryTurnover != 0) texts.HistoricalReturn = Return(s.HistoryTurnover, s.HistoryWinLoss);
  if (s.SessionTurnover != 0) texts.SessionReturn = Return(s.SessionTurnover, s.SessionWinLoss);

  const auto amount = [&](double credits) {
    if (!sources.ShowWinsInDollars) return FormatValue("%-.0n", credits);
    const Currency money = Currency::FromDouble(credits * s.Denomination.ToDouble());
    return FormatValue("%2m", money.ToDouble());
  };
  texts.AmountsCaption =
      sources.ShowWinsInDollars ? "Game Statistics: In Dollars" : "Game Statistics: In Credits";
  texts.LargestWin = amount(s.BestGameWin);
  texts.BankBalance = amount(s.BankBalance);
  texts.MachineCredits = amount(s.Credits);
  texts.SessionSpending = amount(s.SessionTurnover);
  texts.SessionWin = amount(s.SessionWinLoss);
  texts.HistoricalWin = amount(s.HistoryWinLoss);
  texts.AutoplayShutoff = amount(s.AutoplayCutoff);
}

}  // namespace zolbrant
