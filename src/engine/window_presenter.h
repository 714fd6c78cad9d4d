#pragma once
#include <string>

namespace zolbrant {

// What the game asks of the window around the reels: the screens, the caption, the menu
// items it changes and the taskbar.
class WindowPresenter {
 public:
  virtual ~WindowPresenter() = default;

  // False for a presenter that shows nothing, so the game need not build texts for it.
  virtual bool ShowsAnything() const { return true; }

  // A game is asked for: the menu screen gives way to the game background and button bar.
  virtual void ShowGameScreen() = 0;
  virtual void ParkOptionsPanel() = 0;
  virtual void SetPayoutCaption(const std::string& text) = 0;  // the "[Payout: ...]" menu item
  virtual void RefreshMainCaption() = 0;
  virtual void ShowReelWindow() = 0;       // reel window shown, background surface behind it
  virtual void MarkGameScreenShown() = 0;  // the game screen counts as shown from now on
  virtual void RefreshStatisticsIfShown() = 0;  // the console's statistics and chart, when visible
  virtual void ShowNewBestIndicator() = 0;      // the "H" menu item and its panel
  virtual bool MainWindowMinimised() const = 0;
  virtual void FlashTaskbar() = 0;
};

}  // namespace zolbrant
