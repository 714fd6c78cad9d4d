#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/host.h"
#include "platform/input_event.h"
#include "platform/program_host.h"
#include "platform/timer_table.h"

namespace zolbrant {

// A host on a virtual clock for tests, the simulator and the whole program without a display. Time
// moves only when the game waits: a blocking pump jumps straight to the next due timer or scripted
// input, so a whole game with its count-ups and waits runs in microseconds. Scripted input ("press
// F4 120 ms into the spin") is a callback delivered from inside the pump at its virtual time,
// exactly as the desktop host delivers a real key press, so handlers run in the middle of a game.
class VirtualHost final : public ProgramHost {
 public:
  VirtualHost() = default;

  std::int64_t NowMs() const override { return now_; }
  // The virtual calendar: the start time set below, moved on by the virtual clock.
  LocalTime LocalNow() const override;
  std::uint64_t ClockSeed() const override { return clock_seed_; }
  // Moves the virtual clock on; nothing runs meanwhile.
  void Sleep(int ms) override;

  void SetLocalStart(const LocalTime& start) { local_start_ = start; }
  void SetClockSeed(std::uint64_t seed) { clock_seed_ = seed; }

  void SetTimerHandler(GameTimer timer, std::function<void()> handler) override;
  void SetTimerInterval(GameTimer timer, int ms) override;
  void EnableTimer(GameTimer timer, bool enabled) override;
  bool TimerEnabled(GameTimer timer) const override;

  // Delivers scripted input that is due and timers that are due, in time order. With block set
  // and nothing delivered, the clock first jumps to the next due input or timer. A blocking
  // pump with nothing scheduled would wait for ever; it throws std::logic_error instead, so a
  // test that waits for something that can never happen fails rather than hangs.
  void PumpMessages(bool block) override;

  // Scripted input. Each action runs once, from inside a pump.
  void PostAt(std::int64_t ms, std::function<void()> action);     // at a virtual time
  void PostAfter(std::int64_t ms, std::function<void()> action);  // ms after now
  // At the first pump where `when` holds: "press the stop key once the third free game spins".
  void PostWhen(std::function<bool()> when, std::function<void()> action);

  // Scripted window input: the event reaches the program from inside the pump at that time,
  // as the desktop's input does (an open box's handler first).
  void PostInputAfter(std::int64_t ms, const InputEvent& event);
  // Hands one event to the program now, as a pump would.
  void Deliver(const InputEvent& event);

  void SetEventHandler(EventHandler handler) override { handler_ = std::move(handler); }
  // The player closed the program: the next pump throws QuitRequested, and so does every pump
  // after it, so no nested loop can swallow it; an open box is asked to close instead.
  void RequestQuit() override { quit_ = true; }
  bool QuitRequested() const override { return quit_; }
  void BeginShutdown() override { shutting_down_ = true; }
  void PostFromAnyThread(std::function<void()> work) override;
  bool ModalOpen() const { return !modal_handlers_.empty(); }

  // Virtual time a non-blocking pump costs, as a frame's presentation costs on the desktop;
  // 0 by default, so an animation takes no time unless a test wants it to.
  void SetPumpCostMs(int ms) { pump_cost_ms_ = ms; }

  // Number of timer handler calls and pumps so far, for tests of what a sequence waited on.
  std::int64_t TimerFirings(GameTimer timer) const { return timers_.Firings(timer); }
  std::int64_t Pumps() const { return pumps_; }
  bool HasScriptedInput() const { return !timed_.empty() || !conditional_.empty(); }

 protected:
  void PushModal(EventHandler handler) override { modal_handlers_.push_back(std::move(handler)); }
  void PopModal() override { modal_handlers_.pop_back(); }

 private:
  struct TimedInput {
    std::int64_t at = 0;
    std::uint64_t order = 0;  // keeps inputs posted for the same time in posting order
    std::function<void()> action;
  };
  struct ConditionalInput {
    std::function<bool()> when;
    std::function<void()> action;
  };

  // Runs one due input or timer (no timer while a box is open); false when nothing is due at
  // the current time.
  bool DeliverOneDue(TimerTable::Round& round);
  // Runs the work other threads posted; true when there was some.
  bool RunPosted();
  // Closing throws from pumps, but not while a box is open or once the close has unwound.
  bool QuitThrows() const { return quit_ && !shutting_down_ && modal_handlers_.empty(); }
  bool DeliverConditional();
  // Earliest time something is scheduled; false when nothing is.
  bool NextDue(std::int64_t& at) const;

  TimerTable timers_;
  std::vector<TimedInput> timed_;
  std::vector<ConditionalInput> conditional_;
  std::uint64_t next_order_ = 0;
  std::int64_t now_ = 0;
  std::int64_t pumps_ = 0;
  int pump_cost_ms_ = 0;
  LocalTime local_start_{2026, 1, 1, 12, 0, 0};
  std::uint64_t clock_seed_ = 0;
  bool quit_ = false;
  bool shutting_down_ = false;
  EventHandler handler_;
  std::vector<EventHandler> modal_handlers_;
  std::mutex posted_mutex_;
  std::vector<std::function<void()>> posted_;
  std::atomic<bool> has_posted_{false};
};

}  // namespace zolbrant
