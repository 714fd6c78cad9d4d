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

void VirtualHost::PostInputAfter(std::int64_t ms, const InputEvent& event) {
  PostAfter(ms, [this, event] { Deliver(event); });
}

void VirtualHost::Deliver(const InputEvent& event) {
  if (!modal_handlers_.empty()) {
    // A copy: the handler may close its own box.
    const EventHandler handler = modal_handlers_.back();
    handler(event);
    return;
  }
  // Once closing, input has nothing left to act on.
  if (quit_ || !handler_) return;
  handler_(event);
}

void VirtualHost::PostFromAnyThread(std::function<void()> work) {
  const std::lock_guard<std::mutex> lock(posted_mutex_);
  posted_.push_back(std::move(work));
  has_posted_ = true;
}

bool VirtualHost::RunPosted() {
  // Checked without the lock first: the simulator pumps millions of times and posts nothing.
  if (!has_posted_.load(std::memory_order_acquire)) return false;
  std::vector<std::function<void()>> work;
  {
    const std::lock_guard<std::mutex> lock(posted_mutex_);
    work.swap(posted_);
    has_posted_ = false;
  }
  for (auto& item : work) item();
  return !work.empty();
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
  // The game's timers hold still while a box is open.
  const std::optional<GameTimer> timer =
      modal_handlers_.empty() ? timers_.DueTimer(now_, round) : std::nullopt;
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
  if (const std::optional<std::int64_t> timer =
          modal_handlers_.empty() ? timers_.NextDue() : std::nullopt;
      timer && (!found || *timer < at)) {
    at = *timer;
    found = true;
  }
  return found;
}

void VirtualHost::PumpMessages(bool block) {
  ++pumps_;
  if (QuitThrows()) throw zolbrant::QuitRequested();
  if (!block) now_ += pump_cost_ms_;

  // One round delivers whatever is due now, each timer at most once, so a timer cannot starve
  // the sequence that pumps. An open box takes one event per pump, as on the desktop.
  const bool modal = !modal_handlers_.empty();
  const auto deliver_round = [this, modal] {
    bool any = RunPosted();
    TimerTable::Round round{};
    while (!QuitThrows() && (DeliverConditional() || DeliverOneDue(round))) {
      any = true;
      if (modal) break;
    }
    return any;
  };

  bool delivered = deliver_round();
  if (block && !delivered && !QuitThrows()) {
    std::int64_t at = 0;
    if (!NextDue(at)) {
      throw std::logic_error("virtual host: the game waits for input that is never coming");
    }
    now_ = std::max(now_, at);
    deliver_round();
  }
  if (QuitThrows()) throw zolbrant::QuitRequested();
}

}  // namespace zolbrant
