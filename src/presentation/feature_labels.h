#pragma once
#include <string>

#include "presentation/screen_context.h"

namespace zolbrant {

// The two captions over the reels during the free games: the feature caption ("19 Free Games
// Remaining.") centred just above the reel window, and the red "All Wins x 2" panel at the
// reel window's left edge. They belong to the window rather than to a surface, so they are
// drawn over the composed frame and follow the reel window wherever it is placed.
class FeatureLabels {
 public:
  explicit FeatureLabels(ScreenContext& screen) : screen_(screen) {}

  void UpdateFeatureLabel(const std::string& text, bool visible);
  void SetMultiplierText(const std::string& text) { multiplier_text_ = text; }
  void ShowMultiplierLabel(bool visible) { multiplier_visible_ = visible; }

  bool FeatureLabelVisible() const { return caption_visible_; }
  const std::string& FeatureLabelText() const { return caption_; }
  bool MultiplierLabelVisible() const { return multiplier_visible_; }
  const std::string& MultiplierText() const { return multiplier_text_; }

  // Where they are, in window pixels (also where they would be while hidden).
  Rect FeatureLabelRect();
  Rect MultiplierLabelRect();

  // Draws both over the composed frame; the canvas calls it at every composition.
  void Draw(Canvas& canvas);

 private:
  double Scale() const;
  Rect ReelWindowOnScreen() const;
  FontSpec CaptionFont() const;

  ScreenContext& screen_;
  std::string caption_;
  bool caption_visible_ = false;
  std::string multiplier_text_ = " x 2 ";
  bool multiplier_visible_ = false;
};

}  // namespace zolbrant
