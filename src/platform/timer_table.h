#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/host.h"

namespace zolbrant {

// The game's four window timers as every host keeps them. A timer fires its handler every
// interval while it is enabled; one that is late fires once and keeps its rhythm from then, as
// a window timer does; a handler that pumps does not see its own timer again. The host says
// what the time is and when to fire; the table decides which timer is due.
class TimerTable {
 public:
  // Timers that already fired in one delivery round, so none fires twice in a round and a
  // timer cannot starve the sequence that pumps.
  using Round = std::array<bool, kGameTimerCount>;

  void SetHandler(GameTimer timer, std::function<void()> handler);
  // A timer whose interval changes while it runs starts counting again from `now`.
  void SetInterval(GameTimer timer, int ms, std::int64_t now);
  void Enable(GameTimer timer, bool enabled, std::int64_t now);
  bool Enabled(GameTimer timer) const { return At(timer).enabled; }
  std::int64_t Firings(GameTimer timer) const { return At(timer).firings; }
  std::int64_t DueAt(GameTimer timer) const { return At(timer).due; }

  // When the earliest timer that can fire is due; nothing when none can.
  std::optional<std::int64_t> NextDue() const;
  // The timer due at `now` that is due earliest and has not fired in `round`.
  std::optional<GameTimer> DueTimer(std::int64_t now, const Round& round) const;
  // Runs the timer's handler and marks it in `round`; its next due time is `now` + interval.
  void Fire(GameTimer timer, std::int64_t now, Round& round);

 private:
  struct Timer {
    std::function<void()> handler;
    int interval_ms = 0;
    bool enabled = false;
    bool in_handler = false;
    std::int64_t due = 0;
    std::int64_t firings = 0;
  };
  static bool CanFire(const Timer& t) {
    return t.enabled && !t.in_handler && t.interval_ms > 0 && t.handler;
  }
  Timer& At(GameTimer timer) { return timers_[static_cast<std::size_t>(timer)]; }
  const Timer& At(GameTimer timer) const { return timers_[static_cast<std::size_t>(timer)]; }

  std::array<Timer, kGameTimerCount> timers_{};
};

}  // namespace zolbrant
