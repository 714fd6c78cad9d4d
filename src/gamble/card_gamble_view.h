#pragma once
#include <cstdint>
#include <string>

#include "gamble/card_rules.h"

namespace zolbrant {

// What the card screen shows at a pick.
struct CardScreenContent {
  const CardLayout& Layout;
  std::int32_t GamblesWon = 0;
  double Win = 0;              // the win at stake
  const std::string& History;  // drawn suits, newest first
};

// How the card gamble is shown on the reel window. The gamble decides what and when; the view
// draws. "Shows" means the picture is presented; the other calls draw without presenting.
class CardGambleView {
 public:
  virtual ~CardGambleView() = default;

  // The surface's width and height, and the card pictures made ready to be drawn 60 wide;
  // returns their frame height.
  virtual std::int32_t SurfaceWidth() = 0;
  virtual std::int32_t SurfaceHeight() = 0;
  virtual std::int32_t PrepareCardPictures() = 0;
  // Fills the surface with black.
  virtual void Blank() = 0;
  // Shows the whole card screen: titles, amounts, the six picks, the card back, the history.
  virtual void ShowCardScreen(const CardScreenContent& content) = 0;
  virtual void DrawCardHistory(const CardLayout& layout, const std::string& history) = 0;
  // The drawn card in place of the card back.
  virtual void DrawDrawnCard(const CardLayout& layout, std::int32_t suit) = 0;
  // "GAMBLE WON!" or "GAMBLE LOST!" over the screen.
  virtual void ShowCardOutcome(const CardLayout& layout, bool won) = 0;
};

// Shows nothing: the simulator and headless tests.
class NullCardGambleView : public CardGambleView {
 public:
  std::int32_t SurfaceWidth() override { return 703; }
  std::int32_t SurfaceHeight() override { return 384; }
  std::int32_t PrepareCardPictures() override { return 60; }
  void Blank() override {}
  void ShowCardScreen(const CardScreenContent&) override {}
  void DrawCardHistory(const CardLayout&, const std::string&) override {}
  void DrawDrawnCard(const CardLayout&, std::int32_t) override {}
  void ShowCardOutcome(const CardLayout&, bool) override {}
};

}  // namespace zolbrant
