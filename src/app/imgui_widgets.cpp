#include "app/imgui_widgets.h"

#include <imgui_internal.h>

namespace zolbrant {

void GroupFrame(const char* caption, ImVec2 at, ImVec2 size) {
  const ImVec2 origin = ImGui::GetWindowPos();
  const ImVec2 min(origin.x + at.x, origin.y + at.y + ImGui::GetFontSize() / 2);
  const ImVec2 max(origin.x + at.x + size.x, origin.y + at.y + size.y);
  ImDrawList* draw = ImGui::GetWindowDrawList();
  draw->AddRect(min, max, ImGui::GetColorU32(ImGuiCol_Border), 3.0F);
  const ImVec2 text_size = ImGui::CalcTextSize(caption);
  const ImVec2 text_at(min.x + 8, origin.y + at.y);
  // The caption interrupts the frame's top edge.
  draw->AddRectFilled(ImVec2(text_at.x - 3, min.y - 1),
                      ImVec2(text_at.x + text_size.x + 3, min.y + 1),
                      ImGui::GetColorU32(ImGuiCol_WindowBg));
  draw->AddText(text_at, ImGui::GetColorU32(ImGuiCol_CheckMark), caption);
}

void VerticalText(ImDrawList* draw, ImVec2 at, ImU32 colour, const char* text) {
  const int first = draw->VtxBuffer.Size;
  const ImVec2 size = ImGui::CalcTextSize(text);
  // Laid out flat at the screen's corner, so the window's edges must not clip it before it turns.
  draw->PushClipRectFullScreen();
  draw->AddText(ImVec2(0, 0), colour, text);
  draw->PopClipRect();
  // Turn the glyphs just added: (x, y) -> (y, -x), then move them into place.
  for (int i = first; i < draw->VtxBuffer.Size; ++i) {
    ImDrawVert& v = draw->VtxBuffer[i];
    const ImVec2 p = v.pos;
    v.pos = ImVec2(at.x + p.y, at.y + size.x - p.x);
  }
}

int UpDownButtons(const std::string& id, float height, ControlSpots& spots) {
  ImGui::PushID(id.c_str());
  ImGui::BeginGroup();
  const float half = height / 2;
  int result = 0;
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(2, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
  if (ImGui::ArrowButtonEx("up", ImGuiDir_Up, ImVec2(half + 6, half))) result = 1;
  spots.Note(id + " up");
  if (ImGui::ArrowButtonEx("down", ImGuiDir_Down, ImVec2(half + 6, half))) result = -1;
  spots.Note(id + " down");
  ImGui::PopStyleVar(2);
  ImGui::EndGroup();
  ImGui::PopID();
  return result;
}

}  // namespace zolbrant
