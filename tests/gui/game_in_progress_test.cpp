// What the player's clicks and keys may do while a game runs, played through the window: between
// two free games the flags of the spin are clear, but the game is not over.
#include "engine/game_cycle.h"
#include "engine/symbols.h"
#include "gui/play_fixture.h"
#include "presentation/button_bar.h"

namespace zolbrant::gui_test {
namespace {

class GameInProgressTest : public PlayTest {
 protected:
  void ClickButton(int number) {
    const auto& b = Program().Bar().Buttons[static_cast<std::size_t>(number)];
    ClickMain((b.X1 + b.X2) / 2, (b.Y1 + b.Y2) / 2);
  }

  // The next paid game shows Scatters all over reels 1..3, so it starts the free games; they
  // are cut to a few, played without drawing the turning reels.
  void NextGameStartsFreeGames() {
    Session().Options.WinCounterOn = false;  // the big win shows at once instead of counting up
    AtEveryFrame([this] {
      if (!Program().Cycle().ReelsMoving() || Session().Activity.InFeature) return false;
      for (int reel = 1; reel <= 3; ++reel) Session().Reels.ReelStrips[reel].fill(kScatter);
      return true;
    });
    AtEveryFrame([this] {
      if (!Session().Activity.InFeature || !Program().Cycle().ReelsMoving()) return false;
      Session().Feature.FreeGamesRemaining = 3;
      Session().Options.UltrafastMode = true;
      return true;
    });
  }

  // With 100,000 credits, plays a paid game that starts the free games, clicking `button` on
  // the first frames drawn between two of them; how often it clicked.
  int PlayFreeGamesClicking(int button) {
    Session().Meters.Credits = 100000;
    NextGameStartsFreeGames();
    int clicks = 0;
    AtEveryFrame([this, button, &clicks] {
      if (!Session().Activity.InFeature || Session().Activity.SpinInProgress ||
          Program().Cycle().ReelsMoving()) {
        return false;
      }
      ClickButton(button);
      return ++clicks == 3;
    });
    ClickButton(kSpinButton);
    Pump();
    EXPECT_EQ(Session().Counters.FeaturesAwarded, 1);
    return clicks;
  }
};

TEST_F(GameInProgressTest, BetButtonsWaitUntilTheFreeGamesAreOver) {
  ASSERT_TRUE(Start());
  EnterGame();
  ASSERT_GT(PlayFreeGamesClicking(kBet200Button), 0);

  EXPECT_EQ(Session().Bet.BetPerLine, 10);
  ClickButton(kBet200Button);
  Pump();
  EXPECT_EQ(Session().Bet.BetPerLine, 1000);
}

TEST_F(GameInProgressTest, ThePaytableDoesNotOpenBetweenFreeGamesAndTheWinStaysWhole) {
  ASSERT_TRUE(Start());
  EnterGame();
  ASSERT_GT(PlayFreeGamesClicking(kPaytableButton), 0);

  EXPECT_FALSE(Program().Paytable().PaytableShown);
  // Nothing was taken from the feature win while it ran; the next game collects all of it.
  EXPECT_EQ(Session().Meters.Credits, 100000 - 200);
  const double win = Session().Meters.CurrentWin;
  ASSERT_GT(win, 0);
  Program().SpinRequest();
  EXPECT_EQ(Session().Meters.Credits, 100000 - 200 + win - 200);
}

TEST_F(GameInProgressTest, F2DuringASpinLeavesTheGameOnScreenAndItsClicksOnTheBar) {
  ASSERT_TRUE(Start());
  EnterGame();
  Session().Meters.Credits = 10000;
  const int games = Session().Counters.GamesPlayed;
  AtEveryFrame([this] {
    if (!Program().Cycle().ReelsMoving()) return false;
    // GAMBLE lies where the menu screen has its Exit button.
    PushKey(SDLK_F2);
    ClickButton(kGambleButton);
    return true;
  });
  ClickButton(kSpinButton);

  EXPECT_FALSE(PumpAndClose());
  EXPECT_FALSE(Program().MenuPage().Showing);
  EXPECT_EQ(Session().Counters.GamesPlayed, games + 1);
  // Once the game is over F2 shows the menu screen.
  PushKey(SDLK_F2);
  Pump();
  EXPECT_TRUE(Program().MenuPage().Showing);
}

}  // namespace
}  // namespace zolbrant::gui_test
