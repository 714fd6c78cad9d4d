#pragma once
#include <imgui.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/control_spots.h"
#include "app/imgui_layer.h"
#include "persistence/game_options.h"
#include "platform/canvas.h"

namespace zolbrant {

// What the panel's buttons ask of the program.
struct PanelActions {
  std::function<void()> MainMenu;     // music off, then the menu screen
  std::function<void()> OpenConsole;  // the management console on its statistics page
  std::function<void()> Help;
  std::function<void()> Repair;           // "&Repair game"
  std::function<bool()> MenuBarShown;     // the main menu is attached
  std::function<void(bool)> ShowMenuBar;  // attach or remove it
  std::function<bool()> ScreenCovered;    // a screen of its own (menu screen, paytable) shows
};

// A group another part of the game adds to the open panel, at its place in panel pixels.
struct PanelGroup {
  std::string Caption;
  ImVec2 At;
  ImVec2 Size;
  // Draws the group's controls with the cursor at the group's inside top left; notes them.
  std::function<void(ControlSpots&)> Build;
};

// The slide-out options panel at the left edge of the game: parked as a thin tab with its
// vertical "Options" label, or open with every option of the game. Each control calls its
// option's setter, so the menus and the console show the same value at once.
class OptionsPanel {
 public:
  static constexpr float kWidth = 395;
  static constexpr float kParkedWidth = 18;

  OptionsPanel(ImGuiLayer& layer, Canvas& canvas, TGameOptions& options, PanelActions actions);
  ~OptionsPanel();
  OptionsPanel(const OptionsPanel&) = delete;
  OptionsPanel& operator=(const OptionsPanel&) = delete;

  void AddGroup(PanelGroup group);

  // Where a control was drawn in the last frame, in window pixels; by caption, the parked
  // tab is "Options".
  std::optional<Rect> ControlRect(const std::string& caption) const {
    if (!Shown()) return std::nullopt;
    return spots_.Find(caption);
  }
  // Whether a check box showed a tick in the last frame.
  std::optional<bool> Ticked(const std::string& caption) const {
    if (!Shown()) return std::nullopt;
    return spots_.Ticked(caption);
  }
  // The panel or its tab is on the screen.
  bool Shown() const;

 private:
  void Build();
  void BuildOpen(ImVec2 at);
  void BuildParked(ImVec2 at, float height);
  void SoundGroup();
  void GameGroup();
  bool Check(const std::string& caption, ImVec2 at, bool value, std::function<void(bool)> set);
  bool Button(const std::string& caption, ImVec2 at, ImVec2 size, std::function<void()> action);
  void Post(std::function<void()> action) { layer_.Post(std::move(action)); }

  ImGuiLayer& layer_;
  Canvas& canvas_;
  TGameOptions& options_;
  PanelActions actions_;
  std::vector<PanelGroup> groups_;
  ControlSpots spots_;
  int panel_ = 0;
};

}  // namespace zolbrant
