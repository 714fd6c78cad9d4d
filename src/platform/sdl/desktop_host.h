#pragma once
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/host.h"
#include "platform/program_host.h"
#include "platform/timer_table.h"

namespace zolbrant {

// Where the desktop host's time comes from and how it waits for input: the wall clock and SDL's
// own wait for the player on the desktop; a replay puts a virtual clock and its script here.
class HostClock {
 public:
  virtual ~HostClock() = default;
  virtual std::int64_t NowMs() const = 0;
  virtual LocalTime LocalNow() const = 0;
  virtual std::uint64_t ClockSeed() const = 0;
  virtual void Sleep(int ms) = 0;
  // Called as every pump starts, so that input which is due can be queued first.
  virtual void BeforePump() {}
  // Nothing is queued: returns once an event is queued or timeout_ms have passed (-1: no
  // limit), or when waiting failed.
  virtual void AwaitEvent(int timeout_ms) = 0;
};

// The player's own clock and calendar, and SDL's wait for events.
class WallClock final : public HostClock {
 public:
  std::int64_t NowMs() const override;
  LocalTime LocalNow() const override;
  std::uint64_t ClockSeed() const override;
  void Sleep(int ms) override;
  void AwaitEvent(int timeout_ms) override;
};

// The host of the desktop program: SDL events and the game's four timers on one thread. A
// blocking pump sleeps in SDL's event wait until input arrives or the next timer is due, so a
// waiting or idle game uses next to no CPU. Window events reach one handler as the game's own
// events; it may itself run long game sequences that pump again, and timers fire from nested
// pumps too.
class DesktopHost final : public ProgramHost {
 public:
  DesktopHost() : DesktopHost(wall_clock_) {}
  // Runs on another clock (a replay's virtual one), which the caller keeps.
  explicit DesktopHost(HostClock& clock);

  void SetEventHandler(EventHandler handler) override { handler_ = std::move(handler); }

  std::int64_t NowMs() const override;
  LocalTime LocalNow() const override;
  std::uint64_t ClockSeed() const override;
  void Sleep(int ms) override;
  void SetTimerHandler(GameTimer timer, std::function<void()> handler) override;
  void SetTimerInterval(GameTimer timer, int ms) override;
  void EnableTimer(GameTimer timer, bool enabled) override;
  bool TimerEnabled(GameTimer timer) const override;

  // Runs pending events, then due timers. Throws QuitRequested once the program is closing,
  // from this pump and every later one, so no nested loop can swallow it.
  void PumpMessages(bool block) override;

  void RequestQuit() override { quit_ = true; }
  bool QuitRequested() const override { return quit_; }
  void BeginShutdown() override { shutting_down_ = true; }
  void PostFromAnyThread(std::function<void()> work) override;

  // Milliseconds until the next enabled timer is due (0 if one is due now), or -1 when none
  // is enabled.
  int MsUntilNextTimer() const;

 protected:
  void PushModal(EventHandler handler) override { modal_handlers_.push_back(std::move(handler)); }
  void PopModal() override { modal_handlers_.pop_back(); }

 private:
  // Polls one event, giving the clock its turn first and, with block set, waiting for one.
  bool NextEvent(SDL_Event& event, bool block, int timeout_ms);
  void Dispatch(const SDL_Event& event);
  // Runs the work posted from other threads; true when the event was the wake-up for it.
  bool RunPosted(const SDL_Event& event);
  void FireDueTimers();
  void PumpModal(bool block);

  WallClock wall_clock_;
  HostClock& clock_;
  EventHandler handler_;
  std::vector<EventHandler> modal_handlers_;
  TimerTable timers_;
  bool quit_ = false;
  bool shutting_down_ = false;
  Uint32 wake_event_;
  std::mutex posted_mutex_;
  std::deque<std::function<void()>> posted_;
};

}  // namespace zolbrant
