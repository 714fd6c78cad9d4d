#pragma once
#include <SDL.h>

#include <deque>
#include <functional>
#include <mutex>

namespace zolbrant {

// Hands work from other threads to the game's thread: Post queues it and wakes the event wait
// with an SDL event of its own; Handle, called with every event on the game's thread, runs
// what is queued when that event arrives.
class MainThreadPoster {
 public:
  MainThreadPoster();
  MainThreadPoster(const MainThreadPoster&) = delete;
  MainThreadPoster& operator=(const MainThreadPoster&) = delete;

  // Any thread.
  void Post(std::function<void()> work);
  // True when event was the wake-up (the queued work has run).
  bool Handle(const SDL_Event& event);

 private:
  Uint32 event_type_;
  std::mutex mutex_;
  std::deque<std::function<void()>> queue_;
};

}  // namespace zolbrant
