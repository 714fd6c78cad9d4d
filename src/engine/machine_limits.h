#pragma once

namespace zolbrant {

// Room for the largest machine the engine supports; this game fills 5 reels x 3 rows.
inline constexpr int kMaxReels = 7;
inline constexpr int kMaxRows = 4;
inline constexpr int kStripLength = 51;
inline constexpr int kMaxCells = kMaxReels * kMaxRows;

}  // namespace zolbrant
