#pragma once
#include "platform/geometry.h"

namespace zolbrant {

// What the placement of the reel window depends on.
struct LayoutInput {
  int ScreenWidth = 800;  // the display mode
  int ScreenHeight = 600;
  bool RunInWindow = false;
  int ReelCount = 5;
  int ButtonsFrameHeight = 90;  // height of one frame of the button bar picture; 0 if missing
};

struct ScreenLayout {
  double ScaleX = 1.0;  // the display against the 800 x 600 picture
  double ScaleY = 1.0;
  int ButtonBarHeight = 85;            // pixels kept for the button bar at the bottom
  Rect ReelWindow{48, 123, 703, 384};  // on the 800 x 600 main surface
  int ReelSurfaceWidth = 703;
  int ReelSurfaceHeight = 384;
};

inline constexpr int kReelPitch = 142;  // symbol width 135 plus the 7-pixel gap
inline constexpr int kRowPitch = 128;
inline constexpr int kSymbolWidth = 135;
inline constexpr int kSymbolHeight = 128;

// Scale factors, button bar height and reel window. The reel window is placed where the
// background frames it on the 800 x 600 picture; the window shows that one picture scaled to
// whatever size it has, so the reels stay in their frame at every size and after every resize.
ScreenLayout ComputeLayout(const LayoutInput& in);

}  // namespace zolbrant
