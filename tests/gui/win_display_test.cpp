// The win flash on the reels and the paylines over dimmed reels.
#include "gui/screen_fixture.h"

namespace zolbrant::gui_test {
namespace {

class WinDisplayTest : public ScreenTest {
 protected:
  // A fixed window: the middle row K K K Q A, a Wildcard on cell 3 and cell 12, Scatters on
  // cells 1 and 15.
  void SetUpWindow() {
    const int symbols[16] = {0,     kScatter, kJack, kWildcard, kAce,      kAce,  kKing, kKing,
                             kKing, kQueen,   kAce,  kJack,     kWildcard, kJack, kJack, kScatter};
    for (int cell = 1; cell <= 15; ++cell) {
      const int reel = (cell - 1) % 5 + 1;
      const int row = (cell - 1) / 5 + 1;
      ReelState& state = session_.Reels.ReelStates[static_cast<std::size_t>(reel)];
      state.Position = 0;
      session_.Reels.ReelStrips[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)] =
          symbols[cell];
    }
    Screen().InitScreen(true);
  }
  void Win(int line, int symbol, int count) {
    Payline& p = session_.Pays.Paylines[static_cast<std::size_t>(line)];
    p.Won = true;
    p.WinSymbol = symbol;
    p.WinCount = count;
  }
  Colour At(const Pixels& p, int cell, int dx = 0, int dy = 0) {
    const Point m = CellMiddle(cell);
    return p.At(m.x + dx, m.y + dy);
  }
};

TEST_F(WinDisplayTest, WonCellsAlternateBetweenTheHighlightAndTheirSymbol) {
  SetUpWindow();
  Win(5, kKing, 3);  // middle row, reels 1..3
  WinDisplay& wins = Screen().Wins();
  wins.Reset();

  wins.FlashTimerTick();  // tick 1: to the first won line, highlight drawn
  EXPECT_EQ(wins.ShownLine(), 5);
  Pixels p = Read(Surface::Reel);
  for (int cell : {6, 7, 8}) {
    EXPECT_EQ(At(p, cell, -66, 0), kFlasherGold) << "border of cell " << cell;
    EXPECT_EQ(At(p, cell), SymbolColour(kKing)) << "the symbol shows through, cell " << cell;
  }
  EXPECT_EQ(At(p, 9, -66, 0), SymbolColour(kQueen)) << "reel 4 is not part of a 3-reel win";

  wins.FlashTimerTick();  // tick 2: nothing new on the line
  EXPECT_EQ(At(Read(Surface::Reel), 6, -66, 0), kFlasherGold);
  wins.FlashTimerTick();  // tick 3: the symbol again
  p = Read(Surface::Reel);
  for (int cell : {6, 7, 8}) EXPECT_EQ(At(p, cell, -66, 0), SymbolColour(kKing)) << cell;
  wins.FlashTimerTick();
  wins.FlashTimerTick();  // tick 5: the highlight again
  EXPECT_EQ(At(Read(Surface::Reel), 7, -66, 0), kFlasherGold);
}

TEST_F(WinDisplayTest, EachWonLineIsShownForSixteenTicksInTurn) {
  SetUpWindow();
  Win(5, kKing, 3);
  Win(12, kScatter, 0);  // a won flag on another line
  Screen().Wins().Reset();
  Screen().Wins().FlashTimerTick();
  EXPECT_EQ(Screen().Wins().ShownLine(), 5);
  for (int tick = 2; tick <= 16; ++tick) Screen().Wins().FlashTimerTick();
  EXPECT_EQ(Screen().Wins().ShownLine(), 5);
  Screen().Wins().FlashTimerTick();
  EXPECT_EQ(Screen().Wins().ShownLine(), 12);
  for (int tick = 1; tick <= 16; ++tick) Screen().Wins().FlashTimerTick();
  EXPECT_EQ(Screen().Wins().ShownLine(), 5) << "after line 20 the search starts again at 1";
}

TEST_F(WinDisplayTest, WildsAnimateOnTheShownLineAndScattersWhileAScatterWinShows) {
  SetUpWindow();
  Win(1, kAce, 5);  // top row: S J W A A (the cells, not the pay, matter here)
  session_.Feature.ScatterWinActive = true;
  session_.Feature.ScatterCount = 2;
  WinDisplay& wins = Screen().Wins();
  wins.Reset();
  wins.FlashTimerTick();
  Pixels p = Read(Surface::Reel);
  EXPECT_EQ(At(p, 3), SymbolColour(kWildcard, wins.WildFrame()));
  EXPECT_EQ(wins.WildFrame(), 1);
  EXPECT_EQ(At(p, 12), SymbolColour(kWildcard, 0)) << "a wild off the line stays still";
  EXPECT_EQ(At(p, 1), SymbolColour(kScatter, 1));
  EXPECT_EQ(At(p, 15), SymbolColour(kScatter, 1));
  EXPECT_EQ(At(p, 1, -66, 0), SymbolColour(kScatter, 1)) << "no highlight over a scatter";
  for (int tick = 2; tick <= 23; ++tick) wins.FlashTimerTick();
  EXPECT_EQ(wins.WildFrame(), 23);
  wins.FlashTimerTick();
  EXPECT_EQ(wins.WildFrame(), 1) << "the wild cycles through frames 1..23";
  EXPECT_EQ(wins.ScatterFrame(), 24);
  EXPECT_EQ(At(Read(Surface::Reel), 1), SymbolColour(kScatter, 24));
}

TEST_F(WinDisplayTest, AScatterOnlyWinKeepsTheShownLine) {
  SetUpWindow();
  session_.Feature.ScatterWinActive = true;
  session_.Feature.ScatterOnlyWin = true;
  session_.Feature.ScatterCount = 2;
  Screen().Wins().Reset();
  for (int tick = 1; tick <= 20; ++tick) Screen().Wins().FlashTimerTick();
  EXPECT_EQ(Screen().Wins().ShownLine(), 0);
  EXPECT_EQ(At(Read(Surface::Reel), 1), SymbolColour(kScatter, 20));
}

TEST_F(WinDisplayTest, ChosenPaylinesShowOverDimmedReels) {
  SetUpWindow();
  Screen().Wins().DrawAlphaPayLines(5, 5);
  const Pixels p = Read(Surface::Reel);
  // The symbol at alpha 145 of 255 over black.
  const Colour king = SymbolColour(kKing);
  const Colour dim = At(p, 11);
  const Colour jack = SymbolColour(kJack);
  EXPECT_NEAR(dim.R, jack.R * 145 / 255, 2);
  EXPECT_NEAR(dim.B, jack.B * 145 / 255, 2);
  // Line 5 runs through the middle row at y 194.
  EXPECT_EQ(p.At(300, 194), kPaylineColours[5]);
  EXPECT_NE(p.At(300, 64), kPaylineColours[1]) << "only the chosen lines are drawn";
  EXPECT_NEAR(p.At(200, 150).R, king.R * 145 / 255, 2);
}

}  // namespace
}  // namespace zolbrant::gui_test
