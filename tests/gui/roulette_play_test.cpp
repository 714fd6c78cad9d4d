// The roulette played through the window: ROULETTE on the bar, then a click on the table.
#include <vector>

#include "gamble/gamble.h"
#include "gui/play_fixture.h"
#include "presentation/button_bar.h"

namespace zolbrant::gui_test {
namespace {

class RoulettePlayTest : public PlayTest {
 protected:
  void StartWithWin(double win) {
    ASSERT_TRUE(Start());
    EnterGame();
    Session().Options.UltrafastMode = true;  // one turn of the wheel, no pauses
    Session().Meters.Credits = 10000;
    Session().Meters.CurrentWin = win;
    Session().Meters.DisplayedWin = win;
  }
  void ClickButton(int number) {
    const auto& b = Program().Bar().Buttons[static_cast<std::size_t>(number)];
    ClickMain((b.X1 + b.X2) / 2, (b.Y1 + b.Y2) / 2);
    Pump();
  }
  // The table fills the main picture, so its points are the main picture's.
  void ClickBet(std::int32_t code) {
    const CardArea& a = Program().Gamble().BetAreas[static_cast<std::size_t>(code)];
    ClickMain((a.X1 + a.X2) / 2, (a.Y1 + a.Y2) / 2);
    Pump();
  }
  void NextDraw(std::int32_t drawn) {
    for (std::uint64_t seed = 1;; ++seed) {
      Random probe(seed);
      probe.RandInt(37);  // the table's recommendation
      if (DrawnCodeOfPocket(1 + probe.RandInt(38)) == drawn) {
        Session().Rng.Seed(seed);
        return;
      }
    }
  }
};

TEST_F(RoulettePlayTest, TheTableFillsTheWindowAndADozenPaysThreeTimes) {
  StartWithWin(500);
  ClickButton(kRouletteButton);
  TGamble& gamble = Program().Gamble();
  ASSERT_TRUE(gamble.AcceptsClicks());
  SdlCanvas& canvas = SdlSurfaces();
  EXPECT_EQ(canvas.ReelWindow().w, 800);
  EXPECT_EQ(canvas.Size(Surface::Reel).x, 800);
  // The table picture is drawn: its felt is not black.
  const std::vector<std::uint32_t> pixels = canvas.ReadSurface(Surface::Reel);
  int lit = 0;
  for (int y = 224; y < 351; ++y) {
    for (int x = 370; x < 700; ++x)
      lit += (pixels[static_cast<std::size_t>(y * 800 + x)] & 0xFFFFFF) != 0;
  }
  EXPECT_GT(lit, 30000);

  NextDraw(20);
  ClickBet(kBetSecond12);
  EXPECT_EQ(Session().Meters.CurrentWin, 1500);
  EXPECT_FALSE(gamble.Active);
  EXPECT_EQ(gamble.Record.RecentDraws[0], 20);
  // The reels are back in their window.
  EXPECT_LT(canvas.ReelWindow().w, 800);
  // The win waits for the next game and cannot be gambled again.
  ClickButton(kGambleButton);
  EXPECT_FALSE(gamble.Active);
}

TEST_F(RoulettePlayTest, ExitKeepsTheWin) {
  StartWithWin(500);
  ClickButton(kRouletteButton);
  ASSERT_TRUE(Program().Gamble().AcceptsClicks());
  ClickMain(740, 575);
  Pump();
  EXPECT_FALSE(Program().Gamble().Active);
  EXPECT_EQ(Session().Meters.CurrentWin, 500);
  EXPECT_LT(Program().Window().Surfaces().ReelWindow().w, 800);
}

}  // namespace
}  // namespace zolbrant::gui_test
