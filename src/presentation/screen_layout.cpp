#include "presentation/screen_layout.h"

#include <cmath>

namespace zolbrant {
namespace {

int Round(double v) {
  return static_cast<int>(std::lround(v));
}

}  // namespace

ScreenLayout ComputeLayout(const LayoutInput& in) {
  ScreenLayout out;
  const bool screen_800 = in.ScreenWidth == 800;
  if (!screen_800 && !in.RunInWindow) {
    out.ScaleX = static_cast<double>(in.ScreenWidth) / 800.0;
    out.ScaleY = static_cast<double>(in.ScreenHeight) / 600.0;
  }
  if (out.ScaleX == 0.0) out.ScaleX = 1.0;
  if (out.ScaleY == 0.0) out.ScaleY = 1.0;
  out.ButtonBarHeight =
      in.ButtonsFrameHeight > 0 ? Round((in.ButtonsFrameHeight - 5) * out.ScaleY) : 0;
  out.ReelSurfaceWidth = in.ReelCount * kReelPitch - 7;
  out.ReelSurfaceHeight = 3 * kRowPitch;

  if (!screen_800 && !in.RunInWindow && in.GameScreenShown) {
    out.Scaled = true;
    const int width = Round(697 * out.ScaleX);
    const int height = Round(static_cast<double>(in.ScreenHeight * 400 / 600)) - 60;
    const int top = in.AreaHeight - height - out.ButtonBarHeight;
    const int left = in.ScreenWidth / 2 - width / 2 - 2;
    out.ReelWindow = SDL_Rect{left, top, width, height};
    return out;
  }

  // The 800 x 600 placement, worked out on the picture the background was made for and then
  // carried over to the drawing area, so a resized window keeps the reels in their frame.
  const int bar_800 = in.ButtonsFrameHeight > 0 ? in.ButtonsFrameHeight - 5 : 0;
  const int width = out.ReelSurfaceWidth;
  const int height = out.ReelSurfaceHeight;
  const int left = (800 - width) / 2;
  const int top = 600 - height - bar_800 - 8;
  if (in.AreaWidth == 800 && in.AreaHeight == 600) {
    out.ReelWindow = SDL_Rect{left, top, width, height};
    return out;
  }
  const double sx = in.AreaWidth / 800.0;
  const double sy = in.AreaHeight / 600.0;
  out.ReelWindow =
      SDL_Rect{Round(left * sx), Round(top * sy), Round(width * sx), Round(height * sy)};
  return out;
}

}  // namespace zolbrant
