#pragma once
#include <cstdint>

#include "platform/composed_canvas.h"

namespace zolbrant {

// A canvas that keeps the layout and composes every frame (its overlays run, so menus and boxes
// take their input) but has no pixels: the whole program runs on it in tests without a display.
// Frames are paced on the host's clock like the desktop's, at 60 Hz.
class HeadlessCanvas final : public ComposedCanvas {
 public:
  // `window_size` is read at each composition: the window it stands for may change size.
  HeadlessCanvas(Host& host, const Point& window_size)
      : ComposedCanvas(host), window_(window_size) {}

  bool Ready() const override { return true; }
  void Fill(Surface, Colour) override { ++drawings_; }
  void FillRect(Surface, const Rect&, Colour, std::uint8_t = 255) override { ++drawings_; }
  void GradientRect(Surface, const Rect&, Colour, Colour, std::uint8_t = 255) override {
    ++drawings_;
  }
  void DrawItem(Surface, const ImageItem*, int, int, int) override { ++drawings_; }
  void StretchItem(Surface, const ImageItem*, const Rect&, int) override { ++drawings_; }
  void AlphaItem(Surface, const ImageItem*, const Rect&, int, int) override { ++drawings_; }
  void Text(Surface, const FontSpec&, Colour, int, int, std::string_view) override { ++drawings_; }
  // About the size the game's fonts set the text in: layouts that centre or fit text work.
  Point MeasureText(const FontSpec& font, std::string_view text) override;
  void Polyline(Surface, Colour, int, std::span<const Point>) override { ++drawings_; }
  void CopySurface(Surface, Surface, const Rect&) override { ++drawings_; }

  void Present(Surface surface) override;
  void Refresh() override;
  void RecreateTargets() override {}

  // Drawing operations asked for so far.
  std::int64_t Drawings() const { return drawings_; }

 private:
  Point OutputSize() const override { return window_; }

  const Point& window_;
  std::int64_t drawings_ = 0;
};

}  // namespace zolbrant
