#pragma once
#include <cstdint>

#include "engine/machine_config.h"
#include "engine/pay_rules.h"

namespace zolbrant {

// Builds the paytable, the line table of the machine and the winning-combination list.
void EnterPayLines(PayRules& pays, const MachineConfig& machine);

// Stores the window cells of one line on reels 1..7; cells for reels not in play are ignored.
void EnterPayLine(PayRules& pays, const MachineConfig& machine, int line, std::int32_t cell1,
                  std::int32_t cell2, std::int32_t cell3, std::int32_t cell4, std::int32_t cell5,
                  std::int32_t cell6 = 0, std::int32_t cell7 = 0);

// Every line is played and starts without a colour.
void ActivateAllPaylines(PayRules& pays);

// Forgets the results of the last evaluation on all lines.
void ClearLineResults(PayRules& pays);

}  // namespace zolbrant
