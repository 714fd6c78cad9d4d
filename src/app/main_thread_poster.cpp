/*
 * Passes closures from any thread to the event thread: Post queues the closure under the mutex and
 * pushes a custom SDL event, and Handle drains the queue when that event arrives.
 */
#include "app/main_thread_poster.h"

#include <utility>

namespace zolbrant {

MainThreadPoster::MainThreadPoster() : event_type_(SDL_RegisterEvents(1)) {}

void MainThreadPoster::Post(std::function<void()> work) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(work));
  }
  SDL_Event event{};
  event.type = event_type_;
  SDL_PushEvent(&event);
}

bool MainThreadPoster::Handle(const SDL_Event& event) {
  // SDL_RegisterEvents returns (Uint32)-1 when no event numbers are left. In that case Handle
  // never claims an event.
  if (event_type_ == static_cast<Uint32>(-1) || event.type != event_type_) return false;
  for (;;) {
    std::function<void()> work;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (queue_.empty()) return true;
      work = std::move(queue_.front());
      queue_.pop_front();
    }
    // The closure runs after the lock is released, so it can call Post again without deadlocking;
    // that new work runs in this same drain.
    work();
  }
}

}  // namespace zolbrant
