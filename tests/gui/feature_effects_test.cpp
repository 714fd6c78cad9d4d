// The free games' pictures: the sun disk, the falling wilds, the curtain and the captions.
#include "gui/screen_fixture.h"

namespace zolbrant::gui_test {
namespace {

using FeatureEffectsTest = ScreenTest;

// At depth 0 the rect is a quarter of the disk, 566/4 → 141 by 568/4 = 142. It is centred on the
// reels' middle (351, 192), so x = 351 - 70 and y = 192 - 71. Each unit of depth adds 2 pixels on
// every side, so depth 20 moves x by 40 and widens the rect by 80.
TEST(SunDiskRect, GrowsFromAQuarterOfTheDiskCentredOnTheReels) {
  const Point reels{703, 384};
  const Point disk{566, 568};
  const Rect at0 = FeatureEffects::SunDiskRect(reels, disk, 0);
  EXPECT_EQ(at0.x, 351 - 70);
  EXPECT_EQ(at0.y, 192 - 71);
  EXPECT_EQ(at0.w, 141);
  EXPECT_EQ(at0.h, 142);
  const Rect at20 = FeatureEffects::SunDiskRect(reels, disk, 20);
  EXPECT_EQ(at20.x, at0.x - 40);
  EXPECT_EQ(at20.w, at0.w + 80);
  EXPECT_EQ(at20.h, at0.h + 80);
}

TEST_F(FeatureEffectsTest, TheSunDiskCoversTheMiddleOfTheReelsAndShrinksOverFreshMeters) {
  Screen().InitScreen(true);
  const std::int64_t presented = Surfaces().FramesPresented();
  // One call draws and presents exactly one frame. At depth 20 the disk covers the reels' centre,
  // while the corner at (5, 5) still shows cell 1.
  window_->SunDiskFrame(20, false);
  Pixels p = Read(Surface::Reel);
  EXPECT_EQ(p.At(351, 192), kSunDisk);
  EXPECT_EQ(p.At(5, 5), SymbolColour(session_.Reels.WindowSymbols[1]))
      << "the corners keep their symbols";
  EXPECT_EQ(Surfaces().FramesPresented(), presented + 1);

  window_->SunDiskFrame(500, false);
  p = Read(Surface::Reel);
  EXPECT_EQ(p.At(351, 5), kSunDisk) << "at full size the disk fills the reel window";

  // Blackening the main surface first means the background seen afterwards can only come from the
  // redraw requested by `true`.
  Surfaces().Fill(Surface::Main, kBlack);
  window_->SunDiskFrame(40, true);
  EXPECT_EQ(Read(Surface::Main).At(10, 10), kGameBackground) << "the meters are redrawn";
  EXPECT_EQ(Read(Surface::Reel).At(351, 192), kSunDisk);
}

TEST_F(FeatureEffectsTest, EachReelsWildFallsToItsRow) {
  Screen().InitScreen(true);
  // Reels are indexed from 1, and element 0 stays zero. Each value is the depth at which that
  // reel's wild stops, in 128-pixel rows: 128 is row 1, 256 row 2, 384 row 3.
  WildDropRows rows{};
  rows[1] = 128;  // row 1
  rows[2] = 384;  // row 3
  rows[3] = 256;
  rows[4] = 128;
  rows[5] = 384;
  window_->DropWildsFrame(200, rows);
  const Pixels p = Read(Surface::Reel);
  const Colour wild = SymbolColour(kWildcard);
  // Depth 200: the wild's top edge is at y 72 on the reels still falling.
  EXPECT_EQ(p.At(142 + 60, 72), wild);
  // A wild is 128 pixels tall, so at depth 200 it spans y 72 to 199 (200 - 128 = 72).
  EXPECT_EQ(p.At(142 + 60, 199), wild);
  // Just below the wild is reel 2's middle cell. Cells are numbered five to a row, so that cell is
  // 7.
  EXPECT_EQ(p.At(142 + 60, 200), SymbolColour(session_.Reels.WindowSymbols[7]));
  // Reel 3 stops at 256, deeper than 200, so its wild is still falling over y 72 to 199.
  EXPECT_EQ(p.At(284 + 60, 100), wild);
  // Reel 1 stopped at depth 128 and is no longer drawn falling.
  EXPECT_EQ(p.At(60, 100), SymbolColour(session_.Reels.WindowSymbols[1]));
}

TEST_F(FeatureEffectsTest, TheCurtainClosesOverTheScreenAndTheReelWindowMakesWay) {
  window_->EnterGameScreen();
  ASSERT_TRUE(Surfaces().ReelWindowVisible());
  // The curtain hides the reel window so that it cannot be drawn over the curtain.
  window_->ShowCurtains("flower FEATURE", 10);
  EXPECT_FALSE(Surfaces().ReelWindowVisible());
  const Pixels p = Read(Surface::Main);
  // The left half, x 0 to 399, takes curtain colour 0, and the right half, x 400 to 799, takes
  // colour 1.
  for (int x : {0, 200, 399}) EXPECT_EQ(p.At(x, 300), CurtainColour(0)) << x;
  for (int x : {400, 600, 799}) EXPECT_EQ(p.At(x, 300), CurtainColour(1)) << x;
  // ReadFrame checks the presented image, not just the main surface.
  const Pixels frame = ReadFrame();
  EXPECT_EQ(frame.At(300, 300), CurtainColour(0));
}

TEST_F(FeatureEffectsTest, TheFeatureCaptionsSitJustAboveTheReelWindow) {
  window_->EnterGameScreen();
  window_->UpdateFeatureLabel("   19 Free Games Remaining.", true);
  window_->SetMultiplierText(" x 2 ");
  window_->ShowMultiplierLabel(true);
  FeatureLabels& labels = Screen().Labels();
  const Rect caption = labels.FeatureLabelRect();
  const Rect multiplier = labels.MultiplierLabelRect();
  // The caption ends 5 pixels above y 123 and the multiplier 3 pixels above it. The caption's
  // middle may be off 400 by 1 because w / 2 rounds down.
  EXPECT_EQ(caption.y + caption.h, 123 - 5);
  EXPECT_NEAR(caption.x + caption.w / 2, 400, 1);
  EXPECT_EQ(multiplier.x, 48);
  EXPECT_EQ(multiplier.y + multiplier.h, 123 - 3);
  EXPECT_EQ(multiplier.w, 104);
  EXPECT_EQ(multiplier.h, 23);
  const Pixels shown = ReadFrame();
  const Colour red = shown.At(multiplier.x + 50, multiplier.y + 2);
  // The panel colours are checked by ratio and by range, not exactly: red needs R above 150 and
  // more than twice G, and the dark panel needs R + G + B below 120.
  EXPECT_GT(red.R, 150);
  EXPECT_GT(red.R, 2 * red.G) << "a red panel";
  const Colour panel = shown.At(caption.x + 3, caption.y + caption.h / 2);
  EXPECT_LT(panel.R + panel.G + panel.B, 120) << "a dark panel behind the caption";

  // Empty text with false hides the caption. After hiding the multiplier, the frame shows the game
  // background where its panel was.
  window_->UpdateFeatureLabel("", false);
  window_->ShowMultiplierLabel(false);
  const Pixels hidden = ReadFrame();
  EXPECT_EQ(hidden.At(multiplier.x + 50, multiplier.y + 2), kGameBackground);
}

}  // namespace
}  // namespace zolbrant::gui_test
