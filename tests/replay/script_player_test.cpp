// The script player against a pretend program: what it queues, when, and how it moves time.
#include "replay/script_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolbrant {
namespace {

// A program that handles its input at the next pump and is busy for a while after a Space.
class PretendProgram {
 public:
  explicit PretendProgram(std::int64_t game_ms = 0) : game_ms_(game_ms) {}

  ScriptTarget Target() {
    return ScriptTarget{
        [this] { return now_; },
        [this](std::int64_t ms) { now_ += ms; },
        [this](const std::string& name) { queued_.push_back("key " + name); },
        [this](int x, int y) {
          queued_.push_back("click " + std::to_string(x) + " " + std::to_string(y));
        },
        [this](const std::string& text) { queued_.push_back("text " + text); },
        [this] { queued_.push_back("quit"); },
        [this] { return now_ >= busy_until_; },
        [this] { return !queued_.empty(); },
        [this] { return box_open_; },
        [this](int line, const std::string& what) {
          warnings_.push_back(std::to_string(line) + ": " + what);
        },
    };
  }

  // One pump of the program: the player's turn, then the queue is handled.
  void Pump(ScriptPlayer& player) {
    player.OnPump();
    for (const std::string& input : queued_) {
      handled_.push_back(std::to_string(now_) + " " + input);
      if (input == "key Space") busy_until_ = now_ + game_ms_;
      if (input == "quit") quit_ = true;
    }
    queued_.clear();
  }
  // Pumps as the program's main loop does, waiting when nothing is queued, until it quits.
  void RunUntilQuit(ScriptPlayer& player) {
    for (int pumps = 0; pumps < 1000 && !quit_; ++pumps) {
      Pump(player);
      if (!quit_ && queued_.empty()) player.OnWait(now_ < busy_until_ ? 16 : -1);
    }
    ASSERT_TRUE(quit_) << "the script never let the program close";
  }

  std::int64_t now_ = 0;
  std::int64_t busy_until_ = 0;
  std::int64_t game_ms_;
  bool box_open_ = false;
  bool quit_ = false;
  std::vector<std::string> queued_;
  std::vector<std::string> handled_;
  std::vector<std::string> warnings_;
};

std::vector<ReplayStep> Steps(const std::string& text) {
  std::vector<ReplayStep> steps;
  ReplayScriptError error;
  EXPECT_TRUE(ParseReplayScript(text, steps, error)) << error.Line << ": " << error.Expected;
  return steps;
}

TEST(ScriptPlayer, WaitsMoveTimeAndNestedRepeatsRunEveryPass) {
  PretendProgram program;
  ScriptPlayer player(Steps("wait 100\nrepeat 2\n  key A\n  repeat 2\n    click 1 2\n  end\nend\n"
                            "wait 50\nkey B\n"),
                      program.Target());
  program.RunUntilQuit(player);
  EXPECT_EQ(program.handled_,
            (std::vector<std::string>{"100 key A", "100 click 1 2", "100 click 1 2", "100 key A",
                                      "100 click 1 2", "100 click 1 2", "150 key B", "150 quit"}));
}

TEST(ScriptPlayer, UntilIdleWaitsForTheGameOrItsLimit) {
  PretendProgram program(/*game_ms=*/5000);
  ScriptPlayer player(Steps("key Space\nuntil-idle\nkey Space\nuntil-idle 1000\nkey B\n"),
                      program.Target());
  program.RunUntilQuit(player);
  ASSERT_EQ(program.handled_.size(), 4U);
  EXPECT_EQ(program.handled_[0], "0 key Space");
  // The second game starts once the first is over (waited for in the program's own steps).
  const std::int64_t second = std::stoll(program.handled_[1]);
  EXPECT_GE(second, 5000);
  EXPECT_LT(second, 5000 + 16);
  // The limit cuts the wait for the second game short.
  EXPECT_EQ(std::stoll(program.handled_[2]), second + 1000);
  EXPECT_EQ(program.handled_[2].substr(program.handled_[2].find(' ')), " key B");
}

TEST(ScriptPlayer, AnswersGoToTheOpenBoxAndAreSkippedWithoutOne) {
  PretendProgram program;
  ScriptPlayer player(Steps("answer ok\nanswer cancel\ntext Ann\n"), program.Target());
  program.RunUntilQuit(player);
  EXPECT_EQ(program.handled_, (std::vector<std::string>{"0 text Ann", "0 key Return", "0 quit"}));
  EXPECT_EQ(program.warnings_.size(), 3U) << "two answers and the text found no box";

  PretendProgram boxed;
  boxed.box_open_ = true;
  ScriptPlayer answering(Steps("answer yes\nanswer no\n"), boxed.Target());
  boxed.RunUntilQuit(answering);
  EXPECT_EQ(boxed.handled_, (std::vector<std::string>{"0 key Return", "0 key Escape", "0 quit"}));
  EXPECT_TRUE(boxed.warnings_.empty());
}

TEST(ScriptPlayer, UntilIdleGivesUpWhenTheProgramWaitsForThePlayer) {
  // A program that is never idle but has nothing scheduled waits for input that only the script
  // can give: the script goes on rather than hanging.
  PretendProgram program(/*game_ms=*/1'000'000'000);
  ScriptPlayer player(Steps("key Space\nuntil-idle\nkey B\n"), program.Target());
  for (int pumps = 0; pumps < 20 && !program.quit_; ++pumps) {
    program.Pump(player);
    if (!program.quit_) player.OnWait(-1);
  }
  EXPECT_TRUE(program.quit_);
  EXPECT_EQ(program.handled_, (std::vector<std::string>{"0 key Space", "0 key B", "0 quit"}));
}

}  // namespace
}  // namespace zolbrant
