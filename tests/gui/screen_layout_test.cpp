// Where the reel window goes in each window mode and size.
#include <gtest/gtest.h>

#include "presentation/screen_layout.h"

namespace zolbrant {
namespace {

struct LayoutCase {
  const char* what;
  LayoutInput in;
  double scale_x;
  int bar;
  bool scaled;
  SDL_Rect reel;
};

LayoutInput Input(int sw, int sh, int aw, int ah, bool window, bool shown, int buttons = 90) {
  LayoutInput in;
  in.ScreenWidth = sw;
  in.ScreenHeight = sh;
  in.AreaWidth = aw;
  in.AreaHeight = ah;
  in.RunInWindow = window;
  in.GameScreenShown = shown;
  in.ButtonsFrameHeight = buttons;
  return in;
}

TEST(ScreenLayout, PlacesTheReelWindowForEachMode) {
  const LayoutCase cases[] = {
      {"800-wide full screen",
       Input(800, 600, 800, 600, false, true),
       1.0,
       85,
       false,
       {48, 123, 703, 384}},
      {"desktop window on a wide screen",
       Input(1920, 1080, 800, 600, true, true),
       1.0,
       85,
       false,
       {48, 123, 703, 384}},
      {"scaled full screen 1024 x 768",
       Input(1024, 768, 1024, 768, false, true),
       1.28,
       109,
       true,
       {64, 207, 892, 452}},
      {"scaled, client lower than the screen",
       Input(1280, 1024, 1280, 960, false, true),
       1.6,
       145,
       true,
       {81, 193, 1115, 622}},
      {"scaled screen before the game screen shows",
       Input(1024, 768, 1024, 768, false, false),
       1.28,
       109,
       false,
       {61, 157, 900, 492}},
      {"window resized to twice its size",
       Input(1920, 1080, 1600, 1200, true, true),
       1.0,
       85,
       false,
       {96, 246, 1406, 768}},
      {"no button bar picture",
       Input(800, 600, 800, 600, false, true, 0),
       1.0,
       0,
       false,
       {48, 208, 703, 384}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ScreenLayout out = ComputeLayout(c.in);
    EXPECT_DOUBLE_EQ(out.ScaleX, c.scale_x);
    EXPECT_EQ(out.ButtonBarHeight, c.bar);
    EXPECT_EQ(out.Scaled, c.scaled);
    EXPECT_EQ(out.ReelWindow.x, c.reel.x);
    EXPECT_EQ(out.ReelWindow.y, c.reel.y);
    EXPECT_EQ(out.ReelWindow.w, c.reel.w);
    EXPECT_EQ(out.ReelWindow.h, c.reel.h);
    EXPECT_EQ(out.ReelSurfaceWidth, 703);
    EXPECT_EQ(out.ReelSurfaceHeight, 384);
  }
}

}  // namespace
}  // namespace zolbrant
