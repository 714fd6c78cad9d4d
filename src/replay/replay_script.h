#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zolbrant {

// One line of a replay script.
enum class ReplayCommand {
  Wait,       // wait MS: advance virtual time, running what is due
  Key,        // key NAME: press and release
  Click,      // click X Y on the 800 x 600 game surface
  Text,       // text STRING: type into the open input box, then Enter
  Answer,     // answer ok|cancel|yes|no: answer the open message box
  UntilIdle,  // until-idle [MS]: run until nothing is playing, at most MS
  Repeat,     // repeat N: the lines up to the matching end, N times
  End,
};

enum class BoxAnswer { Ok, Cancel, Yes, No };

inline constexpr std::int64_t kDefaultIdleLimitMs = 600000;

struct ReplayStep {
  ReplayCommand Command = ReplayCommand::Wait;
  int Line = 0;             // where it was written
  std::int64_t Number = 0;  // wait's and until-idle's ms, repeat's count
  int X = 0;                // click
  int Y = 0;
  std::string Text;  // key name, typed text
  BoxAnswer Answer = BoxAnswer::Ok;
  std::size_t Partner = 0;  // repeat: index of its end; end: index of its repeat
};

struct ReplayScriptError {
  int Line = 0;
  std::string Expected;  // what the line should have been
};

// Reads a whole script: one command a line, '#' starts a comment, blank lines skipped. Stops at
// the first line that cannot be read, returning false with `error` filled.
bool ParseReplayScript(std::string_view text, std::vector<ReplayStep>& steps,
                       ReplayScriptError& error);

// Whether a script may press this key: Space, Return, Escape, Pause, F1..F12, A..Z, 0..9, Alt+F4.
bool IsReplayKeyName(std::string_view name);

}  // namespace zolbrant
