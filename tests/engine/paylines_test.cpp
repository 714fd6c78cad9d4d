/*
 * Tests payline setup: EnterPayLines builds twenty distinct five-cell lines for the 5×3 window,
 * EnterPayLine writes only the cells of reels in play, and ActivateAllPaylines and
 * ClearLineResults reset different parts of a line.
 */
#include "engine/paylines.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/session.h"

namespace zolbrant {
namespace {

TEST(EnterPayLines, BuildsTheTwentyLinesOfTheFiveByThreeWindow) {
  // Rows per reel (1 top, 3 bottom) of lines 1..20.
  const std::array<std::array<int, 5>, kPaylineCount + 1> rows = {{
      {},
      {1, 1, 1, 1, 1},
      {1, 1, 2, 1, 1},
      {3, 3, 3, 3, 3},
      {3, 3, 2, 3, 3},
      {2, 2, 2, 2, 2},
      {2, 3, 3, 3, 2},
      {2, 1, 1, 1, 2},
      {1, 2, 3, 2, 1},
      {2, 2, 3, 2, 2},
      {2, 2, 1, 2, 2},
      {3, 2, 2, 2, 3},
      {1, 2, 1, 2, 1},
      {1, 2, 2, 2, 1},
      {3, 2, 3, 2, 3},
      {1, 3, 1, 3, 1},
      {3, 1, 3, 1, 3},
      {2, 1, 2, 1, 2},
      {3, 2, 1, 2, 3},
      {2, 1, 3, 1, 2},
      {2, 3, 2, 3, 2},
  }};
  GameSession s;
  EnterPayLines(s.Pays, s.Machine);

  std::set<std::vector<int>> distinct;
  for (int line = 1; line <= kPaylineCount; ++line) {
    const auto& cells = s.Pays.Paylines[line].Cells;
    for (int reel = 1; reel <= 5; ++reel) {
      EXPECT_EQ(cells[reel], (rows[line][reel - 1] - 1) * 5 + reel) << line << "/" << reel;
    }
    EXPECT_EQ(cells[6], 0);
    EXPECT_EQ(cells[7], 0);
    distinct.insert(std::vector<int>(cells.begin() + 1, cells.begin() + 6));
  }
  EXPECT_EQ(distinct.size(), 20u);
  EXPECT_EQ(s.Pays.WinComboCount, 40);
}

TEST(EnterPayLine, ClearsReelsInPlayAndStoresOnlyTheirCells) {
  const struct {
    int reels;
    std::array<std::int32_t, 8> expected;
  } cases[] = {
      {5, {0, 1, 7, 13, 9, 5, -1, -1}},
      {6, {0, 1, 7, 13, 9, 5, 6, -1}},
      {7, {0, 1, 7, 13, 9, 5, 6, 7}},
  };
  for (const auto& c : cases) {
    GameSession s;
    s.Machine.ReelCount = c.reels;
    // Prefilling with -1 shows which entries the call wrote: with five reels in play, cells 6 and
    // 7 keep their -1.
    s.Pays.Paylines[8].Cells.fill(-1);
    s.Pays.Paylines[8].Cells[0] = 0;
    EnterPayLine(s.Pays, s.Machine, 8, 1, 7, 13, 9, 5, 6, 7);
    EXPECT_EQ(s.Pays.Paylines[8].Cells, c.expected) << c.reels;
  }
}

TEST(Paylines, StartActiveWithoutColourAndForgetTheirResults) {
  GameSession s;
  EnterPayLines(s.Pays, s.Machine);
  s.Pays.Paylines[4] = Payline{s.Pays.Paylines[4].Cells, kKing, true, false, 3, 7, 2};
  ActivateAllPaylines(s.Pays);
  for (int line = 1; line <= kPaylineCount; ++line) {
    EXPECT_TRUE(s.Pays.Paylines[line].Active);
    EXPECT_EQ(s.Pays.Paylines[line].Colour, 0);
  }
  EXPECT_TRUE(s.Pays.Paylines[4].Won);

  ClearLineResults(s.Pays);
  const Payline& cleared = s.Pays.Paylines[4];
  EXPECT_FALSE(cleared.Won);
  EXPECT_EQ(cleared.WinSymbol, 0);
  EXPECT_EQ(cleared.WinCount, 0);
  EXPECT_EQ(cleared.WildsOnLine, 0);
  EXPECT_TRUE(cleared.Active);
  EXPECT_EQ(cleared.Cells[3], 8);
}

}  // namespace
}  // namespace zolbrant
