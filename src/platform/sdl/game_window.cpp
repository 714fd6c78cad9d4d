#include "platform/sdl/game_window.h"

#include <algorithm>
#include <string_view>

#include "platform/sdl/canvas.h"
#include "platform/sdl/image_list.h"
#include "platform/sdl/panel_renderer.h"
#include "platform/sdl/startup_error.h"
#include "platform/system/graphics_device.h"

namespace zolbrant {

ScreenMode GetCurrentScreenSettings(int display) {
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(display, &mode) != 0) return ScreenMode{};
  return ScreenMode{mode.w, mode.h, mode.refresh_rate,
                    static_cast<int>(SDL_BITSPERPIXEL(mode.format))};
}

SdlGameWindow::~SdlGameWindow() {
  if (hand_cursor_ != nullptr) {
    SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_FreeCursor(hand_cursor_);
  }
  RestoreDisplayMode();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool SdlGameWindow::RasterisesOnCpu() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || info.name == nullptr ||
      std::string_view(info.name).find("opengl") == std::string_view::npos) {
    return false;
  }
  // The renderer's context is current once it is made.
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (get_string == nullptr) return false;
  const auto* name = reinterpret_cast<const char*>(get_string(kGlRenderer));
  if (name == nullptr) return false;
  const std::string_view gl(name);
  for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
    if (gl.find(cpu) != std::string_view::npos) return true;
  }
  return false;
}

ScreenMode SdlGameWindow::Screen() const {
  const int display = window_ != nullptr ? SDL_GetWindowDisplayIndex(window_) : 0;
  return GetCurrentScreenSettings(display < 0 ? 0 : display);
}

int SdlGameWindow::ChangeRes(int width, int height, int refresh, int bits) {
  if (window_ == nullptr) return -1;
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  // The exact size and refresh; among those, the wanted depth if the display has it.
  SDL_DisplayMode chosen{};
  bool found = false;
  const int count = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
    if (mode.w != width || mode.h != height) continue;
    // Displays report 59 for a 59.94 Hz "60"; an unknown rate is taken for what was asked.
    const bool rate_ok = mode.refresh_rate == refresh || mode.refresh_rate == 0 ||
                         (refresh == 60 && mode.refresh_rate == 59);
    if (!rate_ok) continue;
    const bool depth_ok = static_cast<int>(SDL_BITSPERPIXEL(mode.format)) == bits;
    if (!found || depth_ok) {
      chosen = mode;
      found = true;
      if (depth_ok) break;
    }
  }
  if (!found) return -1;
  if (SDL_SetWindowDisplayMode(window_, &chosen) != 0) return -1;
  if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0) return -1;
  return Screen().Width == width ? 0 : -1;
}

int SdlGameWindow::SwitchTo800(int bits) {
  if (ChangeRes(800, 600, 75, bits) == 0) return 0;
  return ChangeRes(800, 600, 60, 16);
}

bool SdlGameWindow::Open(const WindowOptions& options, std::string* error) {
  options_ = options;
  start_mode_ = GetCurrentScreenSettings(0);
  window_ = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             800, 600 + options.TopInset, SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) {
    if (error != nullptr) *error = SDL_GetError();
    return false;
  }

  // A software renderer asked for by name also draws to the window directly: through the
  // window's own GL framebuffer every frame would cost about as much again.
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (asked != nullptr && SDL_strcasecmp(asked, "software") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // The renderer first: making an accelerated one may re-create the window, which would
  // forget a place and size given before. Without a graphics device GL is not started at all:
  // it could only rasterise on the CPU and be dropped below, after tens of milliseconds and
  // tens of megabytes of driver code.
  if (asked != nullptr || MachineHasGraphicsDevice()) {
    renderer_ = SDL_CreateRenderer(
        window_, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  }
  // A GL driver that rasterises on the CPU costs far more per frame than SDL's own software
  // renderer, unless the player asked for a driver by name.
  if (renderer_ != nullptr && asked == nullptr && RasterisesOnCpu()) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (renderer_ == nullptr) {
    // Its pixels then go to the window directly rather than through a hidden GL renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (renderer_ == nullptr) {
    if (error != nullptr) *error = SDL_GetError();
    return false;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  }

  if (options.ForceFullScreen || start_mode_.Width == 800) {
    resolution_changed_ = SwitchTo800(options.ThirtyTwoBit ? 32 : 16) == 0;
    if (!resolution_changed_) SDL_SetWindowFullscreen(window_, 0);
  }
  const ScreenMode screen = Screen();
  if (screen.Width == 800) {
    mode_ = WindowMode::FullScreen800;
    // A desktop that is 800 wide already is used as it is.
    if (!resolution_changed_) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else if (options.RunInWindow) {
    mode_ = WindowMode::Window;
    SDL_SetWindowResizable(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, 800, 600 + options.TopInset);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  } else {
    FillUsableScreen();
  }
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  return true;
}

bool SdlGameWindow::RecoverLostMode() {
  if (!options_.ForceFullScreen || !resolution_changed_ || Screen().Width == 800) return false;
  return SwitchTo800(16) == 0;
}

void SdlGameWindow::RestoreDisplayMode() {
  if (resolution_changed_ && window_ != nullptr) SDL_SetWindowFullscreen(window_, 0);
  resolution_changed_ = false;
}

void SdlGameWindow::SetWindowed(bool windowed, int top_inset) {
  if (window_ == nullptr) return;
  if (windowed) {
    // A display switched to 800 x 600 for the full screen goes back to the desktop's mode.
    RestoreDisplayMode();
    SDL_SetWindowFullscreen(window_, 0);
    SDL_RestoreWindow(window_);
    SDL_SetWindowResizable(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, 800, 600 + top_inset);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    mode_ = WindowMode::Window;
    return;
  }
  if (Screen().Width == 800) {
    mode_ = WindowMode::FullScreen800;
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  FillUsableScreen();
}

void SdlGameWindow::FillUsableScreen() {
  mode_ = WindowMode::ScaledFullScreen;
  SDL_SetWindowResizable(window_, SDL_TRUE);
  const ScreenMode screen = Screen();
  SDL_Rect usable{0, 0, screen.Width, screen.Height};
  SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &usable);
  SDL_SetWindowPosition(window_, usable.x, usable.y);
  SDL_SetWindowSize(window_, usable.w, usable.h);
  SDL_MaximizeWindow(window_);
}

void SdlGameWindow::SetTitle(const std::string& title) {
  if (window_ != nullptr) SDL_SetWindowTitle(window_, title.c_str());
}

bool SdlGameWindow::Minimised() const {
  return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

void SdlGameWindow::Minimise() {
  if (window_ != nullptr) SDL_MinimizeWindow(window_);
}

void SdlGameWindow::FlashTaskbar() {
  if (window_ != nullptr) SDL_FlashWindow(window_, SDL_FLASH_BRIEFLY);
}

}  // namespace zolbrant

namespace zolbrant {

void SdlGameWindow::BringToFront() {
  if (window_ == nullptr) return;
  if (Minimised()) SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);
}

void SdlGameWindow::SetHandPointer(bool hand) {
  if (hand && hand_cursor_ == nullptr)
    hand_cursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  SDL_Cursor* cursor = hand && hand_cursor_ != nullptr ? hand_cursor_ : SDL_GetDefaultCursor();
  if (cursor != nullptr && SDL_GetCursor() != cursor) SDL_SetCursor(cursor);
}

}  // namespace zolbrant

namespace zolbrant {

std::unique_ptr<Canvas> SdlGameWindow::MakeCanvas(Host& host) {
  return std::make_unique<SdlCanvas>(window_, renderer_, host);
}

std::unique_ptr<ImageList> SdlGameWindow::MakeImageList(PictureSource source,
                                                        std::vector<PictureSpec> catalogue,
                                                        std::string_view start_screen) {
  return std::make_unique<SdlImageList>(renderer_, std::move(source), std::move(catalogue),
                                        start_screen);
}

std::unique_ptr<PanelRenderer> SdlGameWindow::MakePanelRenderer() {
  return SdlPanelRenderer::Open(renderer_);
}

void SdlGameWindow::ShowErrorBox(const std::string& text, const std::string& caption) {
  ShowStartupError(text, caption);
}

}  // namespace zolbrant
