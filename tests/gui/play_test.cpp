// The game played through its window: clicks and keys are SDL events on the window's queue.
#include <SDL_image.h>

#include "engine/game_cycle.h"
#include "gui/play_fixture.h"
#include "persistence/game_definition.h"
#include "persistence/profile.h"
#include "platform/system/posix_file_system.h"
#include "presentation/artwork.h"
#include "presentation/button_bar.h"

namespace zolbrant::gui_test {
namespace {

// The middle of a bar button on the game picture.
Point ButtonMiddle(GameProgram& program, int number) {
  const auto& b = program.Bar().Buttons[static_cast<std::size_t>(number)];
  return Point{(b.X1 + b.X2) / 2, (b.Y1 + b.Y2) / 2};
}

class GamePlayTest : public PlayTest {
 protected:
  void ClickButton(int number) {
    const Point at = ButtonMiddle(Program(), number);
    ClickMain(at.x, at.y);
  }
};

TEST_F(GamePlayTest, ClickingSpinTakesTheBetAndStopsTheReels) {
  ASSERT_TRUE(Start());
  EnterGame();
  Session().Meters.Credits = 10000;
  const int games = Session().Counters.GamesPlayed;
  ClickButton(kSpinButton);
  Pump();

  EXPECT_EQ(Session().Counters.GamesPlayed, games + 1);
  EXPECT_EQ(Session().Meters.Credits, 10000 - 20 * 10);
  EXPECT_FALSE(Session().Activity.SpinInProgress);
  EXPECT_TRUE(Session().Reels.FirstReelSettled && Session().Reels.LastReelSettled);
  for (int reel = 1; reel <= 5; ++reel) {
    EXPECT_EQ(Session().Reels.ReelStates[static_cast<std::size_t>(reel)].StopState, 1) << reel;
    EXPECT_EQ(Session().Reels.ReelStates[static_cast<std::size_t>(reel)].ScrollOffset % 128, 0)
        << reel;
  }
  // The menu's "Bank" item now shows the session payout.
  for (const Menu& menu : Program().Menu().Menus()) {
    if (menu.Command == MenuCommand::BankBalance) {
      EXPECT_EQ(menu.Caption.rfind("[Payout: ", 0), 0U);
    }
  }
}

TEST_F(GamePlayTest, InputDuringASpinStartsNoSecondGameAndChangesNoBet) {
  ASSERT_TRUE(Start());
  EnterGame();
  Session().Meters.Credits = 10000;
  const int games = Session().Counters.GamesPlayed;
  int pushed = 0;
  AtEveryFrame([&] {
    if (!Program().Cycle().ReelsMoving()) return false;
    // Enter, and a click on BET $200, while the reels turn.
    PushKey(SDLK_RETURN);
    const Point bet = ButtonMiddle(Program(), kBet200Button);
    ClickMain(bet.x, bet.y);
    ++pushed;
    return true;
  });
  ClickButton(kSpinButton);
  Pump();

  ASSERT_EQ(pushed, 1);
  EXPECT_EQ(Session().Counters.GamesPlayed, games + 1);
  EXPECT_EQ(Session().Bet.BetPerLine, 10);
  EXPECT_EQ(Session().Meters.Credits, 10000 - 200);
  // Without a spin running the same input plays and bets.
  PushKey(SDLK_RETURN);
  Pump();
  EXPECT_EQ(Session().Counters.GamesPlayed, games + 2);
  ClickButton(kBet200Button);
  Pump();
  EXPECT_EQ(Session().Bet.BetPerLine, 1000);
}

TEST_F(GamePlayTest, ThePaytableCollectsTheWinAndLeavesTheWinMeterClear) {
  ASSERT_TRUE(Start());
  EnterGame();
  Session().Meters.Credits = 1000;
  Session().Meters.CurrentWin = 500;
  Session().Meters.DisplayedWin = 500;
  const int games = Session().Counters.GamesPlayed;
  ClickButton(kPaytableButton);
  Pump();

  ASSERT_TRUE(Program().Paytable().PaytableShown);
  SdlCanvas& canvas = SdlSurfaces();
  EXPECT_EQ(canvas.Size(Surface::Reel).x, 800);
  EXPECT_EQ(canvas.Size(Surface::Reel).y, 600);
  // The paytable covers the whole picture, exactly where the picture is.
  const Rect paytable = canvas.ReelPictureRect();
  const Rect area = canvas.DrawingArea();
  EXPECT_TRUE(paytable.x == area.x && paytable.y == area.y && paytable.w == area.w &&
              paytable.h == area.h);
  // The win waiting on the meter is the player's: it goes to the credits, not away.
  EXPECT_EQ(Session().Meters.Credits, 1500);
  EXPECT_EQ(Session().Meters.CurrentWin, 0);

  // The painted picture is there, with pays written over it next to the Wildcard.
  const EmbeddedPicture* art = FindEmbeddedPicture("Paytable");
  ASSERT_NE(art, nullptr);
  SDL_Surface* picture = IMG_Load_RW(SDL_RWFromConstMem(art->Data, static_cast<int>(art->Size)), 1);
  ASSERT_NE(picture, nullptr);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(picture);
  const std::vector<std::uint32_t> reel = canvas.ReadSurface(Surface::Reel);
  const auto painted = [&](int x, int y) {
    return static_cast<const std::uint32_t*>(argb->pixels)[y * (argb->pitch / 4) + x] | 0xFF000000U;
  };
  const auto shown = [&](int x, int y) {
    return reel.at(static_cast<std::size_t>(y) * 800 + x) | 0xFF000000U;
  };
  EXPECT_EQ(shown(400, 30), painted(400, 30));
  int written = 0;
  for (int y = 113; y < 113 + 64; ++y) {
    for (int x = 117; x < 200; ++x) written += shown(x, y) != painted(x, y) ? 1 : 0;
  }
  SDL_FreeSurface(argb);
  EXPECT_GT(written, 50);

  // Keys do nothing while it shows.
  PushKey(SDLK_RETURN);
  Pump();
  EXPECT_EQ(Session().Counters.GamesPlayed, games);
  EXPECT_TRUE(Program().Paytable().PaytableShown);

  const Rect button = Program().ReturnButtonRect();
  PushMotionTo(button.x + button.w / 2, button.y + button.h / 2);
  PushClickAt(button.x + button.w / 2, button.y + button.h / 2);
  Pump();
  EXPECT_FALSE(Program().Paytable().PaytableShown);
  EXPECT_EQ(Session().Meters.CurrentWin, 0);
  EXPECT_EQ(Session().Meters.DisplayedWin, 0);
  EXPECT_EQ(canvas.Size(Surface::Reel).x, 703);
  EXPECT_EQ(Session().Meters.Credits, 1500);
}

// At any window size the paytable is the whole picture, and its Return button sits on the picture
// below the last row of pay boxes, never over them.
TEST_F(GamePlayTest, ThePaytableFitsEveryWindowSize) {
  ASSERT_TRUE(Start());
  EnterGame();
  ClickButton(kPaytableButton);
  Pump();
  ASSERT_TRUE(Program().Paytable().PaytableShown);
  SdlCanvas& canvas = SdlSurfaces();
  for (const auto& [w, h] : {std::pair{1024, 768}, {1280, 1024}, {2560, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    SDL_SetWindowSize(SdlWindow().Window(), w, h);
    Pump();
    const Rect area = canvas.DrawingArea();
    const Rect paytable = canvas.ReelPictureRect();
    EXPECT_TRUE(paytable.x == area.x && paytable.y == area.y && paytable.w == area.w &&
                paytable.h == area.h);
    const Rect button = Program().ReturnButtonRect();
    const Point top_left = canvas.MainPointFromWindow(button.x, button.y);
    const Point bottom_right = canvas.MainPointFromWindow(button.x + button.w, button.y + button.h);
    EXPECT_GE(top_left.x, 0);
    EXPECT_GE(top_left.y, 550);  // the King's pay box ends above
    EXPECT_LE(bottom_right.x, 800);
    EXPECT_LE(bottom_right.y, 600);
  }
}

TEST_F(GamePlayTest, AGameStartedFromTheMenuClosesThePaytable) {
  ASSERT_TRUE(Start());
  EnterGame();
  Session().Meters.Credits = 10000;
  ClickButton(kPaytableButton);
  Pump();
  ASSERT_TRUE(Program().Paytable().PaytableShown);
  // The menu's autoplay and the game's own requests still reach the game.
  Program().SpinRequest();
  EXPECT_FALSE(Program().Paytable().PaytableShown);
  EXPECT_EQ(Session().Meters.Credits, 10000 - 200);
  EXPECT_EQ(Program().Window().Surfaces().Size(Surface::Reel).x, 703);
}

TEST_F(GamePlayTest, KeyBBanksTheCreditsAboveHalfAMillion) {
  ASSERT_TRUE(Start());
  EnterGame();
  Session().Meters.Credits = 400000;
  PushKey(SDLK_b);
  Pump();
  EXPECT_EQ(Session().Meters.Credits, 400000);
  EXPECT_EQ(Session().Meters.BankBalance, 0);

  Session().Meters.Credits = 1250000;
  PushKey(SDLK_b, KMOD_SHIFT);  // either case
  Pump();
  EXPECT_EQ(Session().Meters.Credits, 500000);
  EXPECT_EQ(Session().Meters.BankBalance, 750000);
}

TEST_F(GamePlayTest, QuittingWithAWinWaitingCreditsItInTheSavedProfile) {
  ASSERT_TRUE(Start());
  EnterGame();
  Session().Meters.Credits = 1000;
  Session().Meters.CurrentWin = 500;
  Session().Counters.HistoryTurnover = 1000;
  Session().Counters.HistoryWinLoss = -300;
  Session().Feature.FreeGamesRemaining = 7;  // kept from an interrupted feature, not played yet
  Session().Bet.WinMultiplier = 2;
  ClickButton(kQuitButton);
  ASSERT_TRUE(PumpAndClose());

  GameSession saved;
  saved.GameFolder = folder_.string();
  PosixFileSystem files;
  ASSERT_TRUE(Read_GameDef(files, saved));
  PlayerProfile profile(saved, store_, files);
  ASSERT_TRUE(profile.LoadPlayerProfile());
  EXPECT_EQ(saved.Meters.Credits, 1500);
  EXPECT_EQ(saved.Counters.HistoryWinLoss, 200) << "the statistics count the collected win too";
  EXPECT_EQ(saved.Meters.CurrentWin, 0) << "collected once, not again at the next start";
  EXPECT_EQ(saved.Feature.FreeGamesRemaining, 7);
  EXPECT_EQ(saved.Bet.WinMultiplier, 2);
}

TEST_F(GamePlayTest, AnyKeyShowsTheWholeWinButAltF4ClosesWithoutIt) {
  ASSERT_TRUE(Start());
  EnterGame();
  Session().Meters.CurrentWin = 1000;
  Session().Meters.DisplayedWin = 100;
  Program().Host().EnableTimer(GameTimer::Pay, true);
  PushKey(SDLK_x);
  Pump();
  EXPECT_EQ(Session().Meters.DisplayedWin, 1000);
  EXPECT_FALSE(Program().Host().TimerEnabled(GameTimer::Pay));

  Session().Meters.DisplayedWin = 100;
  PushKey(SDLK_LALT, KMOD_LALT);
  PushKey(SDLK_F4, KMOD_LALT);
  ASSERT_TRUE(PumpAndClose());
  EXPECT_EQ(Session().Meters.DisplayedWin, 100);
}

TEST_F(GamePlayTest, TheMenuScreenButtonsPlayHelpAndExit) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Program().MenuPage().Showing);
  // HELP, on its top-left corner.
  ClickMain(325, 469);
  Pump();
  PushKey(SDLK_F1);
  Pump();
  ASSERT_EQ(help_pages_.size(), 2U);
  EXPECT_EQ(help_pages_[0], folder_.string() + "/Games/HelpMain.htm");
  EXPECT_EQ(help_pages_[1], help_pages_[0]);
  // Just outside PLAY, then on its bottom-right corner.
  ClickMain(468, 242);
  Pump();
  EXPECT_TRUE(Program().MenuPage().Showing);
  ClickMain(467, 242);
  Pump();
  EXPECT_FALSE(Program().MenuPage().Showing);
  EXPECT_TRUE(Program().Window().Screen().GameScreenShown());

  PushKey(SDLK_F2);
  Pump();
  ASSERT_TRUE(Program().MenuPage().Showing);
  // STATISTICS opens the console over the menu screen.
  ClickMain(400, 290);
  Pump();
  EXPECT_TRUE(Program().MenuPage().Showing);
  EXPECT_TRUE(Program().Console().Visible());
  Program().Console().Close();
  // HIGH SCORES shows the top ten over the menu screen; a click goes back to it.
  ClickMain(400, 355);
  Pump();
  EXPECT_TRUE(Program().TopTenShown());
  ClickMain(400, 355);
  Pump();
  EXPECT_FALSE(Program().TopTenShown());
  EXPECT_TRUE(Program().MenuPage().Showing);
  ClickMain(400, 550);  // EXIT
  EXPECT_TRUE(PumpAndClose());
}

}  // namespace
}  // namespace zolbrant::gui_test
