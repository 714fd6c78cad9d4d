/*
 * Runs the two gambles on the current win, the card double-up and the roulette table, and keeps
 * their record file. Connect and ConnectRoulette hand over the game cycle and the views, and
 * StartUp loads the record. A card gamble goes from ButtonDoubleUpClick through clicks to
 * ChooseCard, DrawCard and CardWon or CardLost. A roulette bet goes from StartRoulette or
 * RunAutoRoulette through PlaceBet, SpinWheel and FinishRoulette to CloseRoulette. Both settle the
 * meters and save the profile as soon as the card or number is drawn and then only show it, while
 * Active, input_enabled_, BetLocked and the session's GambleActive keep other input out.
 */
#include "gamble/gamble.h"

#include <cmath>
#include <utility>

#include "engine/game_cycle.h"
#include "engine/text_format.h"

namespace zolbrant {
namespace {

constexpr std::int32_t kCardPictureWidth = 60;
// The pitch given to the Congrats sound when a card wins.
constexpr int kCongratsHz = 35800;
constexpr int kOutcomeMs = 1000;
constexpr int kAutoDoubleUpMs = 2000;
constexpr char kDamagedSuffix[] = ".damaged";
constexpr int kResultMs = 2200;
constexpr int kBlinks = 10;
constexpr int kBlinkMs = 100;
constexpr int kCallOutPauseMs = 420;
// One wheel turn shows frames 0..11.
constexpr std::int32_t kWheelFrames = 12;

// Holds GambleActive while a card or a roulette bet is settled: no game, bet or second gamble may
// start from the input that runs during its pauses.
class GambleStepRunning {
 public:
  // The previous value is saved, so nested holders and early exits each restore what was there
  // before.
  explicit GambleStepRunning(GameSession& session)
      : session_(session), was_(std::exchange(session.Activity.GambleActive, true)) {}
  ~GambleStepRunning() { session_.Activity.GambleActive = was_; }
  GambleStepRunning(const GambleStepRunning&) = delete;
  GambleStepRunning& operator=(const GambleStepRunning&) = delete;

 private:
  GameSession& session_;
  bool was_;
};

}  // namespace

TGamble::TGamble(GameSession& session, FileSystem& files) : session_(session), files_(files) {}

void TGamble::Connect(GameCycle& cycle, CardGambleView& view) {
  cycle_ = &cycle;
  view_ = &view;
}

void TGamble::ConnectRoulette(RouletteView& view, std::function<std::string()> clockText) {
  roulette_ = &view;
  clock_text_ = std::move(clockText);
}

void TGamble::StartUp() {
  LoadHistory();
  SetDoubleUpAutoPick(Record.DoubleUpAutoPick);
}

// ---------------------------------------------------------------------------------------------
// Record file

std::string TGamble::FilePath() const {
  return session_.GameFolder + "/" + std::string(kGambleRecordFileName);
}

void TGamble::LoadHistory() {
  const std::string path = FilePath();
  const auto bytes = files_.ReadWholeFile(path);
  // A missing file leaves the defaults without a notice; only a file that exists but cannot be
  // read marks the file damaged.
  if (!bytes) {
    if (files_.PathExists(path)) {
      damaged_file_ = true;
      notices_.push_back("The gamble history file \"" + std::string(kGambleRecordFileName) +
                         "\" cannot be read; the gamble starts from its defaults.");
    }
    return;
  }
  DecodedGambleRecord decoded = DecodeGambleRecord(*bytes);
  // The readable part is kept even when faults follow; the faults are joined with "; " into one
  // notice.
  Record = std::move(decoded.Record);
  if (decoded.Faults.empty()) return;
  damaged_file_ = true;
  std::string reasons;
  for (const std::string& fault : decoded.Faults) {
    if (!reasons.empty()) reasons += "; ";
    reasons += fault;
  }
  notices_.push_back("The gamble history file \"" + std::string(kGambleRecordFileName) +
                     "\" is damaged (" + reasons +
                     "). What could be read is kept; the damaged file is kept beside it with \"" +
                     kDamagedSuffix + "\" added to its name.");
}

void TGamble::SaveHistory() {
  const std::string path = FilePath();
  // The damaged file stays for whoever wants to look at it; a sound one takes its place.
  if (damaged_file_ && files_.PathExists(path) && !files_.MovePath(path, path + kDamagedSuffix)) {
    return;
  }
  damaged_file_ = false;
  files_.WriteFileAtomic(path, EncodeGambleRecord(Record));
}

std::vector<std::string> TGamble::TakeNotices() {
  // Hands over the queued notices and leaves the queue empty.
  return std::exchange(notices_, {});
}

// ---------------------------------------------------------------------------------------------
// Card gamble

bool TGamble::CardGambleAllowed() const {
  const GameSession& s = session_;
  // The negated comparison also refuses a NaN win.
  if (!Connected() || WinGambled || s.Activity.InFeature || !(s.Meters.CurrentWin > 0))
    return false;
  // Nothing is gambled from inside a game or a gamble step.
  if (s.Activity.SpinInProgress || s.Activity.GambleActive || cycle_->GameInProgress())
    return false;
  return s.Meters.CurrentWin <= kLargestGambledWin;
}

bool TGamble::ButtonDoubleUpClick() {
  if (!CardGambleAllowed()) return false;
  // Set before the gamble starts, so each win is gambled once; BeginNewGame clears it.
  WinGambled = true;
  cycle_->sounds().StopMusicNew();
  BeginCardGamble();
  DrawCardScreen();
  return true;
}

void TGamble::BeginCardGamble() {
  // GambleActive is held only while the screen is prepared, then cleared whatever it was before.
  session_.Activity.GambleActive = true;
  GamblesWon = 0;
  PrepareGambleScreen(true);
  Active = true;
  Mode = GambleMode::Card;
  session_.Activity.GambleActive = false;
}

void TGamble::PrepareGambleScreen(bool clear) {
  if (!Connected()) return;
  // The game screen sets the card pictures narrower for its own use whenever it is laid out,
  // so they are made ready again every time, not only the first.
  const std::int32_t card_height = view_->PrepareCardPictures();
  // The layout is computed once; RedrawScreen clears MetricsReady to force a new one.
  if (!MetricsReady) {
    Layout = ComputeCardLayout(view_->SurfaceWidth(), view_->SurfaceHeight(), kCardPictureWidth,
                               card_height);
    MetricsReady = true;
  }
  if (clear) {
    cycle_->StopFlashTimer();
    view_->Blank();
  }
  // Active is set even when the screen is not cleared.
  Active = true;
}

void TGamble::DrawCardScreen() {
  if (!Connected()) return;
  session_.Meters.DisplayedWin = session_.Meters.CurrentWin;
  input_enabled_ = true;
  // Both are reset to values outside the suit and pick ranges until the next pick.
  DrawnSuit = -1;
  Choice = -2;
  // Laid out again here from the current surface, whatever MetricsReady says.
  Layout = ComputeCardLayout(view_->SurfaceWidth(), view_->SurfaceHeight(), kCardPictureWidth,
                             view_->PrepareCardPictures());
  // The card screen shows the magnitude of the win.
  view_->ShowCardScreen(CardScreenContent{Layout, GamblesWon, std::fabs(session_.Meters.CurrentWin),
                                          session_.Profile.GambleHistory});
}

void TGamble::DrawCardHistory() {
  if (Connected()) view_->DrawCardHistory(Layout, session_.Profile.GambleHistory);
}

void TGamble::HandleClick(std::int32_t x, std::int32_t y) {
  if (!AcceptsClicks() || session_.Activity.InFeature) return;
  // A mode other than card or roulette ignores the click.
  if (Mode == GambleMode::Card) {
    HandleCardClick(x, y);
  } else if (Mode == GambleMode::Roulette) {
    HandleRouletteClick(x, y);
  }
}

void TGamble::HandleCardClick(std::int32_t x, std::int32_t y) {
  const std::int32_t pick = CardPickAt(Layout, x, y);
  // A click outside all six pick areas is ignored.
  if (pick >= 0) ChooseCard(pick);
}

void TGamble::ChooseCard(std::int32_t pick) {
  // Only Active is checked, not input, so the automatic double-up can pick while clicks are off.
  if (!Connected() || !Active || pick < 0 || pick >= kPickCount) return;
  // One card per pick: a second click while this one is drawn is not another pick.
  input_enabled_ = false;
  cycle_->sounds().PlaySoundByName("Spin", 0);
  Choice = pick;
  DrawCard();
}

void TGamble::DrawCard() {
  const GambleStepRunning settling(session_);
  // The drawn suit enters the profile's history whether the pick wins or loses.
  DrawnSuit = session_.RandInt(4);
  PushCardHistory(session_.Profile.GambleHistory, DrawnSuit);
  // The card decides the win the moment it is drawn, and the profile keeps it: quitting or a
  // crash during the pauses that show it must neither give back the stake nor lose a win.
  const bool won = CardPickWins(Choice, DrawnSuit);
  const double stake = session_.Meters.CurrentWin;
  if (won) {
    // A stake of 50 on red with hearts drawn gives 100, on hearts it gives 200; a loss zeroes both
    // the win and the shown win.
    session_.Meters.CurrentWin *= CardPickMultiplier(Choice);
  } else {
    session_.Meters.CurrentWin = 0;
    session_.Meters.DisplayedWin = 0;
  }
  cycle_->services().WinGambled(GambleKind::Card, stake, session_.Meters.CurrentWin);
  cycle_->services().SaveProfile();
  DrawCardHistory();
  // Other input may run here; settling holds GambleActive meanwhile and the outcome is already
  // saved.
  cycle_->clock().ProcessMessages();
  view_->DrawDrawnCard(Layout, DrawnSuit);
  if (won) {
    CardWon();
  } else {
    CardLost();
  }
}

void TGamble::CardWon() {
  input_enabled_ = false;
  GamblesWon += 1;
  cycle_->UpdatePayout(session_.Meters.CurrentWin);
  // Best wins are checked after the first won card of a run only.
  if (GamblesWon <= 1) cycle_->CheckBestWins();
  view_->ShowCardOutcome(Layout, true);
  cycle_->sounds().PlaySoundPitch("Congrats", 0, kCongratsHz);
  Wait(kOutcomeMs);
  // Above the gambling cap the run ends; otherwise a fresh screen offers the next pick on the
  // raised win.
  if (session_.Meters.CurrentWin > kLargestGambledWin) {
    // As far as the meters go: the win is kept and the normal screen returns.
    EndGamble();
    cycle_->reel_presenter().PrepScreen();
    cycle_->reel_presenter().InitScreen(true);
    return;
  }
  PrepareGambleScreen(true);
  DrawCardScreen();
}

void TGamble::CardLost() {
  cycle_->UpdatePayout(0);
  Active = false;
  view_->ShowCardOutcome(Layout, false);
  cycle_->sounds().PlaySoundByName("Bounce", 0);
  // Ended before the pause, so input during the outcome is refused.
  EndGamble();
  Wait(kOutcomeMs);
  cycle_->reel_presenter().PrepScreen();
  cycle_->reel_presenter().InitScreen(true);
}

void TGamble::RedrawScreen() {
  if (!Connected()) return;
  if (Mode == GambleMode::Card && AcceptsClicks()) {
    // A card being drawn finishes its own screen.
    MetricsReady = false;
    PrepareGambleScreen(true);
    DrawCardScreen();
  } else if (Mode == GambleMode::Roulette && ShowingScreen() && RoulettePlayable()) {
    // DrawRouletteTable sets Active through PrepareGambleScreen, so it is saved and put back;
    // redrawing_ keeps the recommendation unchanged, and input is turned on only while no bet is
    // locked.
    const bool active = Active;
    redrawing_ = true;
    DrawRouletteTable(!BetLocked, false);
    redrawing_ = false;
    Active = active;
    // The locked bet's chip is drawn again; the range check keeps the index inside BetAreas.
    if (BetLocked && BetCode >= 1 && BetCode <= kLastBetCode) {
      roulette_->DrawChip(BetAreas[static_cast<std::size_t>(BetCode)]);
    }
    roulette_->Present();
  }
}

void TGamble::EndGamble() {
  Active = false;
  input_enabled_ = false;
}

void TGamble::LeaveGamble() {
  // Read before EndGamble clears Active.
  const bool table_open = Active && Mode == GambleMode::Roulette;
  EndGamble();
  if (table_open) CloseRoulette();
}

void TGamble::Wait(int ms) {
  cycle_->clock().Wait(ms);
}

// ---------------------------------------------------------------------------------------------
// Automatic double-up

void TGamble::SetDoubleUpAutoPick(std::int32_t pick) {
  // A pick outside kNoAutoPick..kLastPick is ignored and nothing is saved.
  if (pick < kNoAutoPick || pick > kLastPick) return;
  Record.DoubleUpAutoPick = pick;
  SaveHistory();
}

void TGamble::RunAutomaticDoubleUp() {
  // A negative pick means no automatic double-up.
  if (!Connected() || Record.DoubleUpAutoPick < 0) return;
  cycle_->ShowFeatureLabel(kAutoDoubleUpRunning, true);
  view_->Blank();
  BeginCardGamble();
  DrawCardScreen();
  // Input stays off before and after the pick, since a won card draws a fresh screen that turns it
  // back on; one card is drawn whatever it shows, then the gamble ends.
  input_enabled_ = false;
  ChooseCard(Record.DoubleUpAutoPick);
  input_enabled_ = false;
  Wait(kAutoDoubleUpMs);
  EndGamble();
  cycle_->reel_presenter().PrepScreen();
  cycle_->reel_presenter().InitScreen(true);
  cycle_->ShowFeatureLabel(kAutoDoubleUpDone, true);
}

// ---------------------------------------------------------------------------------------------
// Hooks of the game cycle

void TGamble::BeginNewGame() {
  WinGambled = false;
  if (Active) EndGamble();
}

void TGamble::RunAutoGamble() {
  // Neither automatic gamble runs on no win, a NaN win or a win above the cap.
  if (!(session_.Meters.CurrentWin > 0) || session_.Meters.CurrentWin > kLargestGambledWin) return;
  // A selection that names no bet would open the table and leave it standing.
  const bool roulette = Record.AutoRouletteOn == 1 && RoulettePlayable() &&
                        Record.AutoRouletteChoice >= 0 &&
                        Record.AutoRouletteChoice < kAutoRouletteChoices;
  // Roulette takes precedence when both automatic gambles are set.
  if (roulette) {
    RunAutoRoulette();
  } else if (Record.DoubleUpAutoPick >= 0) {
    RunAutomaticDoubleUp();
  }
}

// ---------------------------------------------------------------------------------------------
// Roulette

bool TGamble::RouletteAllowed() const {
  const GameSession& s = session_;
  // The same refusals as the card gamble, with RoulettePlayable in place of the connection check
  // and a lower cap.
  if (!RoulettePlayable() || WinGambled || s.Activity.InFeature || !(s.Meters.CurrentWin > 0))
    return false;
  if (s.Activity.SpinInProgress || s.Activity.GambleActive || cycle_->GameInProgress())
    return false;
  // A straight win must stay on the meters.
  return s.Meters.CurrentWin <= kLargestGambledWin / 35 * 4;
}

bool TGamble::StartRoulette() {
  // Both are set before the check, so a refused start still changes them.
  BetLocked = false;
  Record.RouletteStyle = 1;
  if (!RouletteAllowed()) return false;
  cycle_->sounds().StopMusicNew();
  WinGambled = true;
  DrawRouletteTable(true, true);
  return true;
}

std::string TGamble::StakeText(double win) const {
  // The win in credits times the denomination, rounded through Currency: 250 credits at 0.05 show
  // as 250 followed by 12.50 in the money format.
  const double money =
      Currency::FromDouble(win * session_.Machine.Denomination.ToDouble()).ToDouble();
  return FormatValue("%-.0f", win) + " (" + FormatValue("%2m", money) + ")";
}

void TGamble::DrawRouletteTable(bool enableInput, bool flip) {
  if (!RoulettePlayable()) return;
  cycle_->ShowFeatureLabel(cycle_->FeatureLabelText(), false);
  session_.Meters.DisplayedWin = session_.Meters.CurrentWin;
  if (enableInput) input_enabled_ = true;
  Mode = GambleMode::Roulette;
  roulette_->OpenTable();
  PrepareGambleScreen(true);
  BetAreas = ComputeBetAreas();
  // Each fresh table draws a new recommendation; its text shows the number one below the stored
  // value.
  if (!redrawing_) Recommendation = RouletteRecommendation(Record, session_.Rng);
  // While a bet is in play the table shows what was staked until the result is shown.
  if (!BetLocked) shown_stake_ = session_.Meters.CurrentWin;
  RouletteTableContent content{Record, StakeText(shown_stake_), {}, false};
  if (!BetLocked) {
    content.Recommendation =
        "System recommends you choose number " + std::to_string(Recommendation - 1);
  }
  const double straight = 35 * shown_stake_;
  // With a stake of 10, the straight win of 350 must beat both the best game win and the best
  // feature win.
  content.BestWinReachable =
      straight > session_.Best.BestGameWin && straight > session_.Best.BestFeatureWin;
  roulette_->DrawTable(content);
  if (flip) roulette_->Present();
}

void TGamble::HandleRouletteClick(std::int32_t x, std::int32_t y) {
  // Nothing answers while a bet is in play, EXIT included: the spin finishes first.
  if (BetLocked) return;
  // Code 0 means the point is on no bet area; a bet counts only while the table is active, and a
  // click on neither a bet nor the exit does nothing.
  const std::int32_t code = BetCodeAt(BetAreas, x, y);
  if (code != 0) {
    if (Active) PlaceBet(code);
    return;
  }
  if (OnRouletteExit(x, y)) {
    EndGamble();
    CloseRoulette();
  }
}

void TGamble::PlaceBet(std::int32_t code) {
  if (!RoulettePlayable() || code < 1 || code > kLastBetCode) return;
  // Locked before anything is drawn, so clicks during the spin reach no bet or exit; GambleActive
  // is held through the spin and the settlement.
  BetLocked = true;
  Active = false;
  input_enabled_ = false;
  const GambleStepRunning bet_in_play(session_);
  cycle_->sounds().PlaySoundByName("Spin", 0);
  BetCode = code;
  DrawRouletteTable(true, false);
  // DrawRouletteTable turned input back on, so it is cleared again.
  input_enabled_ = false;
  roulette_->DrawChip(BetAreas[static_cast<std::size_t>(code)]);
  SpinWheel();
  SettleRoulette();
}

void TGamble::SpinWheel() {
  // Ultrafast mode spins one turn, with neither the start nor the end sound; otherwise 6 plus
  // RandInt(2) turns.
  const int turns = session_.Options.UltrafastMode ? 1 : 6 + session_.RandInt(2);
  if (turns > 1) cycle_->sounds().PlaySoundByName("roulettestart", 0);
  for (int t = 1; t <= turns; ++t) {
    // The end sound starts one turn before the last.
    if (t == turns - 1) cycle_->sounds().PlaySoundByName("rouletteend", 0);
    for (std::int32_t frame = 0; frame < kWheelFrames; ++frame) {
      roulette_->ShowWheelFrame(frame);
      // Each turn waits 10 ms longer per frame, so the wheel slows: six turns take 12 x 10 x
      // (1+2+...+6) = 2520 ms.
      Wait(10 * t);
    }
  }
  // A pocket from 1 + RandInt(38) is mapped to its bet code.
  DrawnCode = DrawnCodeOfPocket(1 + session_.RandInt(38));
  RecordSpin();
  roulette_->DrawDrawnNumber(DrawnCode);
  roulette_->Present();
  if (session_.Options.GreetingsOn) {
    const std::vector<std::string> words = CallOutFiles(DrawnCode);
    for (std::size_t i = 0; i < words.size(); ++i) {
      // The pause falls between words, not before the first.
      if (i > 0) cycle_->clock().ForceWait(kCallOutPauseMs);
      cycle_->sounds().PlayFile(words[i]);
    }
  }
  ShowResult();
}

void TGamble::RecordSpin() {
  // The number decides the win the moment it is drawn, and the profile and the record keep it:
  // quitting or a crash during the call-out, the blinks or the result must neither give back
  // the stake nor lose a win. What follows only shows it.
  outcome_ = SettleRouletteBet(BetCode, DrawnCode);
  // Meters first, then the profile; the counters, recent spins and history entry follow, and the
  // record is saved.
  StakeAmount = session_.Meters.CurrentWin;
  session_.Meters.CurrentWin = outcome_.Won ? session_.Meters.CurrentWin * outcome_.Multiplier : 0;
  ResultAmount = session_.Meters.CurrentWin;
  cycle_->services().WinGambled(GambleKind::Roulette, StakeAmount, ResultAmount);
  cycle_->services().SaveProfile();
  CountRouletteSpin(Record.Counters, BetCode, DrawnCode, outcome_.Won);
  PushRecentSpin(Record, DrawnCode, BetCode);
  // Without a clock text the history entry gets an empty time.
  AppendHistoryEntry(Record, StakeAmount, ResultAmount, BetCode, DrawnCode,
                     clock_text_ ? clock_text_() : std::string());
  SaveHistory();
  if (HistoryChanged) HistoryChanged();
}

void TGamble::ShowResult() {
  DrawRouletteTable(false, false);
  const CardArea& pocket = BetAreas[static_cast<std::size_t>(DrawnCode)];
  const CardArea& bet = BetAreas[static_cast<std::size_t>(BetCode)];
  // Ten blinks 100 ms apart take about one second.
  for (std::int32_t k = 1; k <= kBlinks; ++k) {
    roulette_->DrawBlink(pocket, k, DrawnCode, bet);
    roulette_->DrawDrawnNumber(DrawnCode);
    roulette_->Present();
    Wait(kBlinkMs);
  }
}

void TGamble::SettleRoulette() {
  FinishRoulette(outcome_);
}

void TGamble::FinishRoulette(const RouletteOutcome& outcome) {
  input_enabled_ = false;
  Active = false;
  // The table now shows the settled win instead of the stake.
  shown_stake_ = session_.Meters.CurrentWin;
  if (outcome.Won) {
    cycle_->sounds().PlaySoundByName("Congrats", 0);
    DrawRouletteTable(false, false);
    roulette_->DrawDrawnNumber(DrawnCode);
    cycle_->CheckBestWins();
  } else {
    session_.Meters.DisplayedWin = 0;
    DrawRouletteTable(false, false);
    roulette_->DrawDrawnNumber(DrawnCode);
    // A loss presents its picture before the Bounce sound; a win presents only once, below.
    roulette_->Present();
    cycle_->sounds().PlaySoundByName("Bounce", 0);
  }
  roulette_->Present();
  // Ended before the pause, but BetLocked stays set through it, so clicks during the result reach
  // neither a bet nor the exit.
  EndGamble();
  Wait(kResultMs);
  BetLocked = false;
  CloseRoulette();
}

void TGamble::CloseRoulette() {
  if (!Connected()) return;
  // Without a roulette view, only the reel screen and payout are restored.
  if (roulette_ != nullptr) roulette_->CloseTable();
  cycle_->reel_presenter().PrepScreen();
  cycle_->reel_presenter().InitScreen(true);
  cycle_->UpdatePayout(session_.Meters.CurrentWin);
}

void TGamble::SetAutoRoulette(std::int32_t selection, bool on) {
  // A selection outside 0..kAutoRouletteChoices-1 is ignored and nothing is saved.
  if (selection < 0 || selection >= kAutoRouletteChoices) return;
  Record.AutoRouletteOn = on ? 1 : 0;
  Record.AutoRouletteChoice = selection;
  SaveHistory();
}

void TGamble::RunAutoRoulette() {
  // Locked from the start so DrawRouletteTable shows no recommendation text and keeps
  // shown_stake_, which is set just below; a refusal unlocks it.
  BetLocked = true;
  if (!RoulettePlayable() || WinGambled || session_.Activity.InFeature ||
      !(session_.Meters.CurrentWin > 0)) {
    BetLocked = false;
    return;
  }
  WinGambled = true;
  shown_stake_ = session_.Meters.CurrentWin;
  cycle_->ShowFeatureLabel(kAutoRouletteRunning, true);
  DrawRouletteTable(true, true);
  input_enabled_ = false;
  // The bet comes from the stored choice and the recommendation just drawn; PlaceBet spins,
  // settles and closes the table before the screen and labels are set.
  PlaceBet(AutoRouletteBet(Record.AutoRouletteChoice, Recommendation, session_.Rng));
  BetLocked = false;
  cycle_->reel_presenter().PrepScreen();
  cycle_->reel_presenter().InitScreen(true);
  cycle_->ShowFeatureLabel(kAutoRouletteDone, true);
}

}  // namespace zolbrant
