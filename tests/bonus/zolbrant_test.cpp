#include "bonus/zolbrant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/cycle_fixture.h"

namespace zolbrant {
namespace {

using testing::CycleFixture;
using testing::kLosingWindow;
using testing::LandWindow;
using testing::Window;
using testing::WithScatters;

Window WithFlowers(int flowers) {
  Window w = kLosingWindow;
  for (int i = 0; i < flowers; ++i) w[i] = kFlower;  // top row from reel 1
  return w;
}

int CountOf(const std::vector<std::string>& labels, const std::string& text) {
  return static_cast<int>(std::count(labels.begin(), labels.end(), text));
}

struct FeatureRun : CycleFixture {
  FeatureRun() {
    session.Meters.Credits = 10000;
    session.Bet.BetPerLine = 10;
  }
};

TEST(FreeGames, ThreeScattersPayThenTwentyGamesAtDoublePaysCountingDownFrom19) {
  FeatureRun f;
  f.windows = {WithScatters(3)};
  f.cycle->Prestartgame();

  EXPECT_EQ(f.session.Meters.CurrentWin, 5 * 200);  // the scatter pay; the free games lost
  EXPECT_EQ(f.session.Meters.DisplayedWin, f.session.Meters.CurrentWin);
  EXPECT_EQ(f.layouts, 1 + 20);
  const auto remaining = f.LabelsEndingWith(" Free Games Remaining.");
  ASSERT_EQ(remaining.size(), 20u);
  EXPECT_EQ(remaining.front(), "   19 Free Games Remaining.");
  EXPECT_EQ(remaining.back(), "   0 Free Games Remaining.");
  EXPECT_NE(std::find(f.screen.MultiplierTexts.begin(), f.screen.MultiplierTexts.end(), " x 2 "),
            f.screen.MultiplierTexts.end());
  ASSERT_GE(f.screen.FeatureLabels.size(), 2u);
  EXPECT_EQ(f.screen.FeatureLabels[f.screen.FeatureLabels.size() - 2], " Feature Complete. ");
  EXPECT_EQ(f.screen.FeatureLabels.back(), " Ridaruvivir Feature Complete.");

  EXPECT_EQ(f.session.Bet.WinMultiplier, 1);
  EXPECT_FALSE(f.session.Activity.InFeature);
  EXPECT_FALSE(f.screen.MultiplierShown);
  EXPECT_EQ(f.session.Feature.FreeGamesRemaining, 0);
  EXPECT_EQ(f.session.Counters.FeaturesAwarded, 1);
  EXPECT_EQ(f.session.Counters.GamesAtLastFeature, 1);
  EXPECT_EQ(f.session.Counters.GamesPlayed, 1);  // free games are not paid games
}

// A restart goes on from the last save: each save must hold exactly the free games still to
// come, so a crash after any of them neither loses nor repeats a game.
TEST(FreeGames, EverySaveHoldsTheGamesStillToComeWithTheirWin) {
  FeatureRun f;
  f.windows = {WithScatters(3)};
  int checked = 0;
  f.services.OnSave = [&] {
    if (!f.session.Activity.InFeature) return;
    const int played = f.layouts - 1;  // the paid game laid out the first strips
    EXPECT_EQ(f.session.Feature.FreeGamesRemaining + played, 20) << "after free game " << played;
    ++checked;
  };
  f.cycle->Prestartgame();
  EXPECT_GE(checked, 21);  // the feature's start and the end of every free game
}

TEST(FreeGames, KeptFreeGamesArePlayedOnTheNextSpinWithoutABet) {
  FeatureRun f;
  f.session.Feature.FreeGamesRemaining = 5;  // as a restart after a quit mid-feature finds them
  f.session.Bet.WinMultiplier = 2;
  f.session.Meters.CurrentWin = 300;
  f.cycle->Prestartgame();
  EXPECT_EQ(f.layouts, 5);
  EXPECT_EQ(f.LabelsEndingWith(" Free Games Remaining.").front(), "   4 Free Games Remaining.");
  EXPECT_EQ(f.session.Counters.GamesPlayed, 0);
  EXPECT_EQ(f.session.Meters.Credits, 10000);
  EXPECT_EQ(f.session.Meters.CurrentWin, 300)
      << "losing free games keep the win so far on the meter";
  EXPECT_EQ(f.session.Counters.FeaturesAwarded, 0) << "the same feature, not a new one";
  EXPECT_EQ(f.session.Feature.FreeGamesRemaining, 0);
  EXPECT_FALSE(f.session.Activity.InFeature);

  f.cycle->Prestartgame();  // then paid games again
  EXPECT_EQ(f.session.Counters.GamesPlayed, 1);
}

TEST(FreeGames, FlowerGamesCutShortGoOnThenTheFeatureTheyHeldBack) {
  FeatureRun f;
  f.session.Feature.FreeGamesRemaining = 3;  // flower games, as a restart finds them
  f.session.Bet.WinMultiplier = 3;
  f.session.Feature.SuspendedFreeGames = 4;  // the feature's own games, held back
  std::vector<std::string> multipliers;
  f.services.OnSave = [&] {
    if (f.session.Activity.InFeature &&
        f.session.Feature.FreeGamesRemaining + f.session.Feature.SuspendedFreeGames > 7) {
      ADD_FAILURE() << "a save counts a game twice";
    }
  };
  f.cycle->Prestartgame();
  EXPECT_EQ(f.layouts, 4) << "the flower games keep their strips; the feature's lay out new ones";
  EXPECT_EQ(f.LabelsEndingWith(" Ruzivarodozi Games Remaining.").size(), 3u);
  EXPECT_EQ(f.session.Counters.GamesPlayed, 0);
  EXPECT_EQ(f.session.Feature.FreeGamesRemaining, 0);
  EXPECT_EQ(f.session.Feature.SuspendedFreeGames, 0);
  const auto& texts = f.screen.MultiplierTexts;
  EXPECT_NE(std::find(texts.begin(), texts.end(), " x 3 "), texts.end());
  EXPECT_EQ(texts.back(), " x 2 ");
}

// Flower games a restart goes on with are flower games still: Flowers in them start no flower
// bonus, which would take the games left for the feature's held-back ones and lose those.
TEST(FreeGames, FlowerGamesCutShortStartNoFlowerBonusAndKeepTheFeaturesGames) {
  GameCycle::Options options;
  // Flowers while the feature's games are held back, as the real generator could draw them.
  options.LayOutStrips = [](GameSession& s) {
    if (s.Activity.FlowerGamesRunning) return;
    LandWindow(s, s.Feature.SuspendedFreeGames > 0 ? WithFlowers(4) : kLosingWindow);
  };
  CycleFixture f(false, options);
  f.session.Meters.Credits = 10000;
  f.session.Bet.BetPerLine = 10;
  LandWindow(f.session, WithFlowers(4));     // the strips the restart left
  f.session.Feature.FreeGamesRemaining = 2;  // flower games, as a restart finds them
  f.session.Bet.WinMultiplier = 2;           // saved during the respins, before the flower games
  f.session.Feature.SuspendedFreeGames = 4;
  f.cycle->Prestartgame();

  EXPECT_TRUE(f.screen.Curtains.empty()) << "a flower bonus started inside flower games";
  EXPECT_EQ(f.LabelsEndingWith(" Ruzivarodozi Games Remaining.").size(), 2u);
  EXPECT_EQ(f.LabelsEndingWith(" Free Games Remaining.").size(), 4u);
  const auto& texts = f.screen.MultiplierTexts;
  EXPECT_NE(std::find(texts.begin(), texts.end(), " x 3 "), texts.end());
  EXPECT_EQ(f.session.Feature.FreeGamesRemaining, 0);
  EXPECT_EQ(f.session.Feature.SuspendedFreeGames, 0);
  EXPECT_FALSE(f.session.Activity.FlowerGamesRunning);
}

// While the flower bonus runs, a save holds the flower games and the feature's held-back games
// apart, never the same games twice.
TEST(FlowerBonus, SavesNeverCountTheFeaturesGamesTwice) {
  FeatureRun f;
  f.windows = {WithScatters(3), kLosingWindow, WithFlowers(4)};
  int during_bonus = 0;
  f.services.OnSave = [&] {
    if (f.session.Feature.SuspendedFreeGames == 0) return;
    ++during_bonus;
    EXPECT_LE(f.session.Feature.FreeGamesRemaining, 15)
        << "only flower games, not the feature's too";
  };
  f.cycle->Prestartgame();
  EXPECT_GT(during_bonus, 0);
  EXPECT_EQ(f.session.Feature.SuspendedFreeGames, 0);
}

TEST(FreeGames, ScattersInAFreeGameAddFiveGamesEachAndPayDouble) {
  FeatureRun f;
  f.windows = {WithScatters(3), kLosingWindow, kLosingWindow,
               kLosingWindow,   kLosingWindow, WithScatters(4)};
  f.cycle->Prestartgame();

  EXPECT_EQ(f.session.Meters.CurrentWin, 5 * 200 + 10 * 200 * 2);
  EXPECT_EQ(f.layouts, 1 + 40);
  const auto extra = f.LabelsEndingWith(" Extra Free Games. ");
  ASSERT_EQ(extra.size(), 20u);
  EXPECT_EQ(extra.front(), "1 Extra Free Games. ");
  EXPECT_EQ(extra.back(), "20 Extra Free Games. ");
  const auto remaining = f.LabelsEndingWith(" Free Games Remaining.");
  ASSERT_EQ(remaining.size(), 40u);
  EXPECT_EQ(remaining[4], "   15 Free Games Remaining.");  // the game that re-triggered
  EXPECT_EQ(remaining[5], "   34 Free Games Remaining.");
  EXPECT_FALSE(f.session.Activity.InFeature);
  EXPECT_EQ(f.session.Bet.WinMultiplier, 1);
}

TEST(FreeGames, TheWholeFeatureWinIsJudgedAsAFeatureWin) {
  FeatureRun f;
  f.windows = {WithScatters(3), kLosingWindow, WithFlowers(4)};
  f.cycle->Prestartgame();
  // The check of the paid spin's scatter win is a base-game check; every later one, the two at
  // the ends of the flower bonus and of the free games included, judges a feature win.
  ASSERT_GE(f.services.ChecksInFeature.size(), 3u);
  EXPECT_FALSE(f.services.ChecksInFeature.front());
  for (std::size_t i = 1; i < f.services.ChecksInFeature.size(); ++i) {
    EXPECT_TRUE(f.services.ChecksInFeature[i]) << i;
  }
  EXPECT_FALSE(f.session.Activity.InFeature);
}

TEST(FreeGames, DisallowFeaturesKeepsTheScatterPayAndStartsNothing) {
  FeatureRun f;
  f.cycle->ToggleFeaturesDisallowed();
  EXPECT_TRUE(f.session.Activity.FeatureDisallowed);
  f.windows = {WithScatters(3)};
  f.cycle->Prestartgame();
  EXPECT_EQ(f.session.Meters.CurrentWin, 1000);
  EXPECT_EQ(f.layouts, 1);
  EXPECT_EQ(f.session.Counters.FeaturesAwarded, 0);
  f.cycle->ToggleFeaturesDisallowed();
  EXPECT_FALSE(f.session.Activity.FeatureDisallowed);
}

TEST(FlowerBonus, StartsOnFourFlowersOnlyInsideTheFreeGames) {
  struct Case {
    const char* name;
    std::deque<Window> windows;
    bool starts;
  };
  const Case cases[] = {
      {"four in the base game", {WithFlowers(4)}, false},
      {"three in a free game", {WithScatters(3), WithFlowers(3)}, false},
      {"four in a free game", {WithScatters(3), WithFlowers(4)}, true},
      {"five in a free game", {WithScatters(3), kLosingWindow, WithFlowers(5)}, true},
  };
  for (const Case& c : cases) {
    FeatureRun f;
    f.windows = c.windows;
    f.cycle->Prestartgame();
    EXPECT_EQ(!f.screen.Curtains.empty(), c.starts) << c.name;
    if (c.starts) {
      EXPECT_EQ(f.screen.Curtains.front(), "Flower feature") << c.name;
    }
  }
}

TEST(FlowerBonus, RespinsThenRuzivarodoziGamesThenTheFreeGamesGoOnAtDoublePays) {
  FeatureRun f;
  f.session.Options.SoundsOn = true;
  f.windows = {WithScatters(3), kLosingWindow, WithFlowers(4)};
  f.cycle->Prestartgame();

  // Five respins, captions 4 down to 0 (unless all 15 cells filled first).
  const auto respins = f.LabelsEndingWith(" Flower Respins Remain!");
  ASSERT_FALSE(respins.empty());
  EXPECT_EQ(respins.front(), "4 Flower Respins Remain!");
  const HeldFlowerCells& held_cells = f.screen.HeldFlowers.back();
  const int held = static_cast<int>(std::count(held_cells.begin(), held_cells.end(), kFlower));
  if (held < 15) {
    EXPECT_EQ(respins.size(), 5u);
    EXPECT_EQ(respins.back(), "0 Flower Respins Remain!");
    // Every new Flower was counted up once, with a thud each.
    EXPECT_EQ(static_cast<int>(f.LabelsEndingWith(" Ruzivarodozi Games Won ").size()), held);
    EXPECT_EQ(std::count(f.sound.Played.begin(), f.sound.Played.end(), "Thud"), held);
  }
  ASSERT_GT(held, 0);
  const auto flower_games = f.LabelsEndingWith(" Ruzivarodozi Games Remaining.");
  ASSERT_EQ(static_cast<int>(flower_games.size()), held);
  EXPECT_EQ(flower_games.front(),
            "   " + std::to_string(held - 1) + " Ruzivarodozi Games Remaining.");
  EXPECT_EQ(CountOf(f.screen.FeatureLabels, " Ruzivarodozi Feature Complete."), 1);
  EXPECT_NE(std::find(f.screen.MultiplierTexts.begin(), f.screen.MultiplierTexts.end(), " x 3 "),
            f.screen.MultiplierTexts.end());

  // The interrupted free games went on with the games they had left: 20 in all.
  const auto remaining = f.LabelsEndingWith(" Free Games Remaining.");
  ASSERT_EQ(remaining.size(), 20u);
  EXPECT_EQ(remaining[2], "   17 Free Games Remaining.");
  EXPECT_EQ(remaining[3], "   16 Free Games Remaining.");

  EXPECT_EQ(f.session.Bet.WinMultiplier, 1);
  EXPECT_FALSE(f.session.Activity.InFeature);
  EXPECT_FALSE(f.session.Activity.FlowerGamesRunning);
  EXPECT_FALSE(f.cycle->bonus().FlowerBonusRunning());
  EXPECT_FALSE(f.cycle->bonus().RespinsRunning());
  EXPECT_EQ(f.session.Feature.FreeGamesRemaining, 0);
  // The filler is gone from the strips.
  for (int reel = 1; reel <= 5; ++reel) {
    for (int k = 1; k <= kStripLength; ++k)
      EXPECT_NE(f.session.Reels.ReelStrips[reel][k], kFlasher);
  }
}

TEST(FlowerBonus, SeedingGivesTheFirstTwoReelsMoreFlowers) {
  FeatureRun f;
  std::array<int, kMaxReels + 1> flowers{};
  for (int round = 0; round < 200; ++round) {
    for (int reel = 1; reel <= kMaxReels; ++reel) f.session.Reels.ReelStrips[reel].fill(kFlasher);
    f.cycle->bonus().SeedFlowerStrips();
    for (int reel = 1; reel <= kMaxReels; ++reel) {
      for (int k = 1; k <= kStripLength; ++k)
        flowers[reel] += f.session.Reels.ReelStrips[reel][k] == kFlower;
    }
  }
  // 10,200 entries per reel: 2550 expected at 1/4, 2040 at 1/5; a deviation of 150 is over 3 sd.
  for (int reel = 1; reel <= kMaxReels; ++reel) {
    EXPECT_NEAR(flowers[reel], reel <= 2 ? 2550 : 2040, 150) << reel;
  }
}

// --- Sun effects ---

TEST(SunEffects, GoldSunInTheMiddleTurnsPictureSymbolsWildAndPaysTheNewLines) {
  FeatureRun f;
  Window sun = kLosingWindow;
  sun[0] = kMitclan;  // reel 1 top
  sun[5] = kThing;    // reel 1 middle
  sun[10] = kKing;    // reel 1 bottom stays
  sun[1] = kTlaloc;   // reel 2 top
  sun[6] = kMorvishface;
  sun[11] = kSidegod;
  sun[7] = kGoldSun;  // reel 3 middle
  f.windows = {WithScatters(3), sun};
  f.cycle->Prestartgame();
  EXPECT_EQ(f.screen.SunDiskFrames, 50);  // 25 growing, 25 shrinking
  EXPECT_EQ(f.screen.DropWildsFrames, 0);
  // Reels 1 and 2 show wilds where the picture symbols were, reel 1 bottom keeps its King: the
  // new wilds with the King and the GoldSun pay on top of the scatter pay.
  EXPECT_GT(f.session.Meters.CurrentWin, 1000);
}

TEST(SunEffects, ConversionKeepsOtherSymbols) {
  FeatureRun f;
  GameSession& s = f.session;
  const std::array<std::int32_t, 15> before = {
      kMitclan, kThing,  kTlaloc,  kMorvishface, kSidegod, kKing,  kQueen, kJack,
      kAce,     kFlower, kScatter, kWildcard,    kGoldSun, kThing, kKing};
  for (int reel = 1; reel <= 5; ++reel) {
    for (int row = 1; row <= 3; ++row) {
      s.Reels.ReelStrips[reel][GetNextImage(s.Reels.ReelStates[reel].Position + row)] =
          before[(row - 1) * 5 + reel - 1];
    }
  }
  f.cycle->bonus().SunDiskEffect(true);
  const std::array<std::int32_t, 15> after = {kWildcard, kWildcard, kWildcard, kWildcard, kWildcard,
                                              kKing,     kQueen,    kJack,     kAce,      kFlower,
                                              kScatter,  kWildcard, kGoldSun,  kWildcard, kKing};
  for (int cell = 1; cell <= 15; ++cell)
    EXPECT_EQ(s.Reels.WindowSymbols[cell], after[cell - 1]) << cell;
}

TEST(SunEffects, GoldSunTopOrBottomDropsOneWildPerReel) {
  for (bool ultrafast : {false, true}) {
    FeatureRun f;
    f.session.Options.UltrafastMode = ultrafast;
    Window sun = kLosingWindow;
    sun[2] = kGoldSun;  // reel 3 top
    f.windows = {WithScatters(3), sun};
    f.cycle->Prestartgame();
    EXPECT_EQ(f.screen.DropWildsFrames, ultrafast ? 3 : (128 * 3 + 64) / 4) << ultrafast;
    EXPECT_EQ(f.screen.SunDiskFrames, ultrafast ? 0 : 50) << ultrafast;
    for (int reel = 1; reel <= 7; ++reel) {
      const int depth = f.cycle->bonus().DropRows()[reel];
      EXPECT_TRUE(depth == 128 || depth == 256 || depth == 384) << reel;
    }
  }
}

TEST(SunEffects, DroppedWildsLandOnTheirRows) {
  FeatureRun f;
  GameSession& s = f.session;
  for (int reel = 1; reel <= 5; ++reel) {
    for (int k = 1; k <= kStripLength; ++k) s.Reels.ReelStrips[reel][k] = kLosingWindow[reel - 1];
  }
  f.cycle->bonus().DropWilds();
  int wilds = 0;
  for (int reel = 1; reel <= 5; ++reel) {
    const int row = f.cycle->bonus().DropRows()[reel] / 128;
    EXPECT_EQ(s.Reels.WindowSymbols[(row - 1) * 5 + reel], kWildcard) << reel;
    for (int r = 1; r <= 3; ++r) wilds += s.Reels.WindowSymbols[(r - 1) * 5 + reel] == kWildcard;
  }
  EXPECT_EQ(wilds, 5);
}

}  // namespace
}  // namespace zolbrant
