#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/random.h"
#include "gamble/card_rules.h"  // CardArea
#include "gamble/gamble_record.h"

namespace zolbrant {

// Bet codes beyond the numbers 1..36.
inline constexpr std::int32_t kBetFirst12 = 37;
inline constexpr std::int32_t kBetSecond12 = 38;
inline constexpr std::int32_t kBetThird12 = 39;
inline constexpr std::int32_t kBetLow = 40;  // "1 to 18"
inline constexpr std::int32_t kBetEven = 41;
inline constexpr std::int32_t kBetRed = 42;
inline constexpr std::int32_t kBetBlack = 43;
inline constexpr std::int32_t kBetOdd = 44;
inline constexpr std::int32_t kBetHigh = 45;  // "19 to 36"
inline constexpr std::int32_t kZero = 46;
inline constexpr std::int32_t kDoubleZero = 47;
inline constexpr std::int32_t kBetColumn1 = 48;  // multiples of 3, the top row
inline constexpr std::int32_t kBetColumn2 = 49;  // remainder 1, the bottom row
inline constexpr std::int32_t kBetColumn3 = 50;  // remainder 2, the middle row
inline constexpr std::int32_t kLastBetCode = 50;

bool IsBlackNumber(std::int32_t n);
// Frame of the red, black and green number pictures: 0 red, 1 black, 2 green (0 and 00).
std::int32_t NumberFrame(std::int32_t code);
// The text of a code on the strips' discs: "0", "00" or the number.
std::string DiscText(std::int32_t code);
// The big disc: "07" for 1..9, the number, " 0", "00"; empty for anything else.
std::string DrawnNumberText(std::int32_t code);

// The wheel's 38 pockets drawn as 1..38: 37 is zero, 38 double zero.
std::int32_t DrawnCodeOfPocket(std::int32_t pocket);

// Where each bet answers on the 800 x 600 table, indexed by bet code (1..50; 0 unused).
using BetAreaTable = std::array<CardArea, kLastBetCode + 1>;
BetAreaTable ComputeBetAreas();
// The bet under a point: neighbours share strips, and the lowest code wins them. 0 for none.
std::int32_t BetCodeAt(const BetAreaTable& areas, std::int32_t x, std::int32_t y);
// The EXIT button of the table picture.
bool OnRouletteExit(std::int32_t x, std::int32_t y);

struct RouletteOutcome {
  bool Won = false;
  std::int32_t Multiplier = 0;
  std::string Label;
};
// Numbers pay 35 times, dozens and columns 3 times, the even-money bets 2 times; 0 and 00 lose
// every bet but a straight bet on them.
RouletteOutcome SettleRouletteBet(std::int32_t bet, std::int32_t drawn);
// Counts the spin by the kind of bet; column bets count nowhere.
void CountRouletteSpin(RouletteCounters& counters, std::int32_t bet, std::int32_t drawn, bool won);

// The last spin goes first in the recent strips; the oldest of fifteen falls off.
void PushRecentSpin(TGambleRecord& record, std::int32_t drawn, std::int32_t bet);
// A history entry goes first; the oldest of a thousand falls off. The time text is cut to 40.
void AppendHistoryEntry(TGambleRecord& record, double stake, double result, std::int32_t bet,
                        std::int32_t drawn, const std::string& time);

// The number the table recommends, as a selection index (1 zero, 2..37 the numbers 1..36): from
// the oldest recorded spins with random nudges, and purely random until 950 spins are recorded.
std::int32_t RouletteRecommendation(const TGambleRecord& record, Random& random);
// Number of spins the history holds.
std::int32_t RecordedSpins(const TGambleRecord& record);

// Selection index of the automatic roulette: 0 "00", 1 "0", 2..37 the numbers 1..36,
// 38 "Let game choose", 39 "Use random number".
inline constexpr std::int32_t kLetGameChoose = 38;
inline constexpr std::int32_t kUseRandomNumber = 39;
// The captions of the automatic roulette's list, index by index.
std::string AutoRouletteCaption(std::int32_t selection);
// The bet code the automatic roulette places; 0 for a selection that names no bet. "Use random
// number" places one of the 37 bets 0 and 1..36.
std::int32_t AutoRouletteBet(std::int32_t selection, std::int32_t recommendation, Random& random);

// The voice files that call a drawn code, in order, relative to the game folder; a pause of
// 420 ms goes between two of them.
std::vector<std::string> CallOutFiles(std::int32_t drawn);

}  // namespace zolbrant
