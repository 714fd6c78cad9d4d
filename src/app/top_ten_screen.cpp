/*
 * Draws the top-ten screen onto the main surface: the background picture, a translucent black
 * panel with a red outline, the headings, and one row per place from
 * scores.Entries[1..kTopTenCount]. Rows are kRowStep pixels apart, starting one step below the
 * headings.
 */
#include "app/top_ten_screen.h"

#include <array>
#include <string>

#include "engine/text_format.h"
#include "presentation/text_drawing.h"

namespace zolbrant {
namespace {

constexpr Colour kRed{255, 0, 0};
constexpr int kTextSize = 12;
constexpr int kRankX = 70;
constexpr int kDateX = 200;
constexpr int kMarkX = 500;
constexpr int kAmountX = 510;
constexpr int kHeadingY = 160;
constexpr int kRowStep = 30;

// All text is Verdana 12 with a white fill. Only the outline colour varies: black for headings,
// red for rows.
void Write(Canvas& canvas, const std::string& text, int x, int y, Colour outline) {
  DrawOutlinedText(canvas, Surface::Main, text, "Verdana", x, y, kTextSize, false, false, outline,
                   kWhite);
}

}  // namespace

void DrawTopTen(Canvas& canvas, const ImageList& images, const THighScores& scores) {
  constexpr int kWidth = Canvas::kMainWidth;
  constexpr int kHeight = Canvas::kMainHeight;
  canvas.Fill(Surface::Main, kBlack);
  canvas.StretchItem(Surface::Main, images.Find("HSBack"), Rect{0, 0, kWidth, kHeight}, 0);

  const int cx = kWidth / 2;
  const int cy = kHeight / 2;
  // The panel is 700 by 350, starting 350 left of and 150 above the centre. The frame's corners
  // sit 2 pixels outside it on every side.
  canvas.FillRect(Surface::Main, Rect{cx - 350, cy - 150, 700, 350}, kBlack, 150);
  const int left = cx - 352;
  const int top = cy - 152;
  const std::array<Point, 5> frame = {Point{left, top}, Point{left + 704, top},
                                      Point{left + 704, top + 354}, Point{left, top + 354},
                                      Point{left, top}};
  canvas.Polyline(Surface::Main, kRed, 2, frame);

  Write(canvas, "Ranking", kRankX, kHeadingY, kBlack);
  Write(canvas, "Date", kDateX, kHeadingY, kBlack);
  Write(canvas, "Total Win", kMarkX, kHeadingY, kBlack);
  for (std::size_t n = 1; n <= kTopTenCount; ++n) {
    // Place n sits at 160 + 30 n, so place 1 is at 190 and place 2 at 220.
    const int y = kHeadingY + kRowStep * static_cast<int>(n);
    const TopTenEntry& entry = scores.Entries[n];
    Write(canvas, std::to_string(n), kRankX, y, kRed);
    // A free place has no day and no win to show (its day would read 30 December 1899).
    if (entry.Win <= 0) continue;
    Write(canvas, ShortDate(entry.Day), kDateX, y, kRed);
    if (scores.IsMarked(n)) Write(canvas, "*", kMarkX, y, kRed);
    // Integer division drops the last two digits, so a win of 12345 shows as 123.
    Write(canvas, FormatMoney(entry.Win / 100, 0), kAmountX, y, kRed);
  }
}

}  // namespace zolbrant
