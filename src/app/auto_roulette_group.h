#pragma once
#include "gamble/gamble.h"

namespace zolbrant {

inline constexpr char kAutoRouletteGroupTitle[] = "Auto Roulette Options";
inline constexpr char kAutoRouletteCheckCaption[] = "Always use this number";
inline constexpr char kAutoRouletteOffCaption[] = "Turn off Automatic Roulette";

// Draws the group inside the current ImGui window: the check box turns the automatic roulette
// on or off with the listed selection, choosing an entry turns it on with that entry, and the
// button turns it off. Every change is stored at once. For the options panel.
void DrawAutoRouletteGroup(TGamble& gamble);

}  // namespace zolbrant
