#include "engine/evaluation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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
    symbols[reel] = session.Reels.WindowSymbols[payline.Cells[reel]];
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

// The win of a line depends only on its shape: how many wilds lead it (w), its first symbol that
// is not wild (s, none when all five are) and how far s runs from reel 1, wilds included (n). A
// combination matches when it is s and no longer than n, or any symbol no longer than w. So the
// first match in the list is worked out once per shape and list, not once per line and spin.
class LineWinTable {
 public:
  // The table for the pay rules' list and the machine's wild, rebuilt when either changed since
  // the last call in this thread.
  static const LineWinTable& For(const PayRules& pays, const MachineConfig& machine) {
    thread_local LineWinTable table;
    if (!table.Matches(pays, machine)) table.Build(pays, machine);
    return table;
  }

  // List index of the line's win, 0 when it wins nothing.
  int FirstMatch(const PayRules& pays, const MachineConfig& machine,
                 const LineSymbols& symbols) const {
    if (!usable_) return ScanList(pays, machine, symbols);
    int wilds = 0;
    while (wilds < kLineReels && symbols[wilds + 1] == wild_) ++wilds;
    if (wilds == kLineReels) return first_[kOtherRow][0][wilds];
    const std::int32_t symbol = symbols[wilds + 1];
    int run = wilds + 1;
    while (run < kLineReels && (symbols[run + 1] == symbol || symbols[run + 1] == wild_)) ++run;
    const int row = symbol >= 0 && symbol < kOtherRow ? symbol : kOtherRow;
    return first_[row][run][wilds];
  }

 private:
  // Rows for the symbols 0..14 and one for any other value, which no combination names.
  static constexpr int kOtherRow = kSymbolCount + 1;

  // The list as written: the first combination, Scatters and six-reel ones aside, whose symbol
  // or the wild fills the line's first cells.
  static int ScanList(const PayRules& pays, const MachineConfig& machine,
                      const LineSymbols& symbols) {
    for (int i = 1; i <= ListLength(pays); ++i) {
      const WinCombo& combo = pays.WinCombos[i];
      if (combo.Symbol == kScatter || combo.Count == 6) continue;
      if (ConsiderPayLine5(machine, symbols, combo.Symbol, combo.Count)) return i;
    }
    return 0;
  }

  static int ListLength(const PayRules& pays) {
    return std::clamp(pays.WinComboCount, 0, kMaxWinCombos);
  }

  bool Matches(const PayRules& pays, const MachineConfig& machine) const {
    const int length = ListLength(pays);
    return built_ && length == length_ && machine.WildSymbol == wild_ &&
           std::memcmp(&pays.WinCombos[1], &combos_[1], sizeof(WinCombo) * length) == 0;
  }

  void Build(const PayRules& pays, const MachineConfig& machine) {
    built_ = true;
    length_ = ListLength(pays);
    wild_ = machine.WildSymbol;
    combos_ = pays.WinCombos;
    // A symbol outside the rows would need a row of its own: such a list is scanned instead.
    usable_ = std::none_of(&combos_[1], &combos_[1] + length_, [](const WinCombo& combo) {
      return combo.Symbol < 0 || combo.Symbol >= kOtherRow;
    });
    if (!usable_) return;
    // A line of each shape, built from the shape's own symbols, is matched against the list.
    std::int32_t other = -1;
    while (other == wild_) --other;
    for (int row = 0; row <= kOtherRow; ++row) {
      const std::int32_t symbol = row == kOtherRow ? other : row;
      for (int wilds = 0; wilds <= kLineReels; ++wilds) {
        for (int run = 0; run <= kLineReels; ++run) {
          first_[row][run][wilds] = 0;
          if (symbol == wild_ || (wilds < kLineReels && run <= wilds)) continue;
          LineSymbols line{};
          for (int reel = 1; reel <= kLineReels; ++reel) {
            line[reel] = reel <= wilds ? wild_ : reel <= run ? symbol : Breaker(symbol);
          }
          first_[row][run][wilds] = static_cast<std::uint8_t>(ScanList(pays, machine, line));
        }
      }
    }
  }

  // A symbol that is neither `symbol` nor the wild, to end a run.
  std::int32_t Breaker(std::int32_t symbol) const {
    std::int32_t breaker = std::numeric_limits<std::int32_t>::min();
    while (breaker == symbol || breaker == wild_) ++breaker;
    return breaker;
  }

  bool built_ = false;
  bool usable_ = false;
  int length_ = 0;
  std::int32_t wild_ = 0;
  std::array<WinCombo, kMaxWinCombos + 1> combos_{};
  // first_[row][run][wilds]
  std::array<std::array<std::array<std::uint8_t, kLineReels + 1>, kLineReels + 1>, kOtherRow + 1>
      first_{};
};

void RecordLineWin(const PayRules& pays, Payline& payline, const LineSymbols& symbols, int index) {
  if (index == 0) return;
  const WinCombo& combo = pays.WinCombos[index];
  payline.WinCount = combo.Count;
  payline.WinSymbol = combo.Symbol;
  payline.Won = true;
  payline.WildsOnLine =
      static_cast<std::int32_t>(std::count(symbols.begin() + 1, symbols.end(), kWildcard));
}

}  // namespace

bool ConsiderPayLine5(const MachineConfig& machine, const LineSymbols& symbols, std::int32_t symbol,
                      std::int32_t count) {
  if (count > kLineReels) return false;  // longer combinations need more reels than a line has
  for (int reel = 1; reel <= count; ++reel) {
    if (symbols[reel] != symbol && symbols[reel] != machine.WildSymbol) return false;
  }
  return true;
}

void CheckLine(PayRules& pays, const MachineConfig& machine, int line, const LineSymbols& symbols) {
  Payline& payline = pays.Paylines[line];
  if (!payline.Active) return;
  // The list runs from the highest pay down, so the first match is the line's best win; scatters
  // pay anywhere, never on a line.
  const int index = LineWinTable::For(pays, machine).FirstMatch(pays, machine, symbols);
  RecordLineWin(pays, payline, symbols, index);
}

void CountScatters(GameSession& session) {
  if (!session.Machine.ScattersPay || session.Activity.GambleActive) return;
  const int cells = session.Machine.ReelCount * session.Machine.RowCount;
  const auto first = session.Reels.WindowSymbols.begin() + 1;
  const auto scatters = static_cast<std::int32_t>(std::count(first, first + cells, kScatter));
  session.Feature.ScatterCount = std::min(scatters, session.Machine.ReelCount);
}

void PayScatters(GameSession& session) {
  session.Feature.ScatterWin = 0;
  const bool pays = session.Feature.ScatterCount >= 3 ||
                    (session.Feature.ScatterCount == 2 && session.Machine.ReelCount == 5);
  if (!pays) return;

  const std::int64_t total_bet = std::int64_t{session.Bet.BetPerLine} * session.Bet.LinesPlayed;
  session.Feature.ScatterWin =
      ClampToInt32(std::int64_t{session.Pays.Paytable[kScatter][session.Feature.ScatterCount]} *
                   session.Bet.WinMultiplier * total_bet);
  session.Meters.CurrentWin = std::trunc(session.Feature.ScatterWin + session.Meters.CurrentWin);
}

void CalcnPayWins(GameSession& session, EvaluationHooks& hooks) {
  if (session.Bet.WinMultiplier < 1) session.Bet.WinMultiplier = 1;
  session.Feature.ScatterOnlyWin = false;
  bool paid = false;

  // A spin made while the gamble runs is not a game: its lines are not looked at.
  if (!session.Activity.GambleActive) {
    ClearLineResults(session.Pays);
    const LineWinTable& wins = LineWinTable::For(session.Pays, session.Machine);
    for (int line = 1; line <= kPaylineCount; ++line) {
      Payline& payline = session.Pays.Paylines[line];
      if (!payline.Active) continue;
      const LineSymbols symbols = SymbolsUnder(session, payline);
      RecordLineWin(session.Pays, payline, symbols,
                    wins.FirstMatch(session.Pays, session.Machine, symbols));
    }
  }

  for (int line = 1; line <= kPaylineCount; ++line) {
    const Payline& payline = session.Pays.Paylines[line];
    if (payline.WinCount <= 0) continue;
    const double pay =
        static_cast<double>(session.Pays.Paytable[payline.WinSymbol][payline.WinCount]) *
        session.Bet.WinMultiplier * session.Bet.BetPerLine;
    session.Meters.CurrentWin = std::trunc(session.Meters.CurrentWin + pay);
    paid = true;
    if (session.Bet.BetPerLine > kHighestBetPerLine) session.Meters.CurrentWin = 0;
  }

  if (session.Feature.ScatterWin > 0) {
    session.Feature.ScatterWinActive = true;
    if (!paid) session.Feature.ScatterOnlyWin = true;
    if (session.Bet.BetPerLine > kHighestBetPerLine) session.Meters.CurrentWin = 0;
    paid = true;
  }
  if (!paid) return;

  hooks.RunHighScoreCheck();
  session.Activity.SpinInProgress = false;
  hooks.ToggleFlashTimer();
  if (session.Options.WinCounterOn) {
    hooks.StartPayTimer();
  } else {
    session.Meters.DisplayedWin = session.Meters.CurrentWin;
    hooks.UpdatePayout(session.Meters.DisplayedWin);
  }
  hooks.ProcessMessages();
  hooks.UpdateMainCaption();
}

void VisualCountWin(GameSession& session, EvaluationHooks& hooks) {
  const double win = session.Meters.CurrentWin;
  double& shown = session.Meters.DisplayedWin;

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
