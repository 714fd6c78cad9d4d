#include "engine/evaluation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/paylines.h"

namespace zolbrant {
namespace {

// Bets per line above this are refused by zeroing the win: the button bar never offers more.
constexpr std::int32_t kHighestBetPerLine = 1000;
constexpr int kLineReels = 5;

LineSymbols SymbolsUnder(const GameSession& session, const Payline& payline) {
  LineSymbols symbols{};
  for (int reel = 1; reel <= kLineReels; ++reel) {
    symbols[reel] = session.WindowSymbols[payline.Cells[reel]];
  }
  return symbols;
}

// Keeps a pay from an out-of-range bet inside the field that holds it.
std::int32_t ClampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The count-up slows near small wins and races through big ones.
double CountUpStep(double shown, double win) {
  const double left = win - shown;
  if (shown >= 200) {
    if (left >= 1'000'000) return 20000;
    if (left >= 10'000) return 2000;
    if (left >= 5000) return 1000;
    if (left >= 200) return 100;
  }
  return 5;
}

}  // namespace

bool ConsiderPayLine5(const GameSession& session, const LineSymbols& symbols, std::int32_t symbol,
                      std::int32_t count) {
  if (count > kLineReels) return false;  // longer combinations need more reels than a line has
  for (int reel = 1; reel <= count; ++reel) {
    if (symbols[reel] != symbol && symbols[reel] != session.WildSymbol) return false;
  }
  return true;
}

void CheckLine(GameSession& session, int line, const LineSymbols& symbols) {
  Payline& payline = session.Paylines[line];
  if (!payline.Active) return;

  // The list runs from the highest pay down, so the first match is the line's best win.
  for (int i = 1; i <= session.WinComboCount; ++i) {
    const WinCombo& combo = session.WinCombos[i];
    if (combo.Symbol == kScatter) continue;  // scatters pay anywhere, never on a line
    if (!ConsiderPayLine5(session, symbols, combo.Symbol, combo.Count)) continue;

    payline.WinCount = combo.Count;
    payline.WinSymbol = combo.Symbol;
    payline.Won = true;
    payline.WildsOnLine =
        static_cast<std::int32_t>(std::count(symbols.begin() + 1, symbols.end(), kWildcard));
    return;
  }
}

void CountScatters(GameSession& session) {
  if (!session.ScattersPay || session.GambleActive) return;
  const int cells = session.ReelCount * session.RowCount;
  const auto first = session.WindowSymbols.begin() + 1;
  const auto scatters = static_cast<std::int32_t>(std::count(first, first + cells, kScatter));
  session.ScatterCount = std::min(scatters, session.ReelCount);
}

void PayScatters(GameSession& session) {
  session.ScatterWin = 0;
  const bool pays =
      session.ScatterCount >= 3 || (session.ScatterCount == 2 && session.ReelCount == 5);
  if (!pays) return;

  const std::int64_t total_bet = std::int64_t{session.BetPerLine} * session.LinesPlayed;
  session.ScatterWin = ClampToInt32(std::int64_t{session.Paytable[kScatter][session.ScatterCount]} *
                                    session.WinMultiplier * total_bet);
  session.CurrentWin = std::trunc(session.ScatterWin + session.CurrentWin);
}

void CalcnPayWins(GameSession& session, EvaluationHooks& hooks) {
  if (session.WinMultiplier < 1) session.WinMultiplier = 1;
  session.ScatterOnlyWin = false;
  bool paid = false;

  // A spin made while the gamble runs is not a game: its lines are not looked at.
  if (!session.GambleActive) {
    ClearLineResults(session);
    for (int line = 1; line <= kPaylineCount; ++line) {
      CheckLine(session, line, SymbolsUnder(session, session.Paylines[line]));
    }
  }

  for (int line = 1; line <= kPaylineCount; ++line) {
    const Payline& payline = session.Paylines[line];
    if (payline.WinCount <= 0) continue;
    const double pay = static_cast<double>(session.Paytable[payline.WinSymbol][payline.WinCount]) *
                       session.WinMultiplier * session.BetPerLine;
    session.CurrentWin = std::trunc(session.CurrentWin + pay);
    paid = true;
    if (session.BetPerLine > kHighestBetPerLine) session.CurrentWin = 0;
  }

  if (session.ScatterWin > 0) {
    session.ScatterWinActive = true;
    if (!paid) session.ScatterOnlyWin = true;
    if (session.BetPerLine > kHighestBetPerLine) session.CurrentWin = 0;
    paid = true;
  }
  if (!paid) return;

  hooks.RunHighScoreCheck();
  session.SpinInProgress = false;
  hooks.ToggleFlashTimer();
  if (session.WinCounterOn) {
    hooks.StartPayTimer();
  } else {
    session.DisplayedWin = session.CurrentWin;
    hooks.UpdatePayout(session.DisplayedWin);
  }
  hooks.ProcessMessages();
  hooks.UpdateMainCaption();
}

void VisualCountWin(GameSession& session, EvaluationHooks& hooks) {
  const double win = session.CurrentWin;
  double& shown = session.DisplayedWin;

  if (shown >= win) {
    hooks.StopPayTimer();
    hooks.StopWinMusic();
    shown = win;
    hooks.UpdatePayout(shown);
    return;
  }

  if (win <= 200 && shown <= 200) {
    shown = win;
  } else if (shown == 0 && win >= 100) {
    shown = 100;
  } else {
    // The meter never shows more than was won, even when the last step of 5 would pass it.
    shown = std::min(shown + CountUpStep(shown, win), win);
  }
  hooks.UpdatePayout(shown);
}

}  // namespace zolbrant
