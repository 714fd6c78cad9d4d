#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/session.h"

namespace zolbrant {

// Every text the console's statistics page shows, as data; the console draws them as they are.
// Each starts as the label's text before the first refresh.
struct StatisticsTexts {
  std::string WindowCaption;
  std::string RunningHours;  // hours since the program started
  bool LevelVisible = false;
  std::string Level;
  std::string LastFeature;  // paid games since the last feature
  std::string DoubleUpsWon;
  std::string DoubleUpsLost;
  std::string PlayerName;
  std::string LargestWinHint;  // the score season
  std::string GamesPlayed;
  std::string Features;
  std::string HistoricalReturn;
  std::string SessionReturn;

  std::string AmountsCaption;  // says whether the amounts are credits or money
  std::string LargestWin;
  std::string BankBalance;
  std::string MachineCredits;
  std::string SessionSpending;
  std::string SessionWin;
  std::string HistoricalWin;
  std::string AutoplayShutoff;

  std::string LargestFeatureWin = "0";  // nothing ever fills it
};

// What the statistics show besides the session.
struct StatisticsSources {
  double HoursRunning = 0;
  bool ShowWinsInDollars = false;
  std::string_view PlayerNameLong;
  std::int32_t Token = 1;  // the current score season
};

// Refreshes texts from the session. A value that needs a division by zero (no credits bet yet,
// no feature awarded yet) leaves its label as it was.
void ShowStatistics(const GameSession& session, const StatisticsSources& sources,
                    StatisticsTexts& texts);

}  // namespace zolbrant
