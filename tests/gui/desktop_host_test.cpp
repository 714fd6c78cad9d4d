// The desktop host: events to the window, the game's timers from nested pumps, and quitting.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/desktop_host.h"

namespace zolbrant {
namespace {

class DesktopHostTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0); }
  void TearDown() override { SDL_Quit(); }

  static void PushUserEvent(int code) {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    e.user.code = code;
    SDL_PushEvent(&e);
  }
};

TEST_F(DesktopHostTest, EventsReachTheHandlerInOrderAndHandlersMayPumpAgain) {
  DesktopHost host;
  std::vector<int> seen;
  host.SetEventHandler([&](const SDL_Event& e) {
    if (e.type != SDL_USEREVENT) return;
    seen.push_back(e.user.code);
    // A handler running a long operation pumps in the middle of it.
    if (e.user.code == 1) host.PumpMessages(false);
  });
  PushUserEvent(1);
  PushUserEvent(2);
  PushUserEvent(3);
  host.PumpMessages(false);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST_F(DesktopHostTest, ABlockingPumpWakesForTheNextTimerAndATimerNeverRunsInsideItself) {
  DesktopHost host;
  int fired = 0;
  int nested_fires = 0;
  host.SetTimerHandler(GameTimer::Flash, [&] {
    ++fired;
    const int before = fired;
    host.PumpMessages(false);  // its own timer does not come round again in here
    nested_fires += fired - before;
  });
  host.SetTimerInterval(GameTimer::Flash, 5);
  host.EnableTimer(GameTimer::Flash, true);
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
  host.SetEventHandler([&](const SDL_Event&) { ++handled; });
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  PushUserEvent(7);
  EXPECT_THROW(host.PumpMessages(false), QuitRequested);
  EXPECT_THROW(host.PumpMessages(true), QuitRequested);
  EXPECT_EQ(handled, 0) << "input after the close request is not acted on";
  host.BeginShutdown();
  EXPECT_NO_THROW(host.PumpMessages(false));
  EXPECT_EQ(handled, 0);
}

}  // namespace
}  // namespace zolbrant
