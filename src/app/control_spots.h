#pragma once
#include <imgui.h>
#include "platform/geometry.h"

#include <map>
#include <optional>
#include <string>

namespace zolbrant {

// Where the controls of a window were drawn in its last frame, by caption: what a script or a
// test clicks when it drives the window as a player would.
class ControlSpots {
 public:
  void Clear() {
    spots_.clear();
    ticks_.clear();
  }
  // The item ImGui drew last.
  void Note(const std::string& caption) {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    spots_[caption] = Rect{static_cast<int>(min.x), static_cast<int>(min.y),
                           static_cast<int>(max.x - min.x), static_cast<int>(max.y - min.y)};
  }
  // A check box as drawn: its place and whether it showed a tick.
  void NoteTick(const std::string& caption, bool ticked) {
    Note(caption);
    ticks_[caption] = ticked;
  }
  std::optional<bool> Ticked(const std::string& caption) const {
    const auto it = ticks_.find(caption);
    if (it == ticks_.end()) return std::nullopt;
    return it->second;
  }
  std::optional<Rect> Find(const std::string& caption) const {
    const auto it = spots_.find(caption);
    if (it == spots_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::map<std::string, Rect> spots_;
  std::map<std::string, bool> ticks_;
};

}  // namespace zolbrant
