/*
 * Tests the replay tool's command-line parser and its one-line and JSON summary formats. Parse
 * puts the program name first, so each case lists only the arguments that follow argv[0]. Options
 * may come in any order, and --script and --data are both required. Every refused case must leave
 * a non-empty message.
 */
#include "replay/replay_options.h"

#include <gtest/gtest.h>

#include <vector>

#include "replay/replay_summary.h"

namespace zolbrant {
namespace {

bool Parse(std::vector<const char*> args, ReplayOptions& options, std::string& message) {
  args.insert(args.begin(), "zolbrant-replay");
  return ParseReplayOptions(static_cast<int>(args.size()), args.data(), options, message);
}

TEST(ReplayOptions, ReadsEveryOptionAndKeepsTheDefaults) {
  ReplayOptions options;
  std::string message;
  ASSERT_TRUE(Parse({"--script", "a.txt", "--data", "d"}, options, message)) << message;
  EXPECT_EQ(options.Seed, 1u);
  // Folding year, month and day into one number checks the whole default date in a single
  // comparison.
  EXPECT_EQ(options.Year * 10000 + options.Month * 100 + options.Day, 20260101);
  EXPECT_FALSE(options.Json);

  ASSERT_TRUE(Parse({"--json", "--date", "2024-02-29", "--seed", "18446744073709551615", "--data",
                     "d", "--script", "s"},
                    options, message))
      << message;
  // The largest unsigned 64-bit value, 2^64 - 1, is accepted as a seed without overflow.
  EXPECT_EQ(options.Seed, 18446744073709551615u);
  EXPECT_EQ(options.Year * 10000 + options.Month * 100 + options.Day, 20240229);
  EXPECT_TRUE(options.Json);
}

TEST(ReplayOptions, RefusesWhatItCannotUse) {
  // Refused cases: a required path missing, a flag without its value, a negative or non-numeric
  // seed, 29 February in a non-leap year, a one-digit month, a date before 1970, and an unknown
  // flag.
  const std::vector<std::vector<const char*>> bad = {
      {"--script", "s"},
      {"--data", "d"},
      {"--script", "s", "--data"},
      {"--script", "s", "--data", "d", "--seed", "-1"},
      {"--script", "s", "--data", "d", "--seed", "12x"},
      {"--script", "s", "--data", "d", "--date", "2023-02-29"},
      {"--script", "s", "--data", "d", "--date", "2026-1-01"},
      {"--script", "s", "--data", "d", "--date", "1969-12-31"},
      {"--script", "s", "--data", "d", "--fast"},
  };
  for (const auto& args : bad) {
    ReplayOptions options;
    std::string message;
    EXPECT_FALSE(Parse(args, options, message)) << args.size();
    EXPECT_FALSE(message.empty());
  }
}

TEST(ReplaySummary, OneLineOrOneJsonObject) {
  ReplaySummary s;
  s.Games = 3;
  s.Credits = 960;
  s.Ledger = "the game moved the \"money\" (game 2)";
  const std::string line = FormatReplaySummary(s, false);
  EXPECT_EQ(line.rfind("games=3 credits=960.00 bank=0.00 ", 0), 0u) << line;
  // The ledger text is quoted with its inner quotes backslash-escaped in both formats, and an
  // unset bank prints as 0.00.
  EXPECT_NE(line.find("ledger=\"the game moved the \\\"money\\\" (game 2)\""), std::string::npos);
  const std::string json = FormatReplaySummary(s, true);
  EXPECT_EQ(json.rfind("{\"games\": 3, \"credits\": 960.00, ", 0), 0u) << json;
  EXPECT_NE(json.find("\"ledger\": \"the game moved the \\\"money\\\" (game 2)\"}"),
            std::string::npos);
}

}  // namespace
}  // namespace zolbrant
