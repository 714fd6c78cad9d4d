#pragma once
#include <cstdint>

#include "engine/session.h"

namespace zolbrant {

// Builds the paytable, the line table of the machine and the winning-combination list.
void EnterPayLines(GameSession& session);

// Stores the window cells of one line on reels 1..7; cells for reels not in play are ignored.
void EnterPayLine(GameSession& session, int line, std::int32_t cell1, std::int32_t cell2,
                  std::int32_t cell3, std::int32_t cell4, std::int32_t cell5,
                  std::int32_t cell6 = 0, std::int32_t cell7 = 0);

// Every line is played and starts without a colour.
void ActivateAllPaylines(GameSession& session);

// Forgets the results of the last evaluation on all lines.
void ClearLineResults(GameSession& session);

}  // namespace zolbrant
