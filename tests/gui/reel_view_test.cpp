// The symbol grid on the reel surface: at rest, the payline stubs in the gaps, the spin
// animation and what survives a lost surface.
#include "gui/screen_fixture.h"

namespace zolbrant::gui_test {
namespace {

using ReelViewTest = ScreenTest;

TEST_F(ReelViewTest, EveryCellShowsItsSymbolAndTheGapsShowSeparatorsAndLineStubs) {
  Screen().InitScreen(true);
  const Pixels reel = Read(Surface::Reel);
  for (int cell = 1; cell <= 15; ++cell) {
    const Point m = CellMiddle(cell);
    const Colour want = SymbolColour(session_.Reels.WindowSymbols[static_cast<std::size_t>(cell)]);
    EXPECT_EQ(reel.At(m.x, m.y), want) << "cell " << cell;
    // The whole 135 x 128 picture, corners included.
    EXPECT_EQ(reel.At(m.x - 67, m.y - 64), want) << "cell " << cell;
    EXPECT_EQ(reel.At(m.x + 67, m.y + 63), want) << "cell " << cell;
  }
  // The separator fills the gap except where a line crosses it.
  EXPECT_EQ(reel.At(138, 10), kSeparator);
  EXPECT_EQ(reel.At(564, 370), kSeparator);
  // Lines drawn later cover earlier ones: top row 1 -> 1 is lines 1 and 2, middle row lines
  // 5, 9 and 10, bottom row lines 3 and 4.
  EXPECT_EQ(reel.At(138, 64), kPaylineColours[2]) << Describe(reel.At(138, 64));
  EXPECT_EQ(reel.At(138, 194), kPaylineColours[10]) << Describe(reel.At(138, 194));
  EXPECT_EQ(reel.At(138, 324), kPaylineColours[4]) << Describe(reel.At(138, 324));
}

TEST_F(ReelViewTest, APaylineIsAThreePixelPolylineThroughItsReelPoints) {
  Surfaces().Fill(Surface::Reel, kBlack);
  DrawPayLine(Screen().Context(), 1, 1, 0);
  DrawPayLine(Screen().Context(), 8, 8, 0);  // rows 1 2 3 2 1
  const Pixels reel = Read(Surface::Reel);
  for (int y : {63, 64, 65}) EXPECT_EQ(reel.At(300, y), kPaylineColours[1]) << "y " << y;
  EXPECT_EQ(reel.At(300, 61), kBlack);
  EXPECT_EQ(reel.At(300, 67), kBlack);
  // Line 8 at its reel points: x 70 on reel 1, 142 (k - 1) + 76 on the others.
  EXPECT_EQ(reel.At(218, 194), kPaylineColours[8]);
  EXPECT_EQ(reel.At(360, 324), kPaylineColours[8]);
  EXPECT_EQ(reel.At(502, 194), kPaylineColours[8]);
  // Skipping a line leaves it out.
  Surfaces().Fill(Surface::Reel, kBlack);
  DrawPayLine(Screen().Context(), 1, 2, 2);
  EXPECT_EQ(Read(Surface::Reel).At(138, 64), kPaylineColours[1]);
}

TEST_F(ReelViewTest, ASpinStepScrollsTheStripsAndPresentsOnEveryReelSpeedthStep) {
  Screen().InitScreen(true);
  GameSession& s = session_;
  s.Options.ReelSpeed = 3;
  for (int reel = 1; reel <= 5; ++reel) {
    ReelState& r = s.Reels.ReelStates[static_cast<std::size_t>(reel)];
    r.Spinning = reel != 5;  // reel 5 sits this spin out
    r.SpinLength = reel == 2 ? 10 : 5000;
    r.ScrollOffset = 100;
  }
  s.Reels.ReelStates[1].Position = 0;  // slot 1 wraps round to strip entry 51
  const SpinFrame frame{1, 50, 20};
  const std::int64_t presented = Surfaces().FramesPresented();
  Screen().Reels().DrawSpinStep(frame);
  EXPECT_EQ(Surfaces().FramesPresented(), presented) << "step 1 of speed 3 is not presented";

  const Pixels reel = Read(Surface::Reel);
  auto entry = [&](int r, int e) {
    return s.Reels.ReelStrips[static_cast<std::size_t>(r)][static_cast<std::size_t>(e)];
  };
  // Reel 1 at the common offset 50: slot 1 (entry 51) ends at y 49, slot 2 (entry 1) starts at 50.
  EXPECT_EQ(reel.At(60, 49), SymbolColour(entry(1, 51)));
  EXPECT_EQ(reel.At(60, 50), SymbolColour(entry(1, 1)));
  EXPECT_EQ(reel.At(60, 178), SymbolColour(entry(1, 2)));
  // Reel 2 has passed its length: it is drawn at its own settling offset, 100.
  const int p2 = s.Reels.ReelStates[2].Position;
  EXPECT_EQ(reel.At(200, 99), SymbolColour(entry(2, GetNextImage(p2))));
  EXPECT_EQ(reel.At(200, 100), SymbolColour(entry(2, GetNextImage(p2 + 1))));
  // Reel 5 does not spin and keeps its picture at rest.
  EXPECT_EQ(reel.At(630, 64), SymbolColour(s.Reels.WindowSymbols[5]));

  Screen().Reels().DrawSpinStep(SpinFrame{2, 68, 38});
  EXPECT_EQ(Surfaces().FramesPresented(), presented);
  Screen().Reels().DrawSpinStep(SpinFrame{3, 86, 56});
  EXPECT_EQ(Surfaces().FramesPresented(), presented + 1);
}

TEST_F(ReelViewTest, UltrafastSpinStepsDrawAndPresentNothing) {
  Screen().InitScreen(true);
  const Pixels before = Read(Surface::Reel);
  session_.Options.UltrafastMode = true;
  session_.Options.ReelSpeed = 1;
  for (int reel = 1; reel <= 5; ++reel) {
    session_.Reels.ReelStates[static_cast<std::size_t>(reel)].Spinning = true;
    session_.Reels.ReelStates[static_cast<std::size_t>(reel)].SpinLength = 5000;
  }
  const std::int64_t presented = Surfaces().FramesPresented();
  for (int step = 1; step <= 10; ++step)
    Screen().Reels().DrawSpinStep(SpinFrame{step, 0, 128 * step});
  EXPECT_EQ(Surfaces().FramesPresented(), presented);
  EXPECT_EQ(Read(Surface::Reel).Argb, before.Argb);
}

TEST_F(ReelViewTest, HeldFlowersStayOnTheirCellsWhileTheReelsSpin) {
  Screen().InitScreen(true);
  HeldFlowerCells held{};
  held[7] = kFlower;
  held[15] = kFlower;
  window_->ShowHeldFlowers(held);
  for (int reel = 1; reel <= 5; ++reel) {
    session_.Reels.ReelStates[static_cast<std::size_t>(reel)].Spinning = true;
    session_.Reels.ReelStates[static_cast<std::size_t>(reel)].SpinLength = 5000;
  }
  session_.Options.ReelSpeed = 1;
  Screen().Reels().DrawSpinStep(SpinFrame{1, 37, 18});
  Pixels reel = Read(Surface::Reel);
  EXPECT_EQ(reel.At(CellMiddle(7).x, CellMiddle(7).y), SymbolColour(kFlower));
  EXPECT_EQ(reel.At(CellMiddle(15).x, CellMiddle(15).y), SymbolColour(kFlower));
  window_->HideHeldFlowers();
  Screen().Reels().DrawSpinStep(SpinFrame{2, 55, 36});
  reel = Read(Surface::Reel);
  const int p2 = session_.Reels.ReelStates[2].Position;
  // Cell 7 is reel 2, row 2 (y 128..255): at offset 55 that y shows slot 2 or 3 of the strip.
  const Colour shown = reel.At(CellMiddle(7).x, 200);
  EXPECT_EQ(
      shown,
      SymbolColour(session_.Reels.ReelStrips[2][static_cast<std::size_t>(GetNextImage(p2 + 2))]));
}

TEST_F(ReelViewTest, TheVerticalBlankSwitchDropsTheWaitAtTheNextSpinForGood) {
  Screen().Reels().ToggleVerticalBlankSwitch();
  EXPECT_TRUE(Surfaces().ReelVerticalBlankWait());
  for (int reel = 1; reel <= 5; ++reel)
    session_.Reels.ReelStates[static_cast<std::size_t>(reel)].Spinning = true;
  Screen().Reels().DrawSpinStep(SpinFrame{1, 18, 18});
  EXPECT_FALSE(Surfaces().ReelVerticalBlankWait());
  Screen().Reels().ToggleVerticalBlankSwitch();
  Screen().Reels().DrawSpinStep(SpinFrame{1, 18, 18});
  EXPECT_FALSE(Surfaces().ReelVerticalBlankWait());
}

TEST_F(ReelViewTest, LostRenderTargetsAreRebuiltWithTheReelsAndTheScreen) {
  window_->EnterGameScreen();
  const Pixels reels_before = Read(Surface::Reel);
  const Pixels main_before = Read(Surface::Main);
  InputEvent lost;
  lost.Type = InputEvent::Kind::SurfacesLost;
  window_->HandleEvent(lost);
  EXPECT_EQ(Read(Surface::Reel).Argb, reels_before.Argb);
  EXPECT_EQ(Read(Surface::Main).Argb, main_before.Argb);
  lost.Type = InputEvent::Kind::DeviceLost;
  window_->HandleEvent(lost);
  EXPECT_EQ(Read(Surface::Reel).Argb, reels_before.Argb);
  EXPECT_EQ(Read(Surface::Main).Argb, main_before.Argb);
}

}  // namespace
}  // namespace zolbrant::gui_test
