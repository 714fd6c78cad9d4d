#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/session.h"

namespace zolbrant {

// One step of the reel animation: everything the drawing needs beyond the reel states.
struct SpinFrame {
  std::int32_t Step = 0;          // steps drawn so far in this spin, from 1
  std::int32_t CommonOffset = 0;  // scroll offset shared by the reels still spinning, 0..127
  std::int32_t Travelled = 0;     // pixels travelled; a reel whose SpinLength is below it settles
};

// Flowers held on window cells 1..15 during the flower respins: the Flower symbol, or 0.
using HeldFlowerCells = std::array<std::int32_t, kMaxCells + 1>;

// Per reel 1..7: the depth in pixels (128 x row) at which that reel's falling wild stops.
using WildDropRows = std::array<std::int32_t, kMaxReels + 1>;

// What the game asks the screen to show. The game decides when; the presenter decides how,
// reading the session (reel positions, strips, paylines, meters) for the details. The desktop
// draws with SDL; headless runs use NullGamePresenter, tests a recording one.
class GamePresenter {
 public:
  virtual ~GamePresenter() = default;

  // False for a presenter that shows nothing, so the game need not build texts for it.
  virtual bool ShowsAnything() const { return true; }

  // Screens and panels around a game.
  virtual void LeaveMenuScreen() = 0;  // the menu screen is no longer showing; free the reel window
  virtual void DrawGameBackground() = 0;  // game background and button bar
  virtual void ParkOptionsPanel() = 0;
  virtual void
  RaisePanelsForSpin() = 0;  // reel window ignores clicks; option and text panels on top
  virtual void SetPayoutCaption(const std::string& text) = 0;  // the "[Payout: ...]" menu item
  virtual void RefreshMainCaption() = 0;
  virtual void HideCountdownLabel() = 0;
  virtual void ShowReelWindow() = 0;       // reel window shown, background surface behind it
  virtual void MarkGameScreenShown() = 0;  // countdown label behind; game screen counts as shown
  virtual void RefreshStatisticsIfShown() = 0;  // the console's statistics and chart, when visible
  virtual void ShowNewBestIndicator() = 0;      // the "H" menu item and its panel
  virtual bool MainWindowMinimised() const = 0;
  virtual void FlashTaskbar() = 0;

  // Reels.
  virtual void PrepScreen() = 0;                          // place the reel window and the labels
  virtual void InitScreen(bool present) = 0;              // full redraw of the reel window
  virtual void DrawSpinStep(const SpinFrame& frame) = 0;  // one animation step (not in ultrafast)
  virtual void ShowHeldFlowers(const HeldFlowerCells& cells) = 0;  // drawn over the reels
  virtual void HideHeldFlowers() = 0;

  // Meters and win display.
  virtual void DrawMeters(double shownWin) = 0;  // bet, win meter showing shownWin, credits
  virtual void
  ResetWinDisplay() = 0;         // a spin starts: first flash tick moves to the first won line
  virtual void FlashTick() = 0;  // one 95 ms tick of the win flashing

  // Free-game captions.
  virtual void UpdateFeatureLabel(const std::string& text, bool visible) = 0;
  virtual void PlaceFeatureLabels() = 0;  // feature caption centred, multiplier above the reels
  virtual void SetMultiplierText(const std::string& text) = 0;
  virtual void ShowMultiplierLabel(bool visible) = 0;

  // Bonus effects, one frame per call; each frame is presented.
  // Sun disk at size step i (20..500): growing, or shrinking over the meters.
  virtual void SunDiskFrame(std::int32_t i, bool shrinking) = 0;
  // Falling wilds at depth i (1..128 x rows + 64).
  virtual void DropWildsFrame(std::int32_t i, const WildDropRows& rows) = 0;
  // The named two-frame picture slides in from both sides over the main surface.
  virtual void ShowCurtains(std::string_view picture, std::int32_t step) = 0;
};

// Draws nothing: the simulator and headless tests; an observer overrides what it watches.
class NullGamePresenter : public GamePresenter {
 public:
  bool ShowsAnything() const override { return false; }
  void LeaveMenuScreen() override {}
  void DrawGameBackground() override {}
  void ParkOptionsPanel() override {}
  void RaisePanelsForSpin() override {}
  void SetPayoutCaption(const std::string&) override {}
  void RefreshMainCaption() override {}
  void HideCountdownLabel() override {}
  void ShowReelWindow() override {}
  void MarkGameScreenShown() override {}
  void RefreshStatisticsIfShown() override {}
  void ShowNewBestIndicator() override {}
  bool MainWindowMinimised() const override { return false; }
  void FlashTaskbar() override {}
  void PrepScreen() override {}
  void InitScreen(bool) override {}
  void DrawSpinStep(const SpinFrame&) override {}
  void ShowHeldFlowers(const HeldFlowerCells&) override {}
  void HideHeldFlowers() override {}
  void DrawMeters(double) override {}
  void ResetWinDisplay() override {}
  void FlashTick() override {}
  void UpdateFeatureLabel(const std::string&, bool) override {}
  void PlaceFeatureLabels() override {}
  void SetMultiplierText(const std::string&) override {}
  void ShowMultiplierLabel(bool) override {}
  void SunDiskFrame(std::int32_t, bool) override {}
  void DropWildsFrame(std::int32_t, const WildDropRows&) override {}
  void ShowCurtains(std::string_view, std::int32_t) override {}
};

}  // namespace zolbrant
