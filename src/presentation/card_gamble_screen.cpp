/*
 * Draws the card gamble on the reel surface at the positions in the CardLayout passed in: the
 * fixed text, the two payout figures, the face-down card, the pickable cards and the history
 * strip. The "DRB" picture is cut into 60-pixel-wide frames, and a frame number selects a back, a
 * suit or a colour. Stretch scales one frame into a layout rectangle. ShowCardScreen and
 * ShowCardOutcome present the reel surface; DrawCardHistory and DrawDrawnCard only draw.
 */
#include "presentation/card_gamble_screen.h"

#include "engine/text_format.h"
#include "presentation/text_drawing.h"

namespace zolbrant {
namespace {

constexpr char kCards[] = "DRB";
constexpr char kFont[] = "Arial";
constexpr Colour kRed{255, 0, 0};
constexpr Colour kYellow{255, 255, 0};

}  // namespace

std::int32_t CardGambleScreen::SurfaceWidth() {
  return screen_.Surfaces.Size(Surface::Reel).x;
}

std::int32_t CardGambleScreen::SurfaceHeight() {
  return screen_.Surfaces.Size(Surface::Reel).y;
}

std::int32_t CardGambleScreen::PrepareCardPictures() {
  // The frame width is set before the lookup, so FrameH and every later frame index refer to
  // 60-pixel cards.
  screen_.Images.SetFrameWidth(kCards, 60);
  const ImageItem* cards = screen_.Images.Find(kCards);
  // With no picture, or a frame height of zero, the card height is reported as 60.
  return cards != nullptr && cards->FrameH() > 0 ? cards->FrameH() : 60;
}

void CardGambleScreen::Blank() {
  screen_.Surfaces.Fill(Surface::Reel, kBlack);
}

void CardGambleScreen::Stretch(const CardRect& rect, std::int32_t frame) {
  screen_.Surfaces.StretchItem(Surface::Reel, screen_.Images.Find(kCards),
                               Rect{rect.X, rect.Y, rect.W, rect.H}, frame);
}

void CardGambleScreen::ShowCardScreen(const CardScreenContent& content) {
  Canvas& canvas = screen_.Surfaces;
  const CardLayout& l = content.Layout;
  const int w = l.Width;
  const int h = l.Height;
  const int cw = l.CardWidth;
  const int ch = l.CardHeight;
  const auto outlined = [&](std::string_view text, int x, int y, int size, Colour edge,
                            Colour colour) {
    DrawOutlinedText(canvas, Surface::Reel, text, kFont, x, y, size, true, false, edge, colour);
  };
  DrawShadowText(canvas, "GAMBLE YOUR WIN", kFont, 170, 4, 28, true, false, kRed, kYellow);
  outlined("CHOOSE RED OR BLACK", 20, 80, 16, kBlack, kWhite);
  // The label starts four card widths plus 10 from the right edge; for example, w 640 and cw 60
  // give x 390.
  outlined("CHOOSE SUIT", w - 4 * cw - 10, 80, 16, kBlack, kWhite);
  outlined("WIN HISTORY >>>", w / 2 - 50, h - ch - 10, 12, kRed, kYellow);
  // With the fonts at hand the count can reach the history strip; it then goes above the strip.
  const std::string won = "GAMBLES WON: " + std::to_string(content.GamblesWon);
  const Point won_size = canvas.MeasureText(FontSpec{kFont, 12, true, false}, won);
  // Example: "GAMBLES WON: 3" measuring 120 wide reaches 10 + 120 + 4 = 134. If the first history
  // card starts at x 130, the text goes 4 pixels above that card's top; otherwise it sits 40 above
  // the bottom.
  const int won_y = 10 + won_size.x + 4 > l.History[0].X ? l.History[0].Y - won_size.y - 4 : h - 40;
  outlined(won, 10, won_y, 12, kRed, kYellow);
  const int left = cw + 30;
  const int right = w - 10 - 4 * cw;
  outlined("To double win to", left, 160, 12, kRed, kWhite);
  outlined("To quadruple win to", right, 160, 12, kRed, kWhite);
  // A win of 150 shows 300 on the left and 600 on the right.
  outlined(FormatValue("%-.0n", 2 * content.Win), left, 185, 20, kRed, kWhite);
  outlined(FormatValue("%-.0n", 4 * content.Win), right, 185, 20, kRed, kWhite);
  outlined("credits", left, 225, 12, kRed, kWhite);
  outlined("credits", right, 225, 12, kRed, kWhite);

  Stretch(l.Back, kCardBackFrame);
  // Another screen may have hidden the reel window; the cards must be seen to be picked.
  canvas.ShowReelWindow(true);
  const ImageItem* cards = screen_.Images.Find(kCards);
  // Picks run from kPickRed down to kSpades, and each pick number is both its index in Areas and
  // its frame in the card picture.
  for (std::int32_t pick = kPickRed; pick >= kSpades; --pick) {
    const CardArea& area = l.Areas[static_cast<std::size_t>(pick)];
    canvas.DrawItem(Surface::Reel, cards, area.X1, area.Y1, pick);
  }
  // The history is drawn before the present, so the whole screen appears at once.
  DrawCardHistory(l, content.History);
  canvas.Present(Surface::Reel);
}

void CardGambleScreen::DrawCardHistory(const CardLayout& layout, const std::string& history) {
  for (std::size_t i = 0; i < kCardHistoryLength; ++i) {
    Stretch(layout.History[i], CardHistoryFrame(history, i));
  }
}

void CardGambleScreen::DrawDrawnCard(const CardLayout& layout, std::int32_t suit) {
  // The drawn suit's frame replaces the back in the same rectangle; nothing is presented here.
  Stretch(layout.Back, suit);
}

void CardGambleScreen::ShowCardOutcome(const CardLayout& layout, bool won) {
  Canvas& canvas = screen_.Surfaces;
  // The text starts 200 pixels left of centre and 70 pixels above the card row's top.
  const int x = layout.Width / 2 - 200;
  const int y = layout.Height - layout.CardHeight - 70;
  if (won) {
    DrawOutlinedText(canvas, Surface::Reel, "GAMBLE WON!", kFont, x, y, 40, true, false, kRed,
                     kYellow);
  } else {
    DrawOutlinedText(canvas, Surface::Reel, "GAMBLE LOST!", kFont, x, y, 40, true, false, kRed,
                     kWhite);
  }
  canvas.Present(Surface::Reel);
}

}  // namespace zolbrant
