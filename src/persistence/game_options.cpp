/*
 * Carries option changes into the session, the machine-wide settings and the profile, and tells
 * registered observers which option changed. Each setter writes its field unless from_store says
 * the stored value already stands, notifies the observers, and asks for a save through SaveProfile
 * or WriteSettings. A Batch on the stack turns those saves into pending flags while it lives, so a
 * group of setters such as SetAllSounds or RefreshAll ends in at most one settings write and one
 * profile save. RefreshAll replays every stored value to the observers after loading.
 */
#include "persistence/game_options.h"

#include "engine/failure.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace zolbrant {
namespace {

constexpr int kFullScreenWidth = 800;
constexpr int kButtonsPictureMargin = 5;

}  // namespace

bool IsWideScreen(ScreenSize screen) {
  // width / height > 1.5, without dividing by a zero height.
  return screen.Height > 0 && std::int64_t{screen.Width} * 2 > std::int64_t{screen.Height} * 3;
}

void ApplyWideScreenRule(GameSession& session, ScreenSize screen) {
  // The rule only switches windowed mode on, never off.
  if (IsWideScreen(screen)) session.Options.RunInWindow = true;
}

bool LoadPlayerSettings(GameSession& session, PlayerProfile& profile, ScreenSize screen) {
  // Defaults go in first so whatever the profile lacks keeps them; the wide-screen rule runs after
  // the load so a stored full-screen choice cannot override it.
  ApplyNewProfileDefaults(session);
  const bool loaded = profile.LoadPlayerProfile();
  ApplyWideScreenRule(session, screen);
  return loaded;
}

class TGameOptions::Batch {
 public:
  // The depth counts nested batches: SetUltrafast's own Batch inside RefreshAll's only adds a
  // level, and only the outermost destructor saves.
  explicit Batch(TGameOptions& options) : options_(options) { ++options_.batch_depth_; }
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
  ~Batch() {
    if (--options_.batch_depth_ > 0) return;
    // exchange clears each flag before its save; the settings are written before the profile.
    if (std::exchange(options_.settings_pending_, false))
      options_.common_.SyncRegistry(true, false);
    if (std::exchange(options_.profile_pending_, false)) options_.profile_.Save();
  }

 private:
  TGameOptions& options_;
};

TGameOptions::TGameOptions(GameSession& session, TCommonData& common, PlayerProfile& profile,
                           Host& host, GamePresenter& presenter, Dialogs& dialogs,
                           ScreenSize screen, OptionHooks hooks)
    : session_(session),
      common_(common),
      profile_(profile),
      host_(host),
      presenter_(presenter),
      dialogs_(dialogs),
      screen_(screen),
      hooks_(std::move(hooks)) {}

int TGameOptions::AddObserver(Observer observer) {
  observers_.emplace_back(next_observer_id_, std::move(observer));
  // Ids only grow and are never reused, so removing an old id cannot remove a newer observer.
  return next_observer_id_++;
}

void TGameOptions::RemoveObserver(int id) {
  std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
}

void TGameOptions::Notify(GameOption option) {
  // A copy: an observer may add or remove observers.
  const auto observers = observers_;
  for (const auto& [id, observer] : observers) {
    // The control may not be there yet (or any more); the option itself is set.
    RunSurvivingFailure([&] { observer(option); }, nullptr, LogicErrors::Survive);
  }
}

void TGameOptions::SaveProfile() {
  // Inside a batch the save is only marked pending and runs when the outermost Batch ends.
  if (batch_depth_ > 0) {
    profile_pending_ = true;
  } else {
    profile_.Save();
  }
}

void TGameOptions::WriteSettings() {
  if (batch_depth_ > 0) {
    settings_pending_ = true;
  } else {
    common_.SyncRegistry(true, false);
  }
}

void TGameOptions::StartUp() {
  // from_store is false, so linked jackpots are switched off and the profile saved at every
  // start-up.
  SetLinkedJackpots(false, false);
  // A stored timer of 0 or below becomes 1 second.
  session_.Options.FeatureTimerSeconds = std::max(session_.Options.FeatureTimerSeconds, 1);
}

std::int32_t TGameOptions::ButtonBarHeightFor(std::optional<int> buttons_picture_height,
                                              double scale_y) {
  if (!buttons_picture_height) return 0;
  // A picture 45 high at scale 1.5 gives lround(40 x 1.5) = 60; no picture gives 0.
  return static_cast<std::int32_t>(
      std::lround((*buttons_picture_height - kButtonsPictureMargin) * scale_y));
}

void TGameOptions::SetFastbars(bool visible) {
  FastbarsVisible = visible;
  Notify(GameOption::Fastbars);
}

void TGameOptions::ToggleFastbars() {
  // Flipping the stored setting keeps the shown bars and the settings equal; SetFastbars alone
  // changes only what is shown.
  common_.ShowFastbars = !common_.ShowFastbars;
  SetFastbars(common_.ShowFastbars);
  WriteSettings();
}

void TGameOptions::SlideOptionsPanel(std::uint8_t open) {
  // Values other than 0 and 1 are ignored, with no notification.
  if (open > 1) return;
  OptionsPanelOpen = open == 1;
  Notify(GameOption::OptionsPanel);
}

OptionsPanelPlacement TGameOptions::PanelPlacement() const {
  if (OptionsPanelOpen) return {.Left = 0, .Top = 45, .Height = 496, .LabelVisible = false};
  return {.Left = -380, .Top = 81, .Height = 50, .LabelVisible = true};
}

void TGameOptions::SetFlag(bool PlayerOptions::*field, GameOption option, bool value,
                           bool from_store) {
  // With from_store the field already holds the stored value; the notification and the save still
  // run.
  if (!from_store) session_.Options.*field = value;
  Notify(option);
  SaveProfile();
}

void TGameOptions::SetCommonFlag(bool TCommonData::*field, GameOption option, bool value,
                                 bool from_store) {
  if (!from_store) common_.*field = value;
  Notify(option);
  WriteSettings();
}

void TGameOptions::SetWinCounter(bool value, bool from_store) {
  SetFlag(&PlayerOptions::WinCounterOn, GameOption::WinCounter, value, from_store);
}

void TGameOptions::SetAllSounds(bool value) {
  const Batch batch(*this);
  SetSounds(value, false);
  SetMusic(value, false);
  SetFeatureMusic(value, false);
  SetGreetings(value, false);
  SetSpinBeep(value, false);
  SetScatterSound(value, false);
}

void TGameOptions::SetUltrafast(bool value, bool from_store) {
  const Batch batch(*this);
  if (!from_store) {
    session_.Options.UltrafastMode = value;
    // Turning ultrafast on also switches the win counter off, inside this call's batch.
    if (value) SetWinCounter(false, false);
  }
  Notify(GameOption::Ultrafast);
  // The reel speed is replayed with its current value, so it is clamped and observers hear of it
  // after every ultrafast change.
  SetReelSpeed(0, true);
  SaveProfile();
}

void TGameOptions::SetFeatureTimer(std::int32_t seconds, bool from_store) {
  if (!from_store) session_.Options.FeatureTimerSeconds = seconds;
  // The minimum of 1 second applies to stored values as well.
  session_.Options.FeatureTimerSeconds = std::max(session_.Options.FeatureTimerSeconds, 1);
  Notify(GameOption::FeatureTimer);
  SaveProfile();
}

void TGameOptions::SetReelSpeed(std::int32_t speed, bool from_store) {
  if (!from_store) session_.Options.ReelSpeed = speed;
  // 0 means no speed chosen and takes the default before the clamp.
  if (session_.Options.ReelSpeed == 0) session_.Options.ReelSpeed = kDefaultReelSpeed;
  // The controls cannot show anything outside 1..20; a damaged profile must not get past them.
  session_.Options.ReelSpeed =
      std::clamp(session_.Options.ReelSpeed, kSlowestReelSpeed, kFastestReelSpeed);
  Notify(GameOption::ReelSpeed);
  SaveProfile();
}

void TGameOptions::SetSounds(bool value, bool from_store) {
  SetFlag(&PlayerOptions::SoundsOn, GameOption::Sounds, value, from_store);
}
void TGameOptions::SetMusic(bool value, bool from_store) {
  SetFlag(&PlayerOptions::MusicOn, GameOption::Music, value, from_store);
}
void TGameOptions::SetFeatureMusic(bool value, bool from_store) {
  SetFlag(&PlayerOptions::FeatureMusicOn, GameOption::FeatureMusic, value, from_store);
}
void TGameOptions::SetGreetings(bool value, bool from_store) {
  SetFlag(&PlayerOptions::GreetingsOn, GameOption::Greetings, value, from_store);
}
void TGameOptions::SetSpinBeep(bool value, bool from_store) {
  SetFlag(&PlayerOptions::SpinBeepOn, GameOption::SpinBeep, value, from_store);
}
void TGameOptions::SetScatterSound(bool value, bool from_store) {
  SetFlag(&PlayerOptions::ScatterSoundOn, GameOption::ScatterSound, value, from_store);
}
void TGameOptions::SetPlentoraSound(bool value, bool from_store) {
  SetFlag(&PlayerOptions::PlentoraSoundOn, GameOption::PlentoraSound, value, from_store);
}

void TGameOptions::SetLinkedJackpots(bool value, bool from_store) {
  SetFlag(&PlayerOptions::PlayLinkedJackpots, GameOption::LinkedJackpots, value, from_store);
}

void TGameOptions::SetAutoplayOffAfterFeature(bool value, bool from_store) {
  SetCommonFlag(&TCommonData::AutoplayOffAfterFeature, GameOption::AutoplayOffAfterFeature, value,
                from_store);
}
void TGameOptions::SetShowMenuScreen(bool value, bool from_store) {
  SetCommonFlag(&TCommonData::ShowMenuScreen, GameOption::ShowMenuScreen, value, from_store);
}
void TGameOptions::SetAnimateSunDisk(bool value, bool from_store) {
  SetCommonFlag(&TCommonData::AnimateSunDisk, GameOption::AnimateSunDisk, value, from_store);
}

void TGameOptions::ToggleShowWinsInDollars(bool from_store) {
  // From the store the value is shown unchanged, otherwise it flips; either way false is passed,
  // so the field is written and the settings stored. The statistics and meters are redrawn because
  // their amounts depend on this flag.
  const bool value = from_store ? common_.ShowWinsInDollars : !common_.ShowWinsInDollars;
  SetCommonFlag(&TCommonData::ShowWinsInDollars, GameOption::ShowWinsInDollars, value, false);
  presenter_.RefreshStatisticsIfShown();
  presenter_.DrawMeters(session_.Meters.DisplayedWin);
}

void TGameOptions::WindowChoiceChangedByHand() {
  dialogs_.MessageBox(kNextStartMessage, "Information", DialogKind::Information, DialogButtons::Ok);
  if (hooks_.WindowChoiceChanged) hooks_.WindowChoiceChanged();
}

void TGameOptions::ToggleRunInWindow(bool from_store) {
  if (!from_store) session_.Options.RunInWindow = !session_.Options.RunInWindow;
  // The two choices are kept opposite: the profile holds RunInWindow and the settings
  // ForceFullScreen, and both are saved.
  common_.ForceFullScreen = !session_.Options.RunInWindow;
  Notify(GameOption::RunInWindow);
  Notify(GameOption::ForceFullScreen);
  WriteSettings();
  SaveProfile();
  // The screen is set up again even when only refreshing.
  presenter_.InitScreen(true);
  // The message box and the hook run only for a change by hand.
  if (!from_store) WindowChoiceChangedByHand();
}

void TGameOptions::KeepWindowChoice(bool run_in_window) {
  // The same pairing as the toggle, but with the given value and no screen set-up or message.
  session_.Options.RunInWindow = run_in_window;
  common_.ForceFullScreen = !run_in_window;
  Notify(GameOption::RunInWindow);
  Notify(GameOption::ForceFullScreen);
  WriteSettings();
  SaveProfile();
}

void TGameOptions::ToggleForceFullScreen(bool from_store) {
  // Refreshing does nothing here, since ToggleRunInWindow(true) already notified this option.
  if (from_store) return;
  common_.ForceFullScreen = !common_.ForceFullScreen;
  session_.Options.RunInWindow = !common_.ForceFullScreen;
  Notify(GameOption::ForceFullScreen);
  Notify(GameOption::RunInWindow);
  WriteSettings();
  SaveProfile();
  host_.PumpMessages(false);
  WindowChoiceChangedByHand();
}

void TGameOptions::ShowAutoDoubleChoice() {
  Notify(GameOption::AutoDoubleChoice);
}

void TGameOptions::SetShowMenuBar(bool value, bool from_store) {
  // ShowMenuBar is a member of this class, not of the settings block, yet WriteSettings still
  // runs.
  if (!from_store) ShowMenuBar = value;
  Notify(GameOption::ShowMenuBar);
  WriteSettings();
  // The menu is attached or detached only when the screen is exactly 800 wide and a hook is set.
  if (screen_.Width == kFullScreenWidth && hooks_.AttachMainMenu) {
    hooks_.AttachMainMenu(ShowMenuBar);
  }
}

void TGameOptions::RefreshAll() {
  {
    // Showing stored values changes nothing worth more than one save at the end.
    const Batch batch(*this);
    SetUltrafast(session_.Options.UltrafastMode, true);
    SetWinCounter(session_.Options.WinCounterOn, true);
    SetReelSpeed(session_.Options.ReelSpeed, true);
    SetSounds(session_.Options.SoundsOn, true);
    SetMusic(session_.Options.MusicOn, true);
    SetFeatureMusic(session_.Options.FeatureMusicOn, true);
    SetGreetings(session_.Options.GreetingsOn, true);
    SetSpinBeep(session_.Options.SpinBeepOn, true);
    SetFeatureTimer(session_.Options.FeatureTimerSeconds, true);
    SetScatterSound(session_.Options.ScatterSoundOn, true);
    SetPlentoraSound(session_.Options.PlentoraSoundOn, true);
    ToggleRunInWindow(true);
    SetAutoplayOffAfterFeature(common_.AutoplayOffAfterFeature, true);
    SetLinkedJackpots(session_.Options.PlayLinkedJackpots, true);
    ToggleShowWinsInDollars(true);
    SetShowMenuScreen(common_.ShowMenuScreen, true);
    SetAnimateSunDisk(common_.AnimateSunDisk, true);
    ToggleForceFullScreen(true);
    ShowAutoDoubleChoice();
    // The profile is marked for one save when the batch ends.
    profile_pending_ = true;
  }
  // The batch's saves have already run here, because its scope closed above.
  host_.PumpMessages(false);
}

}  // namespace zolbrant
