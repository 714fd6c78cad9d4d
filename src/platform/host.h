#pragma once
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace zolbrant {

// The game's four window timers.
enum class GameTimer { Pay, Flash, Wait, Auto };
inline constexpr int kGameTimerCount = 4;

// Thrown out of the message pump once the player has closed the program, so that a running
// spin, count-up or feature loop unwinds to the top instead of carrying on.
struct QuitRequested : std::runtime_error {
  QuitRequested() : std::runtime_error("quit requested") {}
};

// A moment of the player's local calendar and clock.
struct LocalTime {
  int Year = 2000;
  int Month = 1;  // 1..12
  int Day = 1;    // 1..31
  int Hour = 0;   // 0..23
  int Minute = 0;
  int Second = 0;
};

// The one seam for time and input. Long game sequences call PumpMessages while they wait; the
// host runs input handlers and due timer handlers from inside that call, which is how a key
// press can stop a spin half-way. The desktop host blocks on SDL events with a timeout; the
// virtual host for tests advances a virtual clock at once and delivers scripted input.
class Host {
 public:
  virtual ~Host() = default;

  // Monotonic milliseconds.
  virtual std::int64_t NowMs() const = 0;
  // The local date and time: the date of a best score, the hour of the greeting.
  virtual LocalTime LocalNow() const = 0;
  // A number that differs from one start to the next, to seed the random generator with.
  virtual std::uint64_t ClockSeed() const = 0;
  // Waits without running input or timers: a frame held back to the display's beat.
  virtual void Sleep(int ms) = 0;

  // A timer calls its handler every interval while it is enabled, only from inside
  // PumpMessages. Enabling a running timer restarts its interval.
  virtual void SetTimerHandler(GameTimer timer, std::function<void()> handler) = 0;
  virtual void SetTimerInterval(GameTimer timer, int ms) = 0;
  virtual void EnableTimer(GameTimer timer, bool enabled) = 0;
  virtual bool TimerEnabled(GameTimer timer) const = 0;

  // Runs what is pending: input handlers, due timers, redraws. With block set it first waits
  // (without using the CPU) until input arrives or the next timer is due. Throws QuitRequested
  // once the program is closing.
  virtual void PumpMessages(bool block) = 0;
};

}  // namespace zolbrant
