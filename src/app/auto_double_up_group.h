#pragma once
#include <array>
#include <cstdint>

#include "gamble/gamble.h"

namespace zolbrant {

// The "Auto DoubleUp Options" group: one radio button per automatic pick, in the order shown.
struct AutoDoubleUpChoice {
  const char* Caption;
  std::int32_t Pick;  // what the button stores; -1 none
};
inline constexpr char kAutoDoubleUpGroupTitle[] = "Auto DoubleUp Options";
inline constexpr std::array<AutoDoubleUpChoice, 7> kAutoDoubleUpChoices = {{
    {"Don't Auto Double", -1},
    {"Always Choose Red", 5},
    {"Always Choose Black", 4},
    {"Always Choose Hearts", 3},
    {"Always Choose Diamonds", 2},
    {"Always Choose Clubs", 1},
    {"Always Choose Spades", 0},
}};

// Draws the group's buttons inside its frame (the caller draws the frame and its title): the
// stored pick is the checked button, and a click stores the clicked one at once.
void DrawAutoDoubleUpGroup(TGamble& gamble);

}  // namespace zolbrant
