#pragma once
#include <memory>
#include <string>

#include "engine/presenter.h"
#include "engine/session.h"
#include "platform/canvas.h"
#include "platform/game_window.h"
#include "platform/image_list.h"
#include "platform/input_event.h"
#include "platform/program_host.h"
#include "presentation/game_screen.h"

namespace zolbrant {

class GameCycle;

// The main game window: the platform's window, the two surfaces, the picture list
// and the game screen drawn on them, and what window events do to them (resize, exposure,
// re-activation, lost surfaces). It is the game cycle's presenter: drawing requests go to the
// game screen, window requests (caption, taskbar) are answered here.
//
// Keys, menus, dialogs, the options panel and the other screens (menu screen, paytable, high
// scores, gamble) are added on top of it: they draw on the canvas (main surface, or as an
// overlay over the composed frame with Canvas::AddOverlay), handle input before passing
// window events on to HandleEvent, and reserve a menu bar with Canvas::SetTopInset.
class MainWindow final : public GamePresenter {
 public:
  // Shows the game in `window`, which the caller keeps and which outlives this.
  MainWindow(GameSession& session, ProgramHost& host, GameWindow& window);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Opens the window in its mode with the surfaces and pictures. Pictures come from the
  // program's artwork unless a source is given.
  bool Open(const WindowOptions& options, std::string* error, PictureSource pictures = {});
  // The game cycle whose timers a re-activation stops; null until there is one.
  void AttachCycle(GameCycle* cycle) { cycle_ = cycle; }

  GameWindow& Window() { return window_; }
  Canvas& Surfaces() { return *canvas_; }
  ImageList& Images() { return *images_; }
  GameScreen& Screen() { return *screen_; }
  GameSession& Session() { return session_; }

  // The picture shown before the first game: the start background with the button bar; the
  // reel window appears with the first spin.
  void ShowStartScreen();
  // Straight to the game screen: reels, background and meters.
  void EnterGameScreen();

  // What happens to the window: resizes, exposures, focus, lost surfaces, the close box.
  void HandleEvent(const InputEvent& event);

  // What the "[Payout: ...]" item of the menu bar shows.
  const std::string& PayoutCaption() const { return payout_caption_; }
  bool NewBestShown() const { return new_best_shown_; }

  // --- GamePresenter ---
  void ShowGameScreen() override;
  void LeaveMenuScreen();
  void DrawGameBackground();
  void ParkOptionsPanel() override;
  void SetPayoutCaption(const std::string& text) override { payout_caption_ = text; }
  void RefreshMainCaption() override;
  void ShowReelWindow() override;
  void MarkGameScreenShown() override;
  void RefreshStatisticsIfShown() override;
  void ShowNewBestIndicator() override { new_best_shown_ = true; }
  void HideNewBestIndicator() { new_best_shown_ = false; }
  bool MainWindowMinimised() const override { return window_.Minimised(); }
  void FlashTaskbar() override { window_.FlashTaskbar(); }
  void PrepScreen() override;
  void InitScreen(bool present) override;
  void DrawSpinStep(const SpinFrame& frame) override;
  void ShowHeldFlowers(const HeldFlowerCells& cells) override;
  void HideHeldFlowers() override;
  void DrawMeters(double shownWin) override;
  void ResetWinDisplay() override;
  void FlashTick() override;
  void UpdateFeatureLabel(const std::string& text, bool visible) override;
  void PlaceFeatureLabels() override;
  void SetFeatureMultiplier(std::int32_t multiplier) override;
  void SetMultiplierText(const std::string& text);
  void ShowMultiplierLabel(bool visible) override;
  void SunDiskFrame(std::int32_t i, bool shrinking) override;
  void DropWildsFrame(std::int32_t i, const WildDropRows& rows) override;
  void ShowCurtains(std::string_view picture, std::int32_t step) override;

 private:
  // The renderer lost its targets (or all its textures): make them again and redraw.
  void RebuildSurfaces(bool pictures_lost);
  // Redraws whatever the main surface shows after it was lost or resized.
  void RedrawMainScreen();
  void Resized();
  void Reactivated();

  GameSession& session_;
  ProgramHost& host_;
  GameWindow& window_;
  std::unique_ptr<Canvas> canvas_;
  std::unique_ptr<ImageList> images_;
  std::unique_ptr<GameScreen> screen_;
  GameCycle* cycle_ = nullptr;
  std::string payout_caption_;
  bool new_best_shown_ = false;
};

}  // namespace zolbrant
