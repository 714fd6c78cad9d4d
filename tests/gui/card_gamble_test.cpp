// The card gamble played through the window: GAMBLE on the bar, then a click on a card.
#include <string>
#include <vector>

#include "gamble/gamble.h"
#include "gui/play_fixture.h"
#include "presentation/button_bar.h"

namespace zolbrant::gui_test {
namespace {

class CardGamblePlayTest : public PlayTest {
 protected:
  // The game screen after a game that left `win` on the meter.
  void StartWithWin(double win) {
    ASSERT_TRUE(Start());
    EnterGame();
    Session().Options.UltrafastMode = true;  // the pauses are not what is tested
    Session().Meters.Credits = 10000;
    Session().Meters.CurrentWin = win;
    Session().Meters.DisplayedWin = win;
  }
  void ClickGamble() {
    const auto& b = Program().Bar().Buttons[kGambleButton];
    ClickMain((b.X1 + b.X2) / 2, (b.Y1 + b.Y2) / 2);
    Pump();
  }
  // A click on a point of the reel surface, through the window.
  void ClickReel(int x, int y) {
    const Rect pic = Program().Window().Surfaces().ReelPictureRect();
    const Point size = Program().Window().Surfaces().Size(Surface::Reel);
    PushClickAt(pic.x + (2 * x + 1) * pic.w / (2 * size.x),
                pic.y + (2 * y + 1) * pic.h / (2 * size.y));
    Pump();
  }
  void ClickCard(std::int32_t pick) {
    const CardArea& a = Program().Gamble().Layout.Areas[static_cast<std::size_t>(pick)];
    ClickReel((a.X1 + a.X2) / 2, (a.Y1 + a.Y2) / 2);
  }
  void NextSuit(std::int32_t suit) {
    for (std::uint64_t seed = 1;; ++seed) {
      Random probe(seed);
      if (probe.RandInt(4) == suit) {
        Session().Rng.Seed(seed);
        return;
      }
    }
  }
  // How many pixels of a rectangle of the reel surface are not black.
  int Lit(const CardArea& a) {
    SdlCanvas& canvas = SdlSurfaces();
    const std::vector<std::uint32_t> pixels = canvas.ReadSurface(Surface::Reel);
    const int width = canvas.Size(Surface::Reel).x;
    int lit = 0;
    for (int y = a.Y1; y < a.Y2; ++y) {
      for (int x = a.X1; x < a.X2; ++x) {
        if ((pixels[static_cast<std::size_t>(y * width + x)] & 0xFFFFFF) != 0) ++lit;
      }
    }
    return lit;
  }
};

TEST_F(CardGamblePlayTest, GambleShowsTheCardsAndARightColourDoubles) {
  StartWithWin(500);
  ClickGamble();
  TGamble& gamble = Program().Gamble();
  ASSERT_TRUE(gamble.AcceptsClicks());
  // Every pick is on the screen, with the card back in the middle.
  for (std::int32_t pick = 0; pick < kPickCount; ++pick) {
    EXPECT_GT(Lit(gamble.Layout.Areas[static_cast<std::size_t>(pick)]), 3000) << pick;
  }
  NextSuit(kDiamonds);
  ClickCard(kPickRed);
  EXPECT_EQ(Session().Meters.CurrentWin, 1000);
  EXPECT_EQ(gamble.GamblesWon, 1);
  EXPECT_TRUE(gamble.AcceptsClicks());
  EXPECT_EQ(Session().Profile.GambleHistory.front(), '2');

  // A wrong suit loses it all; the reels come back.
  NextSuit(kHearts);
  ClickCard(kSpades);
  EXPECT_EQ(Session().Meters.CurrentWin, 0);
  EXPECT_FALSE(gamble.Active);
  // The next game adds nothing.
  const auto& spin = Program().Bar().Buttons[kSpinButton];
  ClickMain((spin.X1 + spin.X2) / 2, (spin.Y1 + spin.Y2) / 2);
  Pump();
  EXPECT_EQ(Session().Meters.Credits, 10000 - 200);
}

TEST_F(CardGamblePlayTest, GambleWithoutAWinDoesNothing) {
  StartWithWin(0);
  ClickGamble();
  EXPECT_FALSE(Program().Gamble().Active);
  EXPECT_FALSE(Program().Gamble().WinGambled);
}

TEST_F(CardGamblePlayTest, BetButtonsWaitWhileACardIsSettledAndSpinKeepsTheWin) {
  StartWithWin(300);
  Session().Options.UltrafastMode = false;
  ClickGamble();
  ASSERT_TRUE(Program().Gamble().AcceptsClicks());
  const int bet = Session().Bet.BetPerLine;
  bool pressed = false;
  AtEveryFrame([&] {
    if (!Session().Activity.GambleActive) return false;
    const auto& b = Program().Bar().Buttons[kBet200Button];
    ClickMain((b.X1 + b.X2) / 2, (b.Y1 + b.Y2) / 2);
    pressed = true;
    return true;
  });
  NextSuit(kClubs);
  ClickCard(kPickBlack);
  EXPECT_TRUE(pressed);
  EXPECT_EQ(Session().Bet.BetPerLine, bet);
  EXPECT_EQ(Session().Meters.CurrentWin, 600);
  // SPIN keeps the doubled win and ends the gamble.
  const auto& spin = Program().Bar().Buttons[kSpinButton];
  ClickMain((spin.X1 + spin.X2) / 2, (spin.Y1 + spin.Y2) / 2);
  Pump();
  EXPECT_FALSE(Program().Gamble().Active);
  EXPECT_EQ(Session().Meters.Credits, 10000 + 600 - 20 * bet);
}

TEST_F(CardGamblePlayTest, TheCardsComeBackAfterTheTopTenScreen) {
  StartWithWin(500);
  ClickGamble();
  SdlCanvas& canvas = SdlSurfaces();
  PushKey(SDLK_F8);
  Pump();
  ASSERT_FALSE(canvas.ReelWindowVisible());
  ClickMain(400, 300);  // any click closes it
  Pump();
  EXPECT_TRUE(canvas.ReelWindowVisible());
  ASSERT_TRUE(Program().Gamble().AcceptsClicks());
  NextSuit(kHearts);
  ClickCard(kHearts);
  EXPECT_EQ(Session().Meters.CurrentWin, 2000);
}

}  // namespace
}  // namespace zolbrant::gui_test
