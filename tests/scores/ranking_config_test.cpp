/*
 * Tests the ranking settings: DefaultRankingConfig supplies every value without a file, and
 * ParseRankingConfig overrides each known key from "key=value" lines, keeping the default for any
 * line it rejects.
 */
#include "scores/ranking_config.h"

#include <gtest/gtest.h>

namespace zolbrant {
namespace {

TEST(RankingConfig, DefaultsLetTheGameScoreWithoutAFile) {
  const RankingConfig config = DefaultRankingConfig();
  EXPECT_EQ(config.Salt1.size(), 99u);
  EXPECT_EQ(config.Salt2.size(), 98u);
  EXPECT_EQ(config.UserId.size(), 4u);
  EXPECT_EQ(config.Password.size(), 25u);
  EXPECT_FALSE(config.Host.empty());
  // Each salt character must lie between 0x21 and 0x7E, which excludes spaces and control
  // characters.
  for (const std::string* text : {&config.Salt1, &config.Salt2})
    for (char c : *text) EXPECT_TRUE(c > 0x20 && c < 0x7F) << *text;
}

TEST(RankingConfig, KnownKeysOverrideTheDefaults) {
  // Spaces around keys and values are trimmed while inner spaces and later '=' stay, CRLF endings
  // are accepted, '#' lines are skipped and a last line with no newline is still read.
  const RankingConfig config = ParseRankingConfig(
      "# deployment of the ranking server\r\n"
      "host=scores.example.test:8080\r\n"
      "  user = abcd\n"
      "password=pw\n"
      "salt1= spaced = salt \n"
      "salt2=second");
  EXPECT_EQ(config.Host, "scores.example.test:8080");
  EXPECT_EQ(config.UserId, "abcd");
  EXPECT_EQ(config.Password, "pw");
  EXPECT_EQ(config.Salt1, "spaced = salt");
  EXPECT_EQ(config.Salt2, "second");
}

TEST(RankingConfig, BadLinesKeepTheDefaults) {
  const RankingConfig defaults = DefaultRankingConfig();
  using namespace std::string_view_literals;
  // The sv literal keeps the embedded zero byte; a plain string literal would end the text at it.
  const RankingConfig config = ParseRankingConfig(
      "salt1=\n"           // empty
      "salt2=tab\there\n"  // not printable
      "#host=commented\n"  // comment
      "colour=blue\n"      // unknown key
      "password\n"         // no value
      "user=ok\xff\n"      // not ASCII
      "host=a\0b\n"sv);    // embedded zero
  EXPECT_EQ(config.Salt1, defaults.Salt1);
  EXPECT_EQ(config.Salt2, defaults.Salt2);
  EXPECT_EQ(config.Host, defaults.Host);
  EXPECT_EQ(config.Password, defaults.Password);
  EXPECT_EQ(config.UserId, defaults.UserId);
}

}  // namespace
}  // namespace zolbrant
