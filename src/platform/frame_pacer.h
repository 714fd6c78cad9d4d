#pragma once
#include <chrono>
#include <cstdint>

#include "platform/host.h"

namespace zolbrant {

// Keeps presented frames at the display's refresh rate, so an animation that presents every
// step (the spin) runs at the same speed on every machine. A driver that waits for the
// vertical blank already returns from the present on the refresh beat and is never held back;
// one that does not (the software renderer, many virtual displays) is made to sleep until the
// next beat instead of racing ahead.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // 60 Hz when the display does not say.
  void SetRefreshRate(int hz);
  int RefreshRate() const { return hz_; }
  Clock::duration Period() const { return period_; }

  // When the frame just presented came before the next beat, returns the time to sleep until;
  // otherwise returns `now`. Advances the beat either way.
  Clock::time_point NextPresentTime(Clock::time_point now);

  // Sleeps through the host as NextPresentTime says, on the host's clock. Called right after
  // each present.
  void AfterPresent(Host& host);

  // Forget the beat, e.g. after the window was hidden for a while.
  void Reset() { has_last_ = false; }

 private:
  int hz_ = 60;
  Clock::duration period_ = std::chrono::microseconds(16667);
  Clock::time_point last_{};
  bool has_last_ = false;
};

}  // namespace zolbrant
