#include "platform/sdl/desktop_host.h"

#include <algorithm>
#include <limits>

namespace zolbrant {

std::int64_t DesktopHost::NowMs() const {
  return static_cast<std::int64_t>(SDL_GetTicks64());
}

void DesktopHost::SetTimerHandler(GameTimer timer, std::function<void()> handler) {
  At(timer).handler = std::move(handler);
}

void DesktopHost::SetTimerInterval(GameTimer timer, int ms) {
  Timer& t = At(timer);
  t.interval_ms = ms;
  if (t.enabled) t.due = NowMs() + ms;
}

void DesktopHost::EnableTimer(GameTimer timer, bool enabled) {
  Timer& t = At(timer);
  t.enabled = enabled;
  if (enabled) t.due = NowMs() + t.interval_ms;
}

bool DesktopHost::TimerEnabled(GameTimer timer) const {
  return At(timer).enabled;
}

int DesktopHost::MsUntilNextTimer() const {
  const std::int64_t now = NowMs();
  std::int64_t next = -1;
  for (const Timer& t : timers_) {
    if (!t.enabled || t.in_handler || !t.handler) continue;
    const std::int64_t wait = std::max<std::int64_t>(0, t.due - now);
    if (next < 0 || wait < next) next = wait;
  }
  return static_cast<int>(std::min<std::int64_t>(next, std::numeric_limits<int>::max()));
}

void DesktopHost::Dispatch(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    quit_ = true;
    return;
  }
  // Once closing, input has nothing left to act on.
  if (quit_) return;
  if (handler_) handler_(event);
}

void DesktopHost::FireDueTimers() {
  const std::int64_t now = NowMs();
  for (Timer& t : timers_) {
    if (quit_ && !shutting_down_) return;
    if (!t.enabled || t.in_handler || !t.handler || t.due > now) continue;
    // A late timer fires once and keeps its rhythm from now, as a window timer does.
    t.due = now + std::max(1, t.interval_ms);
    struct Running {
      bool& flag;
      explicit Running(bool& f) : flag(f) { flag = true; }
      ~Running() { flag = false; }
      Running(const Running&) = delete;
      Running& operator=(const Running&) = delete;
    } running(t.in_handler);
    t.handler();
  }
}

void DesktopHost::PumpMessages(bool block) {
  if (quit_ && !shutting_down_) throw zolbrant::QuitRequested();
  SDL_Event event;
  bool have_event = false;
  if (block && !shutting_down_) {
    have_event = SDL_PollEvent(&event) == 1;
    if (!have_event) {
      const int timeout = MsUntilNextTimer();
      // Nothing scheduled: sleep until input arrives. SDL wakes the wait for window events.
      have_event =
          (timeout < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeout)) == 1;
    }
  } else {
    have_event = SDL_PollEvent(&event) == 1;
  }
  while (have_event) {
    Dispatch(event);
    if (quit_ && !shutting_down_) break;
    have_event = SDL_PollEvent(&event) == 1;
  }
  FireDueTimers();
  if (quit_ && !shutting_down_) throw zolbrant::QuitRequested();
}

}  // namespace zolbrant
