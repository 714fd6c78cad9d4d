/*
 * Draws one radio button per kAutoDoubleUpChoices entry, checking the gamble's stored pick and
 * storing a clicked pick immediately.
 */
#include "app/auto_double_up_group.h"

#include <imgui.h>

namespace zolbrant {

void DrawAutoDoubleUpGroup(TGamble& gamble) {
  ImGui::PushID(kAutoDoubleUpGroupTitle);
  for (const AutoDoubleUpChoice& choice : kAutoDoubleUpChoices) {
    if (ImGui::RadioButton(choice.Caption, gamble.DoubleUpAutoPick() == choice.Pick)) {
      gamble.SetDoubleUpAutoPick(choice.Pick);
    }
  }
  ImGui::PopID();
}

}  // namespace zolbrant
