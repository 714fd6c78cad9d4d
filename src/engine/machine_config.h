#pragma once
#include <cstdint>
#include <string>

#include "engine/money.h"
#include "engine/symbols.h"

namespace zolbrant {

// This title's game type; also its game code at the ranking server.
inline constexpr std::int32_t kZolbrantGameType = 23;

// What the game definition and the supervisor set up once; play does not change it.
struct MachineConfig {
  std::int32_t ReelCount = 5;
  std::int32_t RowCount = 3;
  std::int32_t GameType = 1;
  std::int32_t FeatureType = -1;
  Currency Denomination = Currency::FromRaw(200);
  std::string GameName;
  std::int32_t ReelStepPixels = 18;
  std::int32_t WildSymbol = 9;
  bool ScattersPay = true;

  // Strip generator limits per symbol; the supervisor may change the Scatter entry.
  SymbolCounts MaxCountsNormal = kNormalMaxCounts;
  SymbolCounts MaxCountsFourthGame = kFourthGameMaxCounts;
};

}  // namespace zolbrant
