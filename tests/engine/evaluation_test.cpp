/*
 * Tests of payline and scatter evaluation and of the animated win count-up. RecordingHooks logs
 * each callback the evaluation makes, so a test can compare the exact order. DeadWindowSession
 * gives a machine with every payline active and a window that pays nothing, and each test then
 * edits it cell by cell (cells 1 to 15, row by row, from 1). Scatter tests call CountScatters
 * before PayScatters, and CalcnPayWins runs after both when a test mixes them. VisualCountWin is
 * driven one tick at a time, with the hooks' payouts recording each value shown.
 */
#include "engine/evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/paylines.h"
#include "engine/paytable.h"

namespace zolbrant {
namespace {

// Records what the evaluation asks of the rest of the game, in order.
struct RecordingHooks : EvaluationHooks {
  // Hook names in call order; several tests compare the whole sequence.
  std::vector<std::string> calls;
  std::vector<double> payouts;
  // CountUp's loop ends on this flag, so it must be set here.
  bool pay_timer_stopped = false;

  void RunHighScoreCheck() override { calls.push_back("HighScoreCheck"); }
  void ToggleFlashTimer() override { calls.push_back("ToggleFlash"); }
  void StartPayTimer() override { calls.push_back("StartPayTimer"); }
  void StopPayTimer() override {
    calls.push_back("StopPayTimer");
    pay_timer_stopped = true;
  }
  void StopWinMusic() override { calls.push_back("StopWinMusic"); }
  // Each displayed value is kept, so the count-up steps can be checked one by one.
  void UpdatePayout(double shown) override {
    calls.push_back("UpdatePayout");
    payouts.push_back(shown);
  }
  void ProcessMessages() override { calls.push_back("ProcessMessages"); }
  void UpdateMainCaption() override { calls.push_back("UpdateMainCaption"); }
};

// A started machine whose window pays nothing: no two reels next to each other share a symbol.
GameSession DeadWindowSession() {
  GameSession s;
  s.Machine.GameType = 23;
  EnterPayLines(s.Pays, s.Machine);
  ActivateAllPaylines(s.Pays);
  // Index 0 is unused so columns[reel] is 1-based; each reel shows one symbol in all three rows
  // and neighbours differ, so no line starts with two alike.
  const std::int32_t columns[] = {0, kJack, kQueen, kAce, kTlaloc, kMitclan};
  for (int row = 1; row <= 3; ++row) {
    for (int reel = 1; reel <= 5; ++reel)
      s.Reels.WindowSymbols[(row - 1) * 5 + reel] = columns[reel];
  }
  return s;
}

// One-letter aliases keep the case tables readable as rows of reel symbols; F is the filler.
constexpr std::int32_t W = kWildcard, K = kKing, Q = kQueen, J = kJack, S = kScatter, G = kGoldSun,
                       F = kFlasher, A = kAce;

TEST(CheckLine, PaysTheHighestCombinationFromTheLeft) {
  const struct {
    // LineSymbols starts with a placeholder at index 0, then reels 1 to 5.
    LineSymbols symbols;
    std::int32_t symbol, count, wilds;
  } cases[] = {
      {{0, W, W, W, W, W}, kWildcard, 5, 5}, {{0, W, W, K, W, Q}, kKing, 4, 3},
      {{0, W, W, W, K, K}, kWildcard, 3, 3},  // 100 beats King 5 = 30
      {{0, W, W, W, W, K}, kWildcard, 4, 4}, {{0, W, K, K, K, K}, kKing, 5, 1},
      {{0, K, K, W, Q, Q}, kKing, 3, 1},     {{0, G, G, G, A, A}, kGoldSun, 3, 0},
      {{0, J, Q, Q, Q, A}, 0, 0, 0},  // wins start on reel 1
      {{0, S, S, S, K, Q}, 0, 0, 0},  // scatters never pay on a line
      {{0, W, S, S, S, S}, 0, 0, 0},  // nor through a wild
      {{0, F, F, F, F, F}, 0, 0, 0},  // the filler pays nothing
      {{0, K, K, Q, K, K}, 0, 0, 0},  // two of a kind pays nothing
      {{0, A, A, A, A, W}, kAce, 5, 1},
  };
  // A fresh session per case, so one case's payline state cannot leak into the next; every case is
  // judged on payline 7.
  for (const auto& c : cases) {
    GameSession s = DeadWindowSession();
    CheckLine(s.Pays, s.Machine, 7, c.symbols);
    const Payline& line = s.Pays.Paylines[7];
    // The case index, from pointer difference, names the failing row.
    const auto what = &c - cases;
    EXPECT_EQ(line.WinSymbol, c.symbol) << "case " << what;
    EXPECT_EQ(line.WinCount, c.count) << "case " << what;
    EXPECT_EQ(line.Won, c.count > 0) << "case " << what;
    EXPECT_EQ(line.WildsOnLine, c.wilds) << "case " << what;
  }
}

TEST(CheckLine, AnInactiveLineDoesNotWin) {
  GameSession s = DeadWindowSession();
  s.Pays.Paylines[2].Active = false;
  // Five wilds would be the top win, yet an inactive line records no win and a zero count.
  CheckLine(s.Pays, s.Machine, 2, {0, W, W, W, W, W});
  EXPECT_FALSE(s.Pays.Paylines[2].Won);
  EXPECT_EQ(s.Pays.Paylines[2].WinCount, 0);
}

TEST(CheckLine, IgnoresCombinationsLongerThanALine) {
  GameSession s;
  // A seven-reel machine where King pays only in the last two of its seven pay slots, which a
  // five-symbol line cannot reach.
  s.Machine.ReelCount = 7;
  SetSymbolPays(s.Pays, s.Machine, kKing, 0, 0, 0, 0, 0, 500, 900);
  BuildWinCombos(s.Pays, s.Machine);
  ActivateAllPaylines(s.Pays);
  CheckLine(s.Pays, s.Machine, 1, {0, K, K, K, K, K});
  EXPECT_FALSE(s.Pays.Paylines[1].Won);
}

TEST(CalcnPayWins, PaysALineAddsToTheWinAndStartsTheCountUp) {
  GameSession s = DeadWindowSession();
  s.Reels.WindowSymbols[1] = K;  // King on reels 1..3 of the top row: line 1 only
  s.Reels.WindowSymbols[2] = K;
  s.Reels.WindowSymbols[3] = K;
  s.Bet.BetPerLine = 10;
  s.Bet.WinMultiplier = 2;
  s.Meters.CurrentWin = 500;
  s.Activity.SpinInProgress = true;
  RecordingHooks hooks;

  CalcnPayWins(s, hooks);

  // King 3 pays 8; times multiplier 2 and bet 10 that adds 160 to the 500 already on the meter,
  // giving 660.
  EXPECT_EQ(s.Meters.CurrentWin, 500 + 8 * 2 * 10);
  for (int line = 1; line <= kPaylineCount; ++line) EXPECT_EQ(s.Pays.Paylines[line].Won, line == 1);
  EXPECT_EQ(s.Pays.Paylines[1].WinSymbol, kKing);
  // A paid win clears SpinInProgress, while ScatterWinActive stays false with no scatters in view.
  EXPECT_FALSE(s.Activity.SpinInProgress);
  EXPECT_FALSE(s.Feature.ScatterWinActive);
  EXPECT_EQ(hooks.calls, (std::vector<std::string>{"HighScoreCheck", "ToggleFlash", "StartPayTimer",
                                                   "ProcessMessages", "UpdateMainCaption"}));
}

TEST(CalcnPayWins, WithTheCounterOffShowsTheWholeWinAtOnce) {
  GameSession s = DeadWindowSession();
  // The whole middle row turns wild.
  for (int cell : {6, 7, 8, 9, 10}) s.Reels.WindowSymbols[cell] = W;
  s.Options.WinCounterOn = false;
  s.Bet.BetPerLine = 100;
  RecordingHooks hooks;

  CalcnPayWins(s, hooks);

  // Five wilds on line 5; the wilds also complete Ace 5 on lines 9 and 10, Jack 4 on lines 11
  // and 13 and Queen 3 on lines 17 and 20.
  EXPECT_EQ(s.Pays.Paylines[5].WildsOnLine, 5);
  // 1104 in line pays times a bet of 100 gives 110400.
  EXPECT_EQ(s.Meters.CurrentWin, (1000 + 40 + 40 + 8 + 8 + 4 + 4) * 100);
  EXPECT_EQ(s.Meters.DisplayedWin, s.Meters.CurrentWin);
  // With the counter off the whole win is shown in one update and no pay timer starts.
  EXPECT_EQ(hooks.payouts, std::vector<double>{s.Meters.CurrentWin});
  EXPECT_EQ(std::count(hooks.calls.begin(), hooks.calls.end(), "StartPayTimer"), 0);
}

TEST(CalcnPayWins, ANoWinLeavesTheGameAsItIs) {
  GameSession s = DeadWindowSession();
  s.Meters.CurrentWin = 40;
  s.Activity.SpinInProgress = true;
  // A zero multiplier comes back as 1 even though nothing is paid and no hook runs.
  s.Bet.WinMultiplier = 0;
  RecordingHooks hooks;
  CalcnPayWins(s, hooks);
  EXPECT_EQ(s.Meters.CurrentWin, 40);
  EXPECT_TRUE(s.Activity.SpinInProgress);
  EXPECT_TRUE(hooks.calls.empty());
  EXPECT_EQ(s.Bet.WinMultiplier, 1);
}

TEST(CalcnPayWins, ASecondEvaluationPaysTheLinesAgainButNotTheScatters) {
  GameSession s = DeadWindowSession();
  s.Reels.WindowSymbols[1] = K;
  s.Reels.WindowSymbols[2] = K;
  s.Reels.WindowSymbols[3] = K;
  // Two scatters, bottom row of reels 1 and 5.
  s.Reels.WindowSymbols[11] = S;
  s.Reels.WindowSymbols[15] = S;
  RecordingHooks hooks;

  CountScatters(s);
  PayScatters(s);
  // Two scatters pay 2 × 200 = 400.
  EXPECT_EQ(s.Meters.CurrentWin, 400);
  CalcnPayWins(s, hooks);
  // The King line adds 80 on top of the scatter pay already on the meter.
  EXPECT_EQ(s.Meters.CurrentWin, 480);
  EXPECT_TRUE(s.Feature.ScatterWinActive);
  EXPECT_FALSE(s.Feature.ScatterOnlyWin);

  // A sun effect turns the top of reel 4 wild: line 1 pays again, now King 4.
  s.Reels.WindowSymbols[4] = W;
  // The line is judged afresh as King 4, worth 200, while the scatters are not paid a second time.
  CalcnPayWins(s, hooks);
  EXPECT_EQ(s.Pays.Paylines[1].WinCount, 4);
  EXPECT_EQ(s.Meters.CurrentWin, 480 + 20 * 10);
}

TEST(CalcnPayWins, AScatterWinAloneMarksTheScatterOnlyWin) {
  GameSession s = DeadWindowSession();
  for (int cell : {6, 7, 8})
    s.Reels.WindowSymbols[cell] = S;  // three on a line pay as scatters only
  RecordingHooks hooks;

  CountScatters(s);
  PayScatters(s);
  CalcnPayWins(s, hooks);

  EXPECT_EQ(s.Feature.ScatterCount, 3);
  EXPECT_EQ(s.Meters.CurrentWin, 5 * 200);
  EXPECT_TRUE(s.Feature.ScatterWinActive);
  EXPECT_TRUE(s.Feature.ScatterOnlyWin);
  EXPECT_FALSE(s.Pays.Paylines[5].Won);
  EXPECT_EQ(hooks.calls.front(), "HighScoreCheck");
}

TEST(CalcnPayWins, ABetPerLineAboveTheLimitWinsNothing) {
  // 1 << 30 also checks that a huge bet does not wrap the scatter product before the limit zeroes
  // the win.
  for (std::int32_t bet : {1001, 1 << 30}) {
    for (bool scatter_only : {false, true}) {
      GameSession s = DeadWindowSession();
      s.Bet.BetPerLine = bet;
      s.Meters.CurrentWin = 300;
      if (!scatter_only) {
        for (int cell : {1, 2, 3}) s.Reels.WindowSymbols[cell] = K;
      }
      s.Reels.WindowSymbols[11] = S;
      s.Reels.WindowSymbols[12] = S;
      RecordingHooks hooks;
      CountScatters(s);
      PayScatters(s);
      EXPECT_GT(s.Feature.ScatterWin, 0) << "a huge bet must not wrap the scatter pay";
      CalcnPayWins(s, hooks);
      // Even the 300 already on the meter is gone.
      EXPECT_EQ(s.Meters.CurrentWin, 0) << bet << " " << scatter_only;
      // The hooks still run for an over-limit bet.
      EXPECT_FALSE(hooks.calls.empty());
    }
  }
}

TEST(ScatterPay, PaysTwoOrMoreAnywhereInTotalBets) {
  const struct {
    std::vector<int> cells;
    int multiplier;
    std::int32_t count, win;
  } cases[] = {
      {{5}, 1, 1, 0},
      {{1, 15}, 1, 2, 2 * 200},
      {{3, 8, 13}, 1, 3, 5 * 200},  // all on one reel
      {{1, 2, 3, 4}, 2, 4, 10 * 200 * 2},
      {{1, 2, 3, 4, 5, 6, 7}, 1, 5, 25 * 200},  // cut to the reel count
  };
  for (const auto& c : cases) {
    GameSession s = DeadWindowSession();
    s.Bet.WinMultiplier = c.multiplier;
    // A starting win of 15 shows that the scatter pay adds to the meter.
    s.Meters.CurrentWin = 15;
    for (int cell : c.cells) s.Reels.WindowSymbols[cell] = S;
    CountScatters(s);
    PayScatters(s);
    EXPECT_EQ(s.Feature.ScatterCount, c.count);
    EXPECT_EQ(s.Feature.ScatterWin, c.win);
    EXPECT_EQ(s.Meters.CurrentWin, 15 + c.win);
  }
}

TEST(ScatterPay, IsNotCountedDuringTheGambleOrWhenScattersDoNotPay) {
  for (bool gamble : {false, true}) {
    GameSession s = DeadWindowSession();
    // One run has scatters switched off, the other has them paying but the gamble running; both
    // must count nothing.
    s.Machine.ScattersPay = gamble;
    s.Activity.GambleActive = gamble;
    for (int cell : {1, 2, 3}) s.Reels.WindowSymbols[cell] = S;
    CountScatters(s);
    PayScatters(s);
    EXPECT_EQ(s.Feature.ScatterCount, 0);
    EXPECT_EQ(s.Meters.CurrentWin, 0);
  }
}

// Runs the count-up tick by tick until the pay timer is stopped.
std::vector<double> CountUp(double shown, double win) {
  GameSession s;
  s.Meters.DisplayedWin = shown;
  s.Meters.CurrentWin = win;
  RecordingHooks hooks;
  // The tick cap ends a count-up that never stops, and the check below then fails.
  for (int tick = 0; tick < 100000 && !hooks.pay_timer_stopped; ++tick) VisualCountWin(s, hooks);
  EXPECT_EQ(s.Meters.DisplayedWin, win);
  return hooks.payouts;
}

TEST(VisualCountWin, AThousandShowsAHundredThenFivesHundredsAndFivesAgain) {
  // From 0 to 1000: 100 at once, fives to 200, hundreds to 900, fives to 1000, then one more tick
  // at 1000 that stops.
  std::vector<double> expected = {100};
  for (int v = 105; v <= 200; v += 5) expected.push_back(v);
  for (int v = 300; v <= 900; v += 100) expected.push_back(v);
  for (int v = 905; v <= 1000; v += 5) expected.push_back(v);
  expected.push_back(1000);  // the tick that stops the count-up
  EXPECT_EQ(CountUp(0, 1000), expected);
}

TEST(VisualCountWin, SmallWinsShowAtTheFirstTickAndNoStepPassesTheWin) {
  // 150 shows whole at the first tick; the repeat comes from the stopping tick.
  EXPECT_EQ(CountUp(0, 150), (std::vector<double>{150, 150}));
  const std::vector<double> shown_203 = CountUp(0, 203);
  // For 203 the last five-step would pass the win, so it is cut to 203.
  EXPECT_EQ(shown_203[shown_203.size() - 3], 200);
  EXPECT_EQ(shown_203[shown_203.size() - 2], 203);
  for (auto [from, win] : {std::pair{0.0, 203.0}, {1003.0, 1500.0}, {0.0, 2'345'678.0}}) {
    for (double v : CountUp(from, win)) ASSERT_LE(v, win) << from << " to " << win;
  }
}

TEST(VisualCountWin, StepsGrowWithWhatIsLeftToShow) {
  const struct {
    double shown, win, next;
  } cases[] = {
      {0, 150, 150},           {150, 180, 180},     {0, 1000, 100},    {100, 1000, 105},
      {200, 1'200'200, 20200}, {200, 10'200, 2200}, {200, 5200, 1200}, {200, 400, 300},
      {200, 399, 205},         {1000, 1000, 1000},  {1500, 500, 500},
  };
  for (const auto& c : cases) {
    GameSession s;
    s.Meters.DisplayedWin = c.shown;
    s.Meters.CurrentWin = c.win;
    RecordingHooks hooks;
    VisualCountWin(s, hooks);
    EXPECT_EQ(s.Meters.DisplayedWin, c.next) << c.shown << " to " << c.win;
    EXPECT_EQ(hooks.payouts, std::vector<double>{c.next});
    // Only a tick that starts with the shown value at or above the win stops the timer and the win
    // music.
    const bool stops = c.shown >= c.win;
    EXPECT_EQ(hooks.calls.size(), stops ? 3u : 1u);
    if (stops) {
      EXPECT_EQ(hooks.calls,
                (std::vector<std::string>{"StopPayTimer", "StopWinMusic", "UpdatePayout"}));
    }
  }
}

}  // namespace
}  // namespace zolbrant
