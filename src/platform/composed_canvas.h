#pragma once
#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/frame_pacer.h"
#include "platform/host.h"

namespace zolbrant {

// What every canvas keeps the same way, whatever draws its pixels: the reel surface's size, the
// layout of the surfaces in the window (menu-bar inset, drawing area, reel window), the
// overlays, the pacing of presented frames and their count. An implementation draws, says how
// big its window is, composes with RunOverlays and ends each present with FramePresented.
class ComposedCanvas : public Canvas {
 public:
  void SetReelSurfaceSize(int width, int height) override;
  Point Size(Surface surface) const override;

  void SetTopInset(int pixels) override;
  Rect DrawingArea() const override;
  void SetReelWindow(const Rect& rect) override { reel_window_ = rect; }
  const Rect& ReelWindow() const override { return reel_window_; }
  void ShowReelWindow(bool visible) override { reel_window_visible_ = visible; }
  bool ReelWindowVisible() const override { return reel_window_visible_; }
  Rect ReelPictureRect() const override;
  Point MainPointFromWindow(int x, int y) const override;
  bool ReelPointFromWindow(int x, int y, Point* point) const override;

  int AddOverlay(Overlay overlay) override;
  void RemoveOverlay(int handle) override;

  void SetReelVerticalBlankWait(bool wait) override { reel_blank_wait_ = wait; }
  bool ReelVerticalBlankWait() const override { return reel_blank_wait_; }
  void SetPaced(bool paced) override { paced_ = paced; }
  void SetDrawing(bool drawing) override { drawing_ = drawing; }
  bool Drawing() const override { return drawing_; }
  std::int64_t FramesPresented() const override { return frames_presented_; }

  // The beat frames are held to; its rate is the display's.
  FramePacer& Pacer() { return pacer_; }

 protected:
  // Frames held back to the display's beat wait through `host`.
  explicit ComposedCanvas(Host& host) : host_(host) {}

  // The window's size in pixels.
  virtual Point OutputSize() const = 0;
  // Runs every overlay in the order added; Composing() holds meanwhile.
  void RunOverlays();
  // After each overlay has drawn: the drawing device is put back on the window.
  virtual void AfterOverlay() {}
  bool Composing() const { return composing_; }
  // Counts the frame just shown; a present (not a refresh) is then held to the display's beat,
  // unless pacing is off or the reels' present does without its wait.
  void FramePresented(bool paced_present, Surface surface);
  int ReelWidth() const { return reel_w_; }
  int ReelHeight() const { return reel_h_; }

 private:
  Host& host_;
  FramePacer pacer_;
  int reel_w_ = 703;
  int reel_h_ = 384;
  int top_inset_ = 0;
  Rect reel_window_{48, 123, 703, 384};
  bool reel_window_visible_ = false;
  bool reel_blank_wait_ = true;
  bool composing_ = false;
  bool paced_ = true;
  bool drawing_ = true;
  std::int64_t frames_presented_ = 0;
  struct OverlayEntry {
    int handle;
    Overlay draw;
  };
  std::vector<OverlayEntry> overlays_;
  int next_overlay_ = 1;
};

}  // namespace zolbrant
