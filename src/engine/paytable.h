#pragma once
#include <cstdint>

#include "engine/machine_config.h"
#include "engine/pay_rules.h"

namespace zolbrant {

// Stores the pays of one symbol for counts 1..7; counts beyond the reels in play are ignored.
void SetSymbolPays(PayRules& pays, const MachineConfig& machine, std::int32_t symbol,
                   std::int32_t pay1, std::int32_t pay2, std::int32_t pay3, std::int32_t pay4,
                   std::int32_t pay5, std::int32_t pay6 = 0, std::int32_t pay7 = 0);

// Enters the pays of every symbol of this game.
void EnterPays(PayRules& pays, const MachineConfig& machine);

// Lists every paying line or scatter combination, highest pay first; equal pays stay ordered by
// symbol, then by count.
void BuildWinCombos(PayRules& pays, const MachineConfig& machine);

}  // namespace zolbrant
