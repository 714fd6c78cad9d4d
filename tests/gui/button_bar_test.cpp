// The button bar of the real game screen: its buttons, edges and resting pictures.
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "gui/play_fixture.h"
#include "presentation/artwork.h"
#include "presentation/button_bar.h"

namespace zolbrant::gui_test {
namespace {

class ButtonBarTest : public PlayTest {
 protected:
  // Reaches the bar through the running program, so the tests see the bar the game screen really
  // uses.
  ButtonBar& Bar() { return Program().Bar(); }
};

TEST_F(ButtonBarTest, ButtonsSitWhereTheBarPictureDrawsThem) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(Bar().BarTop, 510);
  struct Place {
    int X1, X2, Y1, Y2;
  };
  // Each place is the button's face in the bar picture moved down by BarTop; button 1's rows
  // 37..63 become 547..573.
  const Place expected[] = {{105, 187, 547, 573}, {224, 306, 547, 573}, {343, 425, 547, 573},
                            {463, 545, 547, 573}, {583, 665, 547, 573}, {693, 768, 525, 565},
                            {120, 202, 514, 540}, {233, 315, 514, 540}, {345, 427, 514, 540},
                            {457, 539, 514, 540}, {574, 656, 514, 540}, {25, 90, 528, 573}};
  // Buttons counts from 1, so slot 0 is never read and expected is read at i - 1.
  for (int i = 1; i <= kBarButtonCount; ++i) {
    const auto& b = Bar().Buttons[static_cast<std::size_t>(i)];
    const Place& p = expected[i - 1];
    EXPECT_EQ(b.X1, p.X1) << i;
    EXPECT_EQ(b.X2, p.X2) << i;
    EXPECT_EQ(b.Y1, p.Y1) << i;
    EXPECT_EQ(b.Y2, p.Y2) << i;
    EXPECT_TRUE(b.Enabled) << i;
    // Edges belong to the button; one pixel outside does not.
    EXPECT_EQ(Bar().ButtonAt(p.X1, p.Y1), i);
    EXPECT_EQ(Bar().ButtonAt(p.X2, p.Y2), i);
    // One pixel left of or below the face must not give this button; it may give another button or
    // none.
    EXPECT_NE(Bar().ButtonAt(p.X1 - 1, p.Y1), i);
    EXPECT_NE(Bar().ButtonAt(p.X2, p.Y2 + 1), i);
  }
}

TEST_F(ButtonBarTest, TheBarRestsWithAutoplayHeldDownWhileAutoplayRuns) {
  ASSERT_TRUE(Start());
  EnterGame();
  const EmbeddedPicture* art = FindEmbeddedPicture("Buttons");
  ASSERT_NE(art, nullptr);
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(art->Data, static_cast<int>(art->Size)), 1);
  ASSERT_NE(loaded, nullptr);
  // Read as 32-bit words, so masking with 0xFFFFFF drops alpha, and the canvas pixels are masked
  // the same way.
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  // Maps a screen point into the stacked 90-row frames: frame 5 at screen y 560 reads picture row
  // 560 - 510 + 450 = 500.
  const auto frame_pixel = [&](int frame, int x, int y) {
    return static_cast<const std::uint32_t*>(
               picture->pixels)[(y - 510 + 90 * frame) * (picture->pitch / 4) + x] &
           0xFFFFFFU;
  };
  // A point on AUTOPLAY's face where its pressed picture differs from the resting one.
  int px = -1;
  int py = -1;
  // The outer loop stops as soon as px is set, since the break only ends the inner loop.
  for (int y = 550; y < 570 && px < 0; ++y) {
    for (int x = 590; x < 660; ++x) {
      if (frame_pixel(0, x, y) != frame_pixel(5, x, y)) {
        px = x;
        py = y;
        break;
      }
    }
  }
  // Without such a point the two states could not be told apart on the screen.
  ASSERT_GE(px, 0);
  SdlCanvas& canvas = SdlSurfaces();
  const auto shown = [&] {
    const std::vector<std::uint32_t> main = canvas.ReadSurface(Surface::Main);
    // Main surface rows are 800 pixels wide.
    return main.at(static_cast<std::size_t>(py) * 800 + px) & 0xFFFFFFU;
  };

  Session().Activity.AutoplayActive = true;
  Program().Cycle().UpdateCredits(true);
  EXPECT_EQ(shown(), frame_pixel(5, px, py));
  Session().Activity.AutoplayActive = false;
  Program().Cycle().UpdateCredits(true);
  EXPECT_EQ(shown(), frame_pixel(0, px, py));

  // Switched off by its key, the button comes up at once, not when something else redraws.
  Session().Activity.AutoplayActive = true;
  Program().Cycle().UpdateCredits(true);
  ASSERT_EQ(shown(), frame_pixel(5, px, py));
  // The key alone must clear autoplay and show frame 0 after one pump, with no UpdateCredits call
  // between.
  PushKey(SDLK_a);
  Pump();
  EXPECT_FALSE(Session().Activity.AutoplayActive);
  EXPECT_EQ(shown(), frame_pixel(0, px, py));
  SDL_FreeSurface(picture);
}

TEST_F(ButtonBarTest, DuringASpinQuitStillEndsTheGame) {
  ASSERT_TRUE(Start());
  EnterGame();
  // Enough credits that the spin started below can be paid for.
  Session().Meters.Credits = 10000;
  AtEveryFrame([this] {
    // Nothing is clicked until the reels are moving, so QUIT arrives in the middle of a spin.
    if (!Program().Cycle().ReelsMoving()) return false;
    const auto& quit = Bar().Buttons[kQuitButton];
    ClickMain((quit.X1 + quit.X2) / 2, (quit.Y1 + quit.Y2) / 2);
    return true;
  });
  const auto& spin = Bar().Buttons[kSpinButton];
  ClickMain((spin.X1 + spin.X2) / 2, (spin.Y1 + spin.Y2) / 2);
  // The quit must still close the program, and the spin must not be left marked in progress.
  EXPECT_TRUE(PumpAndClose());
  EXPECT_FALSE(Session().Activity.SpinInProgress);
}

}  // namespace
}  // namespace zolbrant::gui_test
