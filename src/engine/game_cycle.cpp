#include "engine/game_cycle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>
#include <stdexcept>

#include "engine/failure.h"
#include "engine/reels.h"
#include "engine/text_format.h"

namespace zolbrant {
namespace {

constexpr int kPayTimerMs = 40;
constexpr int kFlashTimerMs = 95;
constexpr int kAutoTimerMs = 500;

constexpr double kBankLoan = 500000;
constexpr double kMeterLimit = 99999999999.0;
constexpr double kMeterCutBack = 10000000000.0;
constexpr int kMaxBetPerLine = 1000;

// The loop of a spin ends at the latest this many ticks after the longest reel's length.
constexpr int kSpinOverrun = 1920;

}  // namespace

ReelFlags ReelsInPlay(const GameSession& session) {
  ReelFlags flags{};
  for (int reel = 1; reel <= std::min(session.ReelCount, kMaxReels); ++reel) flags[reel] = true;
  return flags;
}

std::int32_t ReelMoves(std::int32_t spinLength, std::int32_t step) {
  if (spinLength < 0 || step <= 0) return 0;
  // Steps k = 1, 2, ... start at distance (k - 1) x step; the reel moves on those whose start
  // is within its length. The common offset has wrapped (ks - 1) div 128 times after step k.
  const std::int64_t last_step = spinLength / step + 1;
  return static_cast<std::int32_t>((last_step * step - 1) / 128);
}

SpinLengths StandardSpinLengths(const GameSession& session, int factor) {
  const int base =
      factor * (session.RowCount == 4 ? 2048 : 1792) + session.ReelStepPixels * session.RowCount;
  SpinLengths lengths{};
  lengths[1] = base - 1;
  for (int reel = 2; reel <= kMaxReels; ++reel) lengths[reel] = base - 1 + 1024 * (reel - 1) - 128;
  return lengths;
}

GameCycle::GameCycle(GameSession& session, Host& host, GamePresenter& presenter, SoundPlayer& sound,
                     GameServices& services, GambleHooks& gamble, Options options)
    : session_(session),
      host_(host),
      presenter_(presenter),
      services_(services),
      gamble_(gamble),
      options_(options),
      clock_(session, host),
      sounds_(session, sound, clock_),
      strips_(options.Strips) {
  host_.SetTimerInterval(GameTimer::Pay, kPayTimerMs);
  host_.SetTimerInterval(GameTimer::Flash, kFlashTimerMs);
  host_.SetTimerInterval(GameTimer::Auto, kAutoTimerMs);
  host_.SetTimerHandler(GameTimer::Pay, [this] {
    // PayTimerTimer
    if (session_.AppClosing) host_.EnableTimer(GameTimer::Pay, false);
    VisualCountWin(session_, *this);
  });
  host_.SetTimerHandler(GameTimer::Flash, [this] {
    // FlashTimerTimer
    if (session_.AppClosing) {
      host_.EnableTimer(GameTimer::Flash, false);
      return;
    }
    presenter_.FlashTick();
  });
  host_.SetTimerHandler(GameTimer::Auto, [this] { AutoTimerTimer(); });
}

GameCycle::~GameCycle() {
  for (GameTimer timer : {GameTimer::Pay, GameTimer::Flash, GameTimer::Auto, GameTimer::Wait}) {
    host_.EnableTimer(timer, false);
    host_.SetTimerHandler(timer, nullptr);
  }
}

double GameCycle::TotalBet() const {
  return static_cast<double>(session_.LinesPlayed) * session_.BetPerLine;
}

// ---------------------------------------------------------------------------------------------
// Spin requests

void GameCycle::Prestartgame() {
  // A request made from inside a game (a held key, a click between its steps) is not a game.
  if (game_in_progress_) return;
  presenter_.LeaveMenuScreen();
  presenter_.DrawGameBackground();
  StopFlashAndCountUp();
  session_.DisplayedWin = session_.CurrentWin;
  UpdateCredits(true);
  UpdatePayout(session_.CurrentWin);
  presenter_.ParkOptionsPanel();
  if (session_.InFeature || session_.SpinInProgress || session_.GambleActive) return;
  if (session_.FreeGamesRemaining > 0 || session_.SuspendedFreeGames > 0) {
    // Free games kept from a feature that a quit or a crash interrupted: they come first, as
    // a game of their own that nothing else may start inside.
    RunAsOneGame([this] { feature_->ResumeFreeGames(); });
    return;
  }
  if (!services_.CanTakeBets()) {
    // Autoplay would only ask again at once; the player starts the next game.
    session_.AutoplayActive = false;
    return;
  }
  StartGame();
}

void GameCycle::RequestSpin() {
  session_.DisplayedWin = session_.CurrentWin;
  if (!session_.InFeature && !session_.SpinInProgress) Prestartgame();
}

void GameCycle::RunAsOneGame(const std::function<void()>& steps) {
  if (game_in_progress_) return;
  game_in_progress_ = true;
  services_.PaidGameStarting();
  struct Finished {
    GameCycle& cycle;
    int exceptions = std::uncaught_exceptions();
    bool quitting = false;
    ~Finished() {
      // A quit stops the game where it is: the close saves the free games still to come, as a
      // crash's last save would. Only a failure drops them.
      if (!quitting && std::uncaught_exceptions() > exceptions) cycle.AbandonGame();
      cycle.game_in_progress_ = false;
      cycle.services_.PaidGameEnded();
    }
  } finished{*this};
  try {
    steps();
  } catch (const QuitRequested&) {
    finished.quitting = true;
    throw;
  }
}

void GameCycle::StartGame() {
  RunAsOneGame([this] { PlayPaidGame(); });
}

void GameCycle::PlayPaidGame() {
  gamble_.BeginNewGame();
  presenter_.RaisePanelsForSpin();
  host_.EnableTimer(GameTimer::Auto, false);
  if (session_.BetPerLine > kMaxBetPerLine) session_.BetPerLine = kMaxBetPerLine;
  sounds_.StopMusicNew();
  UpdatePayoutCaption();
  session_.SpinInProgress = true;
  services_.SaveProfile();
  presenter_.PrepScreen();
  StopFlashAndCountUp();

  if (!session_.GambleActive && !session_.InFeature) {
    // A failure while collecting, betting or spinning ends this game; the next one starts
    // clean. Quitting and programming errors still unwind.
    RunSurvivingFailure(
        [this] {
          CollectAndBet();
          StandardSpin(ReelsInPlay(session_), 1);
          presenter_.InitScreen(true);
          session_.GambleActive = false;
          UpdateCredits(true);
        },
        [this](std::string_view what) { services_.ReportFailure(what); });
  }
  session_.SpinInProgress = false;
  UpdatePayoutCaption();
}

void GameCycle::AbandonGame() {
  // The win so far stays on the meter and is collected by the next game.
  session_.SpinInProgress = false;
  session_.InFeature = false;
  session_.FreeGamesRemaining = 0;
  session_.WinMultiplier = 1;
}

void GameCycle::CollectAndBet() {
  UpdatePayout(session_.CurrentWin);
  if (session_.CurrentWin > 0 && !session_.InFeature) clock_.Wait(250);
  session_.ReelShowsScatter = {};
  session_.ReelShowsWild = {};
  ShowFeatureLabel("", false);
  RegenerateStrips();

  session_.Credits += session_.CurrentWin;
  session_.SessionWinLoss += session_.CurrentWin;
  session_.HistoryWinLoss += session_.CurrentWin;
  session_.CurrentWin = 0;
  session_.DisplayedWin = 0;
  session_.InFeature = false;
  session_.WinMultiplier = 1;

  const double bet = TotalBet();
  if (bet >= session_.Credits) BorrowFromBank();
  session_.Credits -= bet;
  services_.BetTaken(bet);
  session_.HistoryTurnover += bet;
  session_.SessionTurnover += bet;
  session_.SessionWinLoss -= bet;
  session_.HistoryWinLoss -= bet;
  // The counter stops at its limit instead of wrapping to a negative count.
  if (session_.GamesPlayed < std::numeric_limits<std::int32_t>::max()) session_.GamesPlayed += 1;
  UpdateCredits(true);
  clock_.ProcessMessages();
}

void GameCycle::StandardSpin(const ReelFlags& spin, int factor) {
  InitiateGame(spin, false, StandardSpinLengths(session_, factor));
}

void GameCycle::InitiateGame(const ReelFlags& spin, bool doNotEvaluate,
                             const SpinLengths& lengths) {
  presenter_.HideCountdownLabel();
  presenter_.RefreshMainCaption();
  presenter_.ShowReelWindow();

  if (!session_.GambleActive) {
    presenter_.MarkGameScreenShown();
    presenter_.SetMultiplierText(" x " + std::to_string(session_.WinMultiplier) + " ");
    if (!doNotEvaluate && session_.SessionTurnover != 0) {
      services_.AddSpin((session_.SessionTurnover + session_.SessionWinLoss) /
                        session_.SessionTurnover * 100);
    }
    presenter_.RefreshStatisticsIfShown();
    clock_.ProcessMessages();
    session_.SpinInProgress = true;
  }

  for (int reel = 1; reel <= kMaxReels; ++reel) {
    ReelState& state = session_.ReelStates[reel];
    state.Spinning = spin[reel] && reel <= session_.ReelCount;
    if (state.Spinning) state.SpinLength = lengths[reel];
  }
  presenter_.ResetWinDisplay();
  session_.ScatterWinActive = false;
  session_.ScatterCount = 0;

  if (!session_.GambleActive) UpdatePayout(session_.CurrentWin);
  StopFlashAndCountUp();
  presenter_.InitScreen(true);
  sounds_.StopMusicNew();

  AnimateSpin(spin);

  CountScatters(session_);
  SortWindowByReel(session_);
  presenter_.InitScreen(true);

  PayScatters(session_);
  const bool evaluate = !doNotEvaluate;
  if (evaluate && !session_.GambleActive) CalcnPayWins();

  if (session_.CurrentWin > 0 && session_.MusicOn && !session_.InFeature) sounds_.PlayMusicNew();

  if (!session_.GambleActive && evaluate && !session_.FeatureDisallowed) {
    const bool three_scatters = session_.ScatterCount >= session_.RowCount;
    if (three_scatters && !session_.InFeature) feature_->StartFreeGames();
    if (session_.InFeature && session_.ScatterCount >= session_.RowCount) {
      feature_->CountUpAward(session_.ScatterCount * 5, " Extra Free Games. ", "");
    }
    if (session_.InFeature && !feature_->FlowerGamesRunning() && !feature_->FlowerBonusRunning()) {
      feature_->CheckFlowerBonus();
    }
  }

  session_.SpinInProgress = false;
  services_.SaveProfile();
}

// ---------------------------------------------------------------------------------------------
// The spin animation

void GameCycle::AnimateSpin(const ReelFlags& spin) {
  session_.FirstReelSettled = false;
  session_.LastReelSettled = false;
  session_.SpinDistance = 0;
  for (int reel = 1; reel <= kMaxReels; ++reel) {
    session_.ReelStates[reel].ScrollOffset = 0;
    session_.ReelStates[reel].StopState = -1;
  }
  sounds_.ResetScatterLandings();

  reels_moving_ = true;
  struct Stopped {
    bool& moving;
    ~Stopped() { moving = false; }
  } stopped{reels_moving_};

  if (options_.DirectReelStops) {
    StopReelsDirectly(spin);
  } else {
    StepReels(spin);
  }
}

void GameCycle::StepReels(const ReelFlags& spin) {
  GameSession& s = session_;
  int spinning = 0;
  for (int reel = 1; reel <= s.ReelCount; ++reel) spinning += spin[reel] ? 1 : 0;
  const int longest =
      std::max(s.ReelStates[1].SpinLength, s.ReelStates[std::max(s.ReelCount, 1)].SpinLength);
  const int step = s.UltrafastMode ? 128 : s.ReelStepPixels;
  const int last_tick = longest + step + kSpinOverrun;
  // Settling is part of the drawing; in ultrafast nothing is drawn, so nothing settles and the
  // loop runs to its last tick.
  const bool settle = !s.UltrafastMode;
  int common = 0;
  int travelled = 0;
  int tick = s.ReelCount + 1;
  int steps = 0;
  const auto moving = [&](int reel) { return spin[reel] && reel <= s.ReelCount; };

  do {
    ++tick;
    if (step <= 0 || tick % step != 0) continue;
    ++steps;
    if (common + step > 128) {
      common -= 128;
      for (int reel = 1; reel <= s.ReelCount; ++reel) {
        ReelState& state = s.ReelStates[reel];
        if (!moving(reel) || state.SpinLength < travelled) continue;
        state.Position = state.Position == 0 ? kStripLength - 1 : state.Position - 1;
      }
    }
    SetReelContents(s);
    for (int reel = 1; reel <= s.ReelCount; ++reel) {
      ReelState& state = s.ReelStates[reel];
      if (!moving(reel) || state.SpinLength >= travelled) continue;
      if (state.StopState == -1) {
        state.StopState = 1;
        sounds_.ReelStopSounds(reel);
      }
      if (!settle) continue;
      const auto aligned = [&] {
        const int rest = std::abs(state.ScrollOffset) % 128;
        return rest == 0 || rest == 128 - s.ReelStepPixels;
      };
      if (!aligned()) --state.ScrollOffset;
      if (aligned()) {
        if (reel == 1 || spinning == 1) s.FirstReelSettled = true;
        if (reel == s.ReelCount || spinning == 1) s.LastReelSettled = true;
      }
    }
    if (!s.UltrafastMode) presenter_.DrawSpinStep(SpinFrame{steps, common, travelled});
    clock_.ProcessMessages();
    for (int reel = 1; reel <= s.ReelCount; ++reel) {
      ReelState& state = s.ReelStates[reel];
      if (!moving(reel) || state.SpinLength - s.ReelSpeed < travelled) continue;
      state.ScrollOffset += step;
      if (state.ScrollOffset + step > 128) state.ScrollOffset -= 128;
    }
    common += step;
    s.SpinDistance += step;
    travelled += step;
  } while (tick < last_tick && !(s.FirstReelSettled && s.LastReelSettled));
}

void GameCycle::StopReelsDirectly(const ReelFlags& spin) {
  GameSession& s = session_;
  const int step = s.UltrafastMode ? 128 : s.ReelStepPixels;
  int longest = 0;
  for (int reel = 1; reel <= s.ReelCount; ++reel) {
    if (!spin[reel]) continue;
    ReelState& state = s.ReelStates[reel];
    const int moves = ReelMoves(state.SpinLength, step) % kStripLength;
    state.Position = (state.Position - moves + kStripLength) % kStripLength;
    state.StopState = 1;
    longest = std::max(longest, state.SpinLength);
  }
  SetReelContents(s);
  for (int reel = 1; reel <= s.ReelCount; ++reel) {
    if (spin[reel]) sounds_.ReelStopSounds(reel);
  }
  s.SpinDistance = (longest / step + 1) * step;
  s.FirstReelSettled = !s.UltrafastMode;
  s.LastReelSettled = !s.UltrafastMode;
}

void GameCycle::HaltReels() {
  if (!reels_moving_ || session_.FirstReelSettled) return;
  for (int reel = 1; reel <= session_.ReelCount; ++reel) {
    ReelState& state = session_.ReelStates[reel];
    int length = state.SpinLength % 128 + session_.SpinDistance + 256;
    length -= length % 128;
    state.SpinLength = length + session_.ReelStepPixels * session_.RowCount - 1;
  }
}

// ---------------------------------------------------------------------------------------------
// Meters

void GameCycle::UpdateCredits(bool redraw) {
  if (session_.Credits > kMeterLimit) {
    session_.Credits = kMeterCutBack;
    session_.BankBalance += kMeterCutBack;
    services_.RefreshStatistics();
    services_.SaveProfile();
  }
  if (redraw) feature_->DrawMeters(session_.DisplayedWin);
}

void GameCycle::UpdatePayout(double value) {
  feature_->DrawMeters(value);
}

void GameCycle::ShowFinalWin() {
  StopFlashAndCountUp();
  sounds_.StopMusicNew();
  session_.DisplayedWin = session_.CurrentWin;
  UpdatePayout(session_.CurrentWin);
}

void GameCycle::UpdatePayoutCaption() {
  if (session_.SessionTurnover == 0 || !presenter_.ShowsAnything()) return;
  // The win waiting on the meter is already the player's; leaving it out until the next game
  // collects it kept the caption a game behind.
  const double win_loss = session_.SessionWinLoss + session_.CurrentWin;
  const double percent = (session_.SessionTurnover + win_loss) / session_.SessionTurnover * 100;
  const Currency money = Currency::FromDouble(win_loss * session_.Denomination.ToDouble());
  const std::string text =
      "[Payout: " + FormatValue("%4n", percent) + "%" + " [" + FormatMoney(money) + "] " +
      ", Last feature: " + std::to_string(session_.GamesPlayed - session_.GamesAtLastFeature) +
      ", Played: " + FormatValue("%-.0n", session_.GamesPlayed) + "]";
  presenter_.SetPayoutCaption(text);
}

// ---------------------------------------------------------------------------------------------
// Autoplay

void GameCycle::AutoPlay() {
  if (session_.InFeature && !session_.AutoplayActive) return;
  session_.AutoplayActive = !session_.AutoplayActive;
  if (!session_.AutoplayActive) return;  // a running loop ends after its current pass
  // Inside a game the flag stays set; the loop would otherwise run its games inside that one.
  if (session_.SpinInProgress || session_.GambleActive || game_in_progress_) return;
  while (session_.AutoplayActive) {
    const bool ready = !CountingUp() && !session_.SpinInProgress && !session_.InFeature;
    if (ready) {
      Prestartgame();
      if (session_.CurrentWin > session_.AutoplayCutoff && session_.AutoplayActive) AutoPlay();
    }
    // Between games only pending input runs. While no game can start (a count-up or a gamble
    // runs) the loop sleeps until the next tick or the player's next input.
    host_.PumpMessages(!ready || session_.GambleActive);
  }
}

void GameCycle::AutoTimerTimer() {
  if (session_.AppClosing || !presenter_.MainWindowMinimised()) {
    host_.EnableTimer(GameTimer::Auto, false);
    return;
  }
  presenter_.FlashTaskbar();
}

void GameCycle::ResumeAfterFeature() {
  if (session_.InFeature || !services_.AutoplayOffAfterFeature() || !session_.AutoplayActive) {
    return;
  }
  AutoPlay();
  host_.EnableTimer(GameTimer::Auto, true);
}

// ---------------------------------------------------------------------------------------------
// Bank

void GameCycle::BorrowFromBank() {
  sounds_.PlaySoundByName("Cash", 0);
  session_.Credits += kBankLoan;
  session_.BankBalance -= kBankLoan;
  services_.SaveProfile();
  UpdateCredits(true);
  // A loan taken for a game the credits did not cover would otherwise go unnoticed; the label
  // stays until the next game starts.
  ShowFeatureLabel("Your bank lent you " + FormatValue("%-.0n", kBankLoan) + " credits (" +
                       FormatValue("%-.2m", kBankLoan * session_.Denomination.ToDouble()) + ")",
                   true);
}

void GameCycle::BankAboveHalfMillion() {
  if (session_.Credits <= kBankLoan) return;
  session_.BankBalance += session_.Credits - kBankLoan;
  session_.Credits = kBankLoan;
  services_.RefreshStatistics();
  services_.SaveProfile();
  UpdateCredits(true);
}

void GameCycle::BankExcessCredits() {
  const double excess = std::floor(session_.Credits - 20000);
  if (!(excess > 1)) return;
  session_.Credits -= excess;
  session_.BankBalance += excess;
  services_.SaveProfile();
  UpdateCredits(true);
}

// ---------------------------------------------------------------------------------------------
// Shared services

void GameCycle::CheckBestWins() {
  const BestWinOutcome outcome = services_.CheckBestWins();
  if (outcome.NewBest) {
    presenter_.ShowNewBestIndicator();
    presenter_.RefreshMainCaption();
  }
  if (outcome.CutoffChanged) {
    services_.RefreshStatistics();
    services_.SaveProfile();
    session_.AutoplayActive = false;
  }
}

void GameCycle::CalcnPayWins() {
  zolbrant::CalcnPayWins(session_, *this);
}

void GameCycle::RegenerateStrips() {
  if (options_.LayOutStrips) {
    options_.LayOutStrips(session_);
  } else {
    strips_.RandomizeAllReels(session_);
  }
}

void GameCycle::StopFlashAndCountUp() {
  host_.EnableTimer(GameTimer::Pay, false);
  host_.EnableTimer(GameTimer::Flash, false);
}

void GameCycle::StopFlashTimer() {
  host_.EnableTimer(GameTimer::Flash, false);
}

void GameCycle::WaitForCountUp() {
  clock_.WaitUntil([this] { return !CountingUp(); });
}

void GameCycle::ShowFeatureLabel(const std::string& text, bool visible) {
  feature_label_ = text;
  presenter_.UpdateFeatureLabel(text, visible);
}

void GameCycle::ToggleFlashTimer() {
  host_.EnableTimer(GameTimer::Flash, !host_.TimerEnabled(GameTimer::Flash));
}

void GameCycle::StartPayTimer() {
  host_.EnableTimer(GameTimer::Pay, true);
}

void GameCycle::StopPayTimer() {
  host_.EnableTimer(GameTimer::Pay, false);
}

}  // namespace zolbrant
