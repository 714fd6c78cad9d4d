#pragma once
#include <array>
#include <functional>

#include "presentation/game_screen.h"

namespace zolbrant {

class GameCycle;

// The twelve buttons of the bar, numbered as the frames of the "Buttons" picture that show
// each of them pressed.
enum BarButton {
  kPaytableButton = 1,
  kBankButton,
  kGambleButton,
  kRouletteButton,
  kAutoplayButton,
  kSpinButton,
  kBet2Button,
  kBet20Button,
  kBet40Button,
  kBet100Button,
  kBet200Button,
  kQuitButton,
};
inline constexpr int kBarButtonCount = 12;

// What the buttons do beyond the game cycle's own requests.
struct BarActions {
  std::function<void()> ShowPaytable;
  std::function<void()> EndProgram;
  std::function<void()> Gamble;    // the card gamble of the win on the meter
  std::function<void()> Roulette;  // the roulette for the win on the meter
  std::function<void()> OpenBank;  // the management console on its statistics page
};

// The button bar at the bottom of the game screen: one picture whose frame i shows button i
// pressed. A click shows the press for a moment (the game's input runs meanwhile), then does
// the button's action and redraws the meters, which put the bar back in its resting frame.
class ButtonBar {
 public:
  struct Button {
    int X1 = 0;  // edges included
    int X2 = 0;
    int Y1 = 0;
    int Y2 = 0;
    bool Enabled = false;
  };

  ButtonBar(ScreenContext& screen, Meters& meters, GameCycle& cycle, BarActions actions);

  // Places the buttons from the bar's top, 600 less the height of one "Buttons" frame (0 when
  // the picture is missing).
  void ComputeLayout();
  int BarTop = 0;
  std::array<Button, 14> Buttons{};  // 1..12 used

  // The bar at rest: AUTOPLAY held down while autoplay runs. Not presented.
  void DrawBar();
  void PressButton(int number, int waitMs, bool present);
  // A button shows itself pressed and has not acted yet.
  bool Pressing() const { return pressing_; }
  // A click at a main-surface point. While a game runs (spin, free games and all) only BANK,
  // AUTOPLAY and QUIT answer.
  void HandleBarClick(int x, int y);
  // Button 1..12 under a main-surface point, or 0.
  int ButtonAt(int x, int y) const;

 private:
  void DrawFrame(int frame, bool present);
  void Action(int number);

  ScreenContext& screen_;
  Meters& meters_;
  GameCycle& cycle_;
  BarActions actions_;
  bool pressing_ = false;
};

}  // namespace zolbrant
