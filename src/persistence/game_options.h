#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/presenter.h"
#include "engine/session.h"
#include "persistence/common_data.h"
#include "persistence/profile.h"
#include "platform/dialogs.h"
#include "platform/host.h"

namespace zolbrant {

inline constexpr char kNextStartMessage[] =
    "This change will take effect when you next start the game.";
inline constexpr std::int32_t kSlowestReelSpeed = 1;
inline constexpr std::int32_t kFastestReelSpeed = 20;
inline constexpr std::int32_t kDefaultReelSpeed = 2;

// What a setter tells the controls that show it. Observers read the value from the session,
// the settings record or the options object.
enum class GameOption {
  Fastbars,                 // TGameOptions::FastbarsVisible
  OptionsPanel,             // TGameOptions::OptionsPanelOpen
  WinCounter,               // session Options.WinCounterOn
  Ultrafast,                // session Options.UltrafastMode
  FeatureTimer,             // session Options.FeatureTimerSeconds
  ReelSpeed,                // session Options.ReelSpeed
  Sounds,                   // session Options.SoundsOn
  Music,                    // session Options.MusicOn
  FeatureMusic,             // session Options.FeatureMusicOn
  Greetings,                // session Options.GreetingsOn
  SpinBeep,                 // session Options.SpinBeepOn
  ScatterSound,             // session Options.ScatterSoundOn
  PlentoraSound,            // session Options.PlentoraSoundOn
  ScoreSending,             // TGameOptions::ScoreSendingEnabled
  LinkedJackpots,           // session Options.PlayLinkedJackpots; its controls stay hidden
  AutoplayOffAfterFeature,  // TCommonData
  ShowMenuScreen,           // TCommonData
  AnimateSunDisk,           // TCommonData
  ShowWinsInDollars,        // TCommonData
  RunInWindow,              // session Options.RunInWindow
  ForceFullScreen,          // TCommonData
  AutoDoubleChoice,         // the gamble's automatic choices: show them again
  ShowMenuBar,              // TGameOptions::ShowMenuBar
};

struct ScreenSize {
  int Width = 800;
  int Height = 600;
};

// A screen wider than 3:2 cannot show the 4:3 game full screen: it always runs in a window.
bool IsWideScreen(ScreenSize screen);
void ApplyWideScreenRule(GameSession& session, ScreenSize screen);

// Settings start-up up to the options object, after TCommonData was created: the new-profile
// defaults, the profile load and the wide-screen rule. Returns the load result.
bool LoadPlayerSettings(GameSession& session, PlayerProfile& profile, ScreenSize screen);

// Where the options panel sits, open or parked at the left edge.
struct OptionsPanelPlacement {
  int Left = 0;
  int Top = 0;
  int Height = 0;
  bool LabelVisible = false;  // the vertical "Options" label of the parked panel
};

// Desktop actions some options need beyond showing themselves.
struct OptionHooks {
  // ShowMenuBar changed on a screen exactly 800 pixels wide: attach or remove the main menu.
  std::function<void(bool attach)> AttachMainMenu;
  // The player switched between window and full screen; it takes effect at the next start,
  // so the desktop may offer to restart now.
  std::function<void()> WindowChoiceChanged;
};

// Every player-adjustable setting goes through a setter here. A setter stores the value unless
// from_store is set (then it only shows the stored one), tells the observers and persists it:
// per-player options with the profile, machine-wide ones in the settings value.
class TGameOptions {
 public:
  using Observer = std::function<void(GameOption)>;

  TGameOptions(GameSession& session, TCommonData& common, PlayerProfile& profile, Host& host,
               GamePresenter& presenter, Dialogs& dialogs, ScreenSize screen,
               OptionHooks hooks = {});

  // Observers are called in the order they were added. One that throws is skipped: a control
  // that cannot be updated must not stop the option from changing.
  int AddObserver(Observer observer);
  void RemoveObserver(int id);

  // Start-up right after the object is made: linked jackpots off, feature timer at least 1.
  void StartUp();

  // Pixels kept free at the bottom of the main surface for the button bar: the "Buttons"
  // picture's height less 5, scaled; 0 without that picture. The desktop sets it.
  static std::int32_t ButtonBarHeightFor(std::optional<int> buttons_picture_height, double scale_y);
  std::int32_t ButtonBarHeight = 0;

  bool FastbarsVisible = true;  // the panel starts visible whatever ShowFastbars says
  bool OptionsPanelOpen = false;
  bool ScoreSendingEnabled = true;
  bool ShowMenuBar = false;  // memory only

  void SetFastbars(bool visible);
  // F3 and the menu item: invert ShowFastbars, show it and store the settings.
  void ToggleFastbars();
  // 1 opens the panel, 0 parks it; other values do nothing.
  void SlideOptionsPanel(std::uint8_t open);
  OptionsPanelPlacement PanelPlacement() const;

  void SetWinCounter(bool value, bool from_store);
  void SetAllSounds(bool value);  // all but PlentoraSoundOn
  // Turning Ultrafast on turns the win counter off.
  void SetUltrafast(bool value, bool from_store);
  void SetFeatureTimer(std::int32_t seconds, bool from_store);  // at least 1
  void SetReelSpeed(std::int32_t speed, bool from_store);       // 0 means 2; kept in 1..20
  void SetSounds(bool value, bool from_store);
  void SetMusic(bool value, bool from_store);
  void SetFeatureMusic(bool value, bool from_store);
  void SetGreetings(bool value, bool from_store);
  void SetSpinBeep(bool value, bool from_store);
  void SetScatterSound(bool value, bool from_store);
  void SetPlentoraSound(bool value, bool from_store);
  void SetLinkedJackpots(bool value, bool from_store);
  void SetAutoplayOffAfterFeature(bool value, bool from_store);
  void SetShowMenuScreen(bool value, bool from_store);
  void SetAnimateSunDisk(bool value, bool from_store);
  void ToggleShowWinsInDollars(bool from_store);
  // Both keep ForceFullScreen = not RunInWindow.
  void ToggleRunInWindow(bool from_store);
  // The window was switched by the player (Alt+Enter) and already shows the choice: kept as
  // the window option for the next start, with no word about restarting.
  void KeepWindowChoice(bool run_in_window);
  void ToggleForceFullScreen(bool from_store);  // nothing when from_store
  void ShowAutoDoubleChoice();
  void SetShowMenuBar(bool value, bool from_store);
  // Shows every stored option, then saves the profile once.
  void RefreshAll();

  const GameSession& Session() const { return session_; }
  const TCommonData& Common() const { return common_; }
  ScreenSize Screen() const { return screen_; }

 private:
  // Saves and settings writes wait while a group of setters runs, then happen once.
  class Batch;
  void Notify(GameOption option);
  void SaveProfile();
  void WriteSettings();
  void SetFlag(bool PlayerOptions::*field, GameOption option, bool value, bool from_store);
  void SetCommonFlag(bool TCommonData::*field, GameOption option, bool value, bool from_store);
  void WindowChoiceChangedByHand();

  GameSession& session_;
  TCommonData& common_;
  PlayerProfile& profile_;
  Host& host_;
  GamePresenter& presenter_;
  Dialogs& dialogs_;
  ScreenSize screen_;
  OptionHooks hooks_;
  std::vector<std::pair<int, Observer>> observers_;
  int next_observer_id_ = 1;
  int batch_depth_ = 0;
  bool profile_pending_ = false;
  bool settings_pending_ = false;
};

}  // namespace zolbrant
