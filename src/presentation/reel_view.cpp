/*
 * Draws the symbol grid on the reel surface, both at rest and during the spin animation, and lays
 * the held Flowers of the respins over it. The redraws at rest read the visible window off the
 * strips with SetReelContents, then draw each cell from WindowSymbols. DrawSpinStep instead draws
 * four symbols per spinning reel straight from its strip at a scroll offset. The held cells are
 * stored by ShowHeldFlowers and drawn again after every grid draw while held_shown_ is set.
 */
#include "presentation/reel_view.h"

#include "engine/reels.h"
#include "engine/symbols.h"
#include "presentation/win_display.h"

namespace zolbrant {

void ReelView::DrawReelSeparators() {
  const ImageItem* separator = screen_.Images.Find("RS");
  // The separators sit at fixed x positions between the reels; the fourth one is drawn only with
  // more than four reels.
  for (int x : {136, 278, 420}) screen_.Surfaces.DrawItem(Surface::Reel, separator, x, 0, 0);
  if (screen_.Session.Machine.ReelCount > 4) {
    screen_.Surfaces.DrawItem(Surface::Reel, separator, 562, 0, 0);
  }
}

void ReelView::DrawCells() {
  const GameSession& s = screen_.Session;
  for (int row = 1; row <= s.Machine.RowCount; ++row) {
    for (int reel = 1; reel <= s.Machine.ReelCount; ++reel) {
      // Cells are numbered from 1, row by row: with 5 reels, row 2 of reel 3 is cell 8.
      const int cell = (row - 1) * s.Machine.ReelCount + reel;
      // Cells past kMaxCells are skipped, so a machine with more cells than the window array holds
      // draws only the first ones.
      if (cell > kMaxCells) continue;
      const Point at = CellOrigin(reel, row);
      screen_.Surfaces.DrawItem(Surface::Reel, screen_.Images.Item(s.Reels.WindowSymbols[cell]),
                                at.x, at.y, 0);
    }
  }
}

void ReelView::InitScreen(bool present) {
  screen_.Surfaces.Fill(Surface::Reel, kBlack);
  DrawReelSeparators();
  // The symbols cover the lines; what stays visible are the stubs crossing the gaps.
  DrawPayLine(screen_, 1, kPaylineCount, 0);
  SetReelContents(screen_.Session.Reels, screen_.Session.Machine);
  DrawCells();
  if (held_shown_) DrawHeldFlowers();
  if (present) screen_.Surfaces.Present(Surface::Reel);
}

void ReelView::InitReelsOnly(bool present) {
  SetReelContents(screen_.Session.Reels, screen_.Session.Machine);
  DrawCells();
  if (held_shown_) DrawHeldFlowers();
  if (present) screen_.Surfaces.Present(Surface::Reel);
}

int ReelView::DrawRepeats() const {
  // At ReelSpeed 1 each step is drawn six times on a screen up to 800 wide and three times on a
  // wider one; any other speed draws once.
  if (screen_.Session.Options.ReelSpeed != 1) return 1;
  return screen_.ScreenWidth <= 800 ? 6 : 3;
}

void ReelView::DrawSpinStep(const SpinFrame& frame) {
  GameSession& s = screen_.Session;
  SetReelContents(s.Reels, s.Machine);
  // In ultrafast mode only the window contents are updated and nothing is drawn or presented.
  if (s.Options.UltrafastMode) return;
  // The wait is switched off only at step 0 or 1 of a spin, and nothing here switches it back on.
  if (frame.Step <= 1 && drop_blank_wait_) screen_.Surfaces.SetReelVerticalBlankWait(false);

  const int repeats = DrawRepeats();
  for (int repeat = 0; repeat < repeats; ++repeat) {
    for (int reel = 1; reel <= s.Machine.ReelCount && reel <= kMaxReels; ++reel) {
      const ReelState& state = s.Reels.ReelStates[static_cast<std::size_t>(reel)];
      if (!state.Spinning) continue;
      // A reel past its spin length settles on its own offset; the others scroll together.
      const int offset =
          state.SpinLength < frame.Travelled ? state.ScrollOffset : frame.CommonOffset;
      const int x = kReelPitch * (reel - 1);
      // A settling reel's offset can leave a sliver of the column uncovered by the four slots.
      screen_.Surfaces.FillRect(Surface::Reel, Rect{x, 0, kSymbolWidth, 3 * kRowPitch}, kBlack);
      const ReelStrip& strip = s.Reels.ReelStrips[static_cast<std::size_t>(reel)];
      // Slot 1 is the symbol partly above the window, slot 4 the one partly below it.
      for (int slot = 1; slot <= 4; ++slot) {
        const int symbol = strip[static_cast<std::size_t>(GetNextImage(state.Position + slot - 1))];
        // Slot 1 is drawn one row pitch above the offset and slot 2 at the offset, so the four
        // slots stack one row pitch apart.
        screen_.Surfaces.DrawItem(Surface::Reel, screen_.Images.Item(symbol), x,
                                  offset + kRowPitch * slot - 2 * kRowPitch, 0);
      }
    }
  }
  // The held Flowers are drawn after every repeat's columns, so spinning symbols never cover them.
  if (held_shown_) DrawHeldFlowers();
  // A ReelSpeed of 0 or less presents every second step; speed 3 presents steps 0, 3, 6 and so on.
  const int speed = s.Options.ReelSpeed > 0 ? s.Options.ReelSpeed : 2;
  if (frame.Step % speed == 0) screen_.Surfaces.Present(Surface::Reel);
}

void ReelView::ShowHeldFlowers(const HeldFlowerCells& cells) {
  // This only stores the cells; they appear at the next grid draw or spin step.
  held_ = cells;
  held_shown_ = true;
}

void ReelView::DrawHeldFlowers() {
  const GameSession& s = screen_.Session;
  const ImageItem* flower = screen_.Images.Item(kFlower);
  for (int row = 1; row <= s.Machine.RowCount; ++row) {
    for (int reel = 1; reel <= s.Machine.ReelCount; ++reel) {
      const int cell = (row - 1) * s.Machine.ReelCount + reel;
      // Only cells holding kFlower in the held set are drawn over; every other cell keeps what the
      // grid drew.
      if (cell > kMaxCells || held_[static_cast<std::size_t>(cell)] != kFlower) continue;
      const Point at = CellOrigin(reel, row);
      screen_.Surfaces.DrawItem(Surface::Reel, flower, at.x, at.y, 0);
    }
  }
}

}  // namespace zolbrant
