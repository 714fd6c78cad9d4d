/*
 * Passes the game cycle's presenter calls to the MainWindow, with optional Extras callbacks that
 * let the surrounding menus and screens take part. Most calls are forwarded directly.
 * ShowGameScreen, ParkOptionsPanel and RefreshStatisticsIfShown run their extra first and then the
 * window. SetPayoutCaption does the reverse. RefreshMainCaption calls the extra in place of the
 * window when one is set. An unset extra is skipped, so an Extras left entirely empty turns this
 * into a plain forwarder to the window.
 */
#pragma once
#include <functional>
#include <string>

#include "app/main_window.h"
#include "engine/presenter.h"

namespace zolbrant {

// The presenter the game cycle talks to: the main window draws, and the menus and screens
// built around it answer what concerns them (the caption, the menu screen, the menu items the
// game changes, the panels).
class AppPresenter final : public GamePresenter {
 public:
  // Any member may be left empty, and an empty one is skipped.
  struct Extras {
    std::function<void()> LeaveMenuScreen;  // before the window frees the reel window
    std::function<void()> RefreshMainCaption;
    std::function<void(const std::string&)> SetPayoutCaption;
    std::function<void()> ParkOptionsPanel;
    std::function<void()> RefreshStatistics;  // the console shows the new values
  };

  AppPresenter(MainWindow& window, Extras extras) : window_(window), extras_(std::move(extras)) {}

  void ShowGameScreen() override {
    // The extra must run before the window switches screens.
    Run(extras_.LeaveMenuScreen);
    window_.ShowGameScreen();
  }
  void ParkOptionsPanel() override {
    Run(extras_.ParkOptionsPanel);
    window_.ParkOptionsPanel();
  }
  void SetPayoutCaption(const std::string& text) override {
    window_.SetPayoutCaption(text);
    if (extras_.SetPayoutCaption) extras_.SetPayoutCaption(text);
  }
  // Unlike the other extras, this one replaces the window's own caption refresh instead of running
  // beside it.
  void RefreshMainCaption() override {
    if (extras_.RefreshMainCaption) {
      extras_.RefreshMainCaption();
    } else {
      window_.RefreshMainCaption();
    }
  }
  void ShowReelWindow() override { window_.ShowReelWindow(); }
  void MarkGameScreenShown() override { window_.MarkGameScreenShown(); }
  void RefreshStatisticsIfShown() override {
    Run(extras_.RefreshStatistics);
    window_.RefreshStatisticsIfShown();
  }
  void ShowNewBestIndicator() override { window_.ShowNewBestIndicator(); }
  bool MainWindowMinimised() const override { return window_.MainWindowMinimised(); }
  void FlashTaskbar() override { window_.FlashTaskbar(); }
  void PrepScreen() override { window_.PrepScreen(); }
  void InitScreen(bool present) override { window_.InitScreen(present); }
  void DrawSpinStep(const SpinFrame& frame) override { window_.DrawSpinStep(frame); }
  void ShowHeldFlowers(const HeldFlowerCells& cells) override { window_.ShowHeldFlowers(cells); }
  void HideHeldFlowers() override { window_.HideHeldFlowers(); }
  void DrawMeters(double shownWin) override { window_.DrawMeters(shownWin); }
  void ResetWinDisplay() override { window_.ResetWinDisplay(); }
  void FlashTick() override { window_.FlashTick(); }
  void UpdateFeatureLabel(const std::string& text, bool visible) override {
    window_.UpdateFeatureLabel(text, visible);
  }
  void PlaceFeatureLabels() override { window_.PlaceFeatureLabels(); }
  void SetFeatureMultiplier(std::int32_t multiplier) override {
    window_.SetFeatureMultiplier(multiplier);
  }
  void ShowMultiplierLabel(bool visible) override { window_.ShowMultiplierLabel(visible); }
  void SunDiskFrame(std::int32_t i, bool shrinking) override { window_.SunDiskFrame(i, shrinking); }
  void DropWildsFrame(std::int32_t i, const WildDropRows& rows) override {
    window_.DropWildsFrame(i, rows);
  }
  void ShowCurtains(std::string_view picture, std::int32_t step) override {
    window_.ShowCurtains(picture, step);
  }

 private:
  // Skips an empty function, so an unset extra never throws std::bad_function_call.
  static void Run(const std::function<void()>& f) {
    if (f) f();
  }

  // Held by reference, so the window must outlive the presenter.
  MainWindow& window_;
  Extras extras_;
};

}  // namespace zolbrant
