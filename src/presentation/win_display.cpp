/*
 * Draws game results on the reel surface: payline paths as polylines, a dimmed copy of the reel
 * window, and a timer-driven flash of one won line's cells with animated scatters and wilds.
 * WinDisplay keeps its frame and tick counters between calls. FlashTimerTick moves the shown line
 * on every 16 ticks and then calls FlashDrawReel, which advances the scatter, wild and tick
 * counters on each call. Reset must be called when a spin starts so the next tick picks a new
 * line. All drawing reads the shared GameSession through the ScreenContext and ends by presenting
 * the reel surface.
 */
#include "presentation/win_display.h"

#include <algorithm>
#include <vector>

#include "engine/symbols.h"

namespace zolbrant {

// Reel 1 uses x 70; later reels use the reel's left edge plus 76, so reel 3 gives 142*2+76 = 360.
// Rows are clamped to 1..3, so element 0 of kRowY is never used.
Point PaylinePoint(int reel, int row) {
  const int x = reel == 1 ? 70 : kReelPitch * (reel - 1) + 76;
  constexpr std::array<int, 4> kRowY = {0, 64, 194, 324};
  return Point{x, kRowY[static_cast<std::size_t>(std::clamp(row, 1, 3))]};
}

void DrawPayLine(ScreenContext& screen, int first, int last, int skip) {
  const GameSession& s = screen.Session;
  std::vector<Point> points;
  // The range is clipped to 1..kPaylineCount, so a first or last outside it draws nothing extra.
  for (int line = std::max(first, 1); line <= std::min(last, kPaylineCount); ++line) {
    if (line == skip) continue;
    const Payline& payline = s.Pays.Paylines[static_cast<std::size_t>(line)];
    points.clear();
    for (int reel = 1; reel <= s.Machine.ReelCount && reel <= kMaxReels; ++reel) {
      const int cell = payline.Cells[static_cast<std::size_t>(reel)];
      if (cell <= 0) break;  // a line not built yet has no path
      // Cells are numbered row by row, so (cell-1)/ReelCount+1 is the row. With 5 reels, cell 7 is
      // row 2.
      points.push_back(PaylinePoint(reel, (cell - 1) / s.Machine.ReelCount + 1));
    }
    // One point cannot make a line, so a line with fewer than two built cells is skipped.
    if (points.size() < 2) continue;
    screen.Surfaces.Polyline(Surface::Reel, kPaylineColours[static_cast<std::size_t>(line)],
                             kPaylinePen, points);
  }
}

WinDisplay::WinDisplay(ScreenContext& screen) : screen_(screen) {
  if (const ImageItem* scatter = screen_.Images.Item(kScatter)) {
    // The scatter animation cycles frames 1..FrameCount-1, with at least 1, so frame 0 stays out
    // of the cycle. The constructor's defaults remain when an image is missing.
    scatter_last_frame_ = std::max(1, scatter->FrameCount() - 1);
  }
  if (const ImageItem* wild = screen_.Images.Item(kWildcard)) {
    wild_last_frame_ = std::max(1, wild->FrameCount() - 3);
  }
}

void WinDisplay::InitAlphaScreen() {
  const GameSession& s = screen_.Session;
  screen_.Surfaces.Fill(Surface::Reel, kBlack);
  for (int row = 1; row <= s.Machine.RowCount; ++row) {
    for (int reel = 1; reel <= s.Machine.ReelCount; ++reel) {
      // Same row-by-row cell numbering as the payline cells; cells past kMaxCells are skipped.
      const int cell = (row - 1) * s.Machine.ReelCount + reel;
      if (cell > kMaxCells) continue;
      const Point at = CellOrigin(reel, row);
      screen_.Surfaces.AlphaItem(Surface::Reel, screen_.Images.Item(s.Reels.WindowSymbols[cell]),
                                 Rect{at.x, at.y, kSymbolWidth, kSymbolHeight}, 0, 145);
    }
  }
  screen_.Surfaces.Present(Surface::Reel);
}

void WinDisplay::DrawAlphaPayLines(int first, int last) {
  InitAlphaScreen();
  DrawPayLine(screen_, first, last, 0);
  screen_.Surfaces.Present(Surface::Reel);
}

void WinDisplay::Reset() {
  // 15 makes the next tick wrap tag_ to 0, which searches for a won line at once.
  tag_ = 15;
  shown_line_ = 0;
  flash_phase_ = false;
}

void WinDisplay::FlashTimerTick() {
  const GameSession& s = screen_.Session;
  tag_ = (tag_ + 1) % 16;
  if (tag_ == 0 && !s.Feature.ScatterOnlyWin) {
    // Searches forward from the shown line and wraps from kPaylineCount back to 1, trying each
    // line at most once. Starting from 0 or from kPaylineCount, the first line tried is 1. If no
    // line has won, shown_line_ keeps its value.
    for (int step = 0, line = shown_line_; step < kPaylineCount; ++step) {
      line = line % kPaylineCount + 1;
      if (s.Pays.Paylines[static_cast<std::size_t>(line)].Won) {
        shown_line_ = line;
        break;
      }
    }
  }
  FlashDrawReel(shown_line_);
}

void WinDisplay::FlashDrawReel(int line) {
  const GameSession& s = screen_.Session;
  if (++scatter_frame_ > scatter_last_frame_) scatter_frame_ = 1;
  // Wrapping to 2 rather than 1 keeps odd and even ticks alternating: 999 is odd, 2 is even.
  if (++flash_tick_ > 999) flash_tick_ = 2;
  if (++wild_frame_ > wild_last_frame_) wild_frame_ = 1;
  const bool odd_tick = flash_tick_ % 2 == 1;

  const Payline* payline = line >= 1 && line <= kPaylineCount
                               ? &s.Pays.Paylines[static_cast<std::size_t>(line)]
                               : nullptr;
  // The cells show the flasher picture in one phase and the line's winning symbol in the other.
  const ImageItem* flash_picture =
      flash_phase_ ? screen_.Images.Item(payline != nullptr ? payline->WinSymbol : 0)
                   : screen_.Images.Item(kFlasher);
  auto on_line = [&](int cell) {
    if (payline == nullptr) return false;
    // Only the line's first WinCount reels count as its winning cells.
    for (int reel = 1; reel <= payline->WinCount && reel <= kMaxReels; ++reel) {
      if (payline->Cells[static_cast<std::size_t>(reel)] == cell) return true;
    }
    return false;
  };
  // Scatters animate only during an active scatter win on a machine where scatters pay, with at
  // least ReelCount-3 of them showing. With 5 reels that means 2.
  const bool scatters_animate = s.Feature.ScatterWinActive && s.Machine.ScattersPay &&
                                s.Feature.ScatterCount >= s.Machine.ReelCount - 3;
  const ImageItem* scatter = screen_.Images.Item(kScatter);
  const ImageItem* wild = screen_.Images.Item(s.Machine.WildSymbol);

  for (int row = 1; row <= s.Machine.RowCount; ++row) {
    for (int reel = 1; reel <= s.Machine.ReelCount; ++reel) {
      const int cell = (row - 1) * s.Machine.ReelCount + reel;
      if (cell > kMaxCells) continue;
      const int symbol = s.Reels.WindowSymbols[static_cast<std::size_t>(cell)];
      const Point at = CellOrigin(reel, row);
      if (scatters_animate && symbol == kScatter) {
        screen_.Surfaces.DrawItem(Surface::Reel, scatter, at.x, at.y, scatter_frame_);
      }
      if (on_line(cell)) {
        // The flash is drawn only on odd ticks, and never over a scatter, which keeps its own
        // animation.
        if (odd_tick && symbol != kScatter) {
          screen_.Surfaces.DrawItem(Surface::Reel, flash_picture, at.x, at.y, 0);
        }
        if (symbol == s.Machine.WildSymbol) {
          screen_.Surfaces.DrawItem(Surface::Reel, wild, at.x, at.y, wild_frame_);
        }
      } else if (symbol == s.Machine.WildSymbol) {
        screen_.Surfaces.DrawItem(Surface::Reel, wild, at.x, at.y, 0);
      }
    }
  }
  // The phase flips only on ticks that draw the flash, so successive flashes alternate between the
  // highlight and the symbol.
  if (odd_tick) flash_phase_ = !flash_phase_;
  screen_.Surfaces.Present(Surface::Reel);
}

}  // namespace zolbrant
