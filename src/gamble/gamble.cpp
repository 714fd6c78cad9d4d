#include "gamble/gamble.h"

#include <cmath>
#include <utility>

#include "engine/game_cycle.h"
#include "platform/files.h"

namespace zolbrant {
namespace {

constexpr std::int32_t kCardPictureWidth = 60;
constexpr int kCongratsHz = 35800;
constexpr int kOutcomeMs = 1000;
constexpr int kAutoDoubleUpMs = 2000;
constexpr char kDamagedSuffix[] = ".damaged";

// Holds GambleActive while a card is drawn and settled: no game, bet or second gamble may start
// from the input that runs during its pauses.
class SettlingCard {
 public:
  explicit SettlingCard(GameSession& session)
      : session_(session), was_(std::exchange(session.GambleActive, true)) {}
  ~SettlingCard() { session_.GambleActive = was_; }
  SettlingCard(const SettlingCard&) = delete;
  SettlingCard& operator=(const SettlingCard&) = delete;

 private:
  GameSession& session_;
  bool was_;
};

}  // namespace

TGamble::TGamble(GameSession& session) : session_(session) {}

void TGamble::Connect(GameCycle& cycle, CardGambleView& view) {
  cycle_ = &cycle;
  view_ = &view;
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
  const auto bytes = ReadWholeFile(path);
  if (!bytes) {
    if (PathExists(path)) {
      damaged_file_ = true;
      notices_.push_back("The gamble history file \"" + std::string(kGambleRecordFileName) +
                         "\" cannot be read; the gamble starts from its defaults.");
    }
    return;
  }
  DecodedGambleRecord decoded = DecodeGambleRecord(*bytes);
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
  if (damaged_file_ && PathExists(path) && !MovePath(path, path + kDamagedSuffix)) return;
  damaged_file_ = false;
  WriteFileAtomic(path, EncodeGambleRecord(Record));
}

std::vector<std::string> TGamble::TakeNotices() {
  return std::exchange(notices_, {});
}

// ---------------------------------------------------------------------------------------------
// Card gamble

bool TGamble::CardGambleAllowed() const {
  const GameSession& s = session_;
  if (!Connected() || WinGambled || s.InFeature || !(s.CurrentWin > 0)) return false;
  // Nothing is gambled from inside a game or a gamble step.
  if (s.SpinInProgress || s.GambleActive || cycle_->GameInProgress()) return false;
  return s.CurrentWin <= kLargestGambledWin;
}

bool TGamble::ButtonDoubleUpClick() {
  if (!CardGambleAllowed()) return false;
  WinGambled = true;
  cycle_->sounds().StopMusicNew();
  BeginCardGamble();
  DrawCardScreen();
  return true;
}

void TGamble::BeginCardGamble() {
  session_.GambleActive = true;
  GamblesWon = 0;
  PrepareGambleScreen(true);
  Active = true;
  Mode = GambleMode::Card;
  session_.GambleActive = false;
}

void TGamble::PrepareGambleScreen(bool clear) {
  if (!Connected()) return;
  // The game screen sets the card pictures narrower for its own use whenever it is laid out,
  // so they are made ready again every time, not only the first.
  const std::int32_t card_height = view_->PrepareCardPictures();
  if (!MetricsReady) {
    Layout = ComputeCardLayout(view_->SurfaceWidth(), view_->SurfaceHeight(), kCardPictureWidth,
                               card_height);
    MetricsReady = true;
  }
  if (clear) {
    cycle_->StopFlashTimer();
    view_->Blank();
  }
  Active = true;
}

void TGamble::DrawCardScreen() {
  if (!Connected()) return;
  session_.DisplayedWin = session_.CurrentWin;
  input_enabled_ = true;
  DrawnSuit = -1;
  Choice = -2;
  Layout = ComputeCardLayout(view_->SurfaceWidth(), view_->SurfaceHeight(), kCardPictureWidth,
                             view_->PrepareCardPictures());
  view_->ShowCardScreen(CardScreenContent{Layout, GamblesWon, std::fabs(session_.CurrentWin),
                                          session_.GambleHistory});
}

void TGamble::DrawCardHistory() {
  if (Connected()) view_->DrawCardHistory(Layout, session_.GambleHistory);
}

void TGamble::HandleClick(std::int32_t x, std::int32_t y) {
  if (!AcceptsClicks() || session_.InFeature) return;
  if (Mode == GambleMode::Card) HandleCardClick(x, y);
}

void TGamble::HandleCardClick(std::int32_t x, std::int32_t y) {
  const std::int32_t pick = CardPickAt(Layout, x, y);
  if (pick >= 0) ChooseCard(pick);
}

void TGamble::ChooseCard(std::int32_t pick) {
  if (!Connected() || !Active || pick < 0 || pick >= kPickCount) return;
  // One card per pick: a second click while this one is drawn is not another pick.
  input_enabled_ = false;
  cycle_->sounds().PlaySoundByName("Spin", 0);
  Choice = pick;
  DrawCard();
}

void TGamble::DrawCard() {
  const SettlingCard settling(session_);
  DrawnSuit = session_.RandInt(4);
  PushCardHistory(session_.GambleHistory, DrawnSuit);
  DrawCardHistory();
  cycle_->clock().ProcessMessages();
  view_->DrawDrawnCard(Layout, DrawnSuit);
  if (CardPickWins(Choice, DrawnSuit)) {
    CardWon();
  } else {
    CardLost();
  }
}

void TGamble::CardWon() {
  input_enabled_ = false;
  GamblesWon += 1;
  session_.CurrentWin *= CardPickMultiplier(Choice);
  // A crash from here on must not give back the win before the gamble, nor lose this one.
  cycle_->services().SaveProfile();
  cycle_->UpdatePayout(session_.CurrentWin);
  if (GamblesWon <= 1) cycle_->CHS();
  view_->ShowCardOutcome(Layout, true);
  cycle_->sounds().PlaySoundPitch("Congrats", 0, kCongratsHz);
  Wait(kOutcomeMs);
  if (session_.CurrentWin > kLargestGambledWin) {
    // As far as the meters go: the win is kept and the normal screen returns.
    EndGamble();
    cycle_->presenter().PrepScreen();
    cycle_->presenter().InitScreen(true);
    return;
  }
  PrepareGambleScreen(true);
  DrawCardScreen();
}

void TGamble::CardLost() {
  session_.CurrentWin = 0;
  session_.DisplayedWin = 0;
  cycle_->services().SaveProfile();
  cycle_->UpdatePayout(0);
  Active = false;
  view_->ShowCardOutcome(Layout, false);
  cycle_->sounds().PlaySoundByName("Bounce", 0);
  EndGamble();
  Wait(kOutcomeMs);
  cycle_->presenter().PrepScreen();
  cycle_->presenter().InitScreen(true);
}

void TGamble::RedrawScreen() {
  if (!Active || !Connected()) return;
  MetricsReady = false;
  PrepareGambleScreen(true);
  // A card being drawn finishes its own screen.
  if (Mode == GambleMode::Card && input_enabled_) DrawCardScreen();
}

void TGamble::EndGamble() {
  Active = false;
  input_enabled_ = false;
}

void TGamble::Wait(int ms) {
  cycle_->clock().Wait(ms);
}

// ---------------------------------------------------------------------------------------------
// Automatic double-up

void TGamble::SetDoubleUpAutoPick(std::int32_t pick) {
  if (pick < kNoAutoPick || pick > kLastPick) return;
  Record.DoubleUpAutoPick = pick;
  SaveHistory();
}

void TGamble::RunAutomaticDoubleUp() {
  if (!Connected() || Record.DoubleUpAutoPick < 0) return;
  cycle_->ShowFeatureLabel(kAutoDoubleUpRunning, true);
  view_->Blank();
  BeginCardGamble();
  DrawCardScreen();
  input_enabled_ = false;
  ChooseCard(Record.DoubleUpAutoPick);
  input_enabled_ = false;
  Wait(kAutoDoubleUpMs);
  EndGamble();
  cycle_->presenter().PrepScreen();
  cycle_->presenter().InitScreen(true);
  cycle_->ShowFeatureLabel(kAutoDoubleUpDone, true);
}

// ---------------------------------------------------------------------------------------------
// Hooks of the game cycle

void TGamble::BeginNewGame() {
  WinGambled = false;
  if (Active) EndGamble();
}

void TGamble::RunAutoGamble() {
  if (!(session_.CurrentWin > 0) || session_.CurrentWin > kLargestGambledWin) return;
  if (Record.AutoRouletteOn == 1 && AutoRoulette) {
    AutoRoulette();
  } else if (Record.DoubleUpAutoPick >= 0) {
    RunAutomaticDoubleUp();
  }
}

}  // namespace zolbrant
