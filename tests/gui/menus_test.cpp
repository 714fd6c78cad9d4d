// The main menu, the boxes it opens and the owner's menu, driven through the window.
#include <gmock/gmock.h>

#include "app/main_menu.h"
#include "gui/play_fixture.h"
#include "gui/recording_commands.h"
#include "presentation/button_bar.h"

namespace zolbrant::gui_test {
namespace {

using ::testing::ElementsAre;

// Collects the top-level captions exactly as stored, with their '&' marks and trailing spaces, so
// that they can be compared in order.
std::vector<std::string> Captions(const std::vector<Menu>& menus) {
  std::vector<std::string> out;
  for (const Menu& menu : menus) out.push_back(menu.Caption);
  return out;
}

std::vector<std::string> ItemCaptions(const Menu& menu) {
  std::vector<std::string> out;
  for (const MenuItem& item : menu.Items) out.push_back(item.Caption);
  return out;
}

// A menu built on a fresh session shows six top-level menus. The captions are compared character
// for character, so the trailing spaces inside some item captions are part of what is checked.
TEST(MainMenuTest, CaptionsAreTheGamesOwn) {
  ImGuiLayer layer;
  RecordingCommands commands;
  GameSession session;
  MainMenu menu(layer, commands, session);
  std::vector<Menu> menus = menu.Menus();
  EXPECT_THAT(Captions(menus),
              ElementsAre("&Game", "&Pays", "&Options", "&Internet", "&Help", "Bank"));
  EXPECT_THAT(ItemCaptions(menus[0]), ElementsAre("Start Autoplay          ", "Pause &Game",
                                                  "&Bank Excess Credits", "-", "E&xit"));
  EXPECT_THAT(ItemCaptions(menus[1]),
              ElementsAre("&View Paytable", "-", "&Show Paylines 1 - 5 ",
                          "S&how Paylines 6 - 10           ", "Sho&w Paylines 11 - 15     ",
                          "Show &Paylines 16 - 20", "Show All Paylin&es"));
  EXPECT_THAT(
      ItemCaptions(menus[2]),
      ElementsAre("&Game History and Settings", "Roulette Statistics", "View my top 10 highscores",
                  "-", "Play in Ultrafast Plus Mode", "Wincounter On",
                  "Show Fastbars Left and Right of Screen", "&Hide Game Menus"));
  EXPECT_THAT(ItemCaptions(menus[3]), ElementsAre("&Send my high scores to online rankings     "));
  EXPECT_THAT(ItemCaptions(menus[4]),
              ElementsAre("Game Help", "-", "&About Quorvex \xC2\xAE [v.18.020708]"));

  // A bank caption, the owner menu and a score state are set. The sixth caption then becomes the
  // bank text, and "H" and "Owner" follow it.
  menu.SetBankCaption("[Payout: 95.00% [-$1.00] , Last feature: 3, Played: 3]");
  menu.ShowOwnerMenu(true);
  bool new_best = true;
  menu.SetScoreState({[&new_best] { return new_best; }, [] { return true; }});
  menus = menu.Menus();
  EXPECT_THAT(Captions(menus),
              ElementsAre("&Game", "&Pays", "&Options", "&Internet", "&Help",
                          "[Payout: 95.00% [-$1.00] , Last feature: 3, Played: 3]", "H", "Owner"));
  // Only the first score callback changed, and one menu fewer comes back: the "H" menu follows
  // that callback. `menus` still holds the earlier copy, so menus[7] is the Owner menu.
  new_best = false;
  EXPECT_EQ(menu.Menus().size(), menus.size() - 1);
  EXPECT_THAT(ItemCaptions(menus[7]),
              ElementsAre("Disallow Features", "Game Manager", "-", "Show &Last Win", "-",
                          "Change &Number of Scatters", "-", "Show GameT&ype", "Sho&w FeatureType",
                          "Sh&ow Feature Status"));
  // ShownCaption drops a single '&' and turns "&&" into one literal '&'.
  EXPECT_EQ(ShownCaption("Pause &Game"), "Pause Game");
  EXPECT_EQ(ShownCaption("Fish && Chips"), "Fish & Chips");
}

// Nothing offered does nothing: every item a player can pick makes a request of its own.
TEST(MainMenuTest, EveryItemMakesItsRequest) {
  ImGuiLayer layer;
  RecordingCommands commands;
  GameSession session;
  MainMenu menu(layer, commands, session);
  menu.ShowOwnerMenu(true);
  bool sending = false;
  // The second callback returns !sending, so here it reports that sending is allowed until
  // `sending` is set.
  menu.SetScoreState({[] { return true; }, [&sending] { return !sending; }});
  std::vector<MenuItem> items;
  for (const Menu& m : menu.Menus()) {
    if (m.Items.empty()) items.push_back({m.Caption, m.Command});
    for (const MenuItem& item : m.Items) {
      if (item.Caption != kSeparator) items.push_back(item);
    }
  }
  for (const MenuItem& item : items) {
    const std::size_t before = commands.Made.size();
    RunMenuCommand(item.Command, commands);
    // RunMenuCommand must add exactly one request when Enabled says the item is on, and none
    // otherwise. The full expected list below shows that every item was enabled here.
    const bool made_one = commands.Made.size() == before + 1;
    EXPECT_EQ(made_one, menu.Enabled(item.Command)) << item.Caption;
  }
  // Setting `sending` makes the second score callback return false, and that alone disables both
  // send commands.
  sending = true;  // a submission is out: both send items wait for it
  EXPECT_FALSE(menu.Enabled(MenuCommand::SendHighScores));
  EXPECT_FALSE(menu.Enabled(MenuCommand::SendNewBest));
  EXPECT_THAT(
      commands.Made,
      ElementsAre("ToggleAutoplay", "PauseGame", "BankExcessCredits", "CloseGame", "ShowPaytable",
                  "ShowPaylines(1,5)", "ShowPaylines(6,10)", "ShowPaylines(11,15)",
                  "ShowPaylines(16,20)", "ShowPaylines(1,20)", "OpenBank(0)", "OpenBank(2)",
                  "ShowHighScores", "ToggleUltrafast", "ToggleWinCounter", "ToggleFastbars",
                  "RemoveMainMenu", "SendHighScores", "GameHelp", "AboutBox", "OpenBank(0)",
                  "SendHighScores", "DisallowFeatures", "OpenGameManager", "ShowLastWin",
                  "ChangeNumberOfScatters", "ShowGameType", "ShowFeatureType",
                  "ShowFeatureStatus"));
}

class MenusTest : public PlayTest {
 protected:
  // Every box the window shows from now on, as caption and text; each is answered with Enter,
  // or with the next of `typed` when it is an input box.
  void WatchBoxes() {
    // Runs on every frame. `answered_` makes each open box be recorded and answered only once
    // while it stays up. It is cleared on the first frame with no box, so the next box is handled
    // fresh.
    AtEveryFrame([this] {
      const auto box = Program().Boxes().Current();
      if (!box) {
        answered_ = false;
        return false;
      }
      if (answered_) return false;
      answered_ = true;
      boxes_.push_back(box->Caption + "|" + box->Text);
      // The typed text goes in before Enter, so that Enter confirms it. Popping the front gives
      // the next input box the next answer.
      if (box->Input && !typed_.empty()) {
        PushText(typed_.front().c_str());
        typed_.erase(typed_.begin());
      }
      PushKey(SDLK_RETURN);
      return false;
    });
  }
  std::vector<std::string> boxes_;
  std::vector<std::string> typed_;
  bool answered_ = false;
};

TEST_F(MenusTest, ViewPaytableOpensThePaytableButNotDuringASpin) {
  ASSERT_TRUE(Start());
  EnterGame();
  // With a spin under way, the command leaves the paytable closed. Once the spin flag is cleared,
  // the same command opens it.
  Session().Activity.SpinInProgress = true;
  RunMenuCommand(MenuCommand::ViewPaytable, Program());
  EXPECT_FALSE(Program().Paytable().PaytableShown);
  Session().Activity.SpinInProgress = false;
  RunMenuCommand(MenuCommand::ViewPaytable, Program());
  EXPECT_TRUE(Program().Paytable().PaytableShown);
}

TEST_F(MenusTest, AltEnterSwitchesWindowAndFullScreenAndKeepsTheChoice) {
  ASSERT_TRUE(Start());
  EnterGame();
  const int games = Session().Counters.GamesPlayed;
  const bool started_in_window = Program().Window().Window().Mode() == WindowMode::Window;
  for (int press = 1; press <= 2; ++press) {
    // Each press flips the mode from the starting one and then back. For example, a program
    // started in a window gives windowed == false after press 1 and true after press 2.
    const bool windowed = (press == 1) != started_in_window;
    PushKey(SDLK_RETURN, KMOD_LALT);
    Pump();
    SCOPED_TRACE(windowed ? "to a window" : "to the full screen");
    EXPECT_EQ(Program().Window().Window().Mode() == WindowMode::Window, windowed);
    EXPECT_EQ(Session().Options.RunInWindow, windowed);
    EXPECT_EQ(Program().Settings().ForceFullScreen, !windowed);
    // The menu bar is attached only in a window. No box is shown and no game is played by the key,
    // as the games count after the loop confirms.
    EXPECT_EQ(Program().Menu().Attached(), windowed);
    EXPECT_TRUE(boxes_.empty());
  }
  EXPECT_EQ(Session().Counters.GamesPlayed, games);
}

TEST_F(MenusTest, KeyMAndF9AttachAndRemoveTheMenuBar) {
  ASSERT_TRUE(Start());
  EnterGame();
  const bool attached = Program().Menu().Attached();
  const int inset = Program().Window().Surfaces().DrawingArea().y;
  // The drawing area starts below the menu bar when the bar is attached, and at 0 otherwise.
  EXPECT_EQ(inset, attached ? Program().Menu().Height() : 0);

  PushKey(SDLK_m);
  Pump();
  EXPECT_NE(Program().Menu().Attached(), attached);
  PushKey(SDLK_m);
  Pump();
  EXPECT_EQ(Program().Menu().Attached(), attached);
  // A third M makes sure the bar is attached, so that the F9 check below starts from an attached
  // bar whatever the saved start state was.
  if (!attached) {
    PushKey(SDLK_m);
    Pump();
  }
  ASSERT_TRUE(Program().Menu().Attached());
  EXPECT_EQ(Program().Window().Surfaces().DrawingArea().y, Program().Menu().Height());
  PushKey(SDLK_F9);
  Pump();
  EXPECT_FALSE(Program().Menu().Attached());
  EXPECT_EQ(Program().Window().Surfaces().DrawingArea().y, 0);
}

TEST_F(MenusTest, PauseFromTheMenuOrTheKeyWaitsForThePlayer) {
  ASSERT_TRUE(Start());
  EnterGame();
  Program().SetMenuAttached(true);
  WatchBoxes();
  const std::string pause = "Quorvex \xC2\xAE: Zolbrant|" + std::string(kPausedMessage);
  // "Game", then its second item, "Pause Game".
  const int bar = Program().Menu().Height();
  // A click on the "Game" menu title opens it. The second click lands on the second item, "Pause
  // Game", whose place below the bar these coordinates assume.
  PushMotionTo(25, bar / 2);
  PushClickAt(25, bar / 2);
  PushMotionTo(60, bar + 38);
  PushClickAt(60, bar + 38);
  Pump();
  EXPECT_THAT(boxes_, ElementsAre(pause));
  // WatchBoxes answered the pause box with Enter, so no box is left open. The Pause key below
  // shows the same box a second time.
  EXPECT_FALSE(Program().Boxes().Current().has_value());

  PushKey(SDLK_PAUSE);
  Pump();
  EXPECT_THAT(boxes_, ElementsAre(pause, pause));
}

TEST_F(MenusTest, TheGameWaitsWhileABoxIsOpen) {
  ASSERT_TRUE(Start());
  EnterGame();
  // A pending win of 5000 with 0 on display and the Pay timer on would make the meter count up if
  // timers ran.
  Session().Meters.CurrentWin = 5000;
  Session().Meters.DisplayedWin = 0;
  Program().Host().EnableTimer(GameTimer::Pay, true);
  double shown_while_open = -1;
  AtEveryFrame([&] {
    if (!Program().Boxes().Current()) return false;
    // A count-up tick would have moved the meter by now if timers ran behind the box.
    SDL_Delay(60);
    shown_while_open = Session().Meters.DisplayedWin;
    PushKey(SDLK_RETURN);
    return true;
  });
  // PauseGame returns after the box is answered. The meter still at 0 shows that nothing ticked
  // meanwhile, and the timer is still enabled afterwards.
  Program().PauseGame();
  EXPECT_EQ(shown_while_open, 0);
  EXPECT_TRUE(Program().Host().TimerEnabled(GameTimer::Pay));
}

TEST_F(MenusTest, AboutBoxNamesTheGameAndItsVersion) {
  ASSERT_TRUE(Start());
  WatchBoxes();
  Program().AboutBox();
  EXPECT_THAT(boxes_,
              ElementsAre("Quorvex \xC2\xAE: Zolbrant|Quorvex \xC2\xAE: Zolbrant is a fantastic 5 "
                          "reel slot machine (pokie) simulation.\n\tVersion: 18.020708"));
}

TEST_F(MenusTest, OwnerMenuOnlyForTheExactOperatorSwitch) {
  // The switch given differs from the one the session expects only in the case of its last letter,
  // and that alone keeps the owner menu hidden.
  ASSERT_TRUE(Start("/templekeys23z"));
  EXPECT_EQ(OperatorSwitch(Session()), "/templekeys23Z");
  EXPECT_FALSE(Program().Menu().OwnerMenuShown());
  Program().FormClose();
  program_.reset();

  ASSERT_TRUE(Start("/templekeys23Z"));
  EXPECT_TRUE(Program().Menu().OwnerMenuShown());
}

TEST_F(MenusTest, OwnerItemsShowTheGameInBoxes) {
  ASSERT_TRUE(Start("/templekeys23Z"));
  WatchBoxes();
  // ShowLastWin shows CurrentWin as 1234.5. Game type and feature type both show 23. The feature
  // status text follows Activity.InFeature, which is shown once off and once on.
  Session().Meters.CurrentWin = 1234.5;
  Program().ShowLastWin();
  Program().ShowGameType();
  Program().ShowFeatureType();
  Program().ShowFeatureStatus();
  Session().Activity.InFeature = true;
  Program().ShowFeatureStatus();
  Session().Activity.InFeature = false;
  const std::string title = "Quorvex \xC2\xAE: Zolbrant|";
  EXPECT_THAT(boxes_, ElementsAre(title + "1234.5", title + "23", title + "23",
                                  title + "Feature is not current", title + "Feature is current"));

  boxes_.clear();
  // DisallowFeatures sets the session flag and also ticks its owner menu item.
  Program().DisallowFeatures();
  EXPECT_TRUE(Session().Activity.FeatureDisallowed);
  EXPECT_TRUE(Program().Menu().Checked(MenuCommand::DisallowFeatures));
}

TEST_F(MenusTest, ChangingTheScatterLimitTakesWholeNumbersOnly) {
  ASSERT_TRUE(Start("/templekeys23Z"));
  WatchBoxes();
  // A whole number typed in the input box sets the scatter limit in both the normal and the
  // fourth-game tables.
  typed_ = {"3"};
  Program().ChangeNumberOfScatters();
  EXPECT_EQ(Session().Machine.MaxCountsNormal[kScatter], 3);
  EXPECT_EQ(Session().Machine.MaxCountsFourthGame[kScatter], 3);
  EXPECT_THAT(boxes_, ElementsAre("Change maximum scatters per reel|New Max Scatters per Reel:"));

  boxes_.clear();
  // A word is refused with an error box of its own, which WatchBoxes also confirms, and the limit
  // stays at 3.
  typed_ = {"two"};
  Program().ChangeNumberOfScatters();
  EXPECT_EQ(Session().Machine.MaxCountsNormal[kScatter], 3);
  EXPECT_THAT(boxes_, ElementsAre("Change maximum scatters per reel|New Max Scatters per Reel:",
                                  "Quorvex \xC2\xAE: Zolbrant|'two' is not a valid integer value"));
}

}  // namespace
}  // namespace zolbrant::gui_test
