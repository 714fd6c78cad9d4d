#pragma once
// A headless game for sequence tests: the real game cycle on the virtual host, with a presenter
// and a sound device that remember what they were asked, and reels a test can script.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bonus/zolbrant_cycle.h"
#include "engine/paylines.h"
#include "engine/reels.h"
#include "engine/symbols.h"
#include "platform/headless/virtual_host.h"

namespace zolbrant::testing {

// Symbols of the 3 x 5 window, row by row (cell 1 is top-left).
using Window = std::array<std::int32_t, 15>;

// No line and no scatter pays: every reel shows one symbol of its own, so no line has two alike
// from reel 1, and no wild, Scatter, Flower or GoldSun is in view.
inline constexpr Window kLosingWindow = {kKing, kQueen, kJack, kAce, kThing,  //
                                         kKing, kQueen, kJack, kAce, kThing,  //
                                         kKing, kQueen, kJack, kAce, kThing};

class RecordingPresenter final : public GamePresenter {
 public:
  std::vector<std::string> FeatureLabels;  // every caption the feature label changed to
  std::vector<std::string> PayoutCaptions;
  std::vector<std::string> MultiplierTexts;
  std::vector<double> Meters;
  int SpinSteps = 0;
  int SunDiskFrames = 0;
  int DropWildsFrames = 0;
  std::vector<std::string> Curtains;
  std::vector<HeldFlowerCells> HeldFlowers;
  bool MultiplierShown = false;
  bool Minimised = false;
  int TaskbarFlashes = 0;
  int NewBestIndicators = 0;

  void ShowGameScreen() override {}
  void ParkOptionsPanel() override {}
  void SetPayoutCaption(const std::string& text) override { PayoutCaptions.push_back(text); }
  void RefreshMainCaption() override {}
  void ShowReelWindow() override {}
  void MarkGameScreenShown() override {}
  void RefreshStatisticsIfShown() override {}
  void ShowNewBestIndicator() override { ++NewBestIndicators; }
  bool MainWindowMinimised() const override { return Minimised; }
  void FlashTaskbar() override { ++TaskbarFlashes; }
  void PrepScreen() override {}
  void InitScreen(bool) override {}
  void DrawSpinStep(const SpinFrame&) override { ++SpinSteps; }
  void ShowHeldFlowers(const HeldFlowerCells& cells) override { HeldFlowers.push_back(cells); }
  void HideHeldFlowers() override {}
  void DrawMeters(double shownWin) override { Meters.push_back(shownWin); }
  void ResetWinDisplay() override {}
  void FlashTick() override {}
  void UpdateFeatureLabel(const std::string& text, bool visible) override {
    if (visible && (FeatureLabels.empty() || FeatureLabels.back() != text)) {
      FeatureLabels.push_back(text);
    }
  }
  void PlaceFeatureLabels() override {}
  void SetFeatureMultiplier(std::int32_t multiplier) override {
    MultiplierTexts.push_back(MultiplierCaption(multiplier));
  }
  void ShowMultiplierLabel(bool visible) override { MultiplierShown = visible; }
  void SunDiskFrame(std::int32_t, bool) override { ++SunDiskFrames; }
  void DropWildsFrame(std::int32_t, const WildDropRows&) override { ++DropWildsFrames; }
  void ShowCurtains(std::string_view picture, std::int32_t) override {
    Curtains.emplace_back(picture);
  }
};

class RecordingSound final : public SoundPlayer {
 public:
  std::vector<std::string> Played;  // waves and files, in order
  int Songs = 0;
  void PlayWave(std::string_view name) override { Played.emplace_back(name); }
  void SetWaveFrequency(std::string_view, int) override {}
  void PlaySong(int) override { ++Songs; }
  void StopSongs() override {}
  void StartFeatureMusic() override {}
  void StopFeatureMusic() override {}
  void PlayFile(std::string_view name) override { Played.emplace_back(name); }
};

class RecordingServices final : public GameServices {
 public:
  int ProfileSaves = 0;
  int BestWinChecks = 0;
  std::vector<bool> ChecksInFeature;  // InFeature at each best-win check
  std::vector<double> Spins;
  bool AutoplayOff = false;
  BestWinOutcome NextOutcome;
  bool SavingWorks = true;
  std::function<void()> OnSave;  // sees the session as each save would store it
  void SaveProfile() override {
    ++ProfileSaves;
    if (OnSave) OnSave();
  }
  bool CanTakeBets() override { return SavingWorks; }
  explicit RecordingServices(const GameSession& session) : session_(session) {}
  BestWinOutcome CheckBestWins() override {
    ++BestWinChecks;
    ChecksInFeature.push_back(session_.Activity.InFeature);
    return NextOutcome;
  }
  void AddSpin(double percent) override { Spins.push_back(percent); }
  bool AutoplayOffAfterFeature() const override { return AutoplayOff; }

 private:
  const GameSession& session_;
};

// Writes `window` onto the strips where the reels will stop after a standard spin from their
// present positions, and fills the rest of each strip with the reel's losing symbols.
inline void LandWindow(GameSession& s, const Window& window, int factor = 1) {
  const SpinLengths lengths = StandardSpinLengths(s, factor);
  const int step = s.Options.UltrafastMode ? 128 : s.Machine.ReelStepPixels;
  for (int reel = 1; reel <= 5; ++reel) {
    const int moves = ReelMoves(lengths[reel], step) % kStripLength;
    const int stop = (s.Reels.ReelStates[reel].Position - moves + kStripLength) % kStripLength;
    ReelStrip& strip = s.Reels.ReelStrips[reel];
    for (int k = 1; k <= kStripLength; ++k) strip[k] = kLosingWindow[reel - 1];
    for (int row = 1; row <= 3; ++row) {
      strip[GetNextImage(stop + row)] = window[(row - 1) * 5 + reel - 1];
    }
  }
}

// A game session and a cycle whose strips come from a queue of scripted windows (losing ones
// once the queue is empty), left alone during the flower games as the real generator does.
struct CycleFixture {
  GameSession session;
  VirtualHost host;
  RecordingPresenter screen;
  RecordingSound sound;
  RecordingServices services{session};
  GambleHooks gamble;
  std::deque<Window> windows;
  std::unique_ptr<ZolbrantCycle> cycle;
  int layouts = 0;

  explicit CycleFixture(bool scripted = true, GameCycle::Options options = {}) {
    session.Machine.GameType = 23;
    session.Rng.Seed(20240611);
    EnterPayLines(session.Pays, session.Machine);
    ActivateAllPaylines(session.Pays);
    for (int reel = 1; reel <= kMaxReels; ++reel)
      session.Reels.ReelStates[reel].Position = 10 * reel;
    RandomizeAllReels(session);
    SetReelContents(session.Reels, session.Machine);
    if (scripted) {
      options.LayOutStrips = [this](GameSession& s) {
        if (s.Activity.FlowerGamesRunning) return;
        ++layouts;
        Window next = kLosingWindow;
        if (!windows.empty()) {
          next = windows.front();
          windows.pop_front();
        }
        LandWindow(s, next);
      };
    }
    cycle =
        std::make_unique<ZolbrantCycle>(session, host, screen, sound, services, gamble, options);
  }

  // Every caption shown so far that ends with `suffix`.
  std::vector<std::string> LabelsEndingWith(const std::string& suffix) const {
    std::vector<std::string> found;
    for (const std::string& label : screen.FeatureLabels) {
      if (label.size() >= suffix.size() &&
          label.compare(label.size() - suffix.size(), suffix.size(), suffix) == 0) {
        found.push_back(label);
      }
    }
    return found;
  }
};

// A window with `scatters` Scatters on the top row from reel 1, otherwise losing.
inline Window WithScatters(int scatters) {
  Window w = kLosingWindow;
  for (int i = 0; i < scatters; ++i) w[i] = kScatter;
  return w;
}

}  // namespace zolbrant::testing
