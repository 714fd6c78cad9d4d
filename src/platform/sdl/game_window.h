#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_window.h"

namespace zolbrant {

// The game window on SDL with its renderer: an accelerated one with vertical-blank waits where
// the system has one, the software renderer otherwise.
class SdlGameWindow final : public GameWindow {
 public:
  SdlGameWindow() = default;
  ~SdlGameWindow() override;
  SdlGameWindow(const SdlGameWindow&) = delete;
  SdlGameWindow& operator=(const SdlGameWindow&) = delete;

  // SDL video must be initialised.
  bool Open(const WindowOptions& options, std::string* error) override;

  std::unique_ptr<Canvas> MakeCanvas(Host& host) override;
  std::unique_ptr<ImageList> MakeImageList(PictureSource source, std::vector<PictureSpec> catalogue,
                                           std::string_view start_screen) override;
  std::unique_ptr<PanelRenderer> MakePanelRenderer() override;

  SDL_Window* Window() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  WindowMode Mode() const override { return mode_; }
  // The display mode found at start-up, before any switch.
  const ScreenMode& StartMode() const { return start_mode_; }
  ScreenMode Screen() const override;
  bool ResolutionChanged() const { return resolution_changed_; }
  // The renderer waits for the vertical blank on its own.
  bool VsyncHonoured() const { return vsync_; }

  // Asks for a display mode of that size and refresh; returns 0 on success. The bits per pixel
  // are a preference: systems that only offer deep colour get it.
  int ChangeRes(int width, int height, int refresh, int bits);
  bool RecoverLostMode() override;
  void RestoreDisplayMode() override;
  void SetWindowed(bool windowed, int top_inset) override;

  void SetTitle(const std::string& title) override;
  bool Minimised() const override;
  void Minimise() override;
  void BringToFront() override;
  void SetHandPointer(bool hand) override;
  void FlashTaskbar() override;
  void ShowErrorBox(const std::string& text, const std::string& caption) override;

 private:
  SDL_Cursor* hand_cursor_ = nullptr;
  int SwitchTo800(int bits);
  // The window over the whole screen but for the desktop's own panels, in a mode of another
  // width than 800.
  void FillUsableScreen();
  // The GL renderer just made draws with a CPU rasteriser (a machine without a GPU driver).
  bool RasterisesOnCpu() const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  WindowOptions options_;
  WindowMode mode_ = WindowMode::Window;
  ScreenMode start_mode_;
  bool resolution_changed_ = false;
  bool vsync_ = false;
};

// The current mode of the display the game uses (GetCurrentScreenSettings).
ScreenMode GetCurrentScreenSettings(int display = 0);

}  // namespace zolbrant
