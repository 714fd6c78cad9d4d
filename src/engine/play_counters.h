#pragma once
#include <cstdint>

namespace zolbrant {

// Counts and sums of play, for the history and the feature timing.
struct PlayCounters {
  std::int32_t GamesPlayed = 0;
  std::int32_t GamesAtLastFeature = 0;
  std::int32_t FeaturesAwarded = 0;
  double HistoryTurnover = 0;
  double HistoryWinLoss = 0;
  // Not persisted. Held as a double like the other sums: a 32-bit count would overflow after
  // 2^31 credits bet in one sitting (about 107,000 games at the highest bet).
  double SessionTurnover = 0;
  double SessionWinLoss = 0;  // not persisted
};

}  // namespace zolbrant
