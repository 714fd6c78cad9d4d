#pragma once
#include "engine/reel_presenter.h"
#include "presentation/screen_context.h"

namespace zolbrant {

// The symbol grid on the reel surface: at rest, while the reels spin, and the held Flowers of
// the flower respins drawn over it.
class ReelView {
 public:
  explicit ReelView(ScreenContext& screen) : screen_(screen) {}

  // Full redraw: black, separators, payline stubs in the gaps, every cell's symbol. The
  // window is read off the strips first.
  void InitScreen(bool present);
  // Only the symbols (and the held Flowers), over what is there.
  void InitReelsOnly(bool present);
  void InitFlip() { screen_.Surfaces.Present(Surface::Reel); }
  void DrawReelSeparators();

  // One step of the spin animation; presented on every ReelSpeed-th step.
  void DrawSpinStep(const SpinFrame& frame);

  void ShowHeldFlowers(const HeldFlowerCells& cells);
  void HideHeldFlowers() { held_shown_ = false; }
  bool HeldFlowersShown() const { return held_shown_; }

  // The F6 switch: while set, every spin takes the vertical-blank wait off the reel window
  // (for good: turning the switch off again does not bring it back).
  void ToggleVerticalBlankSwitch() { drop_blank_wait_ = !drop_blank_wait_; }
  bool VerticalBlankSwitch() const { return drop_blank_wait_; }

 private:
  void DrawCells();
  void DrawHeldFlowers();
  // How often one step's drawing is repeated: the slowest reel speed draws several times.
  int DrawRepeats() const;

  ScreenContext& screen_;
  HeldFlowerCells held_{};
  bool held_shown_ = false;
  bool drop_blank_wait_ = false;
};

}  // namespace zolbrant
