/*
 * Tests the roulette side of the gamble. Pure rule functions are checked directly: bet payouts,
 * the clickable bet areas and the exit, the recommendation, the automatic bets and their captions,
 * and the spoken call-outs. RouletteFixture then plays whole spins through TGamble on the real
 * ZolbrantCycle, with views that draw nothing and sound and services that record calls. A test
 * picks the next result by seeding the session generator through NextDraw, then clicks a bet area.
 * It then checks the meters, the record, the counters, the history rows, what happens to clicks
 * and a quit during a spin, and how automatic roulette comes before the automatic double-up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bonus/zolbrant_cycle.h"
#include "engine/cycle_fixture.h"
#include "gamble/gamble.h"
#include "gamble/roulette_history.h"
#include "platform/headless/memory_file_system.h"

namespace zolbrant::testing {
namespace {

TEST(RouletteRulesTest, BetsPayTheirMultipleOfTheWholeWin) {
  struct Case {
    std::int32_t bet;
    std::int32_t drawn;
    // The multiplier applies to the whole current win: 100 on a red win becomes 200.
    std::int32_t multiplier;  // 0: lost
  };
  // Zero and double zero lose every outside bet and pay 35 only on an exact match.
  const Case cases[] = {
      {17, 17, 35},
      {17, 18, 0},
      {kZero, kZero, 35},
      {kDoubleZero, kDoubleZero, 35},
      {kZero, kDoubleZero, 0},
      {kBetRed, kZero, 0},
      {kBetEven, kDoubleZero, 0},
      {kBetFirst12, kZero, 0},
      {kBetColumn1, kDoubleZero, 0},
      {kBetRed, 1, 2},
      {kBetRed, 2, 0},
      {kBetBlack, 2, 2},
      {kBetBlack, 29, 2},
      {kBetEven, 36, 2},
      {kBetOdd, 35, 2},
      {kBetOdd, 36, 0},
      {kBetLow, 18, 2},
      {kBetLow, 19, 0},
      {kBetHigh, 19, 2},
      {kBetFirst12, 12, 3},
      {kBetSecond12, 13, 3},
      {kBetSecond12, 25, 0},
      {kBetThird12, 36, 3},
      {kBetColumn1, 3, 3},
      {kBetColumn1, 36, 3},
      {kBetColumn1, 1, 0},
      {kBetColumn2, 1, 3},
      {kBetColumn2, 34, 3},
      {kBetColumn3, 2, 3},
      {kBetColumn3, 35, 3},
      {kBetColumn3, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("bet " + std::to_string(c.bet) + " drawn " + std::to_string(c.drawn));
    const RouletteOutcome outcome = SettleRouletteBet(c.bet, c.drawn);
    EXPECT_EQ(outcome.Won, c.multiplier > 0);
    EXPECT_EQ(outcome.Multiplier, c.multiplier);
  }
}

TEST(RouletteRulesTest, AreasAtCornersAndSharedStripsGoToTheLowerCode) {
  // The table is computed once and then shared by all lookups. BetCodeAt returns 0 for points
  // outside every area.
  const BetAreaTable areas = ComputeBetAreas();
  struct Case {
    std::int32_t x;
    std::int32_t y;
    std::int32_t code;
  };
  const Case cases[] = {
      {370, 224, 3},            // top-left corner of 3 (top row)
      {396, 265, 3},            // its bottom-right corner
      {370, 310, 1},            // bottom row
      {383, 287, 2},            // middle row
      {398, 224, 6},            // the next column
      {678, 351, 34},           // last column, bottom row, over the third dozen
      {370, 347, 1},            // 1 overlaps the first dozen: the number wins
      {368, 347, kBetFirst12},  // the dozen shares its corner with zero
      {482, 360, kBetFirst12},  // 480..482 is shared with the second dozen
      {483, 360, kBetSecond12},
      {426, 400, kBetLow},  // 424..426 shared by "1 to 18" and "EVEN"
      {427, 400, kBetEven},
      {368, 385, kBetFirst12},  // dozen and outside strip share y 382..388
      {340, 287, kDoubleZero},
      {340, 288, kZero},
      {368, 230, kDoubleZero},  // x 368 is both 00 and the dozens' left edge
      {720, 240, kBetColumn1},
      {720, 290, kBetColumn3},
      {720, 330, kBetColumn2},
      {300, 300, 0},
      {760, 500, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BetCodeAt(areas, c.x, c.y), c.code) << c.x << "," << c.y;
  }
  // The exit area takes in (690, 551) but not (689, 599).
  EXPECT_TRUE(OnRouletteExit(690, 551));
  EXPECT_FALSE(OnRouletteExit(689, 599));
}

TEST(RouletteRulesTest, RecommendationIsRandomUntilNineHundredAndFiftySpins) {
  TGambleRecord record;
  // 949 recorded spins are one short of the 950 at which the history starts to count.
  for (std::size_t k = 0; k < 949; ++k) record.EntryDrawn[k] = 36;
  Random random(3);
  std::vector<int> seen(38, 0);
  // 3700 draws over 37 values come to about 100 each, so every value must appear more than 50
  // times.
  for (int i = 0; i < 3700; ++i) {
    const std::int32_t r = RouletteRecommendation(record, random);
    ASSERT_GE(r, 1);
    ASSERT_LE(r, 37);
    ++seen[static_cast<std::size_t>(r)];
  }
  // Every number 0..36 turns up, about equally.
  for (int r = 1; r <= 37; ++r) EXPECT_GT(seen[static_cast<std::size_t>(r)], 50) << r;

  // From 950 spins on, the oldest entries steer it: all 36s recommend high numbers.
  for (std::size_t k = 0; k < kRouletteHistoryLength; ++k) record.EntryDrawn[k] = 36;
  int high = 0;
  for (int i = 0; i < 1000; ++i) {
    const std::int32_t r = RouletteRecommendation(record, random);
    ASSERT_GE(r, 1);
    ASSERT_LE(r, 37);
    // Under a random pick about half of the values would reach 20 or more, so more than 600 of
    // 1000 shows the bias.
    high += r >= 20 ? 1 : 0;
  }
  EXPECT_GT(high, 600);
}

TEST(RouletteRulesTest, AutomaticSelectionsPlaceTheirBets) {
  Random random(5);
  // Choice 0 is 00 and choice 1 is 0. Choice n from 2 up bets on number n - 1, so 37 bets on 36.
  EXPECT_EQ(AutoRouletteBet(0, 1, random), kDoubleZero);
  EXPECT_EQ(AutoRouletteBet(1, 1, random), kZero);
  EXPECT_EQ(AutoRouletteBet(2, 1, random), 1);
  EXPECT_EQ(AutoRouletteBet(37, 1, random), 36);
  // Letting the game choose bets on the recommendation minus one: 18 gives 17, and 1 gives zero.
  EXPECT_EQ(AutoRouletteBet(kLetGameChoose, 18, random), 17);
  EXPECT_EQ(AutoRouletteBet(kLetGameChoose, 1, random), kZero);
  EXPECT_EQ(AutoRouletteBet(-1, 1, random), 0);
  std::vector<int> seen(48, 0);
  for (int i = 0; i < 3700; ++i)
    ++seen[static_cast<std::size_t>(AutoRouletteBet(kUseRandomNumber, 1, random))];
  for (int code = 1; code <= 36; ++code) EXPECT_GT(seen[static_cast<std::size_t>(code)], 50);
  EXPECT_GT(seen[kZero], 50);
  EXPECT_EQ(seen[kDoubleZero], 0);
  EXPECT_EQ(AutoRouletteCaption(0), "00");
  EXPECT_EQ(AutoRouletteCaption(1), "0");
  EXPECT_EQ(AutoRouletteCaption(37), "36");
  EXPECT_EQ(AutoRouletteCaption(39), "Use random number");
}

TEST(RouletteRulesTest, CallOutsSayTheNumber) {
  EXPECT_EQ(CallOutFiles(kDoubleZero), std::vector<std::string>{"voice/doublezero.ogg"});
  EXPECT_EQ(CallOutFiles(7), std::vector<std::string>{"voice/seven.ogg"});
  EXPECT_EQ(CallOutFiles(30), std::vector<std::string>{"voice/thirty.ogg"});
  // Numbers past twenty with a units digit are said as two clips, tens first.
  EXPECT_EQ(CallOutFiles(23), (std::vector<std::string>{"voice/twenty.ogg", "voice/three.ogg"}));
  EXPECT_EQ(CallOutFiles(36), (std::vector<std::string>{"voice/thirty.ogg", "voice/six.ogg"}));
  EXPECT_EQ(DrawnNumberText(7), "07");
  // Drawn numbers are padded to two characters: zeros for numbers, a space for zero.
  EXPECT_EQ(DrawnNumberText(kZero), " 0");
}

// The roulette played on the real game cycle with a view that shows nothing.
struct RouletteFixture {
  GameSession session;
  VirtualHost host;
  RecordingPresenter screen;
  RecordingSound sound;
  // Services gets the session from the member above it, so this order of fields has to stay.
  RecordingServices services{session};
  MemoryFileSystem files;  // without the game folder: the record file goes nowhere
  TGamble gamble{session, files};
  NullCardGambleView cards;
  NullRouletteView table;
  std::unique_ptr<GameCycle> cycle;
  int clock_reads = 0;

  RouletteFixture() {
    session.GameFolder = "/nonexistent-zolbrant-folder/game";
    session.Options.SoundsOn = true;
    session.Options.GreetingsOn = true;
    session.Options.UltrafastMode = true;
    EnterPayLines(session.Pays, session.Machine);
    ActivateAllPaylines(session.Pays);
    cycle = std::make_unique<ZolbrantCycle>(session, host, screen, sound, services, gamble);
    // Both connections must come after the cycle is built, since the gamble is wired to *cycle.
    gamble.Connect(*cycle, cards);
    // The clock gives a fixed time, so the recorded time can be compared exactly.
    gamble.ConnectRoulette(table, [this] {
      ++clock_reads;
      return std::string("13/12/2026 07:00:00");
    });
  }
  // Seeds the generator so that the wheel stops on `drawn`.
  void NextDraw(std::int32_t drawn) {
    for (std::uint64_t seed = 1;; ++seed) {
      Random probe(seed);
      probe.RandInt(37);  // the recommendation of the table drawn with the bet
      if (!session.Options.UltrafastMode) probe.RandInt(2);  // the wheel's turns
      if (DrawnCodeOfPocket(1 + probe.RandInt(38)) == drawn) {
        session.Rng.Seed(seed);
        return;
      }
    }
  }
  // Clicks the centre of the bet's area, which lands on that code as long as the areas computed by
  // the gamble stay in place.
  void Bet(std::int32_t code) {
    const CardArea& a = gamble.BetAreas[static_cast<std::size_t>(code)];
    gamble.HandleClick((a.X1 + a.X2) / 2, (a.Y1 + a.Y2) / 2);
  }
};

TEST(RouletteTest, ASpinPaysRecordsAndCloses) {
  RouletteFixture f;
  f.session.Meters.CurrentWin = 100;
  int refills = 0;
  // HistoryChanged fires once for each recorded spin.
  f.gamble.HistoryChanged = [&] { ++refills; };
  ASSERT_TRUE(f.gamble.StartRoulette());
  EXPECT_TRUE(f.gamble.AcceptsClicks());
  f.NextDraw(kDoubleZero);
  // 17 loses to 00, so the whole win of 100 is lost and the gamble closes by itself.
  f.Bet(17);
  EXPECT_EQ(refills, 1);
  EXPECT_EQ(f.session.Meters.CurrentWin, 0);
  EXPECT_EQ(f.session.Meters.DisplayedWin, 0);
  EXPECT_FALSE(f.gamble.Active);
  EXPECT_FALSE(f.session.Activity.GambleActive);
  EXPECT_EQ(f.gamble.Record.RecentDraws[0], kDoubleZero);
  EXPECT_EQ(f.gamble.Record.RecentBets[0], 17);
  EXPECT_EQ(f.gamble.Record.EntryStake[0], 100);
  EXPECT_EQ(f.gamble.Record.EntryResult[0], 0);
  EXPECT_EQ(f.gamble.Record.EntryTime[0], "13/12/2026 07:00:00");
  EXPECT_EQ(f.gamble.Record.Counters.NumberPlayed, 1);
  EXPECT_EQ(f.gamble.Record.Counters.NumberLost, 1);
  EXPECT_NE(std::find(f.sound.Played.begin(), f.sound.Played.end(), "voice/doublezero.ogg"),
            f.sound.Played.end());
  // The win cannot be gambled again until the next game.
  f.session.Meters.CurrentWin = 50;
  EXPECT_FALSE(f.gamble.StartRoulette());
  EXPECT_FALSE(f.gamble.ButtonDoubleUpClick());
}

TEST(RouletteTest, CountersAfterSomeSpinsMatchAnIndependentCount) {
  RouletteFixture f;
  struct Spin {
    std::int32_t bet;
    std::int32_t drawn;
  };
  const Spin spins[] = {{kBetRed, 1},     {kBetRed, 2},   {kBetOdd, kZero},
                        {kBetFirst12, 5}, {kBetHigh, 30}, {kBetColumn1, 3},
                        {7, 7},           {kZero, 4},     {kBetEven, 8}};
  double expected_win = 100;
  for (const Spin& s : spins) {
    // Each spin needs a new game, since a win can be gambled only once a game.
    f.gamble.BeginNewGame();
    f.session.Meters.CurrentWin = 100;
    ASSERT_TRUE(f.gamble.StartRoulette());
    f.NextDraw(s.drawn);
    f.Bet(s.bet);
    expected_win = f.session.Meters.CurrentWin;
  }
  const RouletteCounters& c = f.gamble.Record.Counters;
  EXPECT_EQ(c.RedBlackPlayed, 2);
  // Red wins on 1 and loses on 2.
  EXPECT_EQ(c.RedBlackWon, 1);
  EXPECT_EQ(c.RedBlackLost, 1);
  EXPECT_EQ(c.EvenOddPlayed, 2);
  // Odd loses to zero and Even wins on 8.
  EXPECT_EQ(c.EvenOddWon, 1);
  EXPECT_EQ(c.EvenOddLost, 1);
  EXPECT_EQ(c.DozenPlayed, 1);
  EXPECT_EQ(c.DozenWon, 1);
  EXPECT_EQ(c.HalfPlayed, 1);
  EXPECT_EQ(c.HalfWon, 1);
  // 7 hits on 7, and a bet on zero loses on 4.
  EXPECT_EQ(c.NumberPlayed, 2);
  EXPECT_EQ(c.NumberHit, 1);
  EXPECT_EQ(c.NumberLost, 1);
  EXPECT_EQ(expected_win, 200);  // the last spin: EVEN on 8
  EXPECT_EQ(RecordedSpins(f.gamble.Record), 9);
  const std::vector<RouletteHistoryRow> rows =
      RouletteHistoryRows(f.gamble.Record, f.session.Machine.Denomination);
  // Row 0 comes before the 1000 entries, so row k is the k-th newest spin. Row 1 is EVEN on 8 and
  // row 3 is 7 on 7.
  ASSERT_EQ(rows.size(), 1001u);
  EXPECT_EQ(rows[1][2], "Even/Odd");
  EXPECT_EQ(rows[1][3], "8");
  EXPECT_EQ(rows[3][2], "7");
  // Only 9 spins are recorded, so row 10 is empty.
  EXPECT_EQ(rows[10][0], "");
}

TEST(RouletteTest, ExitKeepsTheWinAndClicksDuringABetAreIgnored) {
  RouletteFixture f;
  f.session.Meters.CurrentWin = 100;
  ASSERT_TRUE(f.gamble.StartRoulette());
  // (700, 560) lies on the exit: the gamble closes with the win untouched and it counts as
  // gambled.
  f.gamble.HandleClick(700, 560);
  EXPECT_FALSE(f.gamble.Active);
  EXPECT_EQ(f.session.Meters.CurrentWin, 100);
  EXPECT_FALSE(f.gamble.StartRoulette());

  f.gamble.BeginNewGame();
  ASSERT_TRUE(f.gamble.StartRoulette());
  // NextDraw must come after this change so it replays the wheel's extra draw.
  f.session.Options.UltrafastMode = false;
  f.NextDraw(12);
  bool tried = false;
  // Fires 200 ms into the spin, while the wheel turns. The exit, the second bet and the start of a
  // game must all be ignored.
  f.host.PostAfter(200, [&] {
    tried = true;
    f.gamble.HandleRouletteClick(700, 560);  // EXIT
    f.gamble.HandleRouletteClick(400, 240);  // another bet
    f.cycle->Prestartgame();
  });
  f.Bet(kBetFirst12);
  EXPECT_TRUE(tried);
  // First12 on 12 pays 3 × 100.
  EXPECT_EQ(f.session.Meters.CurrentWin, 300);
  // Prestartgame during the spin did not start a game.
  EXPECT_EQ(f.session.Counters.GamesPlayed, 0);
  EXPECT_EQ(RecordedSpins(f.gamble.Record), 1);
}

TEST(RouletteTest, AutomaticRouletteTakesTheFeatureWinBeforeTheDoubleUp) {
  RouletteFixture f;
  f.gamble.SetDoubleUpAutoPick(kPickRed);
  f.gamble.SetAutoRoulette(0, true);   // always 00
  // 40 is no entry, so choice 0 stays in force.
  f.gamble.SetAutoRoulette(40, true);  // refused: no such entry
  f.session.Meters.CurrentWin = 100;
  f.gamble.RunAutoGamble();
  EXPECT_EQ(f.gamble.Record.RecentBets[0], kDoubleZero);
  EXPECT_TRUE(f.gamble.WinGambled);
  // Once the roulette has gambled the win, the automatic double-up must not run for the same win.
  EXPECT_EQ(f.screen.FeatureLabels.back(), kAutoRouletteDone);
  EXPECT_EQ(std::count(f.screen.FeatureLabels.begin(), f.screen.FeatureLabels.end(),
                       kAutoDoubleUpRunning),
            0);
  // Switched off, the double-up takes over.
  f.gamble.SetAutoRoulette(0, false);
  f.gamble.BeginNewGame();
  f.session.Meters.CurrentWin = 100;
  f.gamble.RunAutoGamble();
  // With automatic roulette off, the set double-up pick takes the win instead.
  EXPECT_EQ(f.screen.FeatureLabels.back(), kAutoDoubleUpDone);
}

}  // namespace
}  // namespace zolbrant::testing

namespace zolbrant::testing {
namespace {

TEST(RouletteTest, QuittingWhileTheNumberBlinksKeepsTheResult) {
  RouletteFixture f;
  f.session.Meters.CurrentWin = 100;
  ASSERT_TRUE(f.gamble.StartRoulette());
  f.session.Options.UltrafastMode = false;
  f.session.Options.GreetingsOn = false;
  // With ultrafast off, the wheel turns for seconds before DrawnCode is set and the blinking
  // starts.
  f.NextDraw(kZero);
  double saved = -1;
  f.services.OnSave = [&] { saved = f.session.Meters.CurrentWin; };
  // The wheel turns for seconds; the blinks follow.
  f.host.PostWhen([&] { return f.gamble.DrawnCode != 0; }, [&] { f.host.RequestQuit(); });
  // The quit comes out of Bet as QuitRequested, so the spin never returns normally.
  EXPECT_THROW(f.Bet(kBetRed), QuitRequested);
  EXPECT_EQ(f.session.Meters.CurrentWin, 0);
  // The save made on the way out already sees the lost win, so the result of Red on zero is not
  // undone by quitting.
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(f.gamble.Record.EntryStake[0], 100);
  EXPECT_EQ(f.gamble.Record.Counters.RedBlackLost, 1);
  EXPECT_FALSE(f.session.Activity.GambleActive);
}

}  // namespace
}  // namespace zolbrant::testing
