/*
 * Shared layout, overlay and pacing logic for canvases. The output size comes from the subclass's
 * OutputSize, and DrawingArea fits the main picture into it below the top inset. ReelPictureRect
 * and the two point-mapping methods are built on DrawingArea, so a change of window size or inset
 * moves them all together. RunOverlays runs the overlays once per composition, and FramePresented
 * counts each frame and decides whether to hold it to the pacer's beat.
 */
#include "platform/composed_canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zolbrant {

void ComposedCanvas::SetReelSurfaceSize(int width, int height) {
  // Non-positive sizes are ignored, so reel_w_ and reel_h_ stay positive; ReelPictureRect and
  // ReelPointFromWindow divide by them.
  if (width <= 0 || height <= 0) return;
  reel_w_ = width;
  reel_h_ = height;
}

Point ComposedCanvas::Size(Surface surface) const {
  switch (surface) {
    case Surface::Main:
      return Point{kMainWidth, kMainHeight};
    case Surface::Reel:
      return Point{reel_w_, reel_h_};
    case Surface::Window:
      break;
  }
  return OutputSize();
}

void ComposedCanvas::SetTopInset(int pixels) {
  top_inset_ = std::max(0, pixels);
}

Rect ComposedCanvas::DrawingArea() const {
  const Point size = OutputSize();
  const int w = size.x;
  const int h = size.y;
  // At least one row is always left to draw in: with h = 600 and an inset of 700, inset becomes
  // 599 and free_h is 1.
  const int inset = std::min(top_inset_, std::max(0, h - 1));
  const int free_h = h - inset;
  // The picture keeps its proportions; bars fill a window that is wider or taller.
  const int fit_w = std::min(w, free_h * kMainWidth / kMainHeight);
  const int fit_h = std::min(free_h, w * kMainHeight / kMainWidth);
  return Rect{(w - fit_w) / 2, inset + (free_h - fit_h) / 2, fit_w, fit_h};
}

Rect ComposedCanvas::ReelPictureRect() const {
  const Rect area = DrawingArea();
  const auto to_x = [&](int x) {
    return area.x + static_cast<int>(std::lround(static_cast<double>(x) * area.w / kMainWidth));
  };
  const auto to_y = [&](int y) {
    return area.y + static_cast<int>(std::lround(static_cast<double>(y) * area.h / kMainHeight));
  };
  const int left = to_x(reel_window_.x);
  const int top = to_y(reel_window_.y);
  Rect win{left, top, to_x(reel_window_.x + reel_window_.w) - left,
           to_y(reel_window_.y + reel_window_.h) - top};
  // An exact fit is returned unchanged. Otherwise the reel keeps its aspect ratio and is centred:
  // a 703 x 384 reel in an 800 x 384 window gives scale 1, width 703 and x offset 48.
  if (win.w == reel_w_ && win.h == reel_h_) return win;
  const double scale =
      std::min(static_cast<double>(win.w) / reel_w_, static_cast<double>(win.h) / reel_h_);
  const int w = static_cast<int>(std::lround(reel_w_ * scale));
  const int h = static_cast<int>(std::lround(reel_h_ * scale));
  return Rect{win.x + (win.w - w) / 2, win.y + (win.h - h) / 2, w, h};
}

Point ComposedCanvas::MainPointFromWindow(int x, int y) const {
  const Rect area = DrawingArea();
  // A zero-size area gives back the window point unchanged instead of dividing by zero.
  if (area.w <= 0 || area.h <= 0) return Point{x, y};
  return Point{
      static_cast<int>(std::lround(static_cast<double>(x - area.x) * kMainWidth / area.w)),
      static_cast<int>(std::lround(static_cast<double>(y - area.y) * kMainHeight / area.h))};
}

bool ComposedCanvas::ReelPointFromWindow(int x, int y, Point* point) const {
  const Rect pic = ReelPictureRect();
  const Point p{x, y};
  if (!reel_window_visible_ || pic.w <= 0 || pic.h <= 0 || !Contains(pic, p)) {
    return false;
  }
  *point = Point{(x - pic.x) * reel_w_ / pic.w, (y - pic.y) * reel_h_ / pic.h};
  return true;
}

int ComposedCanvas::AddOverlay(Overlay overlay) {
  overlays_.push_back(OverlayEntry{next_overlay_, std::move(overlay)});
  // Handles start at 1 and only increase, so a removed handle is never reused; removing an unknown
  // one does nothing.
  return next_overlay_++;
}

void ComposedCanvas::RemoveOverlay(int handle) {
  std::erase_if(overlays_, [handle](const OverlayEntry& e) { return e.handle == handle; });
}

void ComposedCanvas::RunOverlays() {
  composing_ = true;
  // By index: an overlay may add another, which then waits for the next composition.
  const std::size_t count = overlays_.size();
  // The size check keeps i in range if an overlay removes entries while it draws.
  for (std::size_t i = 0; i < count && i < overlays_.size(); ++i) {
    // The callable is copied because a push_back from inside draw may reallocate overlays_ and
    // leave a reference dangling.
    const Overlay draw = overlays_[i].draw;
    draw(*this);
    AfterOverlay();
  }
  composing_ = false;
}

void ComposedCanvas::FramePresented(bool paced_present, Surface surface) {
  ++frames_presented_;
  if (!paced_present) return;
  // Dropping the beat here means the next paced present starts a fresh beat rather than measuring
  // from a stale one.
  if (!paced_ || (surface == Surface::Reel && !reel_blank_wait_)) {
    pacer_.Reset();
    return;
  }
  pacer_.AfterPresent(host_);
}

}  // namespace zolbrant
