/*
 * Builds the six menu buttons from fixed coordinates, finds which enabled one a point lies on, and
 * draws the menu picture with unavailable buttons darkened. The constructor fills buttons_ once.
 * HitTest and Show only read it through At, so buttons are numbered 1 to 6 and slot 0 stays empty.
 */
#include "app/menu_screen.h"

namespace zolbrant {
namespace {

constexpr int kLeft = 325;
constexpr int kRight = 467;
constexpr int kHeight = 37;
constexpr std::array<int, MenuScreen::kButtonCount> kTops = {205, 271, 336, 402, 469, 535};

// The fourth place holds the maker's plate, not a button.
bool Offered(int number) {
  return number != MenuScreen::kNothing;
}

}  // namespace

MenuScreen::MenuScreen() {
  for (int i = 1; i <= kButtonCount; ++i) {
    const int top = kTops[static_cast<std::size_t>(i - 1)];
    // The bottom edge is top + kHeight and both edges count, so the first button covers rows 205
    // to 242.
    buttons_[static_cast<std::size_t>(i)] = Button{kLeft, kRight, top, top + kHeight, Offered(i)};
  }
}

int MenuScreen::HitTest(int x, int y) const {
  for (int i = 1; i <= kButtonCount; ++i) {
    const Button& b = At(i);
    if (b.Enabled && x >= b.X1 && x <= b.X2 && y >= b.Y1 && y <= b.Y2) return i;
  }
  return 0;
}

void MenuScreen::Show(Canvas& canvas, const ImageList& images) const {
  canvas.Fill(Surface::Main, kBlack);
  canvas.StretchItem(Surface::Main, images.Find("Menuscreen"),
                     Rect{0, 0, Canvas::kMainWidth, Canvas::kMainHeight}, 0);
  for (int i = 1; i <= kButtonCount; ++i) {
    const Button& b = At(i);
    // A disabled button gets a dark veil. The fourth place is disabled but skipped here, so the
    // plate under it stays fully visible.
    if (b.Enabled || i == kNothing) continue;
    constexpr std::uint8_t kDimAlpha = 170;
    canvas.FillRect(Surface::Main, Rect{b.X1, b.Y1, b.X2 - b.X1 + 1, b.Y2 - b.Y1 + 1}, kBlack,
                    kDimAlpha);
  }
  canvas.ShowReelWindow(false);
  canvas.Present(Surface::Main);
}

}  // namespace zolbrant
