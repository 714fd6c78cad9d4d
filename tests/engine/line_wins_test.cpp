// CheckLine against the rule as written, for every line over a set of symbols and for lists
// other than the game's own: ties, pays of one reel, another wild, odd symbols and counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/evaluation.h"
#include "engine/paylines.h"
#include "engine/random.h"

namespace zolbrant {
namespace {

// The first combination of the list whose symbol or the wild fills the line's first cells;
// Scatters and six-reel combinations never win a line.
int FirstMatchAsWritten(const GameSession& s, const LineSymbols& line) {
  for (int i = 1; i <= s.Pays.WinComboCount; ++i) {
    const WinCombo& combo = s.Pays.WinCombos[i];
    if (combo.Symbol == kScatter || combo.Count == 6 || combo.Count > 5) continue;
    bool filled = true;
    for (int reel = 1; reel <= combo.Count; ++reel) {
      filled = filled && (line[reel] == combo.Symbol || line[reel] == s.Machine.WildSymbol);
    }
    if (filled) return i;
  }
  return 0;
}

// Checks every line over `alphabet` on all five reels.
void ExpectEveryLineAsWritten(GameSession& s, const std::vector<std::int32_t>& alphabet,
                              const char* name) {
  const int n = static_cast<int>(alphabet.size());
  int lines = 1;
  for (int reel = 0; reel < 5; ++reel) lines *= n;
  int wrong = 0;
  for (int code = 0; code < lines; ++code) {
    LineSymbols line{};
    for (int reel = 1, c = code; reel <= 5; ++reel, c /= n) line[reel] = alphabet[c % n];
    s.Pays.Paylines[1] = Payline{};
    s.Pays.Paylines[1].Active = true;
    CheckLine(s.Pays, s.Machine, 1, line);
    const int first = FirstMatchAsWritten(s, line);
    const Payline& p = s.Pays.Paylines[1];
    const bool same = first == 0 ? !p.Won && p.WinCount == 0
                                 : p.Won && p.WinCount == s.Pays.WinCombos[first].Count &&
                                       p.WinSymbol == s.Pays.WinCombos[first].Symbol;
    if (!same && ++wrong <= 5) {
      ADD_FAILURE() << name << ": line " << line[1] << " " << line[2] << " " << line[3] << " "
                    << line[4] << " " << line[5] << " wins combination " << first;
    }
  }
  EXPECT_EQ(wrong, 0) << name;
}

const std::vector<std::int32_t> kAlphabet = {kKing,     kQueen,   kFlower,  kScatter,
                                             kWildcard, kGoldSun, kFlasher, kNoSymbol};

TEST(LineWins, EveryLineWinsTheFirstCombinationItFillsForTheGamesList) {
  GameSession s;
  EnterPayLines(s.Pays, s.Machine);
  ExpectEveryLineAsWritten(s, kAlphabet, "game's list");
  s.Machine.WildSymbol = kKing;  // another symbol as the wild
  ExpectEveryLineAsWritten(s, kAlphabet, "King wild");
  s.Machine.WildSymbol = 77;  // a wild no strip holds
  ExpectEveryLineAsWritten(s, kAlphabet, "no wild in view");
}

TEST(LineWins, ListsOfAnyOrderAndShape) {
  Random rng(99);
  for (int round = 0; round < 12; ++round) {
    GameSession s;
    const int length = 1 + rng.RandInt(40);
    s.Pays.WinComboCount = length;
    for (int i = 1; i <= length; ++i) {
      // Symbols 0..14, counts 0..7: ties, one-reel pays and combinations no line can fill.
      s.Pays.WinCombos[i] = WinCombo{i, rng.RandInt(15), rng.RandInt(8), 0, 0};
    }
    if (round % 4 == 3) s.Pays.WinCombos[1 + rng.RandInt(length)].Symbol = 500;  // beyond the ids
    std::vector<std::int32_t> alphabet = kAlphabet;
    alphabet.push_back(500);
    ExpectEveryLineAsWritten(s, alphabet, "random list");
  }
}

TEST(LineWins, AChangedListIsUsedAtOnce) {
  GameSession s;
  EnterPayLines(s.Pays, s.Machine);
  const LineSymbols kings = {0, kKing, kKing, kKing, kQueen, kQueen};
  s.Pays.Paylines[1].Active = true;
  CheckLine(s.Pays, s.Machine, 1, kings);
  EXPECT_EQ(s.Pays.Paylines[1].WinCount, 3);
  // The same session with King 3 taken out of its list wins nothing with the same line.
  const auto king3 = std::find_if(
      s.Pays.WinCombos.begin() + 1, s.Pays.WinCombos.begin() + 1 + s.Pays.WinComboCount,
      [](const WinCombo& c) { return c.Symbol == kKing && c.Count == 3; });
  ASSERT_NE(king3, s.Pays.WinCombos.begin() + 1 + s.Pays.WinComboCount);
  king3->Count = 6;
  s.Pays.Paylines[1] = Payline{};
  s.Pays.Paylines[1].Active = true;
  CheckLine(s.Pays, s.Machine, 1, kings);
  EXPECT_FALSE(s.Pays.Paylines[1].Won);
}

}  // namespace
}  // namespace zolbrant
