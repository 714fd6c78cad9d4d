/*
 * Drives the game cycle through a CycleFixture and checks what it leaves in the session's meters,
 * counters and activity flags. Prestartgame collects the pending win, borrows from the bank when
 * credits only equal or fall short of the bet, takes the bet, spins the scripted window and leaves
 * the new win pending for the next game. Autoplay tests queue windows in f.windows and use
 * PostWhen on the virtual host to press keys at the moment a condition holds, such as reels
 * moving. Spin tests build reel lengths with StandardSpinLengths and compare the animated stop
 * with the direct one. Meter and bank tests call single actions on fresh fixtures.
 */
#include "engine/game_cycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "bonus/zolbrant.h"
#include "engine/cycle_fixture.h"
#include "engine/text_format.h"

namespace zolbrant {
namespace {

using testing::CycleFixture;
using testing::kLosingWindow;
using testing::Window;
using testing::WithScatters;

// --- Collect, bet and the bank loan ---

struct BetCase {
  const char* name;
  // Meters before the game; the *_after fields are what a losing scripted game leaves, so they
  // reflect only the collect, loan and bet steps.
  double credits;
  double pending_win;
  int bet_per_line;
  double credits_after;
  double bank_after;
  int bet_per_line_after;
};

class PaidGameBet : public ::testing::TestWithParam<BetCase> {};

TEST_P(PaidGameBet, CollectsThePendingWinThenTakesTheBet) {
  const BetCase& c = GetParam();
  CycleFixture f;
  f.session.Meters.Credits = c.credits;
  f.session.Meters.CurrentWin = c.pending_win;
  f.session.Bet.BetPerLine = c.bet_per_line;
  // One whole paid game runs here, so SpinInProgress must be clear again when it returns.
  f.cycle->Prestartgame();
  EXPECT_EQ(f.session.Meters.Credits, c.credits_after);
  EXPECT_EQ(f.session.Meters.BankBalance, c.bank_after);
  EXPECT_EQ(f.session.Bet.BetPerLine, c.bet_per_line_after);
  EXPECT_EQ(f.session.Meters.CurrentWin, 0);  // the scripted game lost
  EXPECT_EQ(f.session.Counters.GamesPlayed, 1);
  EXPECT_FALSE(f.session.Activity.SpinInProgress);
}

// In these cases the total bet is 20 times the bet per line: 10 costs 200 and 1000 costs 20,000.
// The loan case traces 2000 + 500,000 - 2000 = 500,000 credits and a bank of -500,000; the last
// case leaves 201 - 200 = 1.
INSTANTIATE_TEST_SUITE_P(Cases, PaidGameBet,
                         ::testing::Values(
                             // A bet equal to the credits borrows 500,000 from the bank first.
                             BetCase{"LoanWhenBetEqualsCredits", 2000, 0, 100, 500000, -500000,
                                     100},
                             // The pending win is collected first: 999 + 10 - 200.
                             BetCase{"PendingWinCollectedFirst", 999, 10, 10, 809, 0, 10},
                             // A bet per line above 1000 is cut to 1000: a total bet of 20,000.
                             BetCase{"BetPerLineCutTo1000", 100000, 0, 1500, 80000, 0, 1000},
                             BetCase{"NoLoanWhenCreditsCoverTheBet", 201, 0, 10, 1, 0, 10}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Credits of 100 cannot cover the default total bet of 200, so the bank lends first. The message
// pairs 500,000 credits with $10,000.00, a denomination of $0.02, which also turns the 200 credits
// lost into the caption's -$4.00.
TEST(PaidGame, KeepsTheBooksAndTheLoanPlaysCash) {
  CycleFixture f;
  f.session.Meters.Credits = 100;
  f.session.Options.SoundsOn = true;
  f.cycle->Prestartgame();
  EXPECT_EQ(f.session.Counters.SessionTurnover, 200);
  EXPECT_EQ(f.session.Counters.HistoryTurnover, 200);
  EXPECT_EQ(f.session.Counters.SessionWinLoss, -200);
  EXPECT_EQ(f.session.Counters.HistoryWinLoss, -200);
  ASSERT_FALSE(f.sound.Played.empty());
  EXPECT_EQ(f.sound.Played.front(), "Cash");
  // Nothing was bet before this game, so the first caption update changed nothing.
  ASSERT_EQ(f.screen.PayoutCaptions.size(), 1u);
  EXPECT_EQ(f.screen.PayoutCaptions[0], "[Payout: 0.00% [-$4.00] , Last feature: 1, Played: 1]");
  // The player is told where the credits came from.
  ASSERT_FALSE(f.screen.FeatureLabels.empty());
  EXPECT_EQ(f.screen.FeatureLabels.front(), "Your bank lent you 500,000 credits ($10,000.00)");
}

// 2,147,480,000 plus a 20,000 bet passes the 32-bit signed maximum of 2,147,483,647; the exact
// 2,147,500,000 shows the counter does not wrap.
TEST(PaidGame, TheSessionTurnoverKeepsCountingPastTwoBillion) {
  CycleFixture f;
  f.session.Meters.Credits = 1000000;
  f.session.Bet.BetPerLine = 1000;
  f.session.Counters.SessionTurnover = 2147480000;
  f.session.Counters.SessionWinLoss = -1000;
  f.cycle->Prestartgame();
  EXPECT_EQ(f.session.Counters.SessionTurnover, 2147500000.0);
  ASSERT_FALSE(f.screen.PayoutCaptions.empty());
  // Win/loss moves from -1000 to -21,000, which at $0.02 is -$420.00; against a turnover of over
  // two billion the payout rounds to 100.00%.
  EXPECT_EQ(f.screen.PayoutCaptions.back().rfind("[Payout: 100.00% [-$420.00] ", 0), 0u)
      << f.screen.PayoutCaptions.back();
}

// Any one of the three activity flags alone blocks the game: nothing is counted and the 1000
// credits stay.
TEST(PaidGame, IsRefusedWhileAGameAFeatureOrAGambleRuns) {
  for (int which = 0; which < 3; ++which) {
    CycleFixture f;
    f.session.Meters.Credits = 1000;
    // A reference into the session lets one loop body set whichever flag this pass tests.
    bool& flag = which == 0   ? f.session.Activity.SpinInProgress
                 : which == 1 ? f.session.Activity.InFeature
                              : f.session.Activity.GambleActive;
    flag = true;
    f.cycle->Prestartgame();
    EXPECT_EQ(f.session.Counters.GamesPlayed, 0) << which;
    EXPECT_EQ(f.session.Meters.Credits, 1000) << which;
  }
}

TEST(PaidGame, TheGamesPlayedCounterStopsAtItsLimit) {
  CycleFixture f;
  f.session.Meters.Credits = 1000;
  // 0x7FFFFFFF is the largest 32-bit signed int; the counter is held there while the 200 bet is
  // still taken.
  f.session.Counters.GamesPlayed = 0x7FFFFFFF;
  f.cycle->Prestartgame();
  EXPECT_EQ(f.session.Counters.GamesPlayed, 0x7FFFFFFF);
  EXPECT_EQ(f.session.Meters.Credits, 800) << "the game itself is played";
}

// While saving fails the game is refused before any bet and autoplay is switched off; once
// SavingWorks is set again the same call plays.
TEST(PaidGame, NoBetIsTakenWhileTheGameCannotBeSaved) {
  CycleFixture f;
  f.session.Meters.Credits = 1000;
  f.session.Activity.AutoplayActive = true;
  f.services.SavingWorks = false;
  f.cycle->Prestartgame();
  EXPECT_EQ(f.session.Counters.GamesPlayed, 0);
  EXPECT_EQ(f.session.Meters.Credits, 1000);
  EXPECT_FALSE(f.session.Activity.AutoplayActive) << "autoplay would only ask again at once";

  f.services.SavingWorks = true;  // space was freed
  f.cycle->Prestartgame();
  EXPECT_EQ(f.session.Counters.GamesPlayed, 1);
}

TEST(PaidGame, LinesPayIntoTheWinThatWaitsForTheNextGame) {
  CycleFixture f;
  f.session.Meters.Credits = 1000;
  Window w = kLosingWindow;
  // Cells 5 to 9 form the middle line; five wilds there pay at least 10,000 at the default bet,
  // which stays pending while credits lose only the 200 bet.
  w[5] = w[6] = w[7] = w[8] = w[9] = kWildcard;  // five wilds on the middle line
  f.windows = {w};
  f.cycle->Prestartgame();
  const double win = f.session.Meters.CurrentWin;
  EXPECT_GE(win, 1000 * 10);  // the wild line and the lines crossing it
  EXPECT_EQ(f.session.Meters.Credits, 800);
  // The payout caption counts the win at once, not a game later.
  const Currency won =
      Currency::FromDouble((win - 200) * f.session.Machine.Denomination.ToDouble());
  EXPECT_NE(f.screen.PayoutCaptions.back().find("[" + FormatMoney(won) + "]"), std::string::npos)
      << f.screen.PayoutCaptions.back();
  // The count-up ran to the end in virtual time.
  f.cycle->WaitForCountUp();
  // After the count-up has run on the virtual clock, the displayed win equals the pending win.
  EXPECT_EQ(f.session.Meters.DisplayedWin, win);
  // The next game collects it.
  f.cycle->Prestartgame();
  // The pending win is collected before the second 200 bet is taken.
  EXPECT_EQ(f.session.Meters.Credits, 800 + win - 200);
}

TEST(PaidGame, QuittingDuringTheSpinUnwindsPastTheGamesGuard) {
  CycleFixture f;
  f.session.Meters.Credits = 1000;
  // Quit is requested as soon as the reels move; QuitRequested must pass out of Prestartgame
  // rather than be handled as a failed game.
  f.host.PostWhen([&] { return f.cycle->ReelsMoving(); }, [&] { f.host.RequestQuit(); });
  EXPECT_THROW(f.cycle->Prestartgame(), QuitRequested);
}

// A throwing LayOutStrips is handled inside Prestartgame: the spin flag clears, no game counts and
// the pending 50 is not collected. With the throw off, the next game collects it and bets: 1000 +
// 50 - 200 = 850.
TEST(PaidGame, AFailureWhileCollectingAndSpinningEndsJustThatGame) {
  GameCycle::Options options;
  bool fail = true;
  options.LayOutStrips = [&](GameSession& s) {
    if (fail) throw std::runtime_error("strips unavailable");
    testing::LandWindow(s, kLosingWindow);
  };
  CycleFixture f(false, options);
  f.session.Meters.Credits = 1000;
  f.session.Meters.CurrentWin = 50;
  f.cycle->Prestartgame();
  EXPECT_FALSE(f.session.Activity.SpinInProgress);
  EXPECT_EQ(f.session.Counters.GamesPlayed, 0);
  EXPECT_EQ(f.session.Meters.Credits, 1000);  // it failed before the win was collected
  fail = false;
  f.cycle->Prestartgame();
  EXPECT_EQ(f.session.Counters.GamesPlayed, 1);
  EXPECT_EQ(f.session.Meters.Credits, 1000 + 50 - 200);
}

// --- The spin ---

// Gives the reels the lengths of a standard spin, as InitiateGame does before the animation.
void SetStandardLengths(GameSession& s) {
  const SpinLengths lengths = StandardSpinLengths(s, 1);
  // Index 0 is not used; reels run from 1 to kMaxReels.
  for (int r = 1; r <= kMaxReels; ++r) s.Reels.ReelStates[r].SpinLength = lengths[r];
}

TEST(Spin, StandardLengthsAndTheSymbolsEachReelMoves) {
  GameSession s;
  const SpinLengths lengths = StandardSpinLengths(s, 1);
  // From reel 3 on each length is 1024 longer than the one before; the first gap is 896.
  EXPECT_EQ((std::array<int, 5>{lengths[1], lengths[2], lengths[3], lengths[4], lengths[5]}),
            (std::array<int, 5>{1845, 2741, 3765, 4789, 5813}));
  const std::array<int, 5> moves = {14, 21, 29, 37, 45};
  for (int reel = 1; reel <= 5; ++reel) {
    // ReelMoves gives the number of symbols each reel passes for its length, here with 18 as its
    // second argument.
    EXPECT_EQ(ReelMoves(lengths[reel], 18), moves[reel - 1]) << reel;
  }
}

// The direct stop the simulator uses must land every reel where the animation does.
struct StopCase {
  const char* name;
  // ultrafast skips the drawn animation; halt_at_distance is the SpinDistance at which the stop
  // key is pressed.
  bool ultrafast;
  int halt_at_distance;  // 0: no stop key
};

class DirectStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(DirectStop, LandsWhereTheAnimationLands) {
  const StopCase& c = GetParam();
  // Positions after the animated pass and after the direct pass, indexed by reel from 1.
  std::array<std::int32_t, kMaxReels + 1> animated{}, direct{};
  // Lengths as the animated pass leaves them, which a halt changes, so the direct pass replays the
  // same spin.
  SpinLengths used{};
  // The animated pass must run first, because the direct pass reads the lengths it recorded.
  for (bool shortcut : {false, true}) {
    GameCycle::Options options;
    options.DirectReelStops = shortcut;
    CycleFixture f(false, options);
    f.session.Options.UltrafastMode = c.ultrafast;
    SetStandardLengths(f.session);
    if (!shortcut) {
      if (c.halt_at_distance > 0) {
        f.host.PostWhen([&] { return f.session.Reels.SpinDistance >= c.halt_at_distance; },
                        [&] { f.cycle->HaltReels(); });
      }
      f.cycle->AnimateSpin(ReelsInPlay(f.session));
      for (int r = 1; r <= kMaxReels; ++r) used[r] = f.session.Reels.ReelStates[r].SpinLength;
    }
    auto& out = shortcut ? direct : animated;
    if (shortcut) {
      for (int r = 1; r <= kMaxReels; ++r) f.session.Reels.ReelStates[r].SpinLength = used[r];
      f.cycle->AnimateSpin(ReelsInPlay(f.session));
    }
    for (int r = 1; r <= kMaxReels; ++r) out[r] = f.session.Reels.ReelStates[r].Position;
    // Both ways leave reel 1 in StopState 1.
    EXPECT_EQ(f.session.Reels.ReelStates[1].StopState, 1);
  }
  // Every reel, not only reel 1, must land on the same position.
  EXPECT_EQ(animated, direct);
}

// Halt distances 540 and 512 press the key well before reel 1's standard length of 1845, in normal
// and ultrafast mode.
INSTANTIATE_TEST_SUITE_P(Cases, DirectStop,
                         ::testing::Values(StopCase{"Normal", false, 0},
                                           StopCase{"Ultrafast", true, 0},
                                           StopCase{"Halted", false, 540},
                                           StopCase{"HaltedUltrafast", true, 512}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(Spin, TheStopKeyStopsAllReelsTogetherOnlyWhileReelOneMoves) {
  // Halted early: every reel gets the same length, about two symbols past the halt.
  {
    CycleFixture f(false);
    f.host.PostWhen([&] { return f.session.Reels.SpinDistance >= 540; },
                    [&] { f.cycle->HaltReels(); });
    // Zeroed lengths show that InitiateGame takes its lengths from its argument, not from the
    // reels' state.
    for (int r = 1; r <= 5; ++r) f.session.Reels.ReelStates[r].SpinLength = 0;
    f.cycle->InitiateGame(ReelsInPlay(f.session), true, StandardSpinLengths(f.session, 1));
    // A halt at 540 gives all five reels 821, although their standard lengths range from 1845 to
    // 5813.
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(f.session.Reels.ReelStates[r].SpinLength, 768 + 53) << r;
  }
  // After reel 1 has settled the key does nothing.
  {
    CycleFixture f(false);
    f.host.PostWhen([&] { return f.session.Reels.FirstReelSettled; },
                    [&] { f.cycle->HaltReels(); });
    const SpinLengths lengths = StandardSpinLengths(f.session, 1);
    f.cycle->InitiateGame(ReelsInPlay(f.session), true, lengths);
    for (int r = 1; r <= 5; ++r)
      EXPECT_EQ(f.session.Reels.ReelStates[r].SpinLength, lengths[r]) << r;
    // LastReelSettled shows the spin ran to its end on the standard lengths.
    EXPECT_TRUE(f.session.Reels.LastReelSettled);
  }
  // Between spins it does nothing either.
  {
    CycleFixture f(false);
    f.session.Reels.ReelStates[1].SpinLength = 1845;
    // No spin is running, so the stored 1845 is left alone.
    f.cycle->HaltReels();
    EXPECT_EQ(f.session.Reels.ReelStates[1].SpinLength, 1845);
  }
}

TEST(Spin, EachReelSoundsOnceWhenItStopsAndTheAnimationIsDrawnUnlessUltrafast) {
  CycleFixture f(false);
  f.session.Options.SoundsOn = true;
  SetStandardLengths(f.session);
  f.cycle->AnimateSpin(ReelsInPlay(f.session));
  // Five reels stop, so five Spin clicks; more than 300 drawn steps in normal mode against none in
  // ultrafast.
  EXPECT_EQ(std::count(f.sound.Played.begin(), f.sound.Played.end(), "Spin"), 5);
  EXPECT_GT(f.screen.SpinSteps, 300);

  CycleFixture fast(false);
  fast.session.Options.UltrafastMode = true;
  SetStandardLengths(fast.session);
  fast.cycle->AnimateSpin(ReelsInPlay(fast.session));
  EXPECT_EQ(fast.screen.SpinSteps, 0);
  EXPECT_FALSE(fast.session.Reels.FirstReelSettled);  // nothing settles in ultrafast
}

// --- Autoplay ---

TEST(Autoplay, StartedDuringASpinStaysSetWithoutRunningUntilSwitchedOff) {
  CycleFixture f;
  f.session.Meters.Credits = 10000;
  // The press arrives mid-spin: it sets the flag, but no further games follow the running one.
  f.host.PostWhen([&] { return f.cycle->ReelsMoving(); }, [&] { f.cycle->AutoPlay(); });
  f.cycle->Prestartgame();
  EXPECT_TRUE(f.session.Activity.AutoplayActive);
  EXPECT_EQ(f.session.Counters.GamesPlayed, 1);
  // A second press only clears the flag and plays nothing.
  f.cycle->AutoPlay();
  EXPECT_FALSE(f.session.Activity.AutoplayActive);
  EXPECT_EQ(f.session.Counters.GamesPlayed, 1);
}

TEST(Autoplay, PlaysGamesUntilAWinAboveTheCutoff) {
  CycleFixture f;
  f.session.Meters.Credits = 10000;
  f.session.Options.AutoplayCutoff = 5000;
  Window big = kLosingWindow;
  big[5] = big[6] = big[7] = big[8] = big[9] = kWildcard;  // five wilds alone pay 10,000
  Window small = kLosingWindow;
  small[1] = small[2] = kKing;  // King 3 on two lines: 160
  // The 160 win is under the 5000 cutoff, so play goes on; the fourth window's 10,000 passes it,
  // so four games run and the fifth window is never used.
  f.windows = {kLosingWindow, small, kLosingWindow, big, kLosingWindow};
  f.cycle->AutoPlay();
  EXPECT_FALSE(f.session.Activity.AutoplayActive);
  EXPECT_EQ(f.session.Counters.GamesPlayed, 4);
  EXPECT_GE(f.session.Meters.CurrentWin, 10000);
}

TEST(Autoplay, TheKeyThatSwitchesItOffEndsTheLoopAfterItsGame) {
  CycleFixture f;
  f.session.Meters.Credits = 10000;
  // The key is pressed while game 3's reels move; that game finishes and no fourth one starts.
  f.host.PostWhen([&] { return f.session.Counters.GamesPlayed == 3 && f.cycle->ReelsMoving(); },
                  [&] { f.cycle->AutoPlay(); });
  f.cycle->AutoPlay();
  EXPECT_FALSE(f.session.Activity.AutoplayActive);
  EXPECT_EQ(f.session.Counters.GamesPlayed, 3);
}

TEST(Autoplay, ABestWinThatMovesTheCutoffStopsIt) {
  CycleFixture f;
  f.session.Meters.Credits = 10000;
  // With this scripted best-win outcome, the small King win in game 2 stops autoplay and the
  // new-best indicator is shown once.
  f.services.NextOutcome = BestWinOutcome{true, true};
  Window small = kLosingWindow;
  small[1] = small[2] = kKing;
  f.windows = {kLosingWindow, small};
  f.cycle->AutoPlay();
  EXPECT_FALSE(f.session.Activity.AutoplayActive);
  EXPECT_EQ(f.session.Counters.GamesPlayed, 2);
  EXPECT_EQ(f.screen.NewBestIndicators, 1);
}

TEST(Autoplay, IgnoredDuringTheFreeGamesUnlessItIsRunning) {
  CycleFixture f;
  f.session.Activity.InFeature = true;
  // With a feature running and autoplay off, the key is ignored.
  f.cycle->AutoPlay();
  EXPECT_FALSE(f.session.Activity.AutoplayActive);
}

TEST(Autoplay, StopsAfterAFeatureWhenThePlayerAskedForItAndFlashesTheTaskbar) {
  CycleFixture f;
  f.session.Meters.Credits = 10000;
  // Three scatters start a feature, and with AutoplayOff set autoplay stops after that one paid
  // game.
  f.services.AutoplayOff = true;
  f.screen.Minimised = true;
  f.windows = {WithScatters(3)};
  f.cycle->AutoPlay();
  EXPECT_FALSE(f.session.Activity.AutoplayActive);
  EXPECT_EQ(f.session.Counters.GamesPlayed, 1);
  // The Auto timer stays on while the window is minimised, flashing the taskbar once per pump; the
  // first pump after restoring turns it off.
  EXPECT_TRUE(f.host.TimerEnabled(GameTimer::Auto));
  f.cycle->StopFlashAndCountUp();
  const int before = f.screen.TaskbarFlashes;
  f.host.PumpMessages(true);
  EXPECT_EQ(f.screen.TaskbarFlashes, before + 1);
  f.screen.Minimised = false;
  f.host.PumpMessages(true);
  EXPECT_FALSE(f.host.TimerEnabled(GameTimer::Auto));
}

// --- Meters and bank ---

TEST(Meters, CreditsAboveTheMeterLimitMoveTenBillionToTheBank) {
  CycleFixture f;
  // 99,999,999,999 is left as it is; at 100,000,000,000 credits become 10,000,000,000, the bank
  // shows 10,000,000,000 and the profile is saved once.
  f.session.Meters.Credits = 99999999999.0;
  f.cycle->UpdateCredits(false);
  EXPECT_EQ(f.session.Meters.Credits, 99999999999.0);
  f.session.Meters.Credits = 100000000000.0;
  f.cycle->UpdateCredits(false);
  EXPECT_EQ(f.session.Meters.Credits, 10000000000.0);
  EXPECT_EQ(f.session.Meters.BankBalance, 10000000000.0);
  EXPECT_EQ(f.services.ProfileSaves, 1);
}

TEST(Bank, KeyAndMenuMoves) {
  struct Case {
    const char* action;
    double credits, bank;
    double credits_after, bank_after;
  };
  // F10 borrows 500,000. B acts only above half a million: 1,250,000 keeps 500,000 and moves
  // 750,000 onto a bank of 10. Excess leaves 20,001, moves 2 from 20,002, and from 30,000.5 moves
  // 10,000 and keeps the half credit.
  const Case cases[] = {
      {"F10", 0, 0, 500000, -500000},     {"B", 400000, 0, 400000, 0},
      {"B", 1250000, 10, 500000, 750010}, {"Excess", 20001, 0, 20001, 0},
      {"Excess", 20002, 0, 20000, 2},     {"Excess", 30000.5, 0, 20000.5, 10000},
  };
  // Each case gets a fresh fixture, so no move carries over to the next.
  for (const Case& c : cases) {
    CycleFixture f;
    f.session.Meters.Credits = c.credits;
    f.session.Meters.BankBalance = c.bank;
    const std::string action = c.action;
    if (action == "F10") f.cycle->BorrowFromBank();
    if (action == "B") f.cycle->BankAboveHalfMillion();
    if (action == "Excess") f.cycle->BankExcessCredits();
    EXPECT_EQ(f.session.Meters.Credits, c.credits_after) << action << " " << c.credits;
    EXPECT_EQ(f.session.Meters.BankBalance, c.bank_after) << action << " " << c.credits;
  }
}

TEST(Meters, AnyKeyShowsTheWholeWinAtOnce) {
  CycleFixture f;
  f.session.Meters.CurrentWin = 5000;
  f.session.Meters.DisplayedWin = 100;
  // An enabled Pay timer stands for a count-up in progress; ShowFinalWin ends it and puts the full
  // 5000 on the meter.
  f.host.EnableTimer(GameTimer::Pay, true);
  f.cycle->ShowFinalWin();
  EXPECT_FALSE(f.cycle->CountingUp());
  EXPECT_EQ(f.session.Meters.DisplayedWin, 5000);
  EXPECT_EQ(f.screen.Meters.back(), 5000);
}

}  // namespace
}  // namespace zolbrant
