/*
 * The rules of the gamble's roulette, as pure functions over codes and the record, except where a
 * Random is passed in. They cover number colours, texts, table frames and the screen hit areas of
 * each bet. They also settle a bet against a drawn code and update the record's counters, recent
 * spins and history after a spin. Finally, they derive a recommended selection from the oldest
 * history and map the automatic roulette's selection list to bet codes. The voice file names for
 * calling out a draw are built here too.
 */
#include "gamble/roulette_rules.h"

#include <algorithm>
#include <array>

namespace zolbrant {
namespace {

// Every number 1..36 not listed here counts as red, including for the RED bet in settlement.
constexpr std::array<std::int32_t, 18> kBlackNumbers = {2,  4,  6,  8,  10, 11, 13, 15, 17,
                                                        20, 22, 24, 26, 28, 29, 31, 33, 35};
// Indexed by the number itself, which is why entry 0 is empty.
constexpr std::array<const char*, 21> kNumberWords = {
    "",         "one",     "two",     "three",     "four",     "five",     "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
// The recommendation needs at least this many drawn entries, because it reads history from entry
// 950 to the last one.
constexpr std::int32_t kRecommendationFrom = 950;

bool IsNumber(std::int32_t code) {
  return code >= 1 && code <= 36;
}

std::string Voice(const std::string& word) {
  return "voice/" + word + ".ogg";
}

}  // namespace

bool IsBlackNumber(std::int32_t n) {
  return std::find(kBlackNumbers.begin(), kBlackNumbers.end(), n) != kBlackNumbers.end();
}

std::int32_t NumberFrame(std::int32_t code) {
  // Both zeros get frame 2; otherwise black numbers get frame 1 and red numbers frame 0.
  if (code == kZero || code == kDoubleZero) return 2;
  return IsBlackNumber(code) ? 1 : 0;
}

std::string DiscText(std::int32_t code) {
  if (code == kZero) return "0";
  if (code == kDoubleZero) return "00";
  return std::to_string(code);
}

std::string DrawnNumberText(std::int32_t code) {
  // Always two characters: 7 gives "07", and zero gets a leading space so that " 0" lines up with
  // "00".
  if (code >= 1 && code <= 9) return "0" + std::to_string(code);
  if (IsNumber(code)) return std::to_string(code);
  if (code == kZero) return " 0";
  if (code == kDoubleZero) return "00";
  return {};
}

std::int32_t DrawnCodeOfPocket(std::int32_t pocket) {
  // Pockets 37 and 38 are the two zeros; 1..36 keep their own number as the code.
  if (pocket == 37) return kZero;
  if (pocket == 38) return kDoubleZero;
  return pocket;
}

BetAreaTable ComputeBetAreas() {
  BetAreaTable a{};
  for (std::int32_t code = 1; code <= 36; ++code) {
    // Numbers run in columns of three, 28 pixels apart: code 4 starts at x = 370 + 28 = 398.
    const std::int32_t x1 = 370 + 28 * ((code - 1) / 3);
    static constexpr std::array<std::int32_t, 3> kTop = {224, 310, 267};  // by code mod 3
    // The row comes from code % 3: code 3 lies at the top (y 224), code 2 in the middle (267) and
    // code 1 at the bottom (310). Each area is 26 by 41 pixels.
    const std::int32_t y1 = kTop[static_cast<std::size_t>(code % 3)];
    a[static_cast<std::size_t>(code)] = CardArea{x1, x1 + 26, y1, y1 + 41};
  }
  for (std::int32_t code = kBetFirst12; code <= kBetThird12; ++code) {
    // The dozens are 112 pixels apart but 114 wide, so neighbours share their edge pixels.
    const std::int32_t x1 = 368 + 112 * (code - kBetFirst12);
    a[static_cast<std::size_t>(code)] = CardArea{x1, x1 + 114, 347, 388};
  }
  for (std::int32_t code = kBetLow; code <= kBetHigh; ++code) {
    // The six codes kBetLow..kBetHigh sit side by side, 56 pixels apart and 58 wide.
    const std::int32_t x1 = 368 + 56 * (code - kBetLow);
    a[static_cast<std::size_t>(code)] = CardArea{x1, x1 + 58, 382, 423};
  }
  a[kZero] = CardArea{330, 368, 288, 351};
  a[kDoubleZero] = CardArea{330, 368, 221, 287};
  // The column areas follow the rows: Column1 sits beside the top row, whose numbers are multiples
  // of 3, matching d % 3 == 0 in settlement.
  a[kBetColumn1] = CardArea{706, 732, 224, 265};
  a[kBetColumn3] = CardArea{706, 732, 267, 308};
  a[kBetColumn2] = CardArea{706, 732, 310, 351};
  return a;
}

std::int32_t BetCodeAt(const BetAreaTable& areas, std::int32_t x, std::int32_t y) {
  // The lowest code wins where areas share pixels, so numbers are found before the dozens and the
  // zeros.
  for (std::int32_t code = 1; code <= kLastBetCode; ++code) {
    if (areas[static_cast<std::size_t>(code)].Contains(x, y)) return code;
  }
  // 0 is the empty bet code, which means no bet was hit.
  return 0;
}

bool OnRouletteExit(std::int32_t x, std::int32_t y) {
  return x >= 690 && y >= 551;
}

RouletteOutcome SettleRouletteBet(std::int32_t b, std::int32_t d) {
  // An exact match pays 35 and is checked first; it is the only way to win on a number or on a
  // zero.
  if (b == d) return {true, 35, "Spot on the dot!"};
  // A drawn zero loses every outside bet.
  if (!IsNumber(d)) return {false, 0, " NO WIN "};
  struct Rule {
    std::int32_t bet;
    bool wins;
    std::int32_t multiplier;
    const char* label;
  };
  // Even-money bets pay 2 and columns and dozens pay 3. For example, d = 14 wins EVEN, Column3,
  // 2nd 12, 1 to 18 and RED, since 14 is not in the black list.
  const Rule rules[] = {
      {kBetOdd, d % 2 == 1, 2, "ODD"},
      {kBetEven, d % 2 == 0, 2, "EVEN"},
      {kBetColumn1, d % 3 == 0, 3, "Column1"},
      {kBetColumn3, d % 3 == 2, 3, "Column3"},
      {kBetColumn2, d % 3 == 1, 3, "Column2"},
      {kBetFirst12, d <= 12, 3, "1st 12"},
      {kBetSecond12, d >= 13 && d <= 24, 3, "2nd 12"},
      {kBetThird12, d >= 25, 3, "3rd 12"},
      {kBetLow, d <= 18, 2, "1 to 18"},
      {kBetHigh, d >= 19, 2, "19 to 36"},
      {kBetBlack, IsBlackNumber(d), 2, "BLACK"},
      {kBetRed, !IsBlackNumber(d), 2, "RED"},
  };
  for (const Rule& rule : rules) {
    if (rule.bet == b && rule.wins) return {true, rule.multiplier, rule.label};
  }
  // Reached by a missed number bet, or an outside bet whose condition failed.
  return {false, 0, " NO WIN "};
}

void CountRouletteSpin(RouletteCounters& c, std::int32_t b, std::int32_t d, bool won) {
  // Outside bets count as played and then won or lost in their group; column bets touch no
  // counter.
  const auto count = [won](std::int32_t& played, std::int32_t& wins, std::int32_t& losses) {
    played += 1;
    (won ? wins : losses) += 1;
  };
  if (b == kBetEven || b == kBetOdd) count(c.EvenOddPlayed, c.EvenOddWon, c.EvenOddLost);
  if (b == kBetRed || b == kBetBlack) count(c.RedBlackPlayed, c.RedBlackWon, c.RedBlackLost);
  if (b >= kBetFirst12 && b <= kBetThird12) count(c.DozenPlayed, c.DozenWon, c.DozenLost);
  if (b == kBetLow || b == kBetHigh) count(c.HalfPlayed, c.HalfWon, c.HalfLost);
  // NumberHit comes from b == d alone, and NumberLost only from a missed number or zero bet.
  if (b == d) c.NumberHit += 1;
  if (IsNumber(b) || b == kZero || b == kDoubleZero) {
    c.NumberPlayed += 1;
    if (b != d) c.NumberLost += 1;
  }
}

void PushRecentSpin(TGambleRecord& r, std::int32_t drawn, std::int32_t bet) {
  // Every entry moves one place toward the end, dropping the oldest (index 14), and the new spin
  // goes to index 0.
  std::copy_backward(r.RecentDraws.begin(), r.RecentDraws.end() - 1, r.RecentDraws.end());
  std::copy_backward(r.RecentBets.begin(), r.RecentBets.end() - 1, r.RecentBets.end());
  r.RecentDraws[0] = drawn;
  r.RecentBets[0] = bet;
}

void AppendHistoryEntry(TGambleRecord& r, double stake, double result, std::int32_t bet,
                        std::int32_t drawn, const std::string& time) {
  const auto shift = [](auto& entries) {
    std::move_backward(entries.begin(), entries.end() - 1, entries.end());
  };
  shift(r.EntryStake);
  shift(r.EntryResult);
  shift(r.EntryBet);
  shift(r.EntryDrawn);
  shift(r.EntryTime);
  r.EntryStake[0] = stake;
  r.EntryResult[0] = result;
  r.EntryBet[0] = bet;
  r.EntryDrawn[0] = drawn;
  // The text is cut to 40 characters, the largest a short-string slot in the file holds.
  r.EntryTime[0] = time.substr(0, kEntryTimeMax);
}

std::int32_t RecordedSpins(const TGambleRecord& record) {
  // Empty slots hold drawn code 0, so only played entries are counted.
  return static_cast<std::int32_t>(std::count_if(record.EntryDrawn.begin(), record.EntryDrawn.end(),
                                                 [](std::int32_t d) { return d != 0; }));
}

std::int32_t RouletteRecommendation(const TGambleRecord& record, Random& random) {
  // Until the oldest entries it reads are filled, there is nothing to read: any number.
  if (RecordedSpins(record) < kRecommendationFrom) return 1 + random.RandInt(37);
  std::int32_t s = 0;
  // k runs from 1000 down to 950, reading EntryDrawn[999] to [949]: 51 entries. Zero codes above
  // 36 are skipped.
  for (std::size_t k = kRouletteHistoryLength; k >= kRecommendationFrom; --k) {
    const std::int32_t d = record.EntryDrawn[k - 1];
    if (d >= 0 && d <= 36) s += d;
  }
  // If all 51 entries drew 20, then s = 1020 and r = 1020 / 50 = 20 before the random nudges.
  std::int32_t r = s / 50;
  if (random.RandInt(3) == 0) r += random.RandInt(12);
  if (random.RandInt(3) == 0) r -= random.RandInt(12);
  if (random.RandInt(4) == 0) r -= random.RandInt(20);
  if (random.RandInt(4) == 0) r += random.RandInt(20);
  if (random.RandInt(4) == 0) r += random.RandInt(20);
  if (r == 0 && random.RandInt(2) == 1) r = random.RandInt(36);
  // Capped at 37 before the last downward nudge. After it, any value below 2 becomes 1, so the
  // result is at least 1.
  if (r > 37) r = 37;
  if (random.RandInt(4) == 0) r -= random.RandInt(20);
  if (r < 2) r = 1;
  return r;
}

std::string AutoRouletteCaption(std::int32_t selection) {
  // The selection list is 0 "00", 1 "0", and 2..37 the numbers 1..36, followed by the two special
  // entries.
  if (selection == 0) return "00";
  if (selection == 1) return "0";
  if (selection >= 2 && selection <= 37) return std::to_string(selection - 1);
  if (selection == kLetGameChoose) return "Let game choose";
  if (selection == kUseRandomNumber) return "Use random number";
  return {};
}

std::int32_t AutoRouletteBet(std::int32_t selection, std::int32_t recommendation, Random& random) {
  // The recommendation is read as a selection index, not a number: 20 becomes a bet on 19 and 1
  // becomes a bet on zero.
  if (selection == kLetGameChoose) selection = recommendation;
  if (selection == kUseRandomNumber) {
    const std::int32_t n = random.RandInt(37);
    // A draw of 0 maps to the zero code; any other n is used directly as the number.
    return n == 0 ? kZero : n;
  }
  if (selection == 0) return kDoubleZero;
  if (selection == 1) return kZero;
  if (selection >= 2 && selection <= 37) return selection - 1;
  // A selection outside the list gives 0, the empty bet code.
  return 0;
}

std::vector<std::string> CallOutFiles(std::int32_t d) {
  if (d == kDoubleZero) return {Voice("doublezero")};
  if (d == kZero) return {Voice("zero")};
  // 1..20 and 30 take one file each; 21..29 and 31..36 combine the tens word with a unit word, so
  // 34 plays "thirty" then "four".
  if ((d >= 1 && d <= 20) || d == 30) {
    return {Voice(d == 30 ? "thirty" : kNumberWords[static_cast<std::size_t>(d)])};
  }
  if (d >= 21 && d <= 29)
    return {Voice("twenty"), Voice(kNumberWords[static_cast<std::size_t>(d - 20)])};
  if (d >= 31 && d <= 36)
    return {Voice("thirty"), Voice(kNumberWords[static_cast<std::size_t>(d - 30)])};
  return {};
}

}  // namespace zolbrant
