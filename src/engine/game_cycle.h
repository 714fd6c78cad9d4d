#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/evaluation.h"
#include "engine/feature_events.h"
#include "engine/game_clock.h"
#include "engine/game_services.h"
#include "engine/game_sounds.h"
#include "engine/presenter.h"
#include "engine/session.h"
#include "engine/strip_generator.h"
#include "platform/host.h"
#include "platform/sound_player.h"

namespace zolbrant {

// Which reels 1..7 take part in a spin (element 0 unused).
using ReelFlags = std::array<bool, kMaxReels + 1>;
// Pixels each reel 1..7 spins (element 0 unused).
using SpinLengths = std::array<std::int32_t, kMaxReels + 1>;

// Reels 1..ReelCount.
ReelFlags ReelsInPlay(const GameSession& session);

// Symbols a reel moves in a spin of `spinLength` pixels at `step` pixels per animation step:
// the count of 128-pixel wraps of the common offset while the reel's length is not yet passed.
std::int32_t ReelMoves(std::int32_t spinLength, std::int32_t step);

// The spin lengths of StandardSpin: reels stop left to right, 1024 pixels apart.
SpinLengths StandardSpinLengths(const GameSession& session, int factor);

// The game cycle of the machine: a paid game from the spin request to the credited win, the
// free games inside it, autoplay, the reel stop, the meters and the bank moves. Its long
// operations wait through the host, so input handlers run in the middle of them; the session
// flags decide what they honour. A title's cycle derives from it and attaches its feature
// events; the desktop program and the simulator build the same one.
class GameCycle : private EvaluationHooks {
 public:
  struct Options {
    // Compute each reel's final position directly instead of stepping the animation; the
    // outcome is the same (the simulator's choice; nothing is drawn either way).
    bool DirectReelStops = false;
    StripGeneratorKind Strips = StripGeneratorKind::Fast;
    // Replaces the strip generator: tests lay out the reels a scripted game needs.
    std::function<void(GameSession&)> LayOutStrips;
  };

  ~GameCycle() override;
  GameCycle(const GameCycle&) = delete;
  GameCycle& operator=(const GameCycle&) = delete;

  // --- Spin requests (spin button, Enter/Space, autoplay) ---
  // Entry of every paid game: tidies the screen and starts the game unless a game, a feature
  // or a gamble runs.
  void Prestartgame();
  // From the start of a paid game to the end of its last step (free games, the flower bonus,
  // the automatic gamble, the saves). The game's waits let input run while the flags between
  // its steps are clear; this holds throughout, so no second game starts inside it and nothing
  // changes what it plays for.
  bool GameInProgress() const { return game_in_progress_; }
  // Enter or Space: the final win shows at once, then a game starts if none is running.
  void RequestSpin();
  // One paid game: collect, bet, regenerate the strips, spin, evaluate, free games.
  void StartGame();
  void StandardSpin(const ReelFlags& spin, int factor);
  void InitiateGame(const ReelFlags& spin, bool doNotEvaluate, const SpinLengths& lengths);
  // The spin animation.
  void AnimateSpin(const ReelFlags& spin);
  // The stop key: all reels stop about two symbols later, only while reel 1 is still moving.
  void HaltReels();

  // --- Meters ---
  void UpdateCredits(bool redraw);
  void UpdatePayout(double value) override;
  // Any key: stop the flashing and the count-up and show the whole win.
  void ShowFinalWin();
  // The "[Payout: ...]" caption; left as it is while nothing has been bet.
  void UpdatePayoutCaption();

  // --- Autoplay ---
  void AutoPlay();  // switches autoplay on (running its loop) or off
  void ResumeAfterFeature();

  // --- Free games ---
  void SpinsFeature(int games, int multiplier, const ReelFlags& reels, bool bell);
  // The supervisor's "Disallow Features" item.
  void ToggleFeaturesDisallowed() {
    session_.Activity.FeatureDisallowed = !session_.Activity.FeatureDisallowed;
  }

  // --- Bank ---
  // 500,000 credits from the bank ("Cash"): the automatic loan before a bet the credits do not
  // cover, and the F10 key.
  void BorrowFromBank();
  // Key B: credits above 500,000 go to the bank.
  void BankAboveHalfMillion();
  // "&Bank Excess Credits": credits above 20,000 go to the bank.
  void BankExcessCredits();

  // --- Shared with the bonus feature and the gamble ---
  void CheckBestWins();  // the best-win check and what it asks of the window
  void CalcnPayWins();
  void RegenerateStrips();
  void StopFlashAndCountUp();
  void StopFlashTimer();
  bool CountingUp() const { return host_.TimerEnabled(GameTimer::Pay); }
  void WaitForCountUp();
  void ShowFeatureLabel(const std::string& text, bool visible);
  const std::string& FeatureLabelText() const { return feature_label_; }

  GameSession& session() { return session_; }
  GameClock& clock() { return clock_; }
  GameSounds& sounds() { return sounds_; }
  ReelPresenter& reel_presenter() { return presenter_; }
  MeterPresenter& meter_presenter() { return presenter_; }
  FeaturePresenter& feature_presenter() { return presenter_; }
  GameServices& services() { return services_; }
  GambleHooks& gamble() { return gamble_; }
  StripGenerator& strips() { return strips_; }

  // The spin animation is running (the stop key is only honoured then).
  bool ReelsMoving() const { return reels_moving_; }

 protected:
  GameCycle(GameSession& session, Host& host, GamePresenter& presenter, SoundPlayer& sound,
            GameServices& services, GambleHooks& gamble, Options options);
  // The title's feature, owned by the derived cycle; attached before any game runs.
  void AttachFeature(FeatureEvents& feature) { feature_ = &feature; }

 private:
  // EvaluationHooks: what the win evaluation and the count-up ask of the window.
  void RunHighScoreCheck() override { CheckBestWins(); }
  void ToggleFlashTimer() override;
  void StartPayTimer() override;
  void StopPayTimer() override;
  void StopWinMusic() override { sounds_.StopMusicNew(); }
  void ProcessMessages() override { clock_.ProcessMessages(); }
  void UpdateMainCaption() override { presenter_.RefreshMainCaption(); }

  void CollectAndBet();
  // A game that did not end normally leaves no spin or feature behind it.
  void AbandonGame();
  // Runs steps as one game: from here to their end no other game starts, and the services
  // hear where it starts and ends (also when it unwinds).
  void RunAsOneGame(const std::function<void()>& steps);
  // A paid game's steps: collect, bet, spin, the feature and the saves.
  void PlayPaidGame();
  void StepReels(const ReelFlags& spin);
  void StopReelsDirectly(const ReelFlags& spin);
  void AutoTimerTimer();
  double TotalBet() const;

  GameSession& session_;
  Host& host_;
  GamePresenter& presenter_;
  GameServices& services_;
  GambleHooks& gamble_;
  Options options_;
  GameClock clock_;
  GameSounds sounds_;
  StripGenerator strips_;
  FeatureEvents* feature_ = nullptr;
  std::string feature_label_;
  bool reels_moving_ = false;
  bool game_in_progress_ = false;
};

}  // namespace zolbrant
