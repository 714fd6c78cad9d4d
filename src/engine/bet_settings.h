#pragma once
#include <cstdint>

namespace zolbrant {

// The bet the player has set, and the factor the free games multiply pays by.
struct BetSettings {
  std::int32_t LinesPlayed = 20;
  std::int32_t BetPerLine = 10;
  std::int32_t WinMultiplier = 1;
};

}  // namespace zolbrant
