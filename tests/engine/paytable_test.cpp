/*
 * Tests the pay table: after EnterPays, BuildWinCombos lists all forty pays in one list ordered by
 * pay, highest first, and SetSymbolPays writes only as many counts as the machine has reels.
 */
#include "engine/paytable.h"

#include <gtest/gtest.h>

#include "engine/session.h"

namespace zolbrant {
namespace {

TEST(BuildWinCombos, ListsEveryPayHighestFirstWithTiesBySymbolThenCount) {
  GameSession s;
  EnterPays(s.Pays, s.Machine);
  BuildWinCombos(s.Pays, s.Machine);

  // Equal pays, such as the three at 50, must appear in exactly the order given here; two Scatters
  // already pay, so one combination has count 2.
  const struct {
    std::int32_t symbol, count, pay;
  } expected[] = {
      {kWildcard, 5, 1000},   {kWildcard, 4, 200}, {kFlower, 5, 150},     {kWildcard, 3, 100},
      {kMorvishface, 5, 100}, {kThing, 5, 80},     {kSidegod, 5, 75},     {kFlower, 4, 70},
      {kMitclan, 5, 60},      {kThing, 4, 50},     {kTlaloc, 5, 50},      {kMorvishface, 4, 50},
      {kFlower, 3, 40},       {kAce, 5, 40},       {kSidegod, 4, 40},     {kMitclan, 4, 35},
      {kKing, 5, 30},         {kTlaloc, 4, 30},    {kMorvishface, 3, 30}, {kScatter, 5, 25},
      {kThing, 3, 25},        {kAce, 4, 25},       {kKing, 4, 20},        {kQueen, 5, 20},
      {kMitclan, 3, 20},      {kSidegod, 3, 20},   {kJack, 5, 15},        {kTlaloc, 3, 15},
      {kQueen, 4, 12},        {kAce, 3, 12},       {kScatter, 4, 10},     {kGoldSun, 5, 10},
      {kKing, 3, 8},          {kJack, 4, 8},       {kScatter, 3, 5},      {kGoldSun, 4, 5},
      {kQueen, 3, 4},         {kJack, 3, 3},       {kScatter, 2, 2},      {kGoldSun, 3, 2},
  };
  ASSERT_EQ(s.Pays.WinComboCount, 40);
  for (int i = 1; i <= 40; ++i) {
    const WinCombo& combo = s.Pays.WinCombos[i];
    // Each combination's Index equals its place in the list, counting from 1.
    EXPECT_EQ(combo.Index, i);
    EXPECT_EQ(combo.Symbol, expected[i - 1].symbol) << i;
    EXPECT_EQ(combo.Count, expected[i - 1].count) << i;
    EXPECT_EQ(combo.Pay, expected[i - 1].pay) << i;
  }
  // Entry 41 stays empty, so nothing follows the forty combinations.
  EXPECT_EQ(s.Pays.WinCombos[41].Symbol, 0);
}

TEST(SetSymbolPays, StoresCountsBeyondFiveOnlyOnLongerMachines) {
  for (int reels : {5, 6, 7}) {
    GameSession s;
    s.Machine.ReelCount = reels;
    SetSymbolPays(s.Pays, s.Machine, kKing, 1, 2, 3, 4, 5, 6, 7);
    for (int count = 1; count <= 7; ++count) {
      // For example, a six-reel machine stores count 6 as 6 but count 7 as 0.
      EXPECT_EQ(s.Pays.Paytable[kKing][count], count <= reels ? count : 0) << reels << "/" << count;
    }
  }
}

}  // namespace
}  // namespace zolbrant
