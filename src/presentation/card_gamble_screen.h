/*
 * Implements CardGambleView by drawing on the reel surface of a ScreenContext. It holds the
 * context by reference, so the context must outlive it.
 */
#pragma once
#include "gamble/card_gamble_view.h"
#include "presentation/screen_context.h"

namespace zolbrant {

// The card gamble drawn on the reel surface with the "DRB" card picture.
class CardGambleScreen final : public CardGambleView {
 public:
  explicit CardGambleScreen(ScreenContext& screen) : screen_(screen) {}

  std::int32_t SurfaceWidth() override;
  std::int32_t SurfaceHeight() override;
  std::int32_t PrepareCardPictures() override;
  void Blank() override;
  void ShowCardScreen(const CardScreenContent& content) override;
  void DrawCardHistory(const CardLayout& layout, const std::string& history) override;
  void DrawDrawnCard(const CardLayout& layout, std::int32_t suit) override;
  void ShowCardOutcome(const CardLayout& layout, bool won) override;

 private:
  // Scales one frame of the card picture into a layout rectangle on the reel surface, without
  // presenting.
  void Stretch(const CardRect& rect, std::int32_t frame);

  ScreenContext& screen_;
};

}  // namespace zolbrant
