#pragma once
#include <functional>

#include "engine/player_options.h"
#include "platform/host.h"

namespace zolbrant {

// The game's waits, built on the host: every pause processes pending input, so a key pressed
// during a pause is handled at once. It owns the WaitTimer.
class GameClock {
 public:
  GameClock(const PlayerOptions& options, Host& host);

  // Pauses ms milliseconds; in UltrafastMode it only lets pending input run.
  void Wait(int ms);
  // Pauses ms milliseconds whatever the mode.
  void ForceWait(int ms);
  // Runs pending input and due timers without waiting.
  void ProcessMessages() { host_.PumpMessages(false); }
  // Lets input and timers run, waiting for them, until `done` holds: "until the count-up has
  // finished". Returns at once when it already holds.
  void WaitUntil(const std::function<bool()>& done);

  Host& host() { return host_; }

 private:
  void RunWait(int ms, bool cut_short);

  const PlayerOptions& options_;
  Host& host_;
};

}  // namespace zolbrant
