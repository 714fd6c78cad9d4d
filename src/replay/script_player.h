#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "replay/replay_script.h"

namespace zolbrant {

// What a script acts on: the program's input and its clock. The replay puts the real window
// and the virtual clock behind it; a test may put a recorder.
struct ScriptTarget {
  std::function<std::int64_t()> Now;
  std::function<void(std::int64_t ms)> Advance;
  std::function<void(const std::string& name)> Key;
  std::function<void(int x, int y)> Click;  // a point of the 800 x 600 game surface
  std::function<void(const std::string& text)> Type;
  std::function<void()> Quit;
  // Nothing is playing: no game, count-up, feature or autoplay.
  std::function<bool()> Idle;
  // Input is queued that the program has not handled yet.
  std::function<bool()> InputQueued;
  // A message or input box is open.
  std::function<bool()> BoxOpen;
  // A line could not act (an answer with no box open); the replay carries on.
  std::function<void(int line, const std::string& what)> Warn;
};

// Plays a script into a running program. The program calls in as each of its pumps starts and
// whenever it would wait; the player then queues the input that is due and moves the virtual
// clock to the next thing that happens, so time passes only as the script and the game say.
// Input goes in one line at a time, each after the one before it was handled, and a game that
// a key starts runs inside the pump that handles the key.
class ScriptPlayer {
 public:
  ScriptPlayer(std::vector<ReplayStep> steps, ScriptTarget target);

  void OnPump();
  void OnWait(int timeout_ms);

  // The whole script has been played (the program was then asked to close).
  bool Finished() const { return next_ >= steps_.size(); }

 private:
  // Runs the lines that are due now; stops at one that waits or after one that queued input.
  void RunDueLines(bool program_waits_for_input);
  // Carries out one line; false when it queued input (the program must handle it first).
  bool RunLine(const ReplayStep& step);

  struct Loop {
    std::size_t repeat = 0;  // index of the repeat line
    std::int64_t left = 0;   // passes still to run, this one included
  };

  std::vector<ReplayStep> steps_;
  ScriptTarget target_;
  std::size_t next_ = 0;
  std::vector<Loop> loops_;
  std::int64_t resume_at_ = 0;  // a wait line holds the script until then
  bool until_idle_ = false;
  std::int64_t idle_deadline_ = 0;
  bool in_line_ = false;  // a line's own input may pump; the script does not nest
};

}  // namespace zolbrant
