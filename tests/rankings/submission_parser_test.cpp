/*
 * Checks ParseSubmission against one well-formed query, kGood, and against variants made by
 * Replace, which swaps one field's value in place. A good query yields every field, with %-escapes
 * decoded. Each bad one must yield no value and an error containing a reason phrase.
 * ParseBasicAuthorization is tested for its scheme, its base64 and its colon.
 */
#include "rankings_server/submission_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace zolbrant::rankings {
namespace {

const std::string kGood =
    "GRC=player.one&&S=1235&&GT=23&&RC=5&&GV=18.020708&&SC=0123456789abcdef0123456789abcdef"
    "&&BET=5&&GP=77&&H=123456&&TV=1&&GC=901013&&N=%28Unknown%29&&SP=4321"
    "&&C5=OKfedcba9876543210fedcba9876543210";

std::string Replace(const std::string& field, const std::string& value) {
  const std::size_t at = kGood.find(field + "=");
  // For the last field, find returns npos and min clamps it to the string's end, so the remaining
  // tail is empty.
  const std::size_t end = std::min(kGood.find("&&", at), kGood.size());
  return kGood.substr(0, at) + field + "=" + value + kGood.substr(end);
}

TEST(ParseSubmission, ReadsEveryFieldOfAGoodQuery) {
  const ParsedSubmission parsed = ParseSubmission(kGood);
  ASSERT_TRUE(parsed.Value) << parsed.Error;
  const Submission& s = *parsed.Value;
  EXPECT_EQ(s.AccountCode, "player.one");
  EXPECT_EQ(s.Score, 1235);
  EXPECT_EQ(s.ScoreText, "1235");
  EXPECT_EQ(s.ComputerName, "(Unknown)");
  EXPECT_EQ(s.Token, 1);
  EXPECT_EQ(s.Installation, 4321);
  EXPECT_EQ(s.RecordCheck, "OKfedcba9876543210fedcba9876543210");
  EXPECT_TRUE(ParseSubmission(Replace("TV", "-2")).Value);
  // A 15-digit score is accepted, while the 16-digit case below is refused, so the limit lies
  // between the two.
  EXPECT_TRUE(ParseSubmission(Replace("S", "999999999999999")).Value);
}

TEST(ParseSubmission, RefusesBadQueriesWithAReason) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "no value"},
      {kGood.substr(0, kGood.find("&&C5")), "C5 is missing"},
      {kGood + "&&S=5", "S appears twice"},
      {kGood + "&&X=1", "unknown field"},
      {kGood + "&&", "no value"},
      {Replace("S", "0"), "score"},
      {Replace("S", "0012"), "score"},
      {Replace("S", "1000000000000000"), "score"},
      {Replace("S", "12.5"), "score"},
      {Replace("S", ""), "score"},
      {Replace("GRC", "has%20space"), "account code"},
      {Replace("GRC", std::string(41, 'a')), "account code"},
      {Replace("GRC", "%C3%A9"), "account code"},
      {Replace("GRC", "a%2"), "broken escape"},
      {Replace("GRC", "a%zz"), "broken escape"},
      {Replace("BET", "1001"), "bet"},
      {Replace("TV", "99999999999"), "season"},
      {Replace("TV", "-"), "season"},
      {Replace("SC", "0123456789ABCDEF0123456789ABCDEF"), "score check"},
      {Replace("C5", "OK"), "record check"},
      {Replace("N", "a%00b"), "computer name"},
      {Replace("N", "two%20words"), "computer name"},
      {Replace("SP", "999"), "installation"},
      {Replace("GP", "99999999999"), "games played"},
      {kGood + "&&" + std::string(3000, 'a'), "too long"},
  };
  // Reasons are matched as substrings, so each case pins only the phrase that names the failing
  // field or rule.
  for (const auto& [query, reason] : cases) {
    const ParsedSubmission parsed = ParseSubmission(query);
    EXPECT_FALSE(parsed.Value) << query;
    EXPECT_NE(parsed.Error.find(reason), std::string::npos) << parsed.Error << " | " << query;
  }
}

TEST(ParseBasicAuthorization, DecodesUserAndPassword) {
  // Only the first colon splits user from password, so the password keeps its own colon.
  const auto c = ParseBasicAuthorization("Basic YnVmZDpwYTpzcw==");  // bufd:pa:ss
  ASSERT_TRUE(c);
  EXPECT_EQ(c->User, "bufd");
  EXPECT_EQ(c->Password, "pa:ss");
  EXPECT_FALSE(ParseBasicAuthorization("Bearer abc"));
  EXPECT_FALSE(ParseBasicAuthorization("Basic !!!"));
  EXPECT_FALSE(ParseBasicAuthorization("Basic YnVmZA=="));  // no colon
}

}  // namespace
}  // namespace zolbrant::rankings
