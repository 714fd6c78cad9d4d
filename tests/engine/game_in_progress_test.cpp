// A paid game owns the machine from its spin request to its last step: input that arrives in
// its waits (a held key, a click between two free games) starts no second game inside it and
// takes nothing from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "bonus/zolbrant_cycle.h"
#include "engine/cycle_fixture.h"

namespace zolbrant {
namespace {

using testing::CycleFixture;
using testing::kLosingWindow;
using testing::Window;
using testing::WithScatters;

// Runs `action` every millisecond from now on while `held` is set: a key held down. Every pump
// costs a millisecond, so it reaches every step of the game that lets input in.
struct HeldKey {
  VirtualHost* host;
  const bool* held;
  std::function<void()> action;
  void operator()() const {
    if (!*held) return;
    action();
    host->PostAfter(1, *this);
  }
};
void WhileHeld(VirtualHost& host, const bool& held, std::function<void()> action) {
  host.SetPumpCostMs(1);
  host.PostAfter(1, HeldKey{&host, &held, std::move(action)});
}

int Count(const std::vector<std::string>& labels) {
  return static_cast<int>(labels.size());
}

TEST(GameInProgress, HoldingSpinThroughAGameStartsNoOtherAndKeepsItsFreeGames) {
  CycleFixture f;
  f.session.Meters.Credits = 10000;
  f.windows = {WithScatters(3)};
  bool held = true;
  WhileHeld(f.host, held, [&f] { f.cycle->RequestSpin(); });
  f.cycle->Prestartgame();
  held = false;

  EXPECT_EQ(f.session.Counters.GamesPlayed, 1);
  EXPECT_EQ(f.session.Meters.Credits, 10000 - 200);
  EXPECT_EQ(Count(f.LabelsEndingWith(" Free Games Remaining.")), 20);
  EXPECT_FALSE(f.cycle->GameInProgress());
}

// Free games kept from a quit play on as a game of their own: Space held through them starts no
// paid game inside, and the watchers see one game from their start to their end.
TEST(GameInProgress, KeptFreeGamesAreOneGameThatNothingStartsInside) {
  CycleFixture f;
  f.session.Meters.Credits = 10000;
  f.session.Feature.FreeGamesRemaining = 5;  // as a restart after a quit mid-feature finds them
  f.session.Bet.WinMultiplier = 2;
  bool held = true;
  bool busy_throughout = true;
  WhileHeld(f.host, held, [&f, &busy_throughout] {
    if (f.session.Activity.InFeature && !f.cycle->GameInProgress()) busy_throughout = false;
    f.cycle->RequestSpin();
  });
  f.cycle->Prestartgame();
  held = false;

  EXPECT_TRUE(busy_throughout);
  EXPECT_EQ(f.session.Counters.GamesPlayed, 0);
  EXPECT_EQ(f.session.Meters.Credits, 10000);
  EXPECT_EQ(f.session.Feature.FreeGamesRemaining, 0);
  EXPECT_FALSE(f.cycle->GameInProgress());
}

// Three Scatters, then a first free game whose window holds four Flowers and a GoldSun in the
// middle of reel 3: the flower bonus runs inside that free game, which then goes on.
struct FlowerBonusInTheFirstFreeGame : CycleFixture {
  Window first_free_game = kLosingWindow;

  FlowerBonusInTheFirstFreeGame() {
    session.Meters.Credits = 10000;
    for (int cell = 0; cell < 4; ++cell) first_free_game[cell] = kFlower;
    first_free_game[7] = kGoldSun;
    windows = {WithScatters(3), first_free_game};
  }

  bool FlowerGamesOver() const {
    return !LabelsEndingWith(" Ruzivarodozi Feature Complete.").empty();
  }
  int HeldFlowers() const {
    const HeldFlowerCells& cells = cycle->bonus().HeldFlowers();
    return static_cast<int>(std::count(cells.begin(), cells.end(), kFlower));
  }
};

TEST(GameInProgress, NoGameOrAutoplayStartsInsideTheFlowerBonus) {
  FlowerBonusInTheFirstFreeGame f;
  f.host.PostWhen([&f] { return f.FlowerGamesOver(); },
                  [&f] {
                    f.cycle->RequestSpin();
                    f.cycle->Prestartgame();
                    f.cycle->AutoPlay();
                  });
  // Were autoplay to run in there, this switches it off again after two games of its own.
  f.host.PostWhen([&f] { return f.session.Counters.GamesPlayed >= 3; },
                  [&f] { f.cycle->AutoPlay(); });
  f.cycle->Prestartgame();

  ASSERT_GT(f.HeldFlowers(), 0);
  EXPECT_EQ(f.session.Counters.GamesPlayed, 1);
  EXPECT_EQ(Count(f.LabelsEndingWith(" Free Games Remaining.")), 20);
  EXPECT_EQ(Count(f.LabelsEndingWith(" Ruzivarodozi Games Remaining.")), f.HeldFlowers());
}

TEST(GameInProgress, AfterTheFlowerBonusTheFreeGameRunsItsOwnSunEffectOnce) {
  FlowerBonusInTheFirstFreeGame f;
  std::vector<Window> sun_windows;
  f.host.PostWhen([&f] { return f.screen.SunDiskFrames > 0; },
                  [&f, &sun_windows] {
                    Window shown{};
                    std::copy(f.session.Reels.WindowSymbols.begin() + 1,
                              f.session.Reels.WindowSymbols.begin() + 16, shown.begin());
                    sun_windows.push_back(shown);
                  });
  f.cycle->Prestartgame();

  ASSERT_GT(f.HeldFlowers(), 0);
  // 25 frames growing and 25 shrinking: one sun disk, on the free game's own window.
  EXPECT_EQ(f.screen.SunDiskFrames, 50);
  ASSERT_EQ(sun_windows.size(), 1U);
  EXPECT_EQ(sun_windows.front(), f.first_free_game);
}

TEST(GameInProgress, TheFlowerScreenHasNoMetersAndTheFreeGamesGoOnShowingTimesTwo) {
  FlowerBonusInTheFirstFreeGame f;
  std::vector<bool> no_meters;
  std::string multiplier_after;
  f.host.PostWhen([&f] { return f.cycle->bonus().RespinsRunning(); },
                  [&f, &no_meters] { no_meters.push_back(f.session.Activity.FlowerBonusRunning); });
  f.host.PostWhen(
      [&f] {
        return f.FlowerGamesOver() &&
               f.screen.FeatureLabels.back().ends_with(" Free Games Remaining.");
      },
      [&f, &multiplier_after] { multiplier_after = f.screen.MultiplierTexts.back(); });
  f.cycle->Prestartgame();

  ASSERT_GT(f.HeldFlowers(), 0);
  EXPECT_EQ(no_meters, std::vector<bool>{true});
  EXPECT_FALSE(f.session.Activity.FlowerBonusRunning);
  // The label of the free games that go on says what they pay.
  EXPECT_EQ(multiplier_after, " x 2 ");
}

// A quit (the close box, Alt+F4, QUIT) unwinds the running feature; its games still to come stay
// in the session for the close to save, at their multiplier, and are not dropped as a failure's.
TEST(GameInProgress, AQuitInTheFreeGamesLeavesTheGamesStillToComeForTheClose) {
  CycleFixture f;
  f.session.Meters.Credits = 10000;
  f.windows = {WithScatters(3)};
  int remaining_at_quit = 0;
  f.host.PostWhen(
      [&f] { return f.session.Activity.InFeature && f.session.Feature.FreeGamesRemaining == 15; },
      [&f, &remaining_at_quit] {
        remaining_at_quit = f.session.Feature.FreeGamesRemaining;
        f.host.RequestQuit();
      });
  EXPECT_THROW(f.cycle->Prestartgame(), QuitRequested);

  ASSERT_EQ(remaining_at_quit, 15);
  // The game that was about to spin may have been counted off.
  EXPECT_GE(f.session.Feature.FreeGamesRemaining, remaining_at_quit - 1);
  EXPECT_LE(f.session.Feature.FreeGamesRemaining, remaining_at_quit);
  EXPECT_EQ(f.session.Bet.WinMultiplier, 2);
  EXPECT_FALSE(f.cycle->GameInProgress());
}

TEST(GameInProgress, AProgrammingErrorEndsTheGameAndTheNextOnePlays) {
  struct Case {
    const char* name;
    int failing_layout;  // 1: the paid game's own strips; 3: the second free game's
  };
  for (const Case& c : {Case{"while betting", 1}, Case{"in the free games", 3}}) {
    CycleFixture f;
    f.session.Meters.Credits = 10000;
    GameCycle::Options options;
    options.LayOutStrips = [&f, failing = c.failing_layout](GameSession& s) {
      if (++f.layouts == failing) throw std::logic_error("broken strips");
      testing::LandWindow(s, f.layouts == 1 ? WithScatters(3) : kLosingWindow);
    };
    f.cycle.reset();
    f.cycle = std::make_unique<ZolbrantCycle>(f.session, f.host, f.screen, f.sound, f.services,
                                              f.gamble, options);
    EXPECT_THROW(f.cycle->Prestartgame(), std::logic_error) << c.name;
    EXPECT_FALSE(f.session.Activity.SpinInProgress) << c.name;
    EXPECT_FALSE(f.session.Activity.InFeature) << c.name;
    EXPECT_EQ(f.session.Bet.WinMultiplier, 1) << c.name;

    const int games = f.session.Counters.GamesPlayed;
    f.cycle->Prestartgame();
    EXPECT_EQ(f.session.Counters.GamesPlayed, games + 1) << c.name;
  }
}

}  // namespace
}  // namespace zolbrant
