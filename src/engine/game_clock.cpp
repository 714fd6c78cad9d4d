#include "engine/game_clock.h"

namespace zolbrant {

GameClock::GameClock(const PlayerOptions& options, Host& host) : options_(options), host_(host) {
  // WaitTimerTimer: the first tick ends the wait.
  host_.SetTimerHandler(GameTimer::Wait, [this] { host_.EnableTimer(GameTimer::Wait, false); });
}

void GameClock::Wait(int ms) {
  RunWait(ms, options_.UltrafastMode);
}

void GameClock::ForceWait(int ms) {
  RunWait(ms, false);
}

void GameClock::RunWait(int ms, bool cut_short) {
  host_.SetTimerInterval(GameTimer::Wait, ms);
  host_.EnableTimer(GameTimer::Wait, true);
  if (cut_short || ms <= 0) host_.EnableTimer(GameTimer::Wait, false);
  // Pending input runs at least once, even when the wait was cut short.
  host_.PumpMessages(false);
  // A handler that itself waits restarts the one WaitTimer; both waits then end with it.
  while (host_.TimerEnabled(GameTimer::Wait)) host_.PumpMessages(true);
}

void GameClock::WaitUntil(const std::function<bool()>& done) {
  while (!done()) host_.PumpMessages(true);
}

}  // namespace zolbrant
