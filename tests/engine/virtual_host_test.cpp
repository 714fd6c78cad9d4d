/*
 * Tests VirtualHost, whose clock moves only when messages are pumped. A blocking pump jumps the
 * clock to the earliest due timer or scripted input and runs it. A non-blocking pump runs only
 * what is already due. Scripted input is posted at an absolute time, after a delay or when a
 * condition holds, and RequestQuit makes later pumps throw QuitRequested. The last test checks
 * GameClock on this host: Wait lets input run, and UltrafastMode cuts Wait short but not
 * ForceWait.
 */
#include "platform/headless/virtual_host.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/game_clock.h"
#include "engine/session.h"

namespace zolbrant {
namespace {

TEST(VirtualHost, BlockingPumpJumpsToTheNextTimerAndKeepsItsRhythm) {
  VirtualHost host;
  std::vector<std::int64_t> ticks;
  host.SetTimerHandler(GameTimer::Pay, [&] { ticks.push_back(host.NowMs()); });
  host.SetTimerInterval(GameTimer::Pay, 40);
  host.EnableTimer(GameTimer::Pay, true);
  for (int i = 0; i < 3; ++i) host.PumpMessages(true);
  // Each blocking pump moves the clock to the next 40 ms tick, so ticks fall on exact multiples of
  // the interval.
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{40, 80, 120}));
  host.PumpMessages(false);  // nothing due: no time passes, nothing fires
  EXPECT_EQ(ticks.size(), 3u);
  host.EnableTimer(GameTimer::Pay, false);
  // With no timer enabled and nothing queued, a blocking pump has nothing to wait for and throws
  // instead of hanging.
  EXPECT_THROW(host.PumpMessages(true), std::logic_error);
}

TEST(VirtualHost, ScriptedInputArrivesInTimeOrderInterleavedWithTimers) {
  VirtualHost host;
  std::vector<std::string> log;
  host.SetTimerHandler(GameTimer::Flash,
                       [&] { log.push_back("flash@" + std::to_string(host.NowMs())); });
  host.SetTimerInterval(GameTimer::Flash, 95);
  host.EnableTimer(GameTimer::Flash, true);
  host.PostAt(120, [&] { log.push_back("key@" + std::to_string(host.NowMs())); });
  host.PostAt(100, [&] { log.push_back("click@" + std::to_string(host.NowMs())); });
  while (host.NowMs() < 190) host.PumpMessages(true);
  // The 95 ms interval puts flash ticks at 95 and 190. The inputs were posted out of order but
  // still run in time order, between the two ticks.
  EXPECT_EQ(log, (std::vector<std::string>{"flash@95", "click@100", "key@120", "flash@190"}));
}

TEST(VirtualHost, ConditionalInputFiresOnceWhenItsConditionHolds) {
  VirtualHost host;
  int stage = 0, presses = 0;
  host.PostWhen([&] { return stage == 2; }, [&] { ++presses; });
  // The condition is tested on every non-blocking pump and holds only at stage 2. After firing
  // once the input is removed.
  for (stage = 0; stage < 5; ++stage) host.PumpMessages(false);
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(host.HasScriptedInput());
}

TEST(VirtualHost, QuitUnwindsNestedPumpsEveryTime) {
  VirtualHost host;
  host.PostAfter(5, [&] { host.RequestQuit(); });
  EXPECT_THROW(host.PumpMessages(true), QuitRequested);
  // The quit request persists, so even a later non-blocking pump throws again.
  EXPECT_THROW(host.PumpMessages(false), QuitRequested);
}

TEST(VirtualHost, AHandlerThatPumpsDoesNotSeeItsOwnTimerAgain) {
  VirtualHost host;
  int depth = 0, max_depth = 0;
  host.SetTimerHandler(GameTimer::Auto, [&] {
    ++depth;
    max_depth = std::max(max_depth, depth);
    host.PostAfter(1000, [] {});
    host.PumpMessages(true);  // jumps ahead past several 500 ms intervals
    --depth;
  });
  host.SetTimerInterval(GameTimer::Auto, 500);
  host.EnableTimer(GameTimer::Auto, true);
  host.PumpMessages(true);
  // The first Auto tick at 500 posts input at 1500 and pumps past the 1000 tick. A depth of 1
  // shows the Auto handler was not entered again while it was running.
  EXPECT_EQ(max_depth, 1);
}

TEST(GameClock, WaitTakesItsTimeAndLetsInputRunUltrafastCutsItShort) {
  GameSession session;
  VirtualHost host;
  GameClock clock(session.Options, host);
  bool pressed = false;
  host.PostAt(100, [&] { pressed = true; });
  clock.Wait(250);
  EXPECT_EQ(host.NowMs(), 250);
  EXPECT_TRUE(pressed);

  session.Options.UltrafastMode = true;
  bool early = false;
  host.PostAt(250, [&] { early = true; });
  clock.Wait(1000);
  // Under UltrafastMode, Wait(1000) returns without moving the clock, although input due at the
  // current time still ran. ForceWait advances the full 1000 ms.
  EXPECT_EQ(host.NowMs(), 250);
  EXPECT_TRUE(early);  // pending input still ran
  clock.ForceWait(1000);
  EXPECT_EQ(host.NowMs(), 1250);
}

}  // namespace
}  // namespace zolbrant
