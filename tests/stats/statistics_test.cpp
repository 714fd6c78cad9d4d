/*
 * Checks that ShowStatistics turns one GameSession and a set of display options into the text of
 * each statistics label, in credits or in money. Each test builds the same known session, changes
 * only what it needs, and compares strings. A label whose value would need a division by zero
 * keeps whatever text it had, and only some game types make the level line visible.
 */
#include "stats/statistics.h"

#include <gtest/gtest.h>

namespace zolbrant {
namespace {

// A session a hundred paid games in: 9 features, 2,000 credits bet this session.
GameSession KnownSession() {
  // The values are picked so each derived text can be checked by hand; for example, 100 games with
  // the last feature at game 93 give the "7" for LastFeature.
  GameSession s;
  s.Machine.GameName = "Zolbrant";
  s.Machine.GameType = kZolbrantGameType;
  s.Counters.GamesPlayed = 100;
  s.Counters.GamesAtLastFeature = 93;
  s.Counters.FeaturesAwarded = 9;
  s.Profile.DoubleUpsWon = 1234;
  s.Profile.DoubleUpsLost = 7;
  s.Counters.HistoryTurnover = 200000;
  s.Counters.HistoryWinLoss = -5000;
  s.Counters.SessionTurnover = 2000;
  s.Counters.SessionWinLoss = 150;
  s.Meters.Credits = 12345;
  s.Meters.BankBalance = -500000;
  s.Best.BestGameWin = 1234567;
  s.Options.AutoplayCutoff = 999999999;
  s.Machine.Denomination = Currency::FromRaw(200);
  return s;
}

TEST(ShowStatistics, FillsEveryTextOfAKnownSession) {
  StatisticsTexts texts;
  // The four options as they show up below: 1.5 running hours shows as "1.500", false keeps
  // amounts in credits, the name is copied as it is, and 7 comes back as LargestWinHint.
  ShowStatistics(KnownSession(), {1.5, false, "Ana Player", 7}, texts);
  EXPECT_EQ(texts.WindowCaption, "Game options and statistics: Zolbrant   901013");
  EXPECT_EQ(texts.RunningHours, "1.500");
  EXPECT_FALSE(texts.LevelVisible);
  EXPECT_EQ(texts.LastFeature, "7");
  EXPECT_EQ(texts.DoubleUpsWon, "1,234");
  EXPECT_EQ(texts.DoubleUpsLost, "7");
  EXPECT_EQ(texts.PlayerName, "Ana Player");
  EXPECT_EQ(texts.LargestWinHint, "7");
  EXPECT_EQ(texts.GamesPlayed, "100");
  // The average is games over features: 100 / 9 = 11.1, shown as 11.
  EXPECT_EQ(texts.Features, "9 (Av. 11 spins)");
  // A return adds the win/loss to the turnover: (200,000 − 5,000) / 200,000 = 97.50%, and for the
  // session (2,000 + 150) / 2,000 = 107.50%.
  EXPECT_EQ(texts.HistoricalReturn, "97.50%");
  EXPECT_EQ(texts.SessionReturn, "107.50%");

  EXPECT_EQ(texts.AmountsCaption, "Game Statistics: In Credits");
  EXPECT_EQ(texts.LargestWin, "1,234,567");
  EXPECT_EQ(texts.BankBalance, "-500,000");
  EXPECT_EQ(texts.MachineCredits, "12,345");
  EXPECT_EQ(texts.SessionSpending, "2,000");
  EXPECT_EQ(texts.SessionWin, "150");
  EXPECT_EQ(texts.HistoricalWin, "-5,000");
  EXPECT_EQ(texts.AutoplayShutoff, "999,999,999");
  EXPECT_EQ(texts.LargestFeatureWin, "0");
}

TEST(ShowStatistics, MoneyModeShowsEachAmountTimesTheDenomination) {
  StatisticsTexts texts;
  ShowStatistics(KnownSession(), {0, true, "", 1}, texts);
  EXPECT_EQ(texts.AmountsCaption, "Game Statistics: In Dollars");
  // These numbers make a raw denomination of 200 worth $0.02 a credit: 1,234,567 × 0.02 =
  // $24,691.34 and −500,000 × 0.02 = −$10,000.00, with the sign before the dollar.
  EXPECT_EQ(texts.LargestWin, "$24,691.34");
  EXPECT_EQ(texts.BankBalance, "-$10,000.00");
  EXPECT_EQ(texts.MachineCredits, "$246.90");
  EXPECT_EQ(texts.SessionSpending, "$40.00");
  EXPECT_EQ(texts.SessionWin, "$3.00");
  EXPECT_EQ(texts.HistoricalWin, "-$100.00");
  EXPECT_EQ(texts.AutoplayShutoff, "$19,999,999.98");
  // Counts stay counts.
  EXPECT_EQ(texts.GamesPlayed, "100");

  // Switching back to credits changes the caption and every amount.
  ShowStatistics(KnownSession(), {0, false, "", 1}, texts);
  EXPECT_EQ(texts.AmountsCaption, "Game Statistics: In Credits");
  EXPECT_EQ(texts.MachineCredits, "12,345");
}

TEST(ShowStatistics, ADivisionByZeroLeavesItsLabelAsItWas) {
  GameSession fresh = KnownSession();
  // Zero session turnover, zero history turnover and zero features each make one division
  // impossible: the session return, the historical return and the average spins.
  fresh.Counters.SessionTurnover = 0;
  fresh.Counters.SessionWinLoss = 0;
  fresh.Counters.HistoryTurnover = 0;
  fresh.Counters.FeaturesAwarded = 0;
  StatisticsTexts texts;
  texts.SessionReturn = "before";
  texts.HistoricalReturn = "before";
  texts.Features = "before";
  ShowStatistics(fresh, {0, false, "", 1}, texts);
  EXPECT_EQ(texts.SessionReturn, "before");
  EXPECT_EQ(texts.HistoricalReturn, "before");
  EXPECT_EQ(texts.Features, "before");
  EXPECT_EQ(texts.GamesPlayed, "100");  // everything else is refreshed
}

TEST(ShowStatistics, OnlyLevelGamesShowTheLevel) {
  // 17 and 176000 both count as level games, while the known session's own type keeps the level
  // hidden, as the first test checks.
  for (const std::int32_t type : {17, 176000}) {
    GameSession s = KnownSession();
    s.Machine.GameType = type;
    s.Profile.FeatureLevel = 3;
    StatisticsTexts texts;
    ShowStatistics(s, {}, texts);
    EXPECT_TRUE(texts.LevelVisible) << type;
    EXPECT_EQ(texts.Level, "Level: 3");
  }
}

}  // namespace
}  // namespace zolbrant
