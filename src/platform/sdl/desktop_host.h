#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>

#include "platform/host.h"

namespace zolbrant {

// The host of the desktop program: SDL events and the game's four timers on one thread. A
// blocking pump sleeps in SDL_WaitEventTimeout until input arrives or the next timer is due,
// so a waiting or idle game uses next to no CPU. Events go to one handler, which may itself
// run long game sequences that pump again; timers fire from nested pumps too.
class DesktopHost final : public Host {
 public:
  using EventHandler = std::function<void(const SDL_Event&)>;

  DesktopHost() = default;

  void SetEventHandler(EventHandler handler) { handler_ = std::move(handler); }

  std::int64_t NowMs() const override;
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

  // Milliseconds until the next enabled timer is due (0 if one is due now), or -1 when none
  // is enabled.
  int MsUntilNextTimer() const;

 private:
  struct Timer {
    std::function<void()> handler;
    int interval_ms = 0;
    bool enabled = false;
    bool in_handler = false;  // a handler that pumps does not see its own timer again
    std::int64_t due = 0;
  };
  Timer& At(GameTimer t) { return timers_[static_cast<std::size_t>(t)]; }
  const Timer& At(GameTimer t) const { return timers_[static_cast<std::size_t>(t)]; }
  void Dispatch(const SDL_Event& event);
  void FireDueTimers();

  EventHandler handler_;
  std::array<Timer, kGameTimerCount> timers_{};
  bool quit_ = false;
  bool shutting_down_ = false;
};

}  // namespace zolbrant
