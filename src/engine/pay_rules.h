#pragma once
#include <array>
#include <cstdint>

#include "engine/machine_limits.h"
#include "engine/symbols.h"

namespace zolbrant {

inline constexpr int kPaylineCount = 20;

// A path through the window, one cell per reel, with the result of its last evaluation.
struct Payline {
  std::array<std::int32_t, kMaxReels + 1> Cells{};  // window cell on reels 1..7; 0 when not in play
  std::int32_t WinSymbol = 0;
  bool Won = false;
  bool Active = false;
  std::int32_t WinCount = 0;  // reels, from the left, of the winning combination
  std::int32_t Colour = 0;    // colour the win display draws the line in
  std::int32_t WildsOnLine = 0;
};

inline constexpr int kMaxWinCombos = 100;

// A paying combination; the list of them is sorted by pay, highest first.
struct WinCombo {
  std::int32_t Index = 0;  // place in the list
  std::int32_t Symbol = 0;
  std::int32_t Count = 0;
  std::int32_t Pay = 0;
  std::int32_t Spare = 0;
};

// Pays by symbol 1..14 and count 1..7: line pays in bets per line, Scatter in total bets.
using PaytableRows = std::array<std::array<std::int32_t, kMaxReels + 1>, kSymbolCount + 1>;

// Paylines, pays and the winning combinations built from them at start-up.
struct PayRules {
  std::array<Payline, kPaylineCount + 1> Paylines{};
  PaytableRows Paytable{};
  std::array<WinCombo, kMaxWinCombos + 1> WinCombos{};
  std::int32_t WinComboCount = 0;
};

}  // namespace zolbrant
