/*
 * Lays out the twelve bar buttons from a fixed table measured from the bar picture's top, and maps
 * a click to a button number. A press shows the pressed frame, waits, shows the resting frame,
 * then runs the button's action and redraws the credits. While a spin, a game or a gamble is
 * running, clicks are dropped except on BANK, AUTOPLAY and QUIT. Actions outside the game cycle
 * are callbacks in BarActions, and an unset one is skipped.
 */
#include "presentation/button_bar.h"

#include "engine/game_cycle.h"

namespace zolbrant {
namespace {

// X edges are in main-surface pixels and Y edges below the bar's top; ButtonAt counts both edges
// as inside.
struct Placement {
  int X1;
  int X2;
  int Top;     // from the bar's top
  int Bottom;  // likewise
};

// The lower-row buttons span 37..63 below the bar's top and the upper-row ones span 4..30.
constexpr int kLowerRow = 37;
constexpr int kUpperRow = 4;
constexpr int kRowHeight = 26;
constexpr int kWide = 82;

// Buttons 1..12 (element 0 unused).
constexpr std::array<Placement, 13> kPlacements = {{
    {0, 0, 0, 0},
    {105, 105 + kWide, kLowerRow, kLowerRow + kRowHeight},
    {224, 224 + kWide, kLowerRow, kLowerRow + kRowHeight},
    {343, 343 + kWide, kLowerRow, kLowerRow + kRowHeight},
    {463, 463 + kWide, kLowerRow, kLowerRow + kRowHeight},
    {583, 583 + kWide, kLowerRow, kLowerRow + kRowHeight},
    {693, 768, 15, 55},
    {120, 120 + kWide, kUpperRow, kUpperRow + kRowHeight},
    {233, 233 + kWide, kUpperRow, kUpperRow + kRowHeight},
    {345, 345 + kWide, kUpperRow, kUpperRow + kRowHeight},
    {457, 457 + kWide, kUpperRow, kUpperRow + kRowHeight},
    {574, 574 + kWide, kUpperRow, kUpperRow + kRowHeight},
    {25, 90, 18, 63},
}};

// What each bet button sets the bet per line to (buttons 7..11).
constexpr std::array<int, 5> kBetPerLine = {10, 100, 200, 500, 1000};

bool RefusedDuringSpin(int number) {
  return number != kBankButton && number != kAutoplayButton && number != kQuitButton;
}

void Run(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

ButtonBar::ButtonBar(ScreenContext& screen, Meters& meters, GameCycle& cycle, BarActions actions)
    : screen_(screen), meters_(meters), cycle_(cycle), actions_(std::move(actions)) {
  ComputeLayout();
}

void ButtonBar::ComputeLayout() {
  const ImageItem* bar = screen_.Images.Find("Buttons");
  // Example: a frame 63 high puts the bar's top at 600 - 63 = 537.
  BarTop = bar != nullptr ? Canvas::kMainHeight - bar->FrameH() : 0;
  for (int i = 1; i <= kBarButtonCount; ++i) {
    const Placement& p = kPlacements[static_cast<std::size_t>(i)];
    Button& button = Buttons[static_cast<std::size_t>(i)];
    // Every button is re-enabled here, so a new layout undoes any button disabled earlier.
    button = Button{p.X1, p.X2, BarTop + p.Top, BarTop + p.Bottom, true};
  }
}

void ButtonBar::DrawBar() {
  meters_.DrawBar();
}

void ButtonBar::DrawFrame(int frame, bool present) {
  meters_.DrawBarFrame(frame);
  if (present) screen_.Surfaces.Present(Surface::Main);
}

int ButtonBar::ButtonAt(int x, int y) const {
  for (int i = 1; i <= kBarButtonCount; ++i) {
    const Button& b = Buttons[static_cast<std::size_t>(i)];
    // Where buttons overlap, the lowest-numbered enabled button under the point wins.
    if (b.Enabled && x >= b.X1 && x <= b.X2 && y >= b.Y1 && y <= b.Y2) return i;
  }
  return 0;
}

void ButtonBar::HandleBarClick(int x, int y) {
  const int number = ButtonAt(x, y);
  if (number == 0) return;
  // From the spin request to the end of the free games, and while a gambled card is settled,
  // nothing may change what the game plays for or start another one.
  const bool busy = screen_.Session.Activity.SpinInProgress || cycle_.GameInProgress() ||
                    screen_.Session.Activity.GambleActive;
  // A refused click shows no press at all.
  if (busy && RefusedDuringSpin(number)) return;
  // The pressed frame stays up for 50 ms.
  PressButton(number, 50, true);
}

void ButtonBar::PressButton(int number, int waitMs, bool present) {
  struct Pressed {
    bool& flag;
    ~Pressed() { flag = false; }
  } pressed{pressing_};
  pressing_ = true;
  DrawFrame(number, present);
  cycle_.clock().Wait(waitMs);
  DrawFrame(0, present);
  // Cleared before the action runs, so whatever the action starts sees no press in progress.
  pressing_ = false;
  Action(number);
  // The credits are redrawn after every press, even when the action did nothing.
  cycle_.UpdateCredits(true);
}

void ButtonBar::Action(int number) {
  GameSession& s = screen_.Session;
  switch (number) {
    // PressButton is public and skips HandleBarClick's busy check, so several actions keep their
    // own conditions.
    case kPaytableButton:
      if (!s.Activity.SpinInProgress) Run(actions_.ShowPaytable);
      break;
    case kGambleButton:
      if (screen_.GameScreenShown && !s.Activity.SpinInProgress) Run(actions_.Gamble);
      break;
    case kRouletteButton:
      // Roulette needs a win on the meter and runs only outside the feature.
      if (screen_.GameScreenShown && !s.Activity.SpinInProgress && !s.Activity.InFeature &&
          s.Meters.CurrentWin > 0) {
        Run(actions_.Roulette);
      }
      break;
    case kAutoplayButton:
      cycle_.AutoPlay();
      break;
    case kSpinButton:
      if (!s.Activity.SpinInProgress) cycle_.Prestartgame();
      break;
    case kBet2Button:
    case kBet20Button:
    case kBet40Button:
    case kBet100Button:
    case kBet200Button:
      // Button 7 takes element 0 and button 11 takes element 4; for example, button 9 sets a bet
      // of 200 per line.
      s.Bet.BetPerLine = kBetPerLine[static_cast<std::size_t>(number - kBet2Button)];
      break;
    case kBankButton:
      Run(actions_.OpenBank);
      break;
    case kQuitButton:
      Run(actions_.EndProgram);
      break;
    default:
      break;
  }
}

}  // namespace zolbrant
