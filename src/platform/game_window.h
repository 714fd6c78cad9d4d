#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/host.h"
#include "platform/image_list.h"
#include "platform/pictures.h"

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

// Draws the menus and dialogs of the frame just built (Dear ImGui's draw data) on the canvas
// it was made for, as the last overlay of a composition.
class PanelRenderer {
 public:
  virtual ~PanelRenderer() = default;
  // Before a frame is built: the renderer's own objects (the font picture) are made if need be.
  virtual void NewFrame() = 0;
  // Draws the frame just built.
  virtual void Render() = 0;
  // The drawing device was lost with the renderer's objects; the next frame makes them again.
  virtual void DeviceLost() = 0;
};

// The one game window and the display mode it may have switched to, and the drawing services
// made for it: its canvas, its picture list and the renderer of its menus. The mode switched at
// start-up is put back when the window closes. The desktop's window is SDL's; tests and
// headless runs use one that keeps the state and shows nothing.
class GameWindow {
 public:
  static constexpr char kLowScreenWarning[] =
      "This game requires a screen resolution of 800 x 600 or greater.";

  virtual ~GameWindow() = default;

  // Reads the display mode, switches to 800 x 600 when asked (or when the screen is already
  // 800 wide), then makes the window in its mode.
  virtual bool Open(const WindowOptions& options, std::string* error) = 0;

  // The drawing services of the opened window; the window outlives them. A frame held back to
  // the display's beat waits through `host`.
  virtual std::unique_ptr<Canvas> MakeCanvas(Host& host) = 0;
  // The pictures of `catalogue`, from `source`; the start screen's are made ready first.
  virtual std::unique_ptr<ImageList> MakeImageList(PictureSource source,
                                                   std::vector<PictureSpec> catalogue,
                                                   std::string_view start_screen) = 0;
  // Called with Dear ImGui's context current; null when the menus are built but not drawn.
  virtual std::unique_ptr<PanelRenderer> MakePanelRenderer() = 0;

  virtual WindowMode Mode() const = 0;
  // The display mode now.
  virtual ScreenMode Screen() const = 0;
  // The screen is lower than the game's 600 pixels (the start-up warning is due).
  bool ScreenTooLow() const { return Screen().Height < 600; }

  // After the game comes back to the front: when the 800 x 600 mode it switched to was lost,
  // switch again. True when it did, so the caller rebuilds its surfaces.
  virtual bool RecoverLostMode() = 0;
  // Puts back the mode that was switched at start-up.
  virtual void RestoreDisplayMode() = 0;
  // Switches at once between a desktop window (800 x 600 below top_inset pixels, resizable)
  // and the whole screen.
  virtual void SetWindowed(bool windowed, int top_inset) = 0;

  virtual void SetTitle(const std::string& title) = 0;
  virtual bool Minimised() const = 0;
  virtual void Minimise() = 0;
  // Restores a minimised window and raises it over the others.
  virtual void BringToFront() = 0;
  // The pointing hand over something clickable, the arrow elsewhere.
  virtual void SetHandPointer(bool hand) = 0;
  virtual void FlashTaskbar() = 0;

  // A box for errors that come before the window exists or after it is gone: the system's own
  // message box, or standard error when there is none.
  virtual void ShowErrorBox(const std::string& text, const std::string& caption) = 0;
};

}  // namespace zolbrant
