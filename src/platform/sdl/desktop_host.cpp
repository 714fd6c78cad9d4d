#include "platform/sdl/desktop_host.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <optional>
#include <utility>

namespace zolbrant {

std::int64_t WallClock::NowMs() const {
  return static_cast<std::int64_t>(SDL_GetTicks64());
}

LocalTime WallClock::LocalNow() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                   local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::uint64_t WallClock::ClockSeed() const {
  return static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void WallClock::Sleep(int ms) {
  if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

void WallClock::AwaitEvent(int timeout_ms) {
  // Without an event to fill, SDL only waits; the event stays queued for the poll after.
  if (timeout_ms < 0) {
    SDL_WaitEvent(nullptr);
  } else {
    SDL_WaitEventTimeout(nullptr, timeout_ms);
  }
}

std::int64_t DesktopHost::NowMs() const {
  return clock_.NowMs();
}

LocalTime DesktopHost::LocalNow() const {
  return clock_.LocalNow();
}

std::uint64_t DesktopHost::ClockSeed() const {
  return clock_.ClockSeed();
}

void DesktopHost::Sleep(int ms) {
  clock_.Sleep(ms);
}

bool DesktopHost::NextEvent(SDL_Event& event, bool block, int timeout_ms) {
  clock_.BeforePump();
  if (SDL_PollEvent(&event) == 1) return true;
  if (!block) return false;
  clock_.AwaitEvent(timeout_ms);
  return SDL_PollEvent(&event) == 1;
}

void DesktopHost::SetTimerHandler(GameTimer timer, std::function<void()> handler) {
  timers_.SetHandler(timer, std::move(handler));
}

void DesktopHost::SetTimerInterval(GameTimer timer, int ms) {
  timers_.SetInterval(timer, ms, NowMs());
}

void DesktopHost::EnableTimer(GameTimer timer, bool enabled) {
  timers_.Enable(timer, enabled, NowMs());
}

bool DesktopHost::TimerEnabled(GameTimer timer) const {
  return timers_.Enabled(timer);
}

int DesktopHost::MsUntilNextTimer() const {
  const std::optional<std::int64_t> next = timers_.NextDue();
  if (!next) return -1;
  const std::int64_t wait = std::max<std::int64_t>(0, *next - NowMs());
  return static_cast<int>(std::min<std::int64_t>(wait, std::numeric_limits<int>::max()));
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
  // Each due timer once, earliest first, as the virtual host does.
  TimerTable::Round round{};
  while (!quit_ || shutting_down_) {
    const std::int64_t now = NowMs();
    const std::optional<GameTimer> timer = timers_.DueTimer(now, round);
    if (!timer) return;
    timers_.Fire(*timer, now, round);
  }
}

DesktopHost::ModalScope::ModalScope(DesktopHost& host, EventHandler handler) : host_(host) {
  host_.modal_handlers_.push_back(std::move(handler));
}

DesktopHost::ModalScope::~ModalScope() {
  host_.modal_handlers_.pop_back();
}

void DesktopHost::PumpModal(bool block) {
  SDL_Event event;
  if (!NextEvent(event, block, -1)) {
    if (!block) return;
    // The event queue failed: nothing can answer the box any more, so it is told the window
    // is closing, as when the player closes it.
    event = SDL_Event{};
    event.type = SDL_QUIT;
  }
  // A copy: the handler may close its own box.
  const EventHandler handler = modal_handlers_.back();
  handler(event);
}

void DesktopHost::PumpMessages(bool block) {
  if (!modal_handlers_.empty()) {
    PumpModal(block);
    return;
  }
  if (quit_ && !shutting_down_) throw zolbrant::QuitRequested();
  SDL_Event event;
  // With nothing scheduled, sleep until input arrives. SDL wakes the wait for window events.
  bool have_event = NextEvent(event, block && !shutting_down_, MsUntilNextTimer());
  while (have_event) {
    Dispatch(event);
    if (quit_ && !shutting_down_) break;
    have_event = SDL_PollEvent(&event) == 1;
  }
  FireDueTimers();
  if (quit_ && !shutting_down_) throw zolbrant::QuitRequested();
}

}  // namespace zolbrant
