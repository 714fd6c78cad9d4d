#include "platform/headless/virtual_host.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace zolbrant {

void VirtualHost::SetTimerHandler(GameTimer timer, std::function<void()> handler) {
  At(timer).handler = std::move(handler);
}

void VirtualHost::SetTimerInterval(GameTimer timer, int ms) {
  Timer& t = At(timer);
  t.interval_ms = ms;
  // A window timer whose interval changes starts counting again.
  if (t.enabled) t.due = now_ + ms;
}

void VirtualHost::EnableTimer(GameTimer timer, bool enabled) {
  Timer& t = At(timer);
  t.enabled = enabled;
  if (enabled) t.due = now_ + t.interval_ms;
}

bool VirtualHost::TimerEnabled(GameTimer timer) const {
  return At(timer).enabled;
}

std::int64_t VirtualHost::TimerFirings(GameTimer timer) const {
  return At(timer).firings;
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

bool VirtualHost::DeliverOneDue(std::array<bool, kGameTimerCount>& fired) {
  auto input = timed_.end();
  for (auto it = timed_.begin(); it != timed_.end(); ++it) {
    if (it->at > now_) continue;
    if (input == timed_.end() || it->at < input->at ||
        (it->at == input->at && it->order < input->order)) {
      input = it;
    }
  }
  Timer* timer = nullptr;
  std::size_t timer_index = 0;
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    Timer& t = timers_[i];
    if (fired[i] || !Ready(t) || t.due > now_) continue;
    if (timer == nullptr || t.due < timer->due) {
      timer = &t;
      timer_index = i;
    }
  }
  if (input != timed_.end() && (timer == nullptr || input->at <= timer->due)) {
    auto action = std::move(input->action);
    timed_.erase(input);
    action();
    return true;
  }
  if (timer == nullptr) return false;
  // A late timer fires once, as a window timer does, and then keeps its rhythm from now.
  timer->due = now_ + timer->interval_ms;
  fired[timer_index] = true;
  ++timer->firings;
  timer->in_handler = true;
  struct Leave {
    Timer* t;
    ~Leave() { t->in_handler = false; }
  } leave{timer};
  timer->handler();
  return true;
}

bool VirtualHost::NextDue(std::int64_t& at) const {
  bool found = false;
  for (const TimedInput& input : timed_) {
    if (!found || input.at < at) at = input.at;
    found = true;
  }
  for (const Timer& t : timers_) {
    if (!Ready(t)) continue;
    if (!found || t.due < at) at = t.due;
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
    std::array<bool, kGameTimerCount> fired{};
    while (!quit_ && (DeliverConditional() || DeliverOneDue(fired))) any = true;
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
