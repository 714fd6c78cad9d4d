#pragma once
#include <imgui.h>

#include <string>

#include "app/control_spots.h"

namespace zolbrant {

// A framed group with its caption in the frame's top edge, at a place inside the window.
void GroupFrame(const char* caption, ImVec2 at, ImVec2 size);
// Text turned a quarter turn anticlockwise, read from bottom to top, with its top left at `at`.
void VerticalText(ImDrawList* draw, ImVec2 at, ImU32 colour, const char* text);
// A small up/down button pair; -1 down, +1 up, 0 neither this frame.
// The arrows are noted in spots as "<id> up" and "<id> down".
int UpDownButtons(const std::string& id, float height, ControlSpots& spots);

}  // namespace zolbrant
