#include "platform/headless/virtual_host.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <utility>

namespace zolbrant {

LocalTime VirtualHost::LocalNow() const {
  std::tm start{};
  start.tm_year = local_start_.Year - 1900;
  start.tm_mon = local_start_.Month - 1;
  start.tm_mday = local_start_.Day;
  start.tm_hour = local_start_.Hour;
  start.tm_min = local_start_.Minute;
  start.tm_sec = local_start_.Second;
  // Calendar arithmetic only: the virtual calendar has no time zone.
  const std::time_t at = ::timegm(&start) + static_cast<std::time_t>(now_ / 1000);
  std::tm now{};
  ::gmtime_r(&at, &now);
  return LocalTime{now.tm_year + 1900, now.tm_mon + 1, now.tm_mday,
                   now.tm_hour,        now.tm_min,     now.tm_sec};
}

void VirtualHost::Sleep(int ms) {
  if (ms > 0) now_ += ms;
}

void VirtualHost::SetTimerHandler(GameTimer timer, std::function<void()> handler) {
  timers_.SetHandler(timer, std::move(handler));
}

void VirtualHost::SetTimerInterval(GameTimer timer, int ms) {
  timers_.SetInterval(timer, ms, now_);
}

void VirtualHost::EnableTimer(GameTimer timer, bool enabled) {
  timers_.Enable(timer, enabled, now_);
}

bool VirtualHost::TimerEnabled(GameTimer timer) const {
  return timers_.Enabled(timer);
}

void VirtualHost::PostAt(std::int64_t ms, std::function<void()> action) {
  timed_.push_back(TimedInput{ms, next_order_++, std::move(action)});
}

void VirtualHost::PostAfter(std::int64_t ms, std::function<void()> action) {
  PostAt(now_ + ms, std::move(action));
}

void VirtualHost::PostWhen(std::function<bool()> when, std::function<void()> action) {
  conditional_.push_back(ConditionalInput{std::move(when), std::move(action)});
}

bool VirtualHost::DeliverConditional() {
  for (auto it = conditional_.begin(); it != conditional_.end(); ++it) {
    if (!it->when()) continue;
    // Taken out before it runs: the action may pump, and must not see itself again.
    auto action = std::move(it->action);
    conditional_.erase(it);
    action();
    return true;
  }
  return false;
}

bool VirtualHost::DeliverOneDue(TimerTable::Round& round) {
  auto input = timed_.end();
  for (auto it = timed_.begin(); it != timed_.end(); ++it) {
    if (it->at > now_) continue;
    if (input == timed_.end() || it->at < input->at ||
        (it->at == input->at && it->order < input->order)) {
      input = it;
    }
  }
  const std::optional<GameTimer> timer = timers_.DueTimer(now_, round);
  // Input and timers come in time order; input first when they are due together.
  if (input != timed_.end() && (!timer || input->at <= timers_.DueAt(*timer))) {
    auto action = std::move(input->action);
    timed_.erase(input);
    action();
    return true;
  }
  if (!timer) return false;
  timers_.Fire(*timer, now_, round);
  return true;
}

bool VirtualHost::NextDue(std::int64_t& at) const {
  bool found = false;
  for (const TimedInput& input : timed_) {
    if (!found || input.at < at) at = input.at;
    found = true;
  }
  if (const std::optional<std::int64_t> timer = timers_.NextDue();
      timer && (!found || *timer < at)) {
    at = *timer;
    found = true;
  }
  return found;
}

void VirtualHost::PumpMessages(bool block) {
  ++pumps_;
  if (quit_) throw QuitRequested();
  if (!block) now_ += pump_cost_ms_;

  // One round delivers whatever is due now, each timer at most once, so a timer cannot starve
  // the sequence that pumps.
  const auto deliver_round = [this] {
    bool any = false;
    TimerTable::Round round{};
    while (!quit_ && (DeliverConditional() || DeliverOneDue(round))) any = true;
    return any;
  };

  bool delivered = deliver_round();
  if (block && !delivered && !quit_) {
    std::int64_t at = 0;
    if (!NextDue(at)) {
      throw std::logic_error("virtual host: the game waits for input that is never coming");
    }
    now_ = std::max(now_, at);
    deliver_round();
  }
  if (quit_) throw QuitRequested();
}

}  // namespace zolbrant
