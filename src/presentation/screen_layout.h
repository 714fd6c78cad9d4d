#pragma once
#include <SDL.h>

namespace zolbrant {

// What the placement of the reel window depends on.
struct LayoutInput {
  int ScreenWidth = 800;  // the display mode
  int ScreenHeight = 600;
  int AreaWidth = 800;  // the main drawing area of the window, in pixels
  int AreaHeight = 600;
  bool RunInWindow = false;
  bool GameScreenShown = false;
  int ReelCount = 5;
  int ButtonsFrameHeight = 90;  // height of one frame of the button bar picture; 0 if missing
};

struct ScreenLayout {
  double ScaleX = 1.0;
  double ScaleY = 1.0;
  int ButtonBarHeight = 85;  // pixels kept for the button bar at the bottom
  bool Scaled = false;       // the full-screen layout of a screen that is not 800 wide
  SDL_Rect ReelWindow{48, 123, 703, 384};  // in pixels of the drawing area
  int ReelSurfaceWidth = 703;
  int ReelSurfaceHeight = 384;
};

inline constexpr int kReelPitch = 142;  // symbol width 135 plus the 7-pixel gap
inline constexpr int kRowPitch = 128;
inline constexpr int kSymbolWidth = 135;
inline constexpr int kSymbolHeight = 128;

// Scale factors, button bar height and reel window. On an 800-pixel screen or in a desktop
// window the reel window sits where the background frames it on the 800 x 600 picture (and
// grows with the window when the window is resized); a full screen of another width uses the
// scaled placement, once the game screen has been shown.
ScreenLayout ComputeLayout(const LayoutInput& in);

}  // namespace zolbrant
