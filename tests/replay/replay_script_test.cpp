/*
 * Tests ParseReplayScript and IsReplayKeyName. A script holds one command per line, and blank
 * lines and '#' comments are skipped; a text command keeps everything after the command word. Each
 * step records its source line, and every repeat and its end point at each other through Partner.
 * A failure reports the first bad line and what was expected there, and leaves steps empty.
 */
#include "replay/replay_script.h"

#include <gtest/gtest.h>

namespace zolbrant {
namespace {

TEST(ReplayScript, ReadsEveryCommandWithCommentsAndNestedRepeats) {
  const char* text =
      "# a first start\n"
      "\n"
      "wait 1500   # the greeting\n"
      "key F4\n"
      "key Alt+F4\n"
      "click 799 599\n"
      "text Ann # and friend\n"
      "answer cancel\n"
      "until-idle\n"
      "until-idle 2000\n"
      "repeat 3\n"
      "  repeat 2\n"
      "    key Space\n"
      "  end\n"
      "end\n";
  std::vector<ReplayStep> steps;
  ReplayScriptError error;
  ASSERT_TRUE(ParseReplayScript(text, steps, error)) << error.Line << ": " << error.Expected;
  // Comment and blank lines produce no steps, while each repeat and each end is a step of its own,
  // giving 13.
  ASSERT_EQ(steps.size(), 13u);
  EXPECT_EQ(steps[0].Command, ReplayCommand::Wait);
  EXPECT_EQ(steps[0].Number, 1500);
  EXPECT_EQ(steps[0].Line, 3);
  EXPECT_EQ(steps[2].Text, "Alt+F4");
  EXPECT_EQ(steps[3].X, 799);
  EXPECT_EQ(steps[3].Y, 599);
  EXPECT_EQ(steps[4].Text, "Ann # and friend");  // typed text keeps its '#'
  EXPECT_EQ(steps[5].Answer, BoxAnswer::Cancel);
  // until-idle without a number takes kDefaultIdleLimitMs.
  EXPECT_EQ(steps[6].Number, kDefaultIdleLimitMs);
  EXPECT_EQ(steps[7].Number, 2000);
  // The repeats pair with their ends, inner with inner.
  EXPECT_EQ(steps[8].Partner, 12u);
  EXPECT_EQ(steps[9].Partner, 11u);
  EXPECT_EQ(steps[11].Partner, 9u);
  EXPECT_EQ(steps[12].Partner, 8u);
}

TEST(ReplayScript, NamesTheFirstLineThatCannotBeRead) {
  const struct {
    const char* text;
    int line;
    const char* expected_start;
  } cases[] = {
      {"wait\n", 1, "wait MS"},
      {"wait -5\n", 1, "wait MS"},
      {"wait 12ms\n", 1, "wait MS"},
      {"wait 99999999999999999999\n", 1, "wait MS"},
      {"key Space\nkey F13\n", 2, "key NAME"},
      {"key space\n", 1, "key NAME"},
      {"key F0\n", 1, "key NAME"},
      {"click 800 10\n", 1, "click X Y"},
      {"click 10\n", 1, "click X Y"},
      {"click 1 2 3\n", 1, "click X Y"},
      {"answer maybe\n", 1, "answer ok"},
      {"until-idle 0\n", 1, "until-idle"},
      {"jump\n", 1, "a command"},
      {"\n\nend\n", 3, "an end only after a repeat"},
      {"repeat 2\nkey A\n", 1, "an end for this repeat"},
      {"repeat 2\nend now\n", 2, "end alone"},
  };
  for (const auto& c : cases) {
    std::vector<ReplayStep> steps;
    ReplayScriptError error;
    EXPECT_FALSE(ParseReplayScript(c.text, steps, error)) << c.text;
    EXPECT_EQ(error.Line, c.line) << c.text;
    EXPECT_EQ(error.Expected.rfind(c.expected_start, 0), 0u) << c.text << " -> " << error.Expected;
    EXPECT_TRUE(steps.empty());
  }
}

TEST(ReplayScript, KeyNames) {
  for (const char* name :
       {"Space", "Return", "Escape", "Pause", "F1", "F9", "F12", "A", "Z", "0", "9", "Alt+F4"}) {
    EXPECT_TRUE(IsReplayKeyName(name)) << name;
  }
  // Names must match exactly: lowercase, F13, a leading zero, Alt with any key but F4, and
  // unlisted words such as Enter are all refused.
  for (const char* name : {"", "a", "F13", "F01", "Alt+F5", "AB", "Enter", "f4"}) {
    EXPECT_FALSE(IsReplayKeyName(name)) << name;
  }
}

}  // namespace
}  // namespace zolbrant
