#pragma once
#include <string_view>

#include "engine/feature_presenter.h"
#include "presentation/meters.h"
#include "presentation/reel_view.h"
#include "presentation/screen_context.h"

namespace zolbrant {

// The pictures of the free games' bonus events, one presented frame per call: the sun disk
// zooming over the reels, the wilds falling onto them, and the curtain that closes over the
// screen before the flower respins.
class FeatureEffects {
 public:
  FeatureEffects(ScreenContext& screen, ReelView& reels, Meters& meters)
      : screen_(screen), reels_(reels), meters_(meters) {}

  // Where the disk is stretched at size step i: a quarter of its size at i = 0, centred on the
  // reel surface, growing by 2 pixels on every side per step.
  static Rect SunDiskRect(Point surface, Point disk, int i);

  // The symbols, then the disk at size step i; while it shrinks the meters are redrawn too.
  void SunDiskFrame(int i, bool shrinking);
  // The symbols, then each reel's wild at depth i until it reaches its row.
  void DropWildsFrame(int i, const WildDropRows& rows);
  // The reels are copied onto the main surface in their place (the reel window is then
  // hidden), and the two halves of the picture slide in from the sides until they meet.
  void ShowCurtains(std::string_view picture, int step);

 private:
  ScreenContext& screen_;
  ReelView& reels_;
  Meters& meters_;
};

}  // namespace zolbrant
