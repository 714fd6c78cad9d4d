/*
 * Holds the feature caption and the multiplier text, and paints them as framed panels on the
 * window surface just above the reel window. UpdateFeatureLabel only stores the caption; Draw
 * paints both panels. Sizes scale with the drawing area's width against the main surface width,
 * never below half size. The caption panel is sized to its trimmed text.
 */
#include "presentation/feature_labels.h"

#include <algorithm>
#include <cmath>

namespace zolbrant {
namespace {

constexpr Colour kPanelTop = Colour::Rgb(0x2C2436);
constexpr Colour kPanelBottom = Colour::Rgb(0x0E0B14);
constexpr Colour kGoldLight = Colour::Rgb(0xF2C14E);
constexpr Colour kGoldDark = Colour::Rgb(0xB8860B);
constexpr Colour kEmberTop = Colour::Rgb(0xE8505A);
constexpr Colour kEmberBottom = Colour::Rgb(0x9E1420);
constexpr Colour kEmberDark = Colour::Rgb(0x6E0F16);
constexpr Colour kEmberLight = Colour::Rgb(0xF0606A);

std::string Trimmed(const std::string& text) {
  // Only spaces are trimmed; tabs and newlines stay in the text.
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // Example: "  FREE GAMES " gives first 2 and last 11, so substr(2, 10) yields "FREE GAMES".
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int Px(double v) {
  // lround rounds halves away from zero.
  return static_cast<int>(std::lround(v));
}

void Frame(Canvas& canvas, const Rect& r, Colour light, Colour dark) {
  // Light from the top left, as everywhere on the machine.
  canvas.FillRect(Surface::Window, Rect{r.x, r.y, r.w, 1}, light);
  canvas.FillRect(Surface::Window, Rect{r.x, r.y, 1, r.h}, light);
  canvas.FillRect(Surface::Window, Rect{r.x, r.y + r.h - 1, r.w, 1}, dark);
  canvas.FillRect(Surface::Window, Rect{r.x + r.w - 1, r.y, 1, r.h}, dark);
}

}  // namespace

void FeatureLabels::UpdateFeatureLabel(const std::string& text, bool visible) {
  caption_ = text;
  caption_visible_ = visible;
}

double FeatureLabels::Scale() const {
  const Rect area = screen_.Surfaces.DrawingArea();
  // An area twice the main width gives a scale of 2; an area narrower than half the main width is
  // held at 0.5.
  return std::max(0.5, static_cast<double>(area.w) / Canvas::kMainWidth);
}

Rect FeatureLabels::ReelWindowOnScreen() const {
  return screen_.Surfaces.ReelPictureRect();
}

FontSpec FeatureLabels::CaptionFont() const {
  // The size is 12 points scaled, never below 6.
  return FontSpec{"Verdana", std::max(6, Px(12 * Scale())), true, false};
}

Rect FeatureLabels::FeatureLabelRect() {
  const double scale = Scale();
  const Point text = screen_.Surfaces.MeasureText(CaptionFont(), Trimmed(caption_));
  const int w = text.x + Px(28 * scale);
  // The text height is at least 16 scaled pixels, plus 6 scaled pixels of padding.
  const int h = std::max(text.y, Px(16 * scale)) + Px(6 * scale);
  const Rect area = screen_.Surfaces.DrawingArea();
  const Rect reel = ReelWindowOnScreen();
  // The panel is centred across the drawing area and ends 5 pixels above the reel window's top.
  return Rect{area.x + (area.w - w) / 2, reel.y - 5 - h, w, h};
}

Rect FeatureLabels::MultiplierLabelRect() {
  const double scale = Scale();
  const Rect reel = ReelWindowOnScreen();
  const int w = Px(104 * scale);
  const int h = Px(23 * scale);
  // The panel is left-aligned with the reel window and ends 3 pixels above it.
  return Rect{reel.x, reel.y - 3 - h, w, h};
}

void FeatureLabels::Draw(Canvas& canvas) {
  const double scale = Scale();
  // A caption of only spaces draws nothing, even when it is visible.
  if (caption_visible_ && !Trimmed(caption_).empty()) {
    const Rect r = FeatureLabelRect();
    canvas.GradientRect(Surface::Window, r, kPanelTop, kPanelBottom, 230);
    Frame(canvas, r, kGoldLight, kGoldDark);
    const FontSpec font = CaptionFont();
    const std::string text = Trimmed(caption_);
    const Point size = canvas.MeasureText(font, text);
    const int x = r.x + (r.w - size.x) / 2;
    const int y = r.y + (r.h - size.y) / 2;
    // A black copy one pixel down and to the right, under the coloured text, gives a drop shadow.
    canvas.Text(Surface::Window, font, kBlack, x + 1, y + 1, text);
    canvas.Text(Surface::Window, font, kGoldLight, x, y, text);
  }
  if (multiplier_visible_) {
    const Rect r = MultiplierLabelRect();
    canvas.GradientRect(Surface::Window, r, kEmberTop, kEmberBottom);
    Frame(canvas, r, kEmberLight, kEmberDark);
    const FontSpec small{"Verdana", std::max(5, Px(8 * scale)), false, false};
    const Point label = canvas.MeasureText(small, "All Wins");
    canvas.Text(Surface::Window, small, kWhite, r.x + Px(5 * scale), r.y + (r.h - label.y) / 2,
                "All Wins");
    const FontSpec bold{"Verdana", std::max(6, Px(11 * scale)), true, false};
    const Point value = canvas.MeasureText(bold, multiplier_text_);
    // The value is right-aligned with a margin of 2 scaled pixels; the label is left-aligned at 5
    // scaled pixels.
    const int x = r.x + r.w - Px(2 * scale) - value.x;
    const int y = r.y + (r.h - value.y) / 2;
    canvas.Text(Surface::Window, bold, kEmberDark, x + 1, y + 1, multiplier_text_);
    canvas.Text(Surface::Window, bold, kWhite, x, y, multiplier_text_);
  }
}

}  // namespace zolbrant
