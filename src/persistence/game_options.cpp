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
  if (IsWideScreen(screen)) session.RunInWindow = true;
}

bool LoadPlayerSettings(GameSession& session, PlayerProfile& profile, ScreenSize screen) {
  ApplyNewProfileDefaults(session);
  const bool loaded = profile.LoadPlayerProfile();
  ApplyWideScreenRule(session, screen);
  return loaded;
}

class TGameOptions::Batch {
 public:
  explicit Batch(TGameOptions& options) : options_(options) { ++options_.batch_depth_; }
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
  ~Batch() {
    if (--options_.batch_depth_ > 0) return;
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
  SetLinkedJackpots(false, false);
  session_.FeatureTimerSeconds = std::max(session_.FeatureTimerSeconds, 1);
}

std::int32_t TGameOptions::ButtonBarHeightFor(std::optional<int> buttons_picture_height,
                                              double scale_y) {
  if (!buttons_picture_height) return 0;
  return static_cast<std::int32_t>(
      std::lround((*buttons_picture_height - kButtonsPictureMargin) * scale_y));
}

void TGameOptions::SetFastbars(bool visible) {
  FastbarsVisible = visible;
  Notify(GameOption::Fastbars);
}

void TGameOptions::ToggleFastbars() {
  common_.ShowFastbars = !common_.ShowFastbars;
  SetFastbars(common_.ShowFastbars);
  WriteSettings();
}

void TGameOptions::SlideOptionsPanel(std::uint8_t open) {
  if (open > 1) return;
  OptionsPanelOpen = open == 1;
  Notify(GameOption::OptionsPanel);
}

OptionsPanelPlacement TGameOptions::PanelPlacement() const {
  if (OptionsPanelOpen) return {.Left = 0, .Top = 45, .Height = 496, .LabelVisible = false};
  return {.Left = -380, .Top = 81, .Height = 50, .LabelVisible = true};
}

void TGameOptions::SetFlag(bool GameSession::*field, GameOption option, bool value,
                           bool from_store) {
  if (!from_store) session_.*field = value;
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
  SetFlag(&GameSession::WinCounterOn, GameOption::WinCounter, value, from_store);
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
    session_.UltrafastMode = value;
    if (value) SetWinCounter(false, false);
  }
  Notify(GameOption::Ultrafast);
  SetReelSpeed(0, true);
  SaveProfile();
}

void TGameOptions::SetFeatureTimer(std::int32_t seconds, bool from_store) {
  if (!from_store) session_.FeatureTimerSeconds = seconds;
  session_.FeatureTimerSeconds = std::max(session_.FeatureTimerSeconds, 1);
  Notify(GameOption::FeatureTimer);
  SaveProfile();
}

void TGameOptions::SetReelSpeed(std::int32_t speed, bool from_store) {
  if (!from_store) session_.ReelSpeed = speed;
  if (session_.ReelSpeed == 0) session_.ReelSpeed = kDefaultReelSpeed;
  // The controls cannot show anything outside 1..20; a damaged profile must not get past them.
  session_.ReelSpeed = std::clamp(session_.ReelSpeed, kSlowestReelSpeed, kFastestReelSpeed);
  Notify(GameOption::ReelSpeed);
  SaveProfile();
}

void TGameOptions::SetSounds(bool value, bool from_store) {
  SetFlag(&GameSession::SoundsOn, GameOption::Sounds, value, from_store);
}
void TGameOptions::SetMusic(bool value, bool from_store) {
  SetFlag(&GameSession::MusicOn, GameOption::Music, value, from_store);
}
void TGameOptions::SetFeatureMusic(bool value, bool from_store) {
  SetFlag(&GameSession::FeatureMusicOn, GameOption::FeatureMusic, value, from_store);
}
void TGameOptions::SetGreetings(bool value, bool from_store) {
  SetFlag(&GameSession::GreetingsOn, GameOption::Greetings, value, from_store);
}
void TGameOptions::SetSpinBeep(bool value, bool from_store) {
  SetFlag(&GameSession::SpinBeepOn, GameOption::SpinBeep, value, from_store);
}
void TGameOptions::SetScatterSound(bool value, bool from_store) {
  SetFlag(&GameSession::ScatterSoundOn, GameOption::ScatterSound, value, from_store);
}
void TGameOptions::SetPlentoraSound(bool value, bool from_store) {
  SetFlag(&GameSession::PlentoraSoundOn, GameOption::PlentoraSound, value, from_store);
}

void TGameOptions::SetLinkedJackpots(bool value, bool from_store) {
  SetFlag(&GameSession::PlayLinkedJackpots, GameOption::LinkedJackpots, value, from_store);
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
  const bool value = from_store ? common_.ShowWinsInDollars : !common_.ShowWinsInDollars;
  SetCommonFlag(&TCommonData::ShowWinsInDollars, GameOption::ShowWinsInDollars, value, false);
  presenter_.RefreshStatisticsIfShown();
  presenter_.DrawMeters(session_.DisplayedWin);
}

void TGameOptions::WindowChoiceChangedByHand() {
  dialogs_.MessageBox(kNextStartMessage, "Information", DialogKind::Information, DialogButtons::Ok);
  if (hooks_.WindowChoiceChanged) hooks_.WindowChoiceChanged();
}

void TGameOptions::ToggleRunInWindow(bool from_store) {
  if (!from_store) session_.RunInWindow = !session_.RunInWindow;
  common_.ForceFullScreen = !session_.RunInWindow;
  Notify(GameOption::RunInWindow);
  Notify(GameOption::ForceFullScreen);
  WriteSettings();
  SaveProfile();
  presenter_.InitScreen(true);
  if (!from_store) WindowChoiceChangedByHand();
}

void TGameOptions::KeepWindowChoice(bool run_in_window) {
  session_.RunInWindow = run_in_window;
  common_.ForceFullScreen = !run_in_window;
  Notify(GameOption::RunInWindow);
  Notify(GameOption::ForceFullScreen);
  WriteSettings();
  SaveProfile();
}

void TGameOptions::ToggleForceFullScreen(bool from_store) {
  if (from_store) return;
  common_.ForceFullScreen = !common_.ForceFullScreen;
  session_.RunInWindow = !common_.ForceFullScreen;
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
  if (!from_store) ShowMenuBar = value;
  Notify(GameOption::ShowMenuBar);
  WriteSettings();
  if (screen_.Width == kFullScreenWidth && hooks_.AttachMainMenu) {
    hooks_.AttachMainMenu(ShowMenuBar);
  }
}

void TGameOptions::RefreshAll() {
  {
    // Showing stored values changes nothing worth more than one save at the end.
    const Batch batch(*this);
    SetUltrafast(session_.UltrafastMode, true);
    SetWinCounter(session_.WinCounterOn, true);
    SetReelSpeed(session_.ReelSpeed, true);
    SetSounds(session_.SoundsOn, true);
    SetMusic(session_.MusicOn, true);
    SetFeatureMusic(session_.FeatureMusicOn, true);
    SetGreetings(session_.GreetingsOn, true);
    SetSpinBeep(session_.SpinBeepOn, true);
    SetFeatureTimer(session_.FeatureTimerSeconds, true);
    SetScatterSound(session_.ScatterSoundOn, true);
    SetPlentoraSound(session_.PlentoraSoundOn, true);
    ToggleRunInWindow(true);
    SetAutoplayOffAfterFeature(common_.AutoplayOffAfterFeature, true);
    SetLinkedJackpots(session_.PlayLinkedJackpots, true);
    ToggleShowWinsInDollars(true);
    SetShowMenuScreen(common_.ShowMenuScreen, true);
    SetAnimateSunDisk(common_.AnimateSunDisk, true);
    ToggleForceFullScreen(true);
    ShowAutoDoubleChoice();
    profile_pending_ = true;
  }
  host_.PumpMessages(false);
}

}  // namespace zolbrant
