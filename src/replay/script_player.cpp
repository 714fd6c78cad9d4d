#include "replay/script_player.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace zolbrant {

ScriptPlayer::ScriptPlayer(std::vector<ReplayStep> steps, ScriptTarget target)
    : steps_(std::move(steps)), target_(std::move(target)) {}

void ScriptPlayer::OnPump() {
  RunDueLines(false);
}

void ScriptPlayer::OnWait(int timeout_ms) {
  RunDueLines(true);
  if (target_.InputQueued()) return;
  if (timeout_ms < 0 && until_idle_) {
    // Nothing is scheduled and the program waits for the player: it cannot become idle by
    // itself, so the script goes on.
    until_idle_ = false;
    RunDueLines(true);
    return;
  }
  constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
  const std::int64_t now = target_.Now();
  std::int64_t next = timeout_ms >= 0 ? now + timeout_ms : kNever;
  if (now < resume_at_) next = std::min(next, resume_at_);
  if (until_idle_) next = std::min(next, idle_deadline_);
  if (next == kNever) {
    // Nothing will happen by itself: the script was played to its end and asked the program
    // to close; it asks again, in case a box took the first request as its answer.
    if (Finished()) target_.Quit();
    return;
  }
  target_.Advance(next - now);
  RunDueLines(true);
}

void ScriptPlayer::RunDueLines(bool program_waits_for_input) {
  if (in_line_) return;
  in_line_ = true;
  struct Leave {
    bool& flag;
    ~Leave() { flag = false; }
  } leave{in_line_};
  for (;;) {
    const std::int64_t now = target_.Now();
    if (now < resume_at_) return;
    if (until_idle_) {
      if (!target_.Idle() && now < idle_deadline_) return;
      until_idle_ = false;
    }
    if (target_.InputQueued()) return;
    if (Finished()) {
      if (program_waits_for_input) target_.Quit();
      return;
    }
    const ReplayStep& step = steps_[next_++];
    if (!RunLine(step)) return;
  }
}

bool ScriptPlayer::RunLine(const ReplayStep& step) {
  switch (step.Command) {
    case ReplayCommand::Wait:
      resume_at_ = target_.Now() + step.Number;
      return true;
    case ReplayCommand::UntilIdle:
      until_idle_ = true;
      idle_deadline_ = target_.Now() + step.Number;
      return true;
    case ReplayCommand::Repeat: {
      const std::size_t repeat = next_ - 1;
      if (step.Number <= 0) {
        next_ = step.Partner + 1;
      } else {
        loops_.push_back(Loop{repeat, step.Number});
      }
      return true;
    }
    case ReplayCommand::End:
      if (!loops_.empty() && --loops_.back().left > 0) {
        next_ = loops_.back().repeat + 1;
      } else if (!loops_.empty()) {
        loops_.pop_back();
      }
      return true;
    case ReplayCommand::Key:
      target_.Key(step.Text);
      return false;
    case ReplayCommand::Click:
      target_.Click(step.X, step.Y);
      return false;
    case ReplayCommand::Text:
      if (!target_.BoxOpen()) target_.Warn(step.Line, "no input box is open for the text");
      target_.Type(step.Text);
      target_.Key("Return");
      return false;
    case ReplayCommand::Answer:
      if (!target_.BoxOpen()) {
        target_.Warn(step.Line, "no message box is open to answer");
        return true;
      }
      // OK and Yes are the box's default button, Cancel and No its escape.
      target_.Key(step.Answer == BoxAnswer::Ok || step.Answer == BoxAnswer::Yes ? "Return"
                                                                                : "Escape");
      return false;
  }
  return true;
}

}  // namespace zolbrant
