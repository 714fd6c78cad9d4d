#pragma once

namespace zolbrant {

// What the game asks of the meters and the flashing of won lines.
class MeterPresenter {
 public:
  virtual ~MeterPresenter() = default;

  virtual void DrawMeters(double shownWin) = 0;  // bet, win meter showing shownWin, credits
  // A spin starts: the first flash tick moves to the first won line.
  virtual void ResetWinDisplay() = 0;
  virtual void FlashTick() = 0;  // one 95 ms tick of the win flashing
};

}  // namespace zolbrant
