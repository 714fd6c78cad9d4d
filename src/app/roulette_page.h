#pragma once
#include "engine/money.h"
#include "gamble/gamble.h"

namespace zolbrant {

// The console's "Roulette" page: the last 1000 spins as a table (newest first) and the record's
// counters as charts of lost and won bets, read from the gamble record each time it is drawn.
void DrawRoulettePage(const TGamble& gamble, Currency denomination);

}  // namespace zolbrant
