// The same timer and wait cases against both hosts: the virtual host of the tests and tools and
// the desktop host of the program keep the game's timers in one table and must behave alike.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "platform/headless/virtual_host.h"
#include "platform/sdl/desktop_host.h"
#include "platform/sdl/virtual_clock.h"

namespace zolbrant {
namespace {

// Each host as a test drives it: how to make it, and how to ask it to close.
struct VirtualHostKind {
  using HostType = VirtualHost;
  static void Quit(VirtualHost& host) { host.RequestQuit(); }
};
struct DesktopHostKind {
  using HostType = DesktopHost;
  static void Quit(DesktopHost& host) { host.RequestQuit(); }
};

// The desktop host on a replay's virtual clock: time moves only when the host waits.
class DesktopHostOnVirtualClock final : public Host {
 public:
  std::int64_t NowMs() const override { return host_.NowMs(); }
  LocalTime LocalNow() const override { return host_.LocalNow(); }
  std::uint64_t ClockSeed() const override { return host_.ClockSeed(); }
  void Sleep(int ms) override { host_.Sleep(ms); }
  void SetTimerHandler(GameTimer timer, std::function<void()> handler) override {
    host_.SetTimerHandler(timer, std::move(handler));
  }
  void SetTimerInterval(GameTimer timer, int ms) override { host_.SetTimerInterval(timer, ms); }
  void EnableTimer(GameTimer timer, bool enabled) override { host_.EnableTimer(timer, enabled); }
  bool TimerEnabled(GameTimer timer) const override { return host_.TimerEnabled(timer); }
  void PumpMessages(bool block) override { host_.PumpMessages(block); }
  void RequestQuit() { host_.RequestQuit(); }

 private:
  VirtualClock clock_{LocalTime{2026, 1, 1, 12, 0, 0}, 1};
  DesktopHost host_{clock_};
};
struct ReplayHostKind {
  using HostType = DesktopHostOnVirtualClock;
  static void Quit(DesktopHostOnVirtualClock& host) { host.RequestQuit(); }
};

template <typename Kind>
class HostContract : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0); }
  void TearDown() override { SDL_Quit(); }

  // Blocking pumps until `done` holds; a bound keeps a broken host from hanging the test.
  void PumpUntil(const std::function<bool()>& done) {
    for (int pumps = 0; pumps < 10000 && !done(); ++pumps) host_.PumpMessages(true);
    ASSERT_TRUE(done()) << "the host never delivered what the test waits for";
  }

  typename Kind::HostType host_;
};

using HostKinds = ::testing::Types<VirtualHostKind, DesktopHostKind, ReplayHostKind>;
TYPED_TEST_SUITE(HostContract, HostKinds);

TYPED_TEST(HostContract, TimersFireOnlyWhileEnabledAndOnlyFromInsideAPump) {
  auto& host = this->host_;
  int fired = 0;
  host.SetTimerHandler(GameTimer::Pay, [&] { ++fired; });
  host.SetTimerInterval(GameTimer::Pay, 2);
  EXPECT_FALSE(host.TimerEnabled(GameTimer::Pay));
  host.EnableTimer(GameTimer::Pay, true);
  EXPECT_TRUE(host.TimerEnabled(GameTimer::Pay));
  EXPECT_EQ(fired, 0) << "enabling does not fire";
  this->PumpUntil([&] { return fired >= 3; });
  host.EnableTimer(GameTimer::Pay, false);
  const int before = fired;
  host.PumpMessages(false);
  EXPECT_EQ(fired, before) << "a disabled timer stays quiet";
}

TYPED_TEST(HostContract, AHandlerThatWaitsDoesNotSeeItsOwnTimerButOthersRun) {
  auto& host = this->host_;
  int flash = 0, pay_inside_flash = 0, nested_flash = 0;
  bool in_flash = false;
  host.SetTimerHandler(GameTimer::Pay, [&] {
    if (in_flash) ++pay_inside_flash;
  });
  host.SetTimerHandler(GameTimer::Flash, [&] {
    ++flash;
    if (in_flash) ++nested_flash;
    in_flash = true;
    // A long sequence run from a timer waits through the host too.
    for (int i = 0; i < 3; ++i) host.PumpMessages(true);
    in_flash = false;
  });
  host.SetTimerInterval(GameTimer::Pay, 1);
  host.SetTimerInterval(GameTimer::Flash, 1);
  host.EnableTimer(GameTimer::Pay, true);
  host.EnableTimer(GameTimer::Flash, true);
  this->PumpUntil([&] { return flash >= 2; });
  EXPECT_EQ(nested_flash, 0);
  EXPECT_GT(pay_inside_flash, 0) << "other timers keep running inside a handler's wait";
}

TYPED_TEST(HostContract, AHandlerMayStopItsOwnTimer) {
  auto& host = this->host_;
  int fired = 0;
  host.SetTimerHandler(GameTimer::Wait, [&] {
    ++fired;
    host.EnableTimer(GameTimer::Wait, false);
  });
  host.SetTimerInterval(GameTimer::Wait, 3);
  host.EnableTimer(GameTimer::Wait, true);
  this->PumpUntil([&] { return !host.TimerEnabled(GameTimer::Wait); });
  EXPECT_EQ(fired, 1);
}

TYPED_TEST(HostContract, QuittingThrowsFromEveryPumpAndNoTimerRunsAfterIt) {
  auto& host = this->host_;
  int fired = 0;
  host.SetTimerHandler(GameTimer::Auto, [&] { ++fired; });
  host.SetTimerInterval(GameTimer::Auto, 1);
  host.EnableTimer(GameTimer::Auto, true);
  TypeParam::Quit(host);
  EXPECT_THROW(host.PumpMessages(false), QuitRequested);
  EXPECT_THROW(host.PumpMessages(true), QuitRequested);
  EXPECT_EQ(fired, 0);
}

TYPED_TEST(HostContract, TimeNeverRunsBackwards) {
  auto& host = this->host_;
  int fired = 0;
  std::vector<std::int64_t> seen;
  host.SetTimerHandler(GameTimer::Pay, [&] {
    ++fired;
    seen.push_back(host.NowMs());
  });
  host.SetTimerInterval(GameTimer::Pay, 2);
  host.EnableTimer(GameTimer::Pay, true);
  const std::int64_t start = host.NowMs();
  this->PumpUntil([&] { return fired >= 3; });
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_GE(seen[0], start + 2) << "a timer is due a whole interval after it is enabled";
  EXPECT_GE(seen[1], seen[0] + 2);
  EXPECT_GE(seen[2], seen[1] + 2);
}

// The program's own hosts: boxes and work from other threads behave alike on both.
template <typename Kind>
using ProgramHostContract = HostContract<Kind>;
using ProgramHostKinds = ::testing::Types<VirtualHostKind, DesktopHostKind>;
TYPED_TEST_SUITE(ProgramHostContract, ProgramHostKinds);

TYPED_TEST(ProgramHostContract, WhileABoxIsOpenTimersHoldStillAndAQuitWaitsForIt) {
  auto& host = this->host_;
  int fired = 0;
  host.SetTimerHandler(GameTimer::Pay, [&] { ++fired; });
  host.SetTimerInterval(GameTimer::Pay, 1);
  host.EnableTimer(GameTimer::Pay, true);
  {
    const ProgramHost::ModalScope box(host, [](const InputEvent&) {});
    // Work from another thread reaches the box's pumps too: the way a reply comes back.
    bool replied = false;
    std::thread([&host, &replied] {
      host.PostFromAnyThread([&replied] { replied = true; });
    }).join();
    this->PumpUntil([&] { return replied; });
    host.Sleep(5);
    TypeParam::Quit(host);
    EXPECT_NO_THROW(host.PumpMessages(false)) << "the box answers the close first";
    EXPECT_EQ(fired, 0) << "the game's timers wait for the box";
  }
  EXPECT_THROW(host.PumpMessages(false), QuitRequested);
}

}  // namespace
}  // namespace zolbrant
