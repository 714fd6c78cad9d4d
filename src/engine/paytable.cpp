/*
 * Fills the paytable and the list of winning combinations. EnterPays writes each symbol's pays
 * through SetSymbolPays, indexed by how many of that symbol appear. BuildWinCombos must run after
 * it, since it turns every positive pay into a combination and sorts them by pay.
 */
#include "engine/paytable.h"

#include <algorithm>

namespace zolbrant {

void SetSymbolPays(PayRules& rules, const MachineConfig& machine, std::int32_t symbol,
                   std::int32_t pay1, std::int32_t pay2, std::int32_t pay3, std::int32_t pay4,
                   std::int32_t pay5, std::int32_t pay6, std::int32_t pay7) {
  // Indexes 1..7 are the count of the symbol; entry 0 is left as it was.
  auto& pays = rules.Paytable[symbol];
  pays[1] = pay1;
  pays[2] = pay2;
  pays[3] = pay3;
  pays[4] = pay4;
  pays[5] = pay5;
  if (machine.ReelCount >= 6) pays[6] = pay6;
  if (machine.ReelCount == 7) pays[7] = pay7;
}

void EnterPays(PayRules& pays, const MachineConfig& machine) {
  // clang-format off
  //                          pays for 1, 2,   3,   4,    5 symbols
  SetSymbolPays(pays, machine, kGoldSun,     0, 0,   2,   5,   10);
  SetSymbolPays(pays, machine, kJack,        0, 0,   3,   8,   15);
  SetSymbolPays(pays, machine, kQueen,       0, 0,   4,  12,   20);
  SetSymbolPays(pays, machine, kKing,        0, 0,   8,  20,   30);
  SetSymbolPays(pays, machine, kAce,         0, 0,  12,  25,   40);
  SetSymbolPays(pays, machine, kTlaloc,      0, 0,  15,  30,   50);
  SetSymbolPays(pays, machine, kMitclan,     0, 0,  20,  35,   60);
  SetSymbolPays(pays, machine, kSidegod,     0, 0,  20,  40,   75);
  SetSymbolPays(pays, machine, kThing,       0, 0,  25,  50,   80);
  SetSymbolPays(pays, machine, kMorvishface, 0, 0,  30,  50,  100);
  SetSymbolPays(pays, machine, kFlower,      0, 0,  40,  70,  150);
  SetSymbolPays(pays, machine, kScatter,     0, 2,   5,  10,   25);  // in total bets, not bets per line
  SetSymbolPays(pays, machine, kWildcard,    0, 0, 100, 200, 1000);
  // clang-format on
}

void BuildWinCombos(PayRules& pays, const MachineConfig& machine) {
  int count = 0;
  for (std::int32_t symbol = 1; symbol <= kLastDrawnSymbol; ++symbol) {
    for (std::int32_t reels = 1; reels <= machine.ReelCount; ++reels) {
      const std::int32_t pay = pays.Paytable[symbol][reels];
      // Zero pays, such as the single-symbol counts entered above, make no combination.
      if (pay > 0) {
        ++count;
        pays.WinCombos[count] = WinCombo{count, symbol, reels, pay, 0};
      }
    }
  }
  pays.WinComboCount = count;

  // A line takes the first combination it matches, so the list must run from the highest pay.
  const auto first = pays.WinCombos.begin() + 1;
  // The sort is stable, so equal pays keep their insertion order by symbol, then count. For
  // example, the three-symbol pays of 20 for kMitclan and kSidegod stay in symbol order if both
  // are drawn symbols.
  std::stable_sort(first, first + count,
                   [](const WinCombo& a, const WinCombo& b) { return a.Pay > b.Pay; });
  // Index held the insertion number; renumbering makes it match the position after sorting.
  for (int i = 1; i <= count; ++i) pays.WinCombos[i].Index = i;
}

}  // namespace zolbrant
