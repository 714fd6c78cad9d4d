/*
 * Decides whether a card pick wins and what it pays, keeps the drawn-suit history string, and lays
 * out the card screen on a surface. The layout places the six pick areas, the face-down card and
 * the history strip, and clicks are hit-tested against the pick areas.
 */
#include "gamble/card_rules.h"

namespace zolbrant {

bool CardPickWins(std::int32_t pick, std::int32_t suit) {
  switch (pick) {
    case kPickBlack:
      return suit == kSpades || suit == kClubs;
    case kPickRed:
      return suit == kDiamonds || suit == kHearts;
    default:
      // A pick outside 0..5 never wins; here only a suit pick that equals the drawn suit wins.
      return pick >= kSpades && pick <= kHearts && pick == suit;
  }
}

double CardPickMultiplier(std::int32_t pick) {
  // Any pick other than a colour gets 4.
  return pick == kPickBlack || pick == kPickRed ? 2 : 4;
}

void PushCardHistory(std::string& history, std::int32_t suit) {
  // A suit 0..3 becomes '0'..'3': pushing 2 onto "13" gives "213", and a 15th entry drops the
  // oldest.
  history.insert(history.begin(), static_cast<char>('0' + suit));
  if (history.size() > kCardHistoryLength) history.resize(kCardHistoryLength);
}

std::int32_t CardHistoryFrame(const std::string& history, std::size_t i) {
  // A profile from elsewhere may hold any characters here.
  if (i >= history.size() || history[i] < '0' || history[i] > '3') return kCardBackFrame;
  return history[i] - '0';
}

CardLayout ComputeCardLayout(std::int32_t width, std::int32_t height, std::int32_t cardWidth,
                             std::int32_t cardHeight) {
  CardLayout l;
  l.Width = width;
  l.Height = height;
  l.CardWidth = cardWidth;
  l.CardHeight = cardHeight;
  l.CenterX = width / 2;
  l.CenterY = height / 2;
  // Suits down the right edge, hearts on top and spades at the bottom.
  for (std::int32_t f = kHearts; f >= kSpades; --f) {
    const std::int32_t x = width - cardWidth - 10;
    // With a 384 high surface and 60 high cards, CenterY is 192 and the suits top at 72 (hearts),
    // 132, 192 and 252 (spades), each touching the next.
    const std::int32_t y = l.CenterY - cardHeight * (f - 1);
    l.Areas[static_cast<std::size_t>(f)] = CardArea{x, width - 10, y, y + cardHeight};
  }
  // Colours down the left edge, red above black.
  for (std::int32_t f = kPickRed; f >= kPickBlack; --f) {
    // Red tops at CenterY - cardHeight and black at CenterY, level with diamonds and clubs.
    const std::int32_t y = l.CenterY - cardHeight * (f - kPickBlack);
    l.Areas[static_cast<std::size_t>(f)] = CardArea{10, 10 + cardWidth, y, y + cardHeight};
  }
  l.Back = CardRect{width / 2 - 68, height / 2 - 59, 2 * cardWidth, 2 * cardHeight};
  const std::int32_t x0 = l.CenterX - 4 * cardWidth;
  for (std::size_t i = 0; i < kCardHistoryLength; ++i) {
    const auto place = static_cast<std::int32_t>(i + 1);
    // Half-size slots half a card apart, starting one slot past x0: width 703 gives x0 111 and
    // slots at 141, 171, ... 531, all at height - cardHeight + 17.
    l.History[i] = CardRect{x0 + place * (cardWidth / 2), height - cardHeight + 17, cardWidth / 2,
                            cardHeight / 2};
  }
  return l;
}

std::int32_t CardPickAt(const CardLayout& layout, std::int32_t x, std::int32_t y) {
  for (std::int32_t pick = 0; pick < kPickCount; ++pick) {
    // Edges are inclusive, so a point on a shared edge goes to the lower pick: y 132 on the right
    // answers diamonds, not hearts.
    if (layout.Areas[static_cast<std::size_t>(pick)].Contains(x, y)) return pick;
  }
  return -1;
}

}  // namespace zolbrant
