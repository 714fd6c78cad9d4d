/*
 * Runs one game from the request to the saved result. Prestartgame and AutoPlay decide whether a
 * game may start, and RunAsOneGame brackets it with the services' start and end calls.
 * PlayPaidGame collects the last win and takes the bet, then InitiateGame animates the reels, pays
 * scatters and lines and hands off to the title's feature events. The constructor binds the Pay,
 * Flash and Auto timers to handlers that read and change the shared session, and the destructor
 * disables and unbinds them and the Wait timer. game_in_progress_ and reels_moving_ guard against
 * requests that arrive while the message pump runs inside a game.
 */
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

// Each Pay tick is one step of VisualCountWin's count-up; Flash ticks drive the win flashing; Auto
// ticks flash the taskbar while the main window is minimised.
constexpr int kPayTimerMs = 40;
constexpr int kFlashTimerMs = 95;
constexpr int kAutoTimerMs = 500;

// kBankLoan is both the sum lent when the credits do not cover a bet and the level
// BankAboveHalfMillion leaves on the credit meter.
constexpr double kBankLoan = 500000;
// Once the credits pass kMeterLimit, UpdateCredits sets them to kMeterCutBack and adds
// kMeterCutBack to the bank balance.
constexpr double kMeterLimit = 99999999999.0;
constexpr double kMeterCutBack = 10000000000.0;
// A larger bet per line is lowered to this when a paid game starts.
constexpr int kMaxBetPerLine = 1000;

// The loop of a spin ends at the latest this many ticks after the longest reel's length.
constexpr int kSpinOverrun = 1920;

}  // namespace

// Flags reels 1..ReelCount, capped at kMaxReels; element 0 and any reel above stay false, e.g.
// ReelCount 5 gives true for 1..5 only.
ReelFlags ReelsInPlay(const GameSession& session) {
  ReelFlags flags{};
  for (int reel = 1; reel <= std::min(session.Machine.ReelCount, kMaxReels); ++reel)
    flags[reel] = true;
  return flags;
}

// Example: spinLength 1791, step 32 gives last_step 56, and (56 x 32 - 1) / 128 = 13 moves. A
// negative length or a step of zero or less gives 0.
std::int32_t ReelMoves(std::int32_t spinLength, std::int32_t step) {
  if (spinLength < 0 || step <= 0) return 0;
  // Steps k = 1, 2, ... start at distance (k - 1) x step; the reel moves on those whose start
  // is within its length. The common offset has wrapped (ks - 1) div 128 times after step k.
  const std::int64_t last_step = spinLength / step + 1;
  // The product is taken in 64 bits so a length near the int32 limit cannot overflow it.
  return static_cast<std::int32_t>((last_step * step - 1) / 128);
}

// Example: 3 rows, factor 1, ReelStepPixels 32 give base 1792 + 96 = 1888, so reel 1 runs 1887,
// reel 2 runs 2783 and reel 3 runs 3807: 896 more for reel 2, then 1024 more for each later reel.
SpinLengths StandardSpinLengths(const GameSession& session, int factor) {
  const int base = factor * (session.Machine.RowCount == 4 ? 2048 : 1792) +
                   session.Machine.ReelStepPixels * session.Machine.RowCount;
  SpinLengths lengths{};
  lengths[1] = base - 1;
  for (int reel = 2; reel <= kMaxReels; ++reel) lengths[reel] = base - 1 + 1024 * (reel - 1) - 128;
  return lengths;
}

// The clock reads session.Options by reference, so a change to UltrafastMode applies to the next
// wait. The handlers capture this, which is why the destructor must unbind them.
GameCycle::GameCycle(GameSession& session, Host& host, GamePresenter& presenter, SoundPlayer& sound,
                     GameServices& services, GambleHooks& gamble, Options options)
    : session_(session),
      host_(host),
      presenter_(presenter),
      services_(services),
      gamble_(gamble),
      options_(options),
      clock_(session.Options, host),
      sounds_(session, sound, clock_),
      strips_(options.Strips) {
  host_.SetTimerInterval(GameTimer::Pay, kPayTimerMs);
  host_.SetTimerInterval(GameTimer::Flash, kFlashTimerMs);
  host_.SetTimerInterval(GameTimer::Auto, kAutoTimerMs);
  // While the app closes, the Pay timer is disabled but this tick still runs its count-up step;
  // the Flash handler instead returns without drawing.
  host_.SetTimerHandler(GameTimer::Pay, [this] {
    // PayTimerTimer
    if (session_.Activity.AppClosing) host_.EnableTimer(GameTimer::Pay, false);
    VisualCountWin(session_, *this);
  });
  host_.SetTimerHandler(GameTimer::Flash, [this] {
    // FlashTimerTimer
    if (session_.Activity.AppClosing) {
      host_.EnableTimer(GameTimer::Flash, false);
      return;
    }
    presenter_.FlashTick();
  });
  host_.SetTimerHandler(GameTimer::Auto, [this] { AutoTimerTimer(); });
}

// The Wait timer's handler was bound by the clock and also refers to this object, so it is cleared
// here too.
GameCycle::~GameCycle() {
  for (GameTimer timer : {GameTimer::Pay, GameTimer::Flash, GameTimer::Auto, GameTimer::Wait}) {
    host_.EnableTimer(timer, false);
    host_.SetTimerHandler(timer, nullptr);
  }
}

// Computed as a double so lines x bet per line cannot overflow an int32.
double GameCycle::TotalBet() const {
  return static_cast<double>(session_.Bet.LinesPlayed) * session_.Bet.BetPerLine;
}

// ---------------------------------------------------------------------------------------------
// Spin requests

void GameCycle::Prestartgame() {
  // A request made from inside a game (a held key, a click between its steps) is not a game.
  if (game_in_progress_) return;
  // These redraws run even when no game follows, so any request shows the whole pending win.
  presenter_.ShowGameScreen();
  StopFlashAndCountUp();
  session_.Meters.DisplayedWin = session_.Meters.CurrentWin;
  UpdateCredits(true);
  UpdatePayout(session_.Meters.CurrentWin);
  presenter_.ParkOptionsPanel();
  // During a feature, a spin or a gamble, only the screen is refreshed.
  if (session_.Activity.InFeature || session_.Activity.SpinInProgress ||
      session_.Activity.GambleActive)
    return;
  if (session_.Feature.FreeGamesRemaining > 0 || session_.Feature.SuspendedFreeGames > 0) {
    // Free games kept from a feature that a quit or a crash interrupted: they come first, as
    // a game of their own that nothing else may start inside.
    RunAsOneGame([this] { feature_->ResumeFreeGames(); });
    return;
  }
  if (!services_.CanTakeBets()) {
    // Autoplay would only ask again at once; the player starts the next game.
    session_.Activity.AutoplayActive = false;
    return;
  }
  // Reached only with no free games pending and bets accepted.
  StartGame();
}

void GameCycle::RequestSpin() {
  // Shows the full win first, so a count-up in progress jumps to its end.
  session_.Meters.DisplayedWin = session_.Meters.CurrentWin;
  if (!session_.Activity.InFeature && !session_.Activity.SpinInProgress) Prestartgame();
}

// A nested call while a game runs does nothing. Otherwise PaidGameStarting is matched by exactly
// one PaidGameEnded from Finished's destructor, whether steps returns or throws.
void GameCycle::RunAsOneGame(const std::function<void()>& steps) {
  if (game_in_progress_) return;
  game_in_progress_ = true;
  services_.PaidGameStarting();
  struct Finished {
    GameCycle& cycle;
    // The count at entry lets the destructor tell this game's own exception from one already
    // unwinding when the game began.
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
  // Autoplay's taskbar flashing stops for the duration of the game.
  host_.EnableTimer(GameTimer::Auto, false);
  if (session_.Bet.BetPerLine > kMaxBetPerLine) session_.Bet.BetPerLine = kMaxBetPerLine;
  sounds_.StopMusicNew();
  UpdatePayoutCaption();
  session_.Activity.SpinInProgress = true;
  services_.SaveProfile();
  presenter_.PrepScreen();
  StopFlashAndCountUp();

  // During a gamble or a feature no bet is taken and no reels spin; only the flags and captions
  // below change.
  if (!session_.Activity.GambleActive && !session_.Activity.InFeature) {
    // A failure while collecting, betting or spinning ends this game; the next one starts
    // clean. Quitting and programming errors still unwind.
    RunSurvivingFailure(
        [this] {
          CollectAndBet();
          StandardSpin(ReelsInPlay(session_), 1);
          presenter_.InitScreen(true);
          session_.Activity.GambleActive = false;
          UpdateCredits(true);
        },
        [this](std::string_view what) { services_.ReportFailure(what); });
  }
  // Cleared even after a survived failure, or later requests would stay blocked.
  session_.Activity.SpinInProgress = false;
  UpdatePayoutCaption();
}

// Clears the feature's games and multiplier but leaves CurrentWin, which CollectAndBet collects
// next game.
void GameCycle::AbandonGame() {
  // The win so far stays on the meter and is collected by the next game.
  session_.Activity.SpinInProgress = false;
  session_.Activity.InFeature = false;
  session_.Feature.FreeGamesRemaining = 0;
  session_.Bet.WinMultiplier = 1;
}

void GameCycle::CollectAndBet() {
  UpdatePayout(session_.Meters.CurrentWin);
  // The pause lets the collected win be seen before the meters reset; it is skipped when there is
  // no win or inside the feature.
  if (session_.Meters.CurrentWin > 0 && !session_.Activity.InFeature) clock_.Wait(250);
  session_.Reels.ReelShowsScatter = {};
  session_.Reels.ReelShowsWild = {};
  ShowFeatureLabel("", false);
  RegenerateStrips();

  // The win is paid into the credits before the bet is taken, so it can cover the bet.
  session_.Meters.Credits += session_.Meters.CurrentWin;
  session_.Counters.SessionWinLoss += session_.Meters.CurrentWin;
  session_.Counters.HistoryWinLoss += session_.Meters.CurrentWin;
  session_.Meters.CurrentWin = 0;
  session_.Meters.DisplayedWin = 0;
  session_.Activity.InFeature = false;
  session_.Bet.WinMultiplier = 1;

  const double bet = TotalBet();
  // Equal credits also borrow. Example: credits 150, win 50, bet 200: credits reach 200, the loan
  // makes 500200, and the bet leaves 500000.
  if (bet >= session_.Meters.Credits) BorrowFromBank();
  session_.Meters.Credits -= bet;
  services_.BetTaken(bet);
  session_.Counters.HistoryTurnover += bet;
  session_.Counters.SessionTurnover += bet;
  session_.Counters.SessionWinLoss -= bet;
  session_.Counters.HistoryWinLoss -= bet;
  // The counter stops at its limit instead of wrapping to a negative count.
  if (session_.Counters.GamesPlayed < std::numeric_limits<std::int32_t>::max())
    session_.Counters.GamesPlayed += 1;
  UpdateCredits(true);
  clock_.ProcessMessages();
}

void GameCycle::StandardSpin(const ReelFlags& spin, int factor) {
  InitiateGame(spin, false, StandardSpinLengths(session_, factor));
}

void GameCycle::InitiateGame(const ReelFlags& spin, bool doNotEvaluate,
                             const SpinLengths& lengths) {
  presenter_.RefreshMainCaption();
  presenter_.ShowReelWindow();

  if (!session_.Activity.GambleActive) {
    presenter_.MarkGameScreenShown();
    presenter_.SetFeatureMultiplier(session_.Bet.WinMultiplier);
    // AddSpin gets the session payout percent, e.g. turnover 1000 and win/loss -100 give 90; the
    // zero-turnover check avoids dividing by zero.
    if (!doNotEvaluate && session_.Counters.SessionTurnover != 0) {
      services_.AddSpin((session_.Counters.SessionTurnover + session_.Counters.SessionWinLoss) /
                        session_.Counters.SessionTurnover * 100);
    }
    presenter_.RefreshStatisticsIfShown();
    clock_.ProcessMessages();
    session_.Activity.SpinInProgress = true;
  }

  for (int reel = 1; reel <= kMaxReels; ++reel) {
    ReelState& state = session_.Reels.ReelStates[reel];
    // Reels not flagged or beyond ReelCount stay still and keep their old SpinLength.
    state.Spinning = spin[reel] && reel <= session_.Machine.ReelCount;
    if (state.Spinning) state.SpinLength = lengths[reel];
  }
  presenter_.ResetWinDisplay();
  // Cleared before the reels move so the last spin's scatters cannot trigger or pay again.
  session_.Feature.ScatterWinActive = false;
  session_.Feature.ScatterCount = 0;

  if (!session_.Activity.GambleActive) UpdatePayout(session_.Meters.CurrentWin);
  StopFlashAndCountUp();
  presenter_.InitScreen(true);
  sounds_.StopMusicNew();

  AnimateSpin(spin);

  CountScatters(session_);
  SortWindowByReel(session_.Reels, session_.Machine);
  presenter_.InitScreen(true);

  // Scatters are paid before the lines, so CalcnPayWins can tell a scatter-only win from
  // ScatterWin.
  PayScatters(session_);
  const bool evaluate = !doNotEvaluate;
  if (evaluate && !session_.Activity.GambleActive) CalcnPayWins();

  if (session_.Meters.CurrentWin > 0 && session_.Options.MusicOn && !session_.Activity.InFeature)
    sounds_.PlayMusicNew();

  if (!session_.Activity.GambleActive && evaluate && !session_.Activity.FeatureDisallowed) {
    // The trigger compares with RowCount: 3 Scatters on a 3-row machine, 4 on a 4-row one.
    const bool three_scatters = session_.Feature.ScatterCount >= session_.Machine.RowCount;
    if (three_scatters && !session_.Activity.InFeature) feature_->StartFreeGames();
    if (session_.Activity.InFeature && session_.Feature.ScatterCount >= session_.Machine.RowCount) {
      // A retrigger inside the feature awards five games per Scatter, e.g. 3 Scatters award 15.
      feature_->CountUpAward(session_.Feature.ScatterCount * 5, " Extra Free Games. ", "");
    }
    if (session_.Activity.InFeature && !feature_->FlowerGamesRunning() &&
        !feature_->FlowerBonusRunning()) {
      feature_->CheckFlowerBonus();
    }
  }

  session_.Activity.SpinInProgress = false;
  // Saved after every spin, so each free game's result is kept too.
  services_.SaveProfile();
}

// ---------------------------------------------------------------------------------------------
// The spin animation

void GameCycle::AnimateSpin(const ReelFlags& spin) {
  session_.Reels.FirstReelSettled = false;
  session_.Reels.LastReelSettled = false;
  session_.Reels.SpinDistance = 0;
  for (int reel = 1; reel <= kMaxReels; ++reel) {
    session_.Reels.ReelStates[reel].ScrollOffset = 0;
    // StopState -1 marks a reel that has not yet stopped; the stepping loop sets it to 1 and plays
    // the stop sound once.
    session_.Reels.ReelStates[reel].StopState = -1;
  }
  sounds_.ResetScatterLandings();

  reels_moving_ = true;
  // Clears reels_moving_ even when the animation throws, so HaltReels cannot act on a finished
  // spin.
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
  for (int reel = 1; reel <= s.Machine.ReelCount; ++reel) spinning += spin[reel] ? 1 : 0;
  // Lengths grow from reel to reel, so reel 1 and the last reel bound them; the max with 1 keeps
  // the index valid at zero reels.
  const int longest = std::max(s.Reels.ReelStates[1].SpinLength,
                               s.Reels.ReelStates[std::max(s.Machine.ReelCount, 1)].SpinLength);
  // In ultrafast each step is a whole 128-pixel row.
  const int step = s.Options.UltrafastMode ? 128 : s.Machine.ReelStepPixels;
  const int last_tick = longest + step + kSpinOverrun;
  // Settling is part of the drawing; in ultrafast nothing is drawn, so nothing settles and the
  // loop runs to its last tick.
  const bool settle = !s.Options.UltrafastMode;
  int common = 0;
  int travelled = 0;
  // Only ticks divisible by step do work, and each advances every moving reel by step pixels.
  // Example: step 32 works on ticks 32, 64, ... up to longest + 32 + 1920.
  int tick = s.Machine.ReelCount + 1;
  int steps = 0;
  const auto moving = [&](int reel) { return spin[reel] && reel <= s.Machine.ReelCount; };

  do {
    ++tick;
    if (step <= 0 || tick % step != 0) continue;
    ++steps;
    // Each time the common offset would pass a full row, every reel still within its length moves
    // back one symbol, wrapping from 0 to kStripLength - 1.
    if (common + step > 128) {
      common -= 128;
      for (int reel = 1; reel <= s.Machine.ReelCount; ++reel) {
        ReelState& state = s.Reels.ReelStates[reel];
        if (!moving(reel) || state.SpinLength < travelled) continue;
        state.Position = state.Position == 0 ? kStripLength - 1 : state.Position - 1;
      }
    }
    SetReelContents(s.Reels, s.Machine);
    for (int reel = 1; reel <= s.Machine.ReelCount; ++reel) {
      ReelState& state = s.Reels.ReelStates[reel];
      // A reel past its length stops; while settling it creeps back one pixel per step until its
      // offset sits on a row boundary or at 128 - ReelStepPixels.
      if (!moving(reel) || state.SpinLength >= travelled) continue;
      if (state.StopState == -1) {
        state.StopState = 1;
        sounds_.ReelStopSounds(reel);
      }
      if (!settle) continue;
      const auto aligned = [&] {
        const int rest = std::abs(state.ScrollOffset) % 128;
        return rest == 0 || rest == 128 - s.Machine.ReelStepPixels;
      };
      if (!aligned()) --state.ScrollOffset;
      if (aligned()) {
        // With a single reel spinning, that reel settling sets both flags and ends the loop.
        if (reel == 1 || spinning == 1) s.Reels.FirstReelSettled = true;
        if (reel == s.Machine.ReelCount || spinning == 1) s.Reels.LastReelSettled = true;
      }
    }
    if (!s.Options.UltrafastMode) presenter_.DrawSpinStep(SpinFrame{steps, common, travelled});
    clock_.ProcessMessages();
    for (int reel = 1; reel <= s.Machine.ReelCount; ++reel) {
      ReelState& state = s.Reels.ReelStates[reel];
      // A reel keeps scrolling until it comes within ReelSpeed of its length; subtracting 128
      // keeps the offset within one row.
      if (!moving(reel) || state.SpinLength - s.Options.ReelSpeed < travelled) continue;
      state.ScrollOffset += step;
      if (state.ScrollOffset + step > 128) state.ScrollOffset -= 128;
    }
    common += step;
    s.Reels.SpinDistance += step;
    travelled += step;
  } while (tick < last_tick && !(s.Reels.FirstReelSettled && s.Reels.LastReelSettled));
}

void GameCycle::StopReelsDirectly(const ReelFlags& spin) {
  GameSession& s = session_;
  const int step = s.Options.UltrafastMode ? 128 : s.Machine.ReelStepPixels;
  int longest = 0;
  for (int reel = 1; reel <= s.Machine.ReelCount; ++reel) {
    if (!spin[reel]) continue;
    ReelState& state = s.Reels.ReelStates[reel];
    // Jumps each reel straight to where ReelMoves says the stepping would stop; reducing moves
    // modulo the strip keeps the new position in range.
    const int moves = ReelMoves(state.SpinLength, step) % kStripLength;
    state.Position = (state.Position - moves + kStripLength) % kStripLength;
    state.StopState = 1;
    longest = std::max(longest, state.SpinLength);
  }
  SetReelContents(s.Reels, s.Machine);
  for (int reel = 1; reel <= s.Machine.ReelCount; ++reel) {
    if (spin[reel]) sounds_.ReelStopSounds(reel);
  }
  // Rounded to whole steps past the longest length, e.g. 1887 with step 32 gives 59 x 32 = 1888.
  s.Reels.SpinDistance = (longest / step + 1) * step;
  // In ultrafast nothing settles, as in StepReels.
  s.Reels.FirstReelSettled = !s.Options.UltrafastMode;
  s.Reels.LastReelSettled = !s.Options.UltrafastMode;
}

void GameCycle::HaltReels() {
  // Acts only while the reels move and before the first one has settled.
  if (!reels_moving_ || session_.Reels.FirstReelSettled) return;
  for (int reel = 1; reel <= session_.Machine.ReelCount; ++reel) {
    ReelState& state = session_.Reels.ReelStates[reel];
    // Each reel's length is cut to about two rows past the distance run so far, keeping its row
    // phase. Example: length 2783, distance 640: 95 + 640 + 256 = 991 rounds down to 896, then +
    // 96 - 1 gives 991 with 3 rows of 32.
    int length = state.SpinLength % 128 + session_.Reels.SpinDistance + 256;
    length -= length % 128;
    state.SpinLength = length + session_.Machine.ReelStepPixels * session_.Machine.RowCount - 1;
  }
}

// ---------------------------------------------------------------------------------------------
// Meters

void GameCycle::UpdateCredits(bool redraw) {
  if (session_.Meters.Credits > kMeterLimit) {
    session_.Meters.Credits = kMeterCutBack;
    session_.Meters.BankBalance += kMeterCutBack;
    services_.RefreshStatistics();
    services_.SaveProfile();
  }
  // Draws DisplayedWin, not CurrentWin, so a count-up in progress keeps its place.
  if (redraw) feature_->DrawMeters(session_.Meters.DisplayedWin);
}

void GameCycle::UpdatePayout(double value) {
  feature_->DrawMeters(value);
}

void GameCycle::ShowFinalWin() {
  StopFlashAndCountUp();
  sounds_.StopMusicNew();
  session_.Meters.DisplayedWin = session_.Meters.CurrentWin;
  UpdatePayout(session_.Meters.CurrentWin);
}

void GameCycle::UpdatePayoutCaption() {
  // Nothing is shown before the first bet, which would divide by zero, or while the presenter
  // shows nothing.
  if (session_.Counters.SessionTurnover == 0 || !presenter_.ShowsAnything()) return;
  // The win waiting on the meter is already the player's; leaving it out until the next game
  // collects it kept the caption a game behind.
  const double win_loss = session_.Counters.SessionWinLoss + session_.Meters.CurrentWin;
  // Example: turnover 2000, session win/loss -300 and 100 on the meter give -200, so 90%.
  const double percent =
      (session_.Counters.SessionTurnover + win_loss) / session_.Counters.SessionTurnover * 100;
  const Currency money = Currency::FromDouble(win_loss * session_.Machine.Denomination.ToDouble());
  const std::string text =
      "[Payout: " + FormatValue("%4n", percent) + "%" + " [" + FormatMoney(money) + "] " +
      ", Last feature: " +
      std::to_string(session_.Counters.GamesPlayed - session_.Counters.GamesAtLastFeature) +
      ", Played: " + FormatValue("%-.0n", session_.Counters.GamesPlayed) + "]";
  presenter_.SetPayoutCaption(text);
}

// ---------------------------------------------------------------------------------------------
// Autoplay

void GameCycle::AutoPlay() {
  // Inside the feature this call can only switch autoplay off.
  if (session_.Activity.InFeature && !session_.Activity.AutoplayActive) return;
  session_.Activity.AutoplayActive = !session_.Activity.AutoplayActive;
  if (!session_.Activity.AutoplayActive) return;  // a running loop ends after its current pass
  // Inside a game the flag stays set; the loop would otherwise run its games inside that one.
  if (session_.Activity.SpinInProgress || session_.Activity.GambleActive || game_in_progress_)
    return;
  // Pumped input can clear the flag, which ends the loop after its current pass.
  while (session_.Activity.AutoplayActive) {
    const bool ready =
        !CountingUp() && !session_.Activity.SpinInProgress && !session_.Activity.InFeature;
    if (ready) {
      Prestartgame();
      // With the flag set, the nested AutoPlay only toggles it off, so a win above the cutoff
      // stops autoplay.
      if (session_.Meters.CurrentWin > session_.Options.AutoplayCutoff &&
          session_.Activity.AutoplayActive)
        AutoPlay();
    }
    // Between games only pending input runs. While no game can start (a count-up or a gamble
    // runs) the loop sleeps until the next tick or the player's next input.
    host_.PumpMessages(!ready || session_.Activity.GambleActive);
  }
}

void GameCycle::AutoTimerTimer() {
  // The timer turns itself off once the window is restored or the app closes.
  if (session_.Activity.AppClosing || !presenter_.MainWindowMinimised()) {
    host_.EnableTimer(GameTimer::Auto, false);
    return;
  }
  presenter_.FlashTaskbar();
}

void GameCycle::ResumeAfterFeature() {
  if (session_.Activity.InFeature || !services_.AutoplayOffAfterFeature() ||
      !session_.Activity.AutoplayActive) {
    return;
  }
  // The flag is set here, so AutoPlay toggles it off: autoplay stops after the feature, and the
  // Auto timer flashes the taskbar while the window is minimised.
  AutoPlay();
  host_.EnableTimer(GameTimer::Auto, true);
}

// ---------------------------------------------------------------------------------------------
// Bank

void GameCycle::BorrowFromBank() {
  sounds_.PlaySoundByName("Cash", 0);
  session_.Meters.Credits += kBankLoan;
  session_.Meters.BankBalance -= kBankLoan;
  services_.SaveProfile();
  UpdateCredits(true);
  // A loan taken for a game the credits did not cover would otherwise go unnoticed; the label
  // stays until the next game starts.
  ShowFeatureLabel("Your bank lent you " + FormatValue("%-.0n", kBankLoan) + " credits (" +
                       FormatValue("%-.2m", kBankLoan * session_.Machine.Denomination.ToDouble()) +
                       ")",
                   true);
}

void GameCycle::BankAboveHalfMillion() {
  // Moves all credits above 500000 to the bank, e.g. 750000 leaves 500000 and banks 250000.
  if (session_.Meters.Credits <= kBankLoan) return;
  session_.Meters.BankBalance += session_.Meters.Credits - kBankLoan;
  session_.Meters.Credits = kBankLoan;
  services_.RefreshStatistics();
  services_.SaveProfile();
  UpdateCredits(true);
}

void GameCycle::BankExcessCredits() {
  // Keeps 20000 and banks the whole part of the rest, e.g. 20500.7 banks 500 and leaves 20000.7.
  // An excess of 1 or less, such as from 20001.9, moves nothing.
  const double excess = std::floor(session_.Meters.Credits - 20000);
  if (!(excess > 1)) return;
  session_.Meters.Credits -= excess;
  session_.Meters.BankBalance += excess;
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
  // A changed cutoff also switches autoplay off.
  if (outcome.CutoffChanged) {
    services_.RefreshStatistics();
    services_.SaveProfile();
    session_.Activity.AutoplayActive = false;
  }
}

void GameCycle::CalcnPayWins() {
  // The cycle passes itself as the evaluation hooks; its timer methods below serve the
  // evaluation's callbacks.
  zolbrant::CalcnPayWins(session_, *this);
}

void GameCycle::RegenerateStrips() {
  // A layout function given in the options decides the strips in place of strips_' random ones.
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
  // The text is kept in feature_label_ as well as shown.
  feature_label_ = text;
  presenter_.UpdateFeatureLabel(text, visible);
}

void GameCycle::ToggleFlashTimer() {
  // Flips the timer, so a second call while a win flashes stops the flashing.
  host_.EnableTimer(GameTimer::Flash, !host_.TimerEnabled(GameTimer::Flash));
}

void GameCycle::StartPayTimer() {
  host_.EnableTimer(GameTimer::Pay, true);
}

void GameCycle::StopPayTimer() {
  host_.EnableTimer(GameTimer::Pay, false);
}

}  // namespace zolbrant
