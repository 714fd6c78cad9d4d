#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/feature_presenter.h"
#include "engine/meter_presenter.h"
#include "engine/reel_presenter.h"
#include "engine/window_presenter.h"

namespace zolbrant {

// Everything the game asks the screen to show, by role; each part of the game takes only the
// role it uses. The game decides when; the presenter decides how, reading the session (reel
// positions, strips, paylines, meters) for the details. The desktop window implements all of
// them; headless runs use NullGamePresenter, tests a recording one.
class GamePresenter : public WindowPresenter,
                      public ReelPresenter,
                      public MeterPresenter,
                      public FeaturePresenter {};

// Draws nothing: the simulator and headless tests; an observer overrides what it watches.
class NullGamePresenter : public GamePresenter {
 public:
  bool ShowsAnything() const override { return false; }
  void ShowGameScreen() override {}
  void ParkOptionsPanel() override {}
  void SetPayoutCaption(const std::string&) override {}
  void RefreshMainCaption() override {}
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
  void SetFeatureMultiplier(std::int32_t) override {}
  void ShowMultiplierLabel(bool) override {}
  void SunDiskFrame(std::int32_t, bool) override {}
  void DropWildsFrame(std::int32_t, const WildDropRows&) override {}
  void ShowCurtains(std::string_view, std::int32_t) override {}
};

}  // namespace zolbrant
