#include "platform/headless/headless_canvas.h"

#include <algorithm>

namespace zolbrant {

Point HeadlessCanvas::MeasureText(const FontSpec& font, std::string_view text) {
  if (font.Points <= 0) return Point{0, 0};
  // Points at 96 dots per inch; an average glyph is a little over half as wide as it is high.
  const int pixels = (font.Points * 96 + 36) / 72;
  const auto glyphs = static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  return Point{glyphs * pixels * (font.Bold ? 6 : 5) / 9, pixels * 6 / 5};
}

void HeadlessCanvas::Present(Surface surface) {
  RunOverlays();
  FramePresented(true, surface);
}

void HeadlessCanvas::Refresh() {
  RunOverlays();
  FramePresented(false, Surface::Main);
}

}  // namespace zolbrant
