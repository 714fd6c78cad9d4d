#include "platform/sdl/desktop_host.h"

#include "platform/sdl/input_translation.h"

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

DesktopHost::DesktopHost(HostClock& clock) : clock_(clock), wake_event_(SDL_RegisterEvents(1)) {}

void DesktopHost::PostFromAnyThread(std::function<void()> work) {
  {
    const std::lock_guard<std::mutex> lock(posted_mutex_);
    posted_.push_back(std::move(work));
  }
  // The event only wakes the wait; the work itself stays in the queue.
  SDL_Event event{};
  event.type = wake_event_;
  SDL_PushEvent(&event);
}

bool DesktopHost::RunPosted(const SDL_Event& event) {
  if (wake_event_ == static_cast<Uint32>(-1) || event.type != wake_event_) return false;
  for (;;) {
    std::function<void()> work;
    {
      const std::lock_guard<std::mutex> lock(posted_mutex_);
      if (posted_.empty()) return true;
      work = std::move(posted_.front());
      posted_.pop_front();
    }
    work();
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
  if (quit_ || RunPosted(event)) return;
  const std::optional<InputEvent> input = TranslateEvent(event);
  if (input && handler_) handler_(*input);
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

void DesktopHost::PumpModal(bool block) {
  SDL_Event event;
  std::optional<InputEvent> input;
  if (NextEvent(event, block, -1)) {
    // Replies from other threads are taken while a box is open too.
    if (RunPosted(event)) return;
    // Closing the program is the box's to answer, like its window's close box.
    input = event.type == SDL_QUIT ? InputEvent{InputEvent::Kind::CloseRequested}
                                   : TranslateEvent(event);
  } else if (block) {
    // The event queue failed: nothing can answer the box any more, so it is told the window
    // is closing, as when the player closes it.
    input = InputEvent{InputEvent::Kind::CloseRequested};
  }
  if (!input) return;
  // A copy: the handler may close its own box.
  const EventHandler handler = modal_handlers_.back();
  handler(*input);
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
