/*
 * Builds what the console's roulette page shows from the gamble record. This is a title row plus
 * one row for every history slot, and five lost/won charts built from the counters. Codes become
 * short labels, and amounts become money by scaling credits by the denomination.
 */
#include "gamble/roulette_history.h"

#include "engine/text_format.h"

namespace zolbrant {
namespace {

std::string Money(double credits, Currency denomination) {
  // Converts credits to money, e.g. 200 credits at a denomination worth 0.05 gives 10, which
  // FormatValue prints with the "%0m" pattern.
  return FormatValue("%0m", credits * denomination.ToDouble());
}

}  // namespace

std::string BetCodeText(std::int32_t code) {
  if (code >= 1 && code <= 36) return std::to_string(code);
  switch (code) {
    case 37:
    case 38:
    case 39:
      // The three dozens share one label, so the table does not say which dozen was bet; the
      // paired codes below do the same.
      return "1st-3rd12";
    case 40:
    case 45:
      return "1-18,19-36";
    case 41:
    case 44:
      return "Even/Odd";
    case 42:
    case 43:
      return "Red/black";
    case 46:
      return "0";
    case 47:
      return "00";
    default:
      // Covers 0, an empty slot, and the column codes 48..50, which all show as empty text.
      return {};
  }
}

std::string DrawnCodeText(std::int32_t code) {
  if (code >= 1 && code <= 36) return std::to_string(code);
  if (code == 46) return "0";
  if (code == 47) return "00";
  return {};
}

std::vector<RouletteHistoryRow> RouletteHistoryRows(const TGambleRecord& record,
                                                    Currency denomination) {
  std::vector<RouletteHistoryRow> rows;
  // One extra row for the titles.
  rows.reserve(kRouletteHistoryLength + 1);
  rows.push_back({"Date/time", "Amount gambled", "Your bet", "Drawn", "Final win"});
  // All 1000 slots are listed, including empty ones, which show zero amounts.
  for (std::size_t i = 0; i < kRouletteHistoryLength; ++i) {
    rows.push_back({record.EntryTime[i], Money(record.EntryStake[i], denomination),
                    BetCodeText(record.EntryBet[i]), DrawnCodeText(record.EntryDrawn[i]),
                    Money(record.EntryResult[i], denomination)});
  }
  return rows;
}

std::array<RouletteChart, 5> RouletteCharts(const RouletteCounters& c) {
  // Lost comes before Won in every chart; for numbers, "Won" is NumberHit.
  return {{{"NUMBER SELECTION", c.NumberLost, c.NumberHit},
           {"RED/BLACK SELECTION", c.RedBlackLost, c.RedBlackWon},
           {"EVEN/ODD SELECTION", c.EvenOddLost, c.EvenOddWon},
           {"1st, 2nd, 3rd 12", c.DozenLost, c.DozenWon},
           {"1-18, 19-36", c.HalfLost, c.HalfWon}}};
}

}  // namespace zolbrant
