// Where the reel window goes on the 800 x 600 picture, and how the bar scales with the display.
#include <gtest/gtest.h>

#include "presentation/screen_layout.h"

namespace zolbrant {
namespace {

struct LayoutCase {
  const char* what;
  int screen_w, screen_h;
  bool window;
  int buttons;
  double scale_x;
  int bar;
  Rect reel;
};

// The reels sit in the background's frame on the one picture whatever the display; only the
// bar height the options use follows a full screen of another size.
TEST(ScreenLayout, TheReelWindowKeepsItsPlaceOnThePicture) {
  const LayoutCase cases[] = {
      {"800-wide full screen", 800, 600, false, 90, 1.0, 85, {48, 123, 703, 384}},
      {"desktop window on a wide screen", 1920, 1080, true, 90, 1.0, 85, {48, 123, 703, 384}},
      {"full screen 1024 x 768", 1024, 768, false, 90, 1.28, 109, {48, 123, 703, 384}},
      {"full screen 1280 x 1024", 1280, 1024, false, 90, 1.6, 145, {48, 123, 703, 384}},
      {"no button bar picture", 800, 600, false, 0, 1.0, 0, {48, 208, 703, 384}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    LayoutInput in;
    in.ScreenWidth = c.screen_w;
    in.ScreenHeight = c.screen_h;
    in.RunInWindow = c.window;
    in.ButtonsFrameHeight = c.buttons;
    const ScreenLayout out = ComputeLayout(in);
    EXPECT_DOUBLE_EQ(out.ScaleX, c.scale_x);
    EXPECT_EQ(out.ButtonBarHeight, c.bar);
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
