#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace zolbrant {

// Suits in the order of the card picture's frames.
enum CardSuit : std::int32_t { kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3 };
// Picks: a suit 0..3, or a colour.
inline constexpr std::int32_t kPickBlack = 4;
inline constexpr std::int32_t kPickRed = 5;
inline constexpr std::int32_t kPickCount = 6;
// The card picture's frame showing the back of a card.
inline constexpr std::int32_t kCardBackFrame = 6;

// The right colour doubles the win, the right suit quadruples it.
bool CardPickWins(std::int32_t pick, std::int32_t suit);
double CardPickMultiplier(std::int32_t pick);

// The card gamble's history: the last 14 drawn suits as digits, newest first.
inline constexpr std::size_t kCardHistoryLength = 14;
void PushCardHistory(std::string& history, std::int32_t suit);
// The frame to show for place i (0 = newest) of the history: the suit, or the card back where
// the history holds no suit.
std::int32_t CardHistoryFrame(const std::string& history, std::size_t i);

// A rectangle with both edges included, as the card areas are hit-tested.
struct CardArea {
  std::int32_t X1 = 0;
  std::int32_t X2 = 0;
  std::int32_t Y1 = 0;
  std::int32_t Y2 = 0;
  bool Contains(std::int32_t x, std::int32_t y) const {
    return x >= X1 && x <= X2 && y >= Y1 && y <= Y2;
  }
  friend bool operator==(const CardArea&, const CardArea&) = default;
};

// A rectangle by its left, top, width and height.
struct CardRect {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t W = 0;
  std::int32_t H = 0;
  friend bool operator==(const CardRect&, const CardRect&) = default;
};

// Where the card screen puts its cards on a surface of width x height with cards of
// cardWidth x cardHeight: the six picks (their areas are also where they answer a click),
// the big card in the middle and the history strip.
struct CardLayout {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t CardWidth = 60;
  std::int32_t CardHeight = 60;
  std::int32_t CenterX = 0;
  std::int32_t CenterY = 0;
  std::array<CardArea, 7> Areas{};                     // picks 0..5; entry 6 unused
  CardRect Back;                                       // the face-down card, then the drawn one
  std::array<CardRect, kCardHistoryLength> History{};  // newest first, left to right
};

CardLayout ComputeCardLayout(std::int32_t width, std::int32_t height, std::int32_t cardWidth,
                             std::int32_t cardHeight);

// The pick under a point, or -1.
std::int32_t CardPickAt(const CardLayout& layout, std::int32_t x, std::int32_t y);

}  // namespace zolbrant
