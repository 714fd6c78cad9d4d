#pragma once
#include <array>
#include <cstdint>

#include "engine/machine_limits.h"

namespace zolbrant {

// One step of the reel animation: everything the drawing needs beyond the reel states.
struct SpinFrame {
  std::int32_t Step = 0;          // steps drawn so far in this spin, from 1
  std::int32_t CommonOffset = 0;  // scroll offset shared by the reels still spinning, 0..127
  std::int32_t Travelled = 0;     // pixels travelled; a reel whose SpinLength is below it settles
};

// Flowers held on window cells 1..15 during the flower respins: the Flower symbol, or 0.
using HeldFlowerCells = std::array<std::int32_t, kMaxCells + 1>;

// What the game asks of the reel window; the symbols come from the session's reels.
class ReelPresenter {
 public:
  virtual ~ReelPresenter() = default;

  virtual void PrepScreen() = 0;                          // place the reel window and the labels
  virtual void InitScreen(bool present) = 0;              // full redraw of the reel window
  virtual void DrawSpinStep(const SpinFrame& frame) = 0;  // one animation step (not in ultrafast)
  virtual void ShowHeldFlowers(const HeldFlowerCells& cells) = 0;  // drawn over the reels
  virtual void HideHeldFlowers() = 0;
};

}  // namespace zolbrant
