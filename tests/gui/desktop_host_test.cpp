// The desktop host: events to the window, the game's timers from nested pumps, and quitting.
#include <SDL.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/sdl/desktop_host.h"

namespace zolbrant {
namespace {

// Each test starts SDL's video and event subsystems afresh and shuts them down afterwards, so keys
// pushed by one test are never pumped by the next.
class DesktopHostTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0); }
  void TearDown() override { SDL_Quit(); }

  // A key press standing for one piece of input: the n-th letter.
  static void PushLetter(int n) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    // SDL's letter keycodes are consecutive, so n = 1 pushes the key for 'b'; the handler gets n
    // back by subtracting Key::A from the delivered key code.
    e.key.keysym.sym = SDLK_a + n;
    SDL_PushEvent(&e);
  }
};

TEST_F(DesktopHostTest, EventsReachTheHandlerInOrderAndHandlersMayPumpAgain) {
  DesktopHost host;
  std::vector<int> seen;
  host.SetEventHandler([&](const InputEvent& e) {
    const int n = static_cast<int>(e.KeyCode) - static_cast<int>(Key::A);
    seen.push_back(n);
    // A handler running a long operation pumps in the middle of it.
    if (n == 1) host.PumpMessages(false);
  });
  // Key 1's handler pumps again, so keys 2 and 3 reach the handler from inside that nested pump
  // while the outer pump is still running.
  PushLetter(1);
  PushLetter(2);
  PushLetter(3);
  host.PumpMessages(false);
  // Each key arrives once and in push order: the outer pump must not deliver 2 and 3 again after
  // the nested pump has taken them.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST_F(DesktopHostTest, WorkPostedFromAnotherThreadRunsOnTheHostsThreadInsideAPump) {
  DesktopHost host;
  const std::thread::id host_thread = std::this_thread::get_id();
  std::thread::id ran_on;
  bool ran = false;
  std::thread poster([&] {
    host.PostFromAnyThread([&] {
      ran = true;
      ran_on = std::this_thread::get_id();
    });
  });
  // Joining makes sure the post has finished before the check, so a false `ran` shows that posting
  // only queues the work and does not run it.
  poster.join();
  EXPECT_FALSE(ran) << "nothing runs outside a pump";
  // The posted work is already waiting, so this blocking pump has something to run instead of
  // sleeping until input.
  host.PumpMessages(true);
  EXPECT_TRUE(ran);
  EXPECT_EQ(ran_on, host_thread);
}

TEST_F(DesktopHostTest, ABlockingPumpWakesForTheNextTimerAndATimerNeverRunsInsideItself) {
  DesktopHost host;
  int fired = 0;
  int nested_fires = 0;
  host.SetTimerHandler(GameTimer::Flash, [&] {
    ++fired;
    const int before = fired;
    host.PumpMessages(false);  // its own timer does not come round again in here
    // fired - before counts any Flash fires that happened inside the handler's own nested pump.
    nested_fires += fired - before;
  });
  host.SetTimerInterval(GameTimer::Flash, 5);
  host.EnableTimer(GameTimer::Flash, true);
  // With an enabled 5 ms timer the host reports a wait of zero or more milliseconds; the -1 below
  // is the value when nothing is scheduled.
  EXPECT_EQ(host.MsUntilNextTimer() >= 0, true);
  while (fired < 3) host.PumpMessages(true);
  EXPECT_EQ(nested_fires, 0);
  host.EnableTimer(GameTimer::Flash, false);
  EXPECT_EQ(host.MsUntilNextTimer(), -1) << "nothing scheduled: a blocking pump sleeps until input";
  EXPECT_FALSE(host.TimerEnabled(GameTimer::Flash));
}

TEST_F(DesktopHostTest, QuittingThrowsFromEveryPumpUntilShutdownBegins) {
  DesktopHost host;
  int handled = 0;
  host.SetEventHandler([&](const InputEvent&) { ++handled; });
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  PushLetter(7);
  // The quit is queued ahead of the letter, so the pump throws before the letter reaches the
  // handler, and a later blocking pump throws again.
  EXPECT_THROW(host.PumpMessages(false), QuitRequested);
  EXPECT_THROW(host.PumpMessages(true), QuitRequested);
  EXPECT_EQ(handled, 0) << "input after the close request is not acted on";
  host.BeginShutdown();
  // After BeginShutdown, pumps stop throwing, and the letter still queued behind the quit is never
  // handled.
  EXPECT_NO_THROW(host.PumpMessages(false));
  EXPECT_EQ(handled, 0);
}

}  // namespace
}  // namespace zolbrant
