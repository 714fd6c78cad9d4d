/*
 * Draws one frame of each free-game effect per call. SunDiskFrame and DropWildsFrame redraw the
 * reel symbols first, then their overlay, then present the reel surface. ShowCurtains works on the
 * main surface and runs its whole slide in one call.
 */
#include "presentation/feature_effects.h"

#include <cmath>

#include "engine/symbols.h"

namespace zolbrant {

Rect FeatureEffects::SunDiskRect(Point surface, Point disk, int i) {
  const int cx = surface.x / 2;
  const int cy = surface.y / 2;
  // Example: a 566x568 disk on a 600x400 surface gives 230,129 141x142 at i = 0, and 220,119
  // 161x162 at i = 5.
  return Rect{cx - disk.x / 8 - 2 * i, cy - disk.y / 8 - 2 * i, disk.x / 4 + 4 * i,
              disk.y / 4 + 4 * i};
}

void FeatureEffects::SunDiskFrame(int i, bool shrinking) {
  const ImageItem* disk = screen_.Images.Find("LargeSundisk");
  reels_.InitReelsOnly(false);
  if (shrinking) meters_.DrawMeters(screen_.Session.Meters.DisplayedWin, false);
  // Without the picture, a 566x568 size stands in so the rectangle can still be worked out.
  const Point size = disk != nullptr ? Point{disk->Width, disk->Height} : Point{566, 568};
  screen_.Surfaces.StretchItem(Surface::Reel, disk,
                               SunDiskRect(screen_.Surfaces.Size(Surface::Reel), size, i), 0);
  screen_.Surfaces.Present(Surface::Reel);
}

void FeatureEffects::DropWildsFrame(int i, const WildDropRows& rows) {
  const GameSession& s = screen_.Session;
  reels_.InitReelsOnly(false);
  const ImageItem* wild = screen_.Images.Item(kWildcard);
  for (int reel = 1; reel <= s.Machine.ReelCount && reel <= kMaxReels; ++reel) {
    if (i <= rows[static_cast<std::size_t>(reel)]) {
      // Reel r's wild sits at x kReelPitch*(r-1) and y i - kRowPitch, one row pitch above depth i.
      // It stops being drawn once i passes that reel's row value.
      screen_.Surfaces.DrawItem(Surface::Reel, wild, kReelPitch * (reel - 1), i - kRowPitch, 0);
    }
  }
  screen_.Surfaces.Present(Surface::Reel);
}

void FeatureEffects::ShowCurtains(std::string_view picture, int step) {
  Canvas& canvas = screen_.Surfaces;
  const Point target = canvas.Size(Surface::Main);
  const int half = target.x / 2;
  // e is how far each half travels; for example, an 800-wide surface with step 10 gives half 400
  // and e 392.
  const int e = half - step + 2;

  // The reels go onto the picture where the player sees them, so nothing jumps when the reel
  // window makes way for the curtain.
  if (canvas.ReelWindowVisible()) {
    const Rect area = canvas.DrawingArea();
    const Rect reel = canvas.ReelPictureRect();
    auto to_main_x = [&](int x) {
      // Maps a drawing-area pixel to main-surface coordinates by the ratio of the sizes. Example:
      // an area at x 160 and 1600 wide, over an 800-wide surface, maps x 560 to 200.
      return static_cast<int>(std::lround(static_cast<double>(x - area.x) * target.x / area.w));
    };
    auto to_main_y = [&](int y) {
      return static_cast<int>(std::lround(static_cast<double>(y - area.y) * target.y / area.h));
    };
    const int left = to_main_x(reel.x);
    const int top = to_main_y(reel.y);
    canvas.CopySurface(
        Surface::Reel, Surface::Main,
        Rect{left, top, to_main_x(reel.x + reel.w) - left, to_main_y(reel.y + reel.h) - top});
    canvas.ShowReelWindow(false);
  }
  canvas.Present(Surface::Main);

  const ImageItem* curtain = screen_.Images.Find(picture);
  // With a step of zero or less, the loop would never advance, so no curtain is drawn; the reel
  // copy above still happens.
  if (step <= 0) return;
  for (int g = 0; g <= e; g += step) {
    canvas.StretchItem(Surface::Main, curtain, Rect{g - e, 0, half, target.y}, 0);
    canvas.StretchItem(Surface::Main, curtain, Rect{2 * e - g, 0, half, target.y}, 1);
    canvas.Present(Surface::Main);
  }
  // The steps stop a few pixels short of closing; end on the two halves meeting exactly.
  canvas.StretchItem(Surface::Main, curtain, Rect{0, 0, half, target.y}, 0);
  // The right half takes target.x - half, so an odd width leaves no gap column.
  canvas.StretchItem(Surface::Main, curtain, Rect{half, 0, target.x - half, target.y}, 1);
  canvas.Present(Surface::Main);
}

}  // namespace zolbrant
