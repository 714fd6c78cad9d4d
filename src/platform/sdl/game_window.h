#pragma once
#include <SDL.h>

#include <string>

namespace zolbrant {

// A display mode: size, refresh rate in Hz (0: unknown) and bits per pixel.
struct ScreenMode {
  int Width = 0;
  int Height = 0;
  int RefreshRate = 0;
  int BitsPerPixel = 0;
};

// The three ways the game window can be shown: chosen at start-up, switched by SetWindowed.
enum class WindowMode {
  FullScreen800,     // the screen is 800 pixels wide (switched to, or already so): borderless
  ScaledFullScreen,  // another width, not run in a window: the window fills the screen
  Window,            // a normal desktop window with an 800 x 600 drawing area
};

struct WindowOptions {
  std::string Title = "Zolbrant";
  bool ForceFullScreen = true;  // switch the display to 800 x 600 at start-up
  bool RunInWindow = false;
  bool ThirtyTwoBit = false;  // the "/32" argument: prefer 32 bits per pixel when switching
  int TopInset = 0;           // pixels above the drawing area in window mode (a menu bar)
};

// The one game window with its renderer, and the display mode it may have switched to. The
// mode switched at start-up is put back when the window closes.
class GameWindow {
 public:
  static constexpr char kLowScreenWarning[] =
      "This game requires a screen resolution of 800 x 600 or greater.";

  GameWindow() = default;
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Reads the display mode, switches to 800 x 600 when asked (or when the screen is already
  // 800 wide), then makes the window in its mode and a renderer for it: accelerated with
  // vertical-blank waits where the system has one, the software renderer otherwise. SDL video
  // must be initialised.
  bool Open(const WindowOptions& options, std::string* error);

  SDL_Window* Window() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  WindowMode Mode() const { return mode_; }
  // The display mode found at start-up, before any switch.
  const ScreenMode& StartMode() const { return start_mode_; }
  // The display mode now.
  ScreenMode Screen() const;
  bool ResolutionChanged() const { return resolution_changed_; }
  // The screen is lower than the game's 600 pixels (the start-up warning is due).
  bool ScreenTooLow() const { return Screen().Height < 600; }
  // The renderer waits for the vertical blank on its own.
  bool VsyncHonoured() const { return vsync_; }

  // Asks for a display mode of that size and refresh; returns 0 on success. The bits per pixel
  // are a preference: systems that only offer deep colour get it.
  int ChangeRes(int width, int height, int refresh, int bits);
  // After the game comes back to the front: when the 800 x 600 mode it switched to was lost,
  // switch again. True when it did, so the caller rebuilds its surfaces.
  bool RecoverLostMode();
  // Puts back the mode that was switched at start-up.
  void RestoreDisplayMode();
  // Switches at once between a desktop window (800 x 600 below top_inset pixels, resizable)
  // and the whole screen.
  void SetWindowed(bool windowed, int top_inset);

  void SetTitle(const std::string& title);
  bool Minimised() const;
  void Minimise();
  // Restores a minimised window and raises it over the others.
  void BringToFront();
  // The pointing hand over something clickable, the arrow elsewhere.
  void SetHandPointer(bool hand);
  void FlashTaskbar();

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
