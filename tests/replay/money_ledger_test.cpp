#include "replay/money_ledger.h"

#include <gtest/gtest.h>

namespace zolbrant {
namespace {

struct LedgerFixture : ::testing::Test {
  LedgerFixture() {
    s.Meters.Credits = 1000;
    s.Meters.BankBalance = 500;
    s.Bet.LinesPlayed = 20;
    s.Bet.BetPerLine = 2;
    ledger.Open();
  }
  // A paid game as the cycle plays it: collect the last win, take the bet, win `won`.
  void PlayGame(double won) {
    ledger.PaidGameStarting();
    s.Meters.Credits += s.Meters.CurrentWin;
    s.Meters.CurrentWin = 0;
    s.Meters.Credits -= 40;
    ledger.BetTaken(40);
    s.Meters.CurrentWin += won;
    ledger.PaidGameEnded();
  }
  GameSession s;
  MoneyLedger ledger{s};
};

TEST_F(LedgerFixture, GamesLoansAndBankMovesKeepTheAccount) {
  PlayGame(0);
  PlayGame(120);
  // Between games the bank lends and takes back: transfers inside the money.
  s.Meters.Credits += 200;
  s.Meters.BankBalance -= 200;
  PlayGame(10);
  ledger.Close();
  EXPECT_EQ(ledger.Verdict(), "ok");
  EXPECT_EQ(ledger.Games(), 3);
  EXPECT_DOUBLE_EQ(ledger.TotalBet(), 120);
  EXPECT_DOUBLE_EQ(ledger.TotalWon(), 130);
}

TEST_F(LedgerFixture, GamblesMoveTheWinInTheAccount) {
  PlayGame(100);
  // A card won between games, then one lost.
  s.Meters.CurrentWin = 200;
  ledger.WinGambled(GambleKind::Card, 100, 200);
  PlayGame(50);
  s.Meters.CurrentWin = 0;
  ledger.WinGambled(GambleKind::Card, 50, 0);
  // The automatic double-up at the end of a feature, inside the game.
  ledger.PaidGameStarting();
  s.Meters.Credits -= 40;
  ledger.BetTaken(40);
  s.Meters.CurrentWin = 300;
  s.Meters.CurrentWin = 1200;
  ledger.WinGambled(GambleKind::Card, 300, 1200);
  ledger.PaidGameEnded();
  ledger.Close();
  EXPECT_EQ(ledger.Verdict(), "ok");
  EXPECT_DOUBLE_EQ(ledger.TotalWon(), 450);
  EXPECT_DOUBLE_EQ(ledger.TotalGambled(), 100 - 50 + 900);

  // A gamble that says one thing while the meter holds another is caught.
  MoneyLedger other{s};
  other.Open();
  s.Meters.CurrentWin = 10;
  other.WinGambled(GambleKind::Card, 1200, 2400);
  EXPECT_NE(other.Verdict(), "ok");
}

TEST_F(LedgerFixture, NamesTheFirstBrokenRuleAndItsGame) {
  PlayGame(50);
  s.Meters.Credits += 7;  // a credit from nowhere between games 1 and 2
  PlayGame(0);
  ledger.PaidGameStarting();
  s.Meters.Credits -= 40;
  ledger.BetTaken(40);
  ledger.BetTaken(40);
  ledger.PaidGameEnded();
  ledger.Close();
  EXPECT_EQ(ledger.Verdict(), "money changed between games by 7.00 (game 2)");
}

TEST_F(LedgerFixture, ABetOtherThanTheMetersOrTakenTwiceIsCaught) {
  ledger.PaidGameStarting();
  s.Meters.Credits -= 30;
  ledger.BetTaken(30);
  ledger.PaidGameEnded();
  EXPECT_EQ(ledger.Verdict(), "the bet taken, 30.00, is not the bet on the meters, 40.00 (game 1)");
}

TEST_F(LedgerFixture, FreeGamesAwardedMustBePlayedOrRemain) {
  ledger.PaidGameStarting();
  s.Meters.Credits -= 40;
  ledger.BetTaken(40);
  ledger.FreeGamesAwarded(10);
  for (int i = 0; i < 7; ++i) ledger.FreeGamePlayed();
  s.Feature.FreeGamesRemaining = 3;  // kept for the next start
  ledger.PaidGameEnded();
  ledger.Close();
  EXPECT_EQ(ledger.Verdict(), "ok");

  s.Feature.FreeGamesRemaining = 0;  // lost
  ledger.Close();
  EXPECT_EQ(ledger.Verdict(), "10 free games were owed, 7 played and 0 remain (game 1)");
}

TEST_F(LedgerFixture, FreeGamesTheCloseSavesRemainThoughTheSessionDropsThem) {
  ledger.PaidGameStarting();
  s.Meters.Credits -= 40;
  ledger.BetTaken(40);
  ledger.FreeGamesAwarded(20);
  for (int i = 0; i < 12; ++i) ledger.FreeGamePlayed();
  s.Feature.FreeGamesRemaining = 5;
  s.Feature.SuspendedFreeGames = 3;  // held back by a flower bonus
  ledger.PaidGameEnded();
  ledger.Closing();
  s.Feature.FreeGamesRemaining = 0;  // saved, then cleared as the close does
  ledger.Close();
  EXPECT_EQ(ledger.Verdict(), "ok");
}

}  // namespace
}  // namespace zolbrant
