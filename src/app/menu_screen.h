#pragma once
#include <array>

#include "platform/canvas.h"
#include "platform/image_list.h"

namespace zolbrant {

// The buttons of the menu screen, on the "Menuscreen" picture stretched over the main surface:
// six stacked buttons with their edges included. Unlike the button bar they have no pressed
// pictures and no pause, and they do not look at the game's state. A button whose screen the
// game does not have is drawn dimmed and does not answer.
class MenuScreen {
 public:
  struct Button {
    int X1 = 0;
    int X2 = 0;
    int Y1 = 0;
    int Y2 = 0;
    bool Enabled = false;
  };
  enum Action { kPlay = 1, kStatistics, kHighScores, kNothing, kHelp, kExit };
  static constexpr int kButtonCount = 6;

  MenuScreen();

  // Enabled button 1..6 under a main-surface point, or 0.
  int HitTest(int x, int y) const;
  // Draws the menu picture over the whole main surface and shows it in front of the reels.
  void Show(Canvas& canvas, const ImageList& images) const;

  const Button& At(int number) const { return buttons_[static_cast<std::size_t>(number)]; }

  bool Showing = false;

 private:
  std::array<Button, 7> buttons_{};  // 1..6 used
};

}  // namespace zolbrant
