// What the paytable writes next to each symbol: the money the game really pays at the bet.
#include <gtest/gtest.h>

#include "engine/evaluation.h"
#include "engine/paylines.h"
#include "engine/symbols.h"
#include "engine/text_format.h"
#include "presentation/paytable_screen.h"

namespace zolbrant {
namespace {

GameSession PaidSession(int bet_per_line, std::int64_t denomination_raw) {
  GameSession s;
  EnterPayLines(s.Pays, s.Machine);
  s.Bet.BetPerLine = bet_per_line;
  s.Machine.Denomination = Currency::FromRaw(denomination_raw);
  return s;
}

TEST(PaytableText, LinePaysAreTimesTheLineBetAndScattersTimesTheTotalBet) {
  struct Case {
    int bet_per_line;
    std::int64_t denomination_raw;
    int symbol;
    int count;
    const char* text;
  };
  const Case cases[] = {
      {10, 200, kMorvishface, 5, "5  $20.00"},   // 100 x 10 credits at $0.02
      {10, 100, kWildcard, 5, "5  $100.00"},     // 1000 x 10 credits at $0.01
      {10, 100, kScatter, 2, "2  $4.00"},        // 2 x 200 credits
      {1000, 100, kScatter, 4, "4  $2,000.00"},  // 10 x 20,000 credits
      {10, 100, kJack, 2, ""},                   // two Jacks pay nothing
  };
  for (const Case& c : cases) {
    const GameSession s = PaidSession(c.bet_per_line, c.denomination_raw);
    EXPECT_EQ(PayText(s, c.symbol, c.count), c.text) << c.symbol << " x " << c.count;
  }
}

// The Scatter row agrees with what a window of Scatters credits, at every bet.
TEST(PaytableText, TheScatterRowIsWhatTheScattersPay) {
  for (const int bet : {10, 100, 200, 500, 1000}) {
    for (int count = 2; count <= 5; ++count) {
      GameSession s = PaidSession(bet, 100);
      s.Feature.ScatterCount = count;
      PayScatters(s);
      const Currency paid = Currency::FromRaw(std::int64_t{s.Feature.ScatterWin} * 100);
      EXPECT_EQ(PayText(s, kScatter, count), std::to_string(count) + "  " + FormatMoney(paid, 2))
          << bet << " x " << count;
    }
  }
}

}  // namespace
}  // namespace zolbrant
