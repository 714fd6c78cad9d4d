/*
 * Tests TGameOptions, which applies each option to the session or to the machine-wide settings,
 * tells its observers which option to show and saves the result. Per-player options land as 32-bit
 * values in the profile record in the store, machine-wide ones in the 38-byte settings value. Most
 * setters take a value and a from-store flag; with the flag set they keep the value already held,
 * still showing and saving it. The fixture builds every collaborator in memory, and the tests
 * check ranges, options that must stay opposite, save counts, observers and start-up defaults.
 */
#include "persistence/game_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "persistence/game_definition.h"
#include "persistence/record_codec.h"
#include "platform/headless/memory_file_system.h"
#include "platform/headless/memory_store.h"
#include "platform/headless/recording_dialogs.h"
#include "platform/headless/virtual_host.h"

namespace zolbrant {
namespace {

const std::string kDirectX = "SOFTWARE\\MICROSOFT\\DIRECTX\\";
const std::string kSettingsValueName = "658168E3-CD48-593F-F322-74804128EEE4";

// The options with everything they talk to. The game folder does not exist in the files held
// in memory, so the profile reaches only the store copy.
class OptionsTest : public ::testing::Test {
 protected:
  // The screen size is fixed at construction, and a derived fixture passes a wide one; the session
  // gets new-profile defaults before the options are built over it.
  explicit OptionsTest(ScreenSize screen = {800, 600}) : screen_(screen) {
    // A folder that does not exist, so saves reach only the store copy.
    session_.GameFolder = "/nonexistent/zolbrant-options-test";
    session_.ProfileValueName = kProfileValueNameText;
    ApplyNewProfileDefaults(session_);
    MakeOptions();
  }
  // The hooks log each menu-bar attach and count window changes, and one observer logs every
  // option shown, in order.
  void MakeOptions() {
    options_ = std::make_unique<TGameOptions>(
        session_, common_, profile_, host_, presenter_, dialogs_, screen_,
        OptionHooks{.AttachMainMenu = [this](bool attach) { attached_.push_back(attach); },
                    .WindowChoiceChanged = [this] { ++window_changes_; }});
    options_->AddObserver([this](GameOption option) { shown_.push_back(option); });
  }
  // The per-player copy in the store, as last saved.
  RecordReader Profile() {
    // A missing profile value reads as empty bytes.
    profile_bytes_ = store_.Read(kDirectX, kProfileValueNameText).value_or(Bytes{});
    return RecordReader(profile_bytes_);
  }
  Bytes Settings() { return store_.Read(kDirectX, kSettingsValueName).value_or(Bytes{}); }
  // Returns the store's running write count, so a difference taken across a call counts the writes
  // that call made.
  int Saves() { return saves_ = store_.WriteCount(); }

  ScreenSize screen_;
  GameSession session_;
  MemoryStore store_;
  // Members are built in declaration order, so store_ exists before common_ reads from it, and
  // session_, store_ and files_ exist before profile_.
  TCommonData common_{store_};
  MemoryFileSystem files_;
  PlayerProfile profile_{session_, store_, files_};
  VirtualHost host_;
  NullGamePresenter presenter_;
  RecordingDialogs dialogs_;
  std::unique_ptr<TGameOptions> options_;
  std::vector<GameOption> shown_;
  std::vector<bool> attached_;
  int window_changes_ = 0;
  Bytes profile_bytes_;
  int saves_ = 0;
};

TEST_F(OptionsTest, EverySetterStoresShowsAndPersistsItsOption) {
  struct Case {
    const char* name;
    std::function<void(TGameOptions&)> set;
    GameOption shown;
    std::size_t profile_offset;   // 0: a machine-wide option
    std::size_t settings_offset;  // used when profile_offset is 0
    std::int32_t stored;
  };
  // Cases run in order on one options object, so the toggles depend on earlier state: dollars
  // starts on and goes to 0, run-in-window starts off and goes to 1.
  const Case cases[] = {
      {"wincounter", [](auto& o) { o.SetWinCounter(false, false); }, GameOption::WinCounter, 2144,
       0, 0},
      {"reelspeed", [](auto& o) { o.SetReelSpeed(13, false); }, GameOption::ReelSpeed, 2140, 0, 13},
      {"featuretimer", [](auto& o) { o.SetFeatureTimer(42, false); }, GameOption::FeatureTimer,
       8074, 0, 42},
      {"sounds", [](auto& o) { o.SetSounds(false, false); }, GameOption::Sounds, 7145, 0, 0},
      {"music", [](auto& o) { o.SetMusic(false, false); }, GameOption::Music, 2148, 0, 0},
      {"featuremusic", [](auto& o) { o.SetFeatureMusic(false, false); }, GameOption::FeatureMusic,
       2152, 0, 0},
      {"greetings", [](auto& o) { o.SetGreetings(false, false); }, GameOption::Greetings, 2156, 0,
       0},
      {"spinbeep", [](auto& o) { o.SetSpinBeep(false, false); }, GameOption::SpinBeep, 7149, 0, 0},
      {"scatter", [](auto& o) { o.SetScatterSound(false, false); }, GameOption::ScatterSound, 7153,
       0, 0},
      {"plentora", [](auto& o) { o.SetPlentoraSound(true, false); }, GameOption::PlentoraSound,
       8082, 0, 1},
      {"ultrafast", [](auto& o) { o.SetUltrafast(true, false); }, GameOption::Ultrafast, 7173, 0,
       1},
      {"runinwindow", [](auto& o) { o.ToggleRunInWindow(false); }, GameOption::RunInWindow, 7169, 0,
       1},
      {"dollars", [](auto& o) { o.ToggleShowWinsInDollars(false); }, GameOption::ShowWinsInDollars,
       0, 0, 0},
      {"autoplayoff", [](auto& o) { o.SetAutoplayOffAfterFeature(true, false); },
       GameOption::AutoplayOffAfterFeature, 0, 34, 1},
      {"menuscreen", [](auto& o) { o.SetShowMenuScreen(false, false); }, GameOption::ShowMenuScreen,
       0, 35, 0},
      {"sundisk", [](auto& o) { o.SetAnimateSunDisk(true, false); }, GameOption::AnimateSunDisk, 0,
       36, 1},
      {"fullscreen", [](auto& o) { o.ToggleForceFullScreen(false); }, GameOption::ForceFullScreen,
       0, 37, 1},  // back to full screen after "runinwindow"
  };
  for (const auto& c : cases) {
    shown_.clear();
    const int before = Saves();
    c.set(*options_);
    // The option must be among those shown; a setter may show others as well.
    EXPECT_NE(std::find(shown_.begin(), shown_.end(), c.shown), shown_.end()) << c.name;
    // Every setter writes to the store at least once.
    EXPECT_GT(Saves(), before) << c.name;
    if (c.profile_offset != 0) {
      EXPECT_EQ(Profile().I32(c.profile_offset), c.stored) << c.name;
    } else {
      // Machine-wide options must leave the whole 38-byte value in place.
      ASSERT_EQ(Settings().size(), 38u) << c.name;
      EXPECT_EQ(Settings()[c.settings_offset], c.stored) << c.name;
    }
  }
}

TEST_F(OptionsTest, FromStoreShowsAndPersistsWithoutChanging) {
  session_.Options.MusicOn = true;
  // From store the false passed in is ignored: music stays on, and the held 1 is shown and saved.
  options_->SetMusic(false, true);
  EXPECT_TRUE(session_.Options.MusicOn);
  EXPECT_EQ(shown_, std::vector<GameOption>{GameOption::Music});
  EXPECT_EQ(Profile().I32(2148), 1);

  common_.ShowMenuScreen = true;
  // With the settings value deleted, the from-store call recreates it, carrying the held
  // menu-screen 1 at byte 35.
  store_.Delete(kDirectX, kSettingsValueName);
  options_->SetShowMenuScreen(false, true);
  EXPECT_TRUE(common_.ShowMenuScreen);
  EXPECT_EQ(Settings().at(35), 1);
}

// Reel speed is kept within 1 to 20, except that 0 becomes 2: 21 shows as 20 and -5 as 1.
TEST_F(OptionsTest, ReelSpeedStaysInItsRange) {
  const struct {
    std::int32_t set, shown;
  } cases[] = {{0, 2}, {1, 1}, {20, 20}, {21, 20}, {-5, 1}, {7, 7}};
  for (const auto& c : cases) {
    options_->SetReelSpeed(c.set, false);
    EXPECT_EQ(session_.Options.ReelSpeed, c.shown) << c.set;
  }
  session_.Options.ReelSpeed = 0;  // as a profile may hold it
  // From store the 99 is ignored and the held 0 is corrected to 2, so stored values are corrected
  // too.
  options_->SetReelSpeed(99, true);
  EXPECT_EQ(session_.Options.ReelSpeed, 2);
}

TEST_F(OptionsTest, FeatureTimerNeverFallsBelowOne) {
  options_->SetFeatureTimer(1, false);
  // One less than the current 1 asks for 0, which is raised back to 1.
  options_->SetFeatureTimer(session_.Options.FeatureTimerSeconds - 1, false);
  EXPECT_EQ(session_.Options.FeatureTimerSeconds, 1);
  session_.Options.FeatureTimerSeconds = -3;
  // From store the held -3 is raised to 1 and the 50 is ignored.
  options_->SetFeatureTimer(50, true);
  EXPECT_EQ(session_.Options.FeatureTimerSeconds, 1);
}

TEST_F(OptionsTest, UltrafastOnTurnsTheWinCounterOffAndOffLeavesItOff) {
  session_.Options.WinCounterOn = true;
  session_.Options.ReelSpeed = 0;
  // Reel speed 0 is corrected to 2 on the way, and the win counter's 0 is saved in the profile at
  // 2144.
  options_->SetUltrafast(true, false);
  EXPECT_TRUE(session_.Options.UltrafastMode);
  EXPECT_FALSE(session_.Options.WinCounterOn);
  EXPECT_EQ(session_.Options.ReelSpeed, 2);
  EXPECT_EQ(Profile().I32(2144), 0);
  options_->SetUltrafast(false, false);
  EXPECT_FALSE(session_.Options.UltrafastMode);
  EXPECT_FALSE(session_.Options.WinCounterOn);

  // Showing a stored Ultrafast does not touch the win counter.
  session_.Options.UltrafastMode = true;
  session_.Options.WinCounterOn = true;
  // From store, with Ultrafast held on, the win counter is left as it is.
  options_->SetUltrafast(false, true);
  EXPECT_TRUE(session_.Options.WinCounterOn);
}

TEST_F(OptionsTest, AllSoundsLeavesPlentoraAloneAndSavesOnce) {
  session_.Options.PlentoraSoundOn = true;
  const int before = Saves();
  // Six sound flags go off together; the Plentora sound has its own setter and keeps its state.
  options_->SetAllSounds(false);
  EXPECT_FALSE(session_.Options.SoundsOn || session_.Options.MusicOn ||
               session_.Options.FeatureMusicOn || session_.Options.GreetingsOn ||
               session_.Options.SpinBeepOn || session_.Options.ScatterSoundOn);
  EXPECT_TRUE(session_.Options.PlentoraSoundOn);
  // One profile save: the copy, the marker and the play in progress.
  EXPECT_EQ(Saves() - before, 3);
  // Back on, all six follow, and the sounds flag is saved as 1 at 7145.
  options_->SetAllSounds(true);
  EXPECT_TRUE(session_.Options.SoundsOn && session_.Options.MusicOn &&
              session_.Options.FeatureMusicOn && session_.Options.GreetingsOn &&
              session_.Options.SpinBeepOn && session_.Options.ScatterSoundOn);
  EXPECT_EQ(Profile().I32(7145), 1);
}

TEST_F(OptionsTest, WindowAndFullScreenStayOpposite) {
  ASSERT_FALSE(session_.Options.RunInWindow);
  // Going to a window clears full screen, writes 0 at byte 37, shows the restart notice once and
  // calls the window hook.
  options_->ToggleRunInWindow(false);
  EXPECT_TRUE(session_.Options.RunInWindow);
  EXPECT_FALSE(common_.ForceFullScreen);
  EXPECT_EQ(Settings().at(37), 0);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "This change will take effect when you next start the game.");
  EXPECT_EQ(window_changes_, 1);

  // The reverse toggle sets both back, saving both copies, with a second notice and hook call.
  options_->ToggleForceFullScreen(false);
  EXPECT_TRUE(common_.ForceFullScreen);
  EXPECT_FALSE(session_.Options.RunInWindow);
  EXPECT_EQ(Settings().at(37), 1);
  EXPECT_EQ(Profile().I32(7169), 0);
  EXPECT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(window_changes_, 2);

  // Showing stored values: no message, and the full-screen toggle does nothing at all.
  common_.ForceFullScreen = false;
  shown_.clear();
  // From store this toggle neither changes full screen nor shows anything.
  options_->ToggleForceFullScreen(true);
  EXPECT_FALSE(common_.ForceFullScreen);
  EXPECT_TRUE(shown_.empty());
  // The window toggle from store sets full screen as the opposite of the held window setting,
  // without a notice.
  options_->ToggleRunInWindow(true);
  EXPECT_TRUE(common_.ForceFullScreen);
  EXPECT_EQ(dialogs_.shown.size(), 2u);
}

TEST_F(OptionsTest, RefreshAllShowsEverythingAndSavesOnce) {
  session_.Options.RunInWindow = true;
  common_.ForceFullScreen = true;  // out of step, as a settings value from elsewhere may be
  session_.Options.ReelSpeed = 0;
  const int before = Saves();
  options_->RefreshAll();
  // The window setting wins over the out-of-step settings value, so full screen is cleared; reel
  // speed 0 is corrected to 2.
  EXPECT_FALSE(common_.ForceFullScreen);
  EXPECT_EQ(session_.Options.ReelSpeed, 2);
  // The settings value, then the profile copy, the marker and the play in progress.
  EXPECT_EQ(Saves() - before, 4);
  EXPECT_EQ(Settings().at(37), 0);
  EXPECT_EQ(Profile().I32(2140), 2);
  // Refreshing shows no dialog.
  EXPECT_TRUE(dialogs_.shown.empty());
  // Every one of these options must have been shown at least once.
  for (const GameOption option :
       {GameOption::Ultrafast, GameOption::WinCounter, GameOption::ReelSpeed, GameOption::Sounds,
        GameOption::Music, GameOption::FeatureMusic, GameOption::Greetings, GameOption::SpinBeep,
        GameOption::FeatureTimer, GameOption::ScatterSound, GameOption::PlentoraSound,
        GameOption::RunInWindow, GameOption::AutoplayOffAfterFeature, GameOption::LinkedJackpots,
        GameOption::ShowWinsInDollars, GameOption::ShowMenuScreen, GameOption::AnimateSunDisk,
        GameOption::ForceFullScreen, GameOption::AutoDoubleChoice}) {
    EXPECT_NE(std::find(shown_.begin(), shown_.end(), option), shown_.end())
        << static_cast<int>(option);
  }
}

TEST_F(OptionsTest, FailingObserverDoesNotStopTheOption) {
  // An observer that throws must not stop the setter, the later observers or the save.
  options_->AddObserver([](GameOption) { throw std::runtime_error("console not created"); });
  std::vector<GameOption> later;
  const int id = options_->AddObserver([&](GameOption option) { later.push_back(option); });
  options_->SetGreetings(false, false);
  EXPECT_FALSE(session_.Options.GreetingsOn);
  EXPECT_EQ(later.size(), 1u);
  EXPECT_EQ(Profile().I32(2156), 0);
  // After removal by the id AddObserver returned, that observer hears nothing more.
  options_->RemoveObserver(id);
  options_->SetGreetings(true, false);
  EXPECT_EQ(later.size(), 1u);
}

TEST_F(OptionsTest, PanelFastbarsAndMenuBar) {
  // A slide step of 1 opens the panel at height 496, 7 leaves it open, and 0 closes it, placing it
  // at left -380 with its label visible.
  options_->SlideOptionsPanel(1);
  EXPECT_TRUE(options_->OptionsPanelOpen);
  EXPECT_EQ(options_->PanelPlacement().Height, 496);
  options_->SlideOptionsPanel(7);
  EXPECT_TRUE(options_->OptionsPanelOpen);
  options_->SlideOptionsPanel(0);
  EXPECT_EQ(options_->PanelPlacement().Left, -380);
  EXPECT_TRUE(options_->PanelPlacement().LabelVisible);

  ASSERT_TRUE(common_.ShowFastbars);
  // Fastbars start on, so one toggle hides them and writes 0 at byte 32.
  options_->ToggleFastbars();
  EXPECT_FALSE(options_->FastbarsVisible);
  EXPECT_EQ(Settings().at(32), 0);

  options_->SetShowMenuBar(true, false);
  options_->SetShowMenuBar(false, false);
  // Each menu-bar change reaches the attach hook with its new state.
  EXPECT_EQ(attached_, (std::vector<bool>{true, false}));
  EXPECT_EQ(Settings().size(), 38u);  // the menu bar itself is not part of the value
}

class WideScreenOptionsTest : public OptionsTest {
 protected:
  // A 16:9 screen for the wide-screen rule.
  WideScreenOptionsTest() : OptionsTest({1280, 720}) {}
};

TEST_F(WideScreenOptionsTest, WideScreenAlwaysRunsInAWindowAndTheMenuBarStaysPut) {
  session_.Options.RunInWindow = false;
  // The wide-screen rule forces the window on, and RefreshAll then writes full screen off;
  // attaching the menu bar never reaches the hook.
  ApplyWideScreenRule(session_, screen_);
  options_->RefreshAll();
  EXPECT_TRUE(session_.Options.RunInWindow);
  EXPECT_EQ(Settings().at(37), 0);
  options_->SetShowMenuBar(true, false);
  EXPECT_TRUE(attached_.empty());

  // Wide means width over height strictly above 1.5: 1200/800 is exactly 1.5 and not wide,
  // 1201/800 is 1.50125 and wide, and a zero height is never wide.
  EXPECT_FALSE(IsWideScreen({800, 600}));
  EXPECT_FALSE(IsWideScreen({1200, 800}));  // exactly 1.5
  EXPECT_TRUE(IsWideScreen({1201, 800}));
  EXPECT_FALSE(IsWideScreen({1280, 0}));
}

TEST(ButtonBar, HeightFromTheButtonsPicture) {
  // Both results fit (picture height - 5) times scale: 85 at scale 1 and 102 at 1.2; with no
  // picture the bar has no height.
  EXPECT_EQ(TGameOptions::ButtonBarHeightFor(90, 1.0), 85);
  EXPECT_EQ(TGameOptions::ButtonBarHeightFor(90, 1.2), 102);
  EXPECT_EQ(TGameOptions::ButtonBarHeightFor(std::nullopt, 1.0), 0);
}

// A machine with nothing stored: loading succeeds from the empty store, StartUp runs, and a
// refresh must leave the defaults in step.
TEST(OptionsStartUp, CleanMachineStartsWithTheDefaultsInStep) {
  GameSession session;
  session.GameFolder = "/nonexistent/zolbrant-options-test";
  session.ProfileValueName = kProfileValueNameText;
  MemoryStore store;
  TCommonData common(store);
  MemoryFileSystem files;
  PlayerProfile profile(session, store, files);
  ASSERT_TRUE(LoadPlayerSettings(session, profile, {1024, 768}));
  session.Options.PlayLinkedJackpots = true;
  VirtualHost host;
  NullGamePresenter presenter;
  RecordingDialogs dialogs;
  TGameOptions options(session, common, profile, host, presenter, dialogs, {1024, 768});
  options.StartUp();
  // StartUp turns linked jackpots off even though they were set on just before.
  EXPECT_FALSE(session.Options.PlayLinkedJackpots);
  options.RefreshAll();
  // The refresh leaves the game count at 1.
  EXPECT_EQ(session.Counters.GamesPlayed, 1);
  EXPECT_TRUE(session.Options.MusicOn && session.Options.SoundsOn && session.Options.GreetingsOn);
  EXPECT_EQ(session.Options.FeatureTimerSeconds, 10);
  EXPECT_FALSE(session.Options.RunInWindow);
  // 1024 by 768 is not wide, so the window stays off and full screen on, and no notice is shown.
  EXPECT_TRUE(common.ForceFullScreen);
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace zolbrant
