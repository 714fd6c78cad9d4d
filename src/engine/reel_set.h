#pragma once
#include <array>
#include <cstdint>

#include "engine/machine_limits.h"

namespace zolbrant {

// Arrays below are indexed from 1 like the reels, rows, strip entries and cells they model;
// element 0 is unused.
using ReelStrip = std::array<std::int32_t, kStripLength + 1>;

struct ReelState {
  std::int32_t SpinLength = 0;    // pixels to spin this game
  std::int32_t Position = 0;      // 0..50: rows 1..3 show entries Position+1..+3
  bool Spinning = false;          // takes part in the current spin
  std::int32_t StopState = 0;     // -1 until the reel first settles, then 1
  std::int32_t ScrollOffset = 0;  // pixel offset while settling
};

// The reels, their strips and the symbols the window shows.
struct ReelSet {
  std::array<ReelStrip, kMaxReels + 1> ReelStrips{};
  std::array<ReelState, kMaxReels + 1> ReelStates{};
  std::array<std::int32_t, kMaxCells + 1> WindowSymbols{};
  std::array<std::array<std::int32_t, kMaxRows + 1>, kMaxReels + 1> WindowByReel{};
  std::array<bool, kMaxReels + 1> ReelShowsScatter{};
  std::array<bool, kMaxReels + 1> ReelShowsWild{};
  // The running spin: pixels scrolled so far, and whether reel 1 and the last reel have settled.
  std::int32_t SpinDistance = 0;
  bool FirstReelSettled = false;
  bool LastReelSettled = false;
};

}  // namespace zolbrant
