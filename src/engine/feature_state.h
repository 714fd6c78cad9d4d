#pragma once
#include <cstdint>

namespace zolbrant {

// Scatter results of the last spin and the free games they started.
struct FeatureState {
  std::int32_t ScatterCount = 0;
  std::int32_t ScatterWin = 0;
  std::int32_t FreeGamesRemaining = 0;
  // The feature's free games held back while the flower bonus and its games run.
  std::int32_t SuspendedFreeGames = 0;
  bool ScatterWinActive = false;  // the last spin paid a scatter
  bool ScatterOnlyWin = false;    // ... and no line
};

}  // namespace zolbrant
