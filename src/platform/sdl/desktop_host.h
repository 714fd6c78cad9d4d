#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/host.h"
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
// blocking pump sleeps in SDL_WaitEventTimeout until input arrives or the next timer is due,
// so a waiting or idle game uses next to no CPU. Events go to one handler, which may itself
// run long game sequences that pump again; timers fire from nested pumps too.
class DesktopHost final : public Host {
 public:
  using EventHandler = std::function<void(const SDL_Event&)>;

  DesktopHost() : clock_(wall_clock_) {}
  // Runs on another clock (a replay's virtual one), which the caller keeps.
  explicit DesktopHost(HostClock& clock) : clock_(clock) {}

  void SetEventHandler(EventHandler handler) { handler_ = std::move(handler); }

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

  // The program is closing (the window was closed, QUIT pressed): pumps throw from now on.
  void RequestQuit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }
  // Closing has unwound to the top: the close handler may pump again without throwing, to let
  // pending work run; input is then dropped.
  void BeginShutdown() { shutting_down_ = true; }

  // While a modal box is open its handler takes every event, one event per pump, and a blocking
  // pump waits for the next one. The game's timers hold still meanwhile, and closing the window
  // is the box's to answer, so pumps do not throw until the box is gone. Boxes nest.
  class ModalScope {
   public:
    ModalScope(DesktopHost& host, EventHandler handler);
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

   private:
    DesktopHost& host_;
  };

  // Milliseconds until the next enabled timer is due (0 if one is due now), or -1 when none
  // is enabled.
  int MsUntilNextTimer() const;

 private:
  void Dispatch(const SDL_Event& event);
  void FireDueTimers();
  void PumpModal(bool block);

  // Polls one event, giving the clock its turn first and, with block set, waiting for one.
  bool NextEvent(SDL_Event& event, bool block, int timeout_ms);

  WallClock wall_clock_;
  HostClock& clock_;
  EventHandler handler_;
  std::vector<EventHandler> modal_handlers_;
  TimerTable timers_;
  bool quit_ = false;
  bool shutting_down_ = false;
};

}  // namespace zolbrant
