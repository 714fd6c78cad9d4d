// The multipliers and the wilds of the flower bonus, on a bonus started by the last free game.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "bonus/zolbrant.h"
#include "engine/cycle_fixture.h"

namespace zolbrant {
namespace {

using testing::CycleFixture;
using testing::kLosingWindow;
using testing::Window;
using testing::WithScatters;

struct BonusInTheLastFreeGame : CycleFixture {
  int held = 0;
  int respins = 0;
  // The strips as the last flower game left them (the free game then gets its own back).
  std::array<ReelStrip, kMaxReels + 1> flower_strips{};

  BonusInTheLastFreeGame() {
    session.Meters.Credits = 10000;
    session.Bet.BetPerLine = 10;
    Window flowers = kLosingWindow;
    for (int cell = 0; cell < 4; ++cell) flowers[cell] = kFlower;
    windows = {WithScatters(3)};
    for (int game = 1; game < 20; ++game) windows.push_back(kLosingWindow);
    windows.push_back(flowers);
    host.PostWhen([this] { return !LabelsEndingWith(" Ruzivarodozi Feature Complete.").empty(); },
                  [this] { flower_strips = session.Reels.ReelStrips; });
    cycle->Prestartgame();
    const HeldFlowerCells& cells = cycle->bonus().HeldFlowers();
    held = static_cast<int>(std::count(cells.begin(), cells.end(), kFlower));
    respins = static_cast<int>(LabelsEndingWith(" Flower Respins Remain!").size());
  }
};

TEST(FlowerGames, RespinsPayAtTheFreeGamesMultiplierAndTheFlowerGamesAtThree) {
  BonusInTheLastFreeGame f;
  ASSERT_GT(f.held, 0);
  // The multiplier each spin was evaluated with, in order, after the paid spin's x1 and the
  // caption the free games open with.
  std::vector<std::string> expected = {" x 1 ", " x 2 "};
  expected.insert(expected.end(), 20 + f.respins, " x 2 ");
  expected.push_back(" x 3 ");  // the flower games open
  expected.insert(expected.end(), f.held, " x 3 ");
  expected.push_back(" x 2 ");  // back in the free games
  EXPECT_EQ(f.screen.MultiplierTexts, expected);
  EXPECT_EQ(f.session.Bet.WinMultiplier, 1);
}

TEST(FlowerGames, EachFlowerGameGivesEveryReelOneWildFromTheFirstEntry) {
  BonusInTheLastFreeGame f;
  ASSERT_GT(f.held, 0);
  // The strips were laid out without wilds before the flower games and kept through them.
  for (int reel = 1; reel <= 5; ++reel) {
    const ReelStrip& strip = f.flower_strips[reel];
    for (int k = 1; k <= f.held; ++k) EXPECT_EQ(strip[k], kWildcard) << reel << " " << k;
    EXPECT_EQ(std::count(strip.begin() + 1, strip.end(), kWildcard), f.held) << reel;
  }
}

}  // namespace
}  // namespace zolbrant
