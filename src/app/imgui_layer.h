#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/game_window.h"
#include "platform/input_event.h"
#include "platform/program_host.h"

namespace zolbrant {

class Canvas;

// The menus, dialogs and buttons drawn with Dear ImGui over the game's picture. The layer feeds
// ImGui from the window's events itself (so events made by a program or a test act like a
// player's), builds an ImGui frame whenever the canvas composes one, and draws it last.
//
// Panels only draw and remember what was chosen; what a choice does is posted and runs after
// the frame, because it may be a whole game that presents frames of its own.
class ImGuiLayer {
 public:
  struct Panel {
    std::function<bool()> Visible;  // nothing is built for a hidden panel
    std::function<void()> Build;    // ImGui calls of one frame
  };
  // Where a modal loop sends what is not for its dialog.
  struct ModalHooks {
    std::function<void()> CloseRequested;                 // the window was closed meanwhile
    std::function<void(const InputEvent&)> WindowEvents;  // resizes, exposures, lost surfaces
  };

  ImGuiLayer();
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  // Starts building frames as the canvas's last overlay, drawn by `renderer` (null: built for
  // their input, never drawn); ImGui's time is the host's.
  void Attach(Canvas& canvas, const Host& clock, std::unique_ptr<PanelRenderer> renderer);

  int AddPanel(Panel panel);
  void RemovePanel(int handle);

  // Feeds one window event to ImGui. True when ImGui takes it: the game must not see it.
  bool HandleEvent(const InputEvent& event);

  void Post(std::function<void()> command);
  // Runs the posted commands, oldest first (not while a modal loop or a frame runs).
  void RunPosted();

  // Composes and shows the frame now.
  void Refresh();

  // Runs until done() holds: only ImGui sees the player's input meanwhile, so the game and
  // its timers wait; the window keeps being drawn.
  void RunModal(ProgramHost& host, const std::function<bool()>& done, const ModalHooks& hooks);
  bool ModalOpen() const { return modal_depth_ > 0; }

  // Height of a menu bar across the top of the window.
  int MenuBarHeight() const;

 private:
  void Frame();
  bool AnyVisible() const;
  bool OverPanels(float x, float y) const;
  // Feeds the event; true when ImGui takes it.
  bool Feed(const InputEvent& event);

  Canvas* canvas_ = nullptr;
  int overlay_ = 0;
  std::unique_ptr<PanelRenderer> renderer_;
  float font_size_ = 15.0F;
  struct PanelEntry {
    int handle;
    Panel panel;
  };
  std::vector<PanelEntry> panels_;
  int next_panel_ = 1;
  std::deque<std::function<void()>> posted_;
  bool in_frame_ = false;
  bool input_since_frame_ = false;
  int modal_depth_ = 0;
  const Host* clock_ = nullptr;
  std::int64_t last_frame_ms_ = 0;
  // What the last frame said: ImGui wants the mouse or the keyboard, and where its windows are.
  bool wants_mouse_ = false;
  bool wants_keyboard_ = false;
  bool wants_text_ = false;
  struct PanelRect {
    float X, Y, W, H;
  };
  std::vector<PanelRect> window_rects_;
  std::array<bool, 3> pressed_{};  // presses ImGui took, so it also gets their release
};

}  // namespace zolbrant
