/*
 * Holds four timers' handlers, intervals and due times, and picks which one fires next. A delivery
 * loop calls DueTimer and Fire in turn with one shared Round, so each timer fires at most once in
 * a round.
 */
#include "platform/timer_table.h"

#include <utility>

namespace zolbrant {

void TimerTable::SetHandler(GameTimer timer, std::function<void()> handler) {
  At(timer).handler = std::move(handler);
}

void TimerTable::SetInterval(GameTimer timer, int ms, std::int64_t now) {
  Timer& t = At(timer);
  t.interval_ms = ms;
  // A disabled timer keeps its old due time; Enable sets a fresh one from now.
  if (t.enabled) t.due = now + ms;
}

void TimerTable::Enable(GameTimer timer, bool enabled, std::int64_t now) {
  Timer& t = At(timer);
  t.enabled = enabled;
  if (enabled) t.due = now + t.interval_ms;
}

std::optional<std::int64_t> TimerTable::NextDue() const {
  std::optional<std::int64_t> next;
  for (const Timer& t : timers_) {
    if (CanFire(t) && (!next || t.due < *next)) next = t.due;
  }
  return next;
}

std::optional<GameTimer> TimerTable::DueTimer(std::int64_t now, const Round& round) const {
  std::optional<GameTimer> due;
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    const Timer& t = timers_[i];
    if (round[i] || !CanFire(t) || t.due > now) continue;
    // On equal due times the lowest index wins, because only a strictly earlier time replaces the
    // pick.
    if (!due || t.due < At(*due).due) due = static_cast<GameTimer>(i);
  }
  return due;
}

void TimerTable::Fire(GameTimer timer, std::int64_t now, Round& round) {
  Timer& t = At(timer);
  // Counting from now, not from the old due time, makes a late timer fire once instead of catching
  // up.
  t.due = now + t.interval_ms;
  round[static_cast<std::size_t>(timer)] = true;
  ++t.firings;
  t.in_handler = true;
  struct Leave {
    Timer& running;
    // The guard clears in_handler even when the handler throws, so the timer can fire again.
    ~Leave() { running.in_handler = false; }
  } leave{t};
  t.handler();
}

}  // namespace zolbrant
