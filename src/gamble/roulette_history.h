#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/money.h"
#include "gamble/gamble_record.h"

namespace zolbrant {

// One row of the console's roulette table: date/time, amount gambled, bet, drawn, final win.
using RouletteHistoryRow = std::array<std::string, 5>;

// The titles, then history entries 1 (newest) to 1000; amounts as money at the credit's value.
// Entries never played show empty texts and zero amounts.
std::vector<RouletteHistoryRow> RouletteHistoryRows(const TGambleRecord& record,
                                                    Currency denomination);

// The text of a bet code in the table ("1st-3rd12", "Red/black", ...); empty for an empty slot
// and for the column bets.
std::string BetCodeText(std::int32_t code);
// The text of a drawn code: the number, "0" or "00"; empty for an empty slot.
std::string DrawnCodeText(std::int32_t code);

// One chart of the roulette page: two bars, "Lost" then "Won".
struct RouletteChart {
  std::string Title;
  std::int32_t Lost = 0;
  std::int32_t Won = 0;
};
// Numbers, red/black, even/odd, dozens, halves.
std::array<RouletteChart, 5> RouletteCharts(const RouletteCounters& counters);

}  // namespace zolbrant
