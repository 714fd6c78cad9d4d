#include "engine/paytable.h"

#include <algorithm>

namespace zolbrant {

void SetSymbolPays(GameSession& session, std::int32_t symbol, std::int32_t pay1, std::int32_t pay2,
                   std::int32_t pay3, std::int32_t pay4, std::int32_t pay5, std::int32_t pay6,
                   std::int32_t pay7) {
  auto& pays = session.Pays.Paytable[symbol];
  pays[1] = pay1;
  pays[2] = pay2;
  pays[3] = pay3;
  pays[4] = pay4;
  pays[5] = pay5;
  if (session.Machine.ReelCount >= 6) pays[6] = pay6;
  if (session.Machine.ReelCount == 7) pays[7] = pay7;
}

void EnterPays(GameSession& session) {
  // clang-format off
  //                          pays for 1, 2,   3,   4,    5 symbols
  SetSymbolPays(session, kGoldSun,     0, 0,   2,   5,   10);
  SetSymbolPays(session, kJack,        0, 0,   3,   8,   15);
  SetSymbolPays(session, kQueen,       0, 0,   4,  12,   20);
  SetSymbolPays(session, kKing,        0, 0,   8,  20,   30);
  SetSymbolPays(session, kAce,         0, 0,  12,  25,   40);
  SetSymbolPays(session, kTlaloc,      0, 0,  15,  30,   50);
  SetSymbolPays(session, kMitclan,     0, 0,  20,  35,   60);
  SetSymbolPays(session, kSidegod,     0, 0,  20,  40,   75);
  SetSymbolPays(session, kThing,       0, 0,  25,  50,   80);
  SetSymbolPays(session, kMorvishface, 0, 0,  30,  50,  100);
  SetSymbolPays(session, kFlower,      0, 0,  40,  70,  150);
  SetSymbolPays(session, kScatter,     0, 2,   5,  10,   25);  // in total bets, not bets per line
  SetSymbolPays(session, kWildcard,    0, 0, 100, 200, 1000);
  // clang-format on
}

void BuildWinCombos(GameSession& session) {
  int count = 0;
  for (std::int32_t symbol = 1; symbol <= kLastDrawnSymbol; ++symbol) {
    for (std::int32_t reels = 1; reels <= session.Machine.ReelCount; ++reels) {
      const std::int32_t pay = session.Pays.Paytable[symbol][reels];
      if (pay > 0) {
        ++count;
        session.Pays.WinCombos[count] = WinCombo{count, symbol, reels, pay, 0};
      }
    }
  }
  session.Pays.WinComboCount = count;

  // A line takes the first combination it matches, so the list must run from the highest pay.
  const auto first = session.Pays.WinCombos.begin() + 1;
  std::stable_sort(first, first + count,
                   [](const WinCombo& a, const WinCombo& b) { return a.Pay > b.Pay; });
  for (int i = 1; i <= count; ++i) session.Pays.WinCombos[i].Index = i;
}

}  // namespace zolbrant
