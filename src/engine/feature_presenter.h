#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/machine_limits.h"

namespace zolbrant {

// Per reel 1..7: the depth in pixels (128 x row) at which that reel's falling wild stops.
using WildDropRows = std::array<std::int32_t, kMaxReels + 1>;

// The text of the multiplier caption above the reels.
inline std::string MultiplierCaption(std::int32_t multiplier) {
  return " x " + std::to_string(multiplier) + " ";
}

// What the free games and their bonus ask the screen to show.
class FeaturePresenter {
 public:
  virtual ~FeaturePresenter() = default;

  // Captions.
  virtual void UpdateFeatureLabel(const std::string& text, bool visible) = 0;
  virtual void PlaceFeatureLabels() = 0;  // feature caption centred, multiplier above the reels
  virtual void SetFeatureMultiplier(std::int32_t multiplier) = 0;  // shown while visible
  virtual void ShowMultiplierLabel(bool visible) = 0;

  // Bonus effects, one frame per call; each frame is presented.
  // Sun disk at size step i (20..500): growing, or shrinking over the meters.
  virtual void SunDiskFrame(std::int32_t i, bool shrinking) = 0;
  // Falling wilds at depth i (1..128 x rows + 64).
  virtual void DropWildsFrame(std::int32_t i, const WildDropRows& rows) = 0;
  // The named two-frame picture slides in from both sides over the main surface.
  virtual void ShowCurtains(std::string_view picture, std::int32_t step) = 0;
};

}  // namespace zolbrant
