#include "platform/frame_pacer.h"

#include <chrono>

namespace zolbrant {

void FramePacer::SetRefreshRate(int hz) {
  // Refresh rates outside what displays use mean the driver did not know it.
  hz_ = (hz >= 24 && hz <= 500) ? hz : 60;
  period_ =
      std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(1'000'000'000LL / hz_));
  has_last_ = false;
}

FramePacer::Clock::time_point FramePacer::NextPresentTime(Clock::time_point now) {
  if (!has_last_) {
    has_last_ = true;
    last_ = now;
    return now;
  }
  const Clock::time_point beat = last_ + period_;
  // A present that waited for the blank lands on the beat give or take a little jitter; only a
  // clearly early one is held back, so a synchronised driver never loses a frame to us.
  const auto slack = period_ / 8;
  if (now + slack < beat) {
    last_ = beat;
    return beat;
  }
  // Late (the game was busy, or the window hidden): start a new beat from here rather than
  // rushing frames to catch up.
  last_ = now;
  return now;
}

void FramePacer::AfterPresent(Host& host) {
  const Clock::time_point now{std::chrono::milliseconds(host.NowMs())};
  const Clock::time_point at = NextPresentTime(now);
  if (at > now) {
    host.Sleep(static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(at - now).count()));
  }
}

}  // namespace zolbrant
