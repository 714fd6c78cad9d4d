#pragma once
#include <cstdint>
#include <functional>

#include "platform/sdl/desktop_host.h"

namespace zolbrant {

// The desktop host's clock for a replay: virtual time that moves only when the program sleeps
// or waits, on a calendar that starts where the replay says. Whoever drives the program is
// asked for input as every pump starts and whenever the program would wait; it queues events
// and moves the clock on itself.
class VirtualClock final : public HostClock {
 public:
  struct Driver {
    std::function<void()> Pump;                // a pump starts: queue the input that is due
    std::function<void(int timeout_ms)> Wait;  // nothing is queued; -1: nothing is scheduled
  };

  VirtualClock(const LocalTime& start, std::uint64_t seed) : start_(start), seed_(seed) {}

  void SetDriver(Driver driver) { driver_ = std::move(driver); }
  void Advance(std::int64_t ms) {
    if (ms > 0) now_ += ms;
  }

  std::int64_t NowMs() const override { return now_; }
  LocalTime LocalNow() const override;
  std::uint64_t ClockSeed() const override { return seed_; }
  void Sleep(int ms) override { Advance(ms); }
  void BeforePump() override;
  void AwaitEvent(int timeout_ms) override;

 private:
  LocalTime start_;
  std::uint64_t seed_;
  std::int64_t now_ = 0;
  Driver driver_;
};

}  // namespace zolbrant
