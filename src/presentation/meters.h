#pragma once
#include <string>

#include "presentation/screen_context.h"

namespace zolbrant {

// The three meter texts as the player reads them.
struct MeterTexts {
  std::string Bet;
  std::string Win;
  std::string Credits;
};

// Total bet, the given win value and credits: whole credits with thousands separators, or
// money amounts with two decimals when the meters show money.
MeterTexts FormatMeters(const CreditMeters& meters, const BetSettings& bet,
                        const MachineConfig& machine, double shown_win, bool in_money);

// The game screen's main surface: background, button bar and the meters over them.
class Meters {
 public:
  static constexpr int kMeterFontBase = 15;  // the meters are drawn 3 points smaller
  static constexpr int kBetMeterX = 160;
  static constexpr int kWinMeterX = 293;
  static constexpr int kCreditsMeterX = 495;
  static constexpr int kMeterY = 42;

  explicit Meters(ScreenContext& screen) : screen_(screen) {}

  // Background, bar and meters showing `shown_win` on the win meter. Nothing while the flower
  // bonus has the screen. Also makes the pending win non-negative.
  void DrawMeters(double shown_win, bool present = true);
  // Background and bar without the meters, presented.
  void DrawGameBackground();
  // The button bar at the bottom of the main surface, resting (AUTOPLAY held down while
  // autoplay runs). Not presented.
  void DrawBar();
  // One frame of the button bar picture (frame i shows button i pressed), with the buttons the
  // game does not offer dimmed. Not presented.
  void DrawBarFrame(int frame);

 private:
  void DrawBackgroundPicture();

  ScreenContext& screen_;
};

}  // namespace zolbrant
