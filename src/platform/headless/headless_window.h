#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/game_window.h"

namespace zolbrant {

// A game window nobody sees, on a display of a given mode: it keeps the title, mode and
// pointer the program sets, makes a canvas and picture list without pixels, and records the
// error boxes it is asked for. The whole program runs on it in tests, without SDL.
class HeadlessWindow final : public GameWindow {
 public:
  explicit HeadlessWindow(ScreenMode screen = ScreenMode{1024, 768, 60, 32}) : screen_(screen) {}

  bool Open(const WindowOptions& options, std::string* error) override;
  std::unique_ptr<Canvas> MakeCanvas(Host& host) override;
  std::unique_ptr<ImageList> MakeImageList(PictureSource source, std::vector<PictureSpec> catalogue,
                                           std::string_view start_screen) override;
  // The menus are built for their input and never drawn.
  std::unique_ptr<PanelRenderer> MakePanelRenderer() override { return nullptr; }

  WindowMode Mode() const override { return mode_; }
  ScreenMode Screen() const override { return screen_; }
  bool RecoverLostMode() override { return false; }
  void RestoreDisplayMode() override {}
  void SetWindowed(bool windowed, int top_inset) override;

  void SetTitle(const std::string& title) override { title_ = title; }
  bool Minimised() const override { return minimised_; }
  void Minimise() override { minimised_ = true; }
  void BringToFront() override { minimised_ = false; }
  void SetHandPointer(bool hand) override { hand_pointer_ = hand; }
  void FlashTaskbar() override { ++taskbar_flashes_; }
  void ShowErrorBox(const std::string& text, const std::string& caption) override {
    error_boxes_.push_back(caption + ": " + text);
  }

  const std::string& Title() const { return title_; }
  bool HandPointer() const { return hand_pointer_; }
  int TaskbarFlashes() const { return taskbar_flashes_; }
  const std::vector<std::string>& ErrorBoxes() const { return error_boxes_; }
  // The window's size in pixels: the screen's, or 800 x 600 below the menu bar in a window.
  const Point& Size() const { return size_; }

 private:
  ScreenMode screen_;
  WindowMode mode_ = WindowMode::Window;
  Point size_{800, 600};
  std::string title_;
  bool minimised_ = false;
  bool hand_pointer_ = false;
  int taskbar_flashes_ = 0;
  std::vector<std::string> error_boxes_;
};

}  // namespace zolbrant
