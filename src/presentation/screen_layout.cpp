/*
 * Derives the display scale, button bar height and reel window from the screen mode and button bar
 * picture. Only a full-screen mode not 800 wide scales; otherwise both factors stay 1.
 */
#include "presentation/screen_layout.h"

#include <cmath>

namespace zolbrant {

ScreenLayout ComputeLayout(const LayoutInput& in) {
  ScreenLayout out;
  if (in.ScreenWidth != 800 && !in.RunInWindow) {
    out.ScaleX = static_cast<double>(in.ScreenWidth) / 800.0;
    out.ScaleY = static_cast<double>(in.ScreenHeight) / 600.0;
  }
  // A zero screen width or height would give a zero factor, so it falls back to 1.
  if (out.ScaleX == 0.0) out.ScaleX = 1.0;
  if (out.ScaleY == 0.0) out.ScaleY = 1.0;
  const int bar_800 = in.ButtonsFrameHeight > 0 ? in.ButtonsFrameHeight - 5 : 0;
  out.ButtonBarHeight = static_cast<int>(std::lround(bar_800 * out.ScaleY));
  out.ReelSurfaceWidth = in.ReelCount * kReelPitch - 7;
  out.ReelSurfaceHeight = 3 * kRowPitch;

  const int width = out.ReelSurfaceWidth;
  const int height = out.ReelSurfaceHeight;
  // With 5 reels and a 90-pixel frame: width 703, height 384, bar 85, so x = (800-703)/2 = 48 and
  // y = 600-384-85-8 = 123.
  out.ReelWindow = Rect{(800 - width) / 2, 600 - height - bar_800 - 8, width, height};
  return out;
}

}  // namespace zolbrant
