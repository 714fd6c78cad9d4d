/*
 * Draws the roulette gamble on the reel surface, stretched over the main area: the table, the
 * wheel, two history strips, the stake and recommendation texts, chips and the blinking winning
 * pocket. OpenTable has to come first, because it sizes the reel surface to 800 by 600 and sets
 * the frame widths of the number and wheel pictures that later draws pick frames from.
 * ShowWheelFrame presents at once; the other drawing waits for Present. CloseTable only blacks out
 * the reel surface.
 */
#include "presentation/roulette_screen.h"

#include <string>

#include "gamble/roulette_rules.h"
#include "presentation/text_drawing.h"

namespace zolbrant {
namespace {

constexpr char kFont[] = "Verdana";
constexpr Colour kBlue{0, 0, 255};
constexpr int kTableWidth = 800;
constexpr int kTableHeight = 600;
constexpr int kDisc = 30;  // one place of the history strips

// Where the text of a disc starts: one digit sits further in.
int DiscTextInset(std::int32_t code) {
  // A code below 10, or kZero, starts its text 8 pixels into the disc; any other code starts 2
  // pixels in.
  return code < 10 || code == kZero ? 8 : 2;
}

}  // namespace

bool RouletteScreen::HasWheel() {
  // Lets the caller find out whether the wheel picture loaded before it opens the table.
  return screen_.Images.Find("RTWheelNew") != nullptr;
}

void RouletteScreen::OpenTable() {
  Canvas& canvas = screen_.Surfaces;
  canvas.SetReelWindow(Rect(0, 0, Canvas::kMainWidth, Canvas::kMainHeight));
  canvas.SetReelSurfaceSize(kTableWidth, kTableHeight);
  canvas.ShowReelWindow(true);
  // The number pictures hold their red, black and green frames side by side.
  screen_.Images.SetFrameWidth("RTRedblackNew", 26);
  screen_.Images.SetFrameWidth("RTNewRedblack", 235);
  screen_.Images.SetFrameWidth("RTWheelNew", 295);
}

void RouletteScreen::DrawTable(const RouletteTableContent& content) {
  Canvas& canvas = screen_.Surfaces;
  canvas.DrawItem(Surface::Reel, screen_.Images.Find("RTBackNew"), 0, 0, 0);
  // The wheel stands on its shadow at rest too, not only while it turns.
  canvas.DrawItem(Surface::Reel, screen_.Images.Find("RTWheelNew"), 2, 200, 0);
  DrawHistory(content.Record);
  // The ImageHSP picture goes over the table only when the content says the best win is reachable.
  if (content.BestWinReachable) {
    canvas.DrawItem(Surface::Reel, screen_.Images.Find("ImageHSP"), 0, 0, 0);
  }
  DrawShadowText(canvas, content.StakeText, kFont, 445, 58, 12, false, false, kBlack, kWhite);
  // An empty recommendation leaves that line unwritten.
  if (!content.Recommendation.empty()) {
    DrawShadowText(canvas, content.Recommendation, kFont, 415, 95, 10, false, false, kBlack,
                   kWhite);
  }
}

void RouletteScreen::DrawHistory(const TGambleRecord& record) {
  Canvas& canvas = screen_.Surfaces;
  const ImageItem* discs = screen_.Images.Find("RTRedblackNew");
  // Entry i-1 goes at x = 150 + 30i, so entry 0 is at 180, each following one 30 further right,
  // and each 22-pixel disc leaves an 8-pixel gap.
  for (int i = static_cast<int>(kRecentSpinCount); i >= 1; --i) {
    const int x = 150 + i * kDisc;
    const std::int32_t drawn = record.RecentDraws[static_cast<std::size_t>(i - 1)];
    canvas.StretchItem(Surface::Reel, discs, Rect(x, 543, kDisc - 8, kDisc - 8),
                       NumberFrame(drawn));
    // The drawn number's text sits 2 pixels below the top of its disc, on the upper strip at y
    // 543.
    DrawShadowText(canvas, DiscText(drawn), kFont, x + DiscTextInset(drawn), 545, 10, true, false,
                   kBlack, kWhite);
    // The player's strip shows the bets on a number only.
    const std::int32_t bet = record.RecentBets[static_cast<std::size_t>(i - 1)];
    if (bet > 36 && bet != kZero && bet != kDoubleZero) continue;
    canvas.StretchItem(Surface::Reel, discs, Rect(x, 570, kDisc - 8, kDisc - 8), NumberFrame(bet));
    DrawShadowText(canvas, DiscText(bet), kFont, x + DiscTextInset(bet), 572, 10, true, false,
                   kBlack, kWhite);
  }
}

void RouletteScreen::DrawChip(const CardArea& bet) {
  // The chip is placed so that the point 21 right and 15 down from its corner falls on the middle
  // of the bet area.
  screen_.Surfaces.DrawItem(Surface::Reel, screen_.Images.Find("RChip"), (bet.X1 + bet.X2) / 2 - 21,
                            (bet.Y1 + bet.Y2) / 2 - 15, 0);
}

void RouletteScreen::ShowWheelFrame(std::int32_t frame) {
  // The same position as in DrawTable, so each frame replaces the wheel drawn there.
  screen_.Surfaces.DrawItem(Surface::Reel, screen_.Images.Find("RTWheelNew"), 2, 200, frame);
  screen_.Surfaces.Present(Surface::Reel);
}

void RouletteScreen::DrawDrawnNumber(std::int32_t drawn) {
  Canvas& canvas = screen_.Surfaces;
  canvas.DrawItem(Surface::Reel, screen_.Images.Find("RTNewRedblack"), 38, 221, NumberFrame(drawn));
  DrawShadowText(canvas, DrawnNumberText(drawn), kFont, 105, 295, 50, false, false, kBlack, kWhite);
}

void RouletteScreen::DrawBlink(const CardArea& pocket, std::int32_t k, std::int32_t drawn,
                               const CardArea& bet) {
  Canvas& canvas = screen_.Surfaces;
  // Odd k gives a white border around a blue inside, even k the reverse, so stepping k makes the
  // pocket blink.
  const Colour outer = k % 2 == 1 ? kWhite : kBlue;
  const Colour inner = k % 2 == 1 ? kBlue : kWhite;
  // For a pocket from x 100 to 140, the outer fill covers 99 to 138 and the inner fill 101 to 137,
  // leaving a 2-pixel border on the left and 1 pixel on the right.
  canvas.FillRect(Surface::Reel,
                  Rect(pocket.X1 - 1, pocket.Y1 - 1, pocket.X2 - pocket.X1, pocket.Y2 - pocket.Y1),
                  outer);
  canvas.FillRect(
      Surface::Reel,
      Rect(pocket.X1 + 1, pocket.Y1 + 1, pocket.X2 - pocket.X1 - 3, pocket.Y2 - pocket.Y1 - 3),
      inner);
  // Zero and double zero get their text written in the pocket; every other number gets the
  // selector over the pocket and the chip on the bet area.
  if (drawn == kZero || drawn == kDoubleZero) {
    DrawShadowText(canvas, DiscText(drawn), kFont, pocket.X1 + 4, pocket.Y1 + 12, 19, true, false,
                   kBlack, kWhite);
  } else {
    canvas.DrawItem(Surface::Reel, screen_.Images.Find("RTSelector"),
                    (pocket.X1 + pocket.X2) / 2 - 15, (pocket.Y1 + pocket.Y2) / 2 - 15, 0);
    DrawChip(bet);
  }
}

void RouletteScreen::Present() {
  screen_.Surfaces.Present(Surface::Reel);
}

void RouletteScreen::CloseTable() {
  // The reel surface is only filled black here; the window size set by OpenTable stays as it is.
  screen_.Surfaces.Fill(Surface::Reel, kBlack);
}

}  // namespace zolbrant
