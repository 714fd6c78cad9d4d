/*
 * Draws the auto-roulette controls: a checkbox, a combo of the numbered choices and an off button.
 * Each change goes straight to SetAutoRoulette.
 */
#include "app/auto_roulette_group.h"

#include <imgui.h>

#include <string>

namespace zolbrant {

void DrawAutoRouletteGroup(TGamble& gamble) {
  const TGambleRecord& record = gamble.Record;
  // Only a stored 1 counts as on; any other value shows unchecked.
  const bool on = record.AutoRouletteOn == 1;
  // Only the list's own entries can be chosen: there is no typed text to refuse.
  const std::int32_t selection =
      record.AutoRouletteChoice >= 0 && record.AutoRouletteChoice < kAutoRouletteChoices
          ? record.AutoRouletteChoice
          : 0;
  ImGui::PushID(kAutoRouletteGroupTitle);
  bool checked = on;
  if (ImGui::Checkbox(kAutoRouletteCheckCaption, &checked)) {
    // Toggling keeps the shown choice. Picking a combo entry always turns auto roulette on, and
    // the off button keeps the choice.
    gamble.SetAutoRoulette(selection, checked);
  }
  const std::string shown = AutoRouletteCaption(selection);
  ImGui::SetNextItemWidth(161);
  if (ImGui::BeginCombo("##number", shown.c_str(), ImGuiComboFlags_HeightLarge)) {
    for (std::int32_t i = 0; i < kAutoRouletteChoices; ++i) {
      const std::string caption = AutoRouletteCaption(i);
      if (ImGui::Selectable(caption.c_str(), i == selection)) gamble.SetAutoRoulette(i, true);
    }
    ImGui::EndCombo();
  }
  if (ImGui::Button(kAutoRouletteOffCaption)) gamble.SetAutoRoulette(selection, false);
  ImGui::PopID();
}

}  // namespace zolbrant
