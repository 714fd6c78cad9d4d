/*
 * Tests the pure helpers behind a score submission. They pick the record to send from the
 * session's bests, build the ordered field list with its digests, percent-escape it into a query
 * and choose the server's base URL and request. They also map reply texts to a voice. A digest
 * that only wraps its input lets every expected check be written out literally.
 */
#include "scores/score_submission.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zolbrant {
namespace {

class TextDigest final : public Digest {
 public:
  std::string Md5Hex(std::string_view text) override { return "md5(" + std::string(text) + ")"; }
};

// Fixed salts make every expected digest predictable, for example md5(100s1).
RankingConfig Config() {
  RankingConfig config = DefaultRankingConfig();
  config.Salt1 = "s1";
  config.Salt2 = "s2";
  return config;
}

// Lets values be looked up by name; the field order is checked on the list itself.
std::map<std::string, std::string> FieldMap(const SubmissionFields& fields) {
  return {fields.begin(), fields.end()};
}

class SubmissionFieldsTest : public testing::Test {
 protected:
  // Always sends the record ChooseRecord picks from the session's current bests.
  SubmissionFields Fields() {
    return BuildSubmissionFields(session, ChooseRecord(session.Best), identity, config, digest);
  }
  GameSession session;
  SubmissionIdentity identity{"player.one", "123456", "box", 4321};
  RankingConfig config = Config();
  TextDigest digest;
};

// On a tie the base game's values are sent: token 3 (not 9) as TV and bet 5. C5 is "OK" plus the
// stored check, because it equals md5 of score plus Salt1. SC hashes account code, score and
// Salt2: "player.one" + "100" + "s2". GP and SP come from the session counter and the identity.
TEST_F(SubmissionFieldsTest, ANewProfileSendsItsBaseGameHundredWithAGoodRecordCheck) {
  session.Best.BestGameWin = session.Best.BestFeatureWin = 100;  // a tie goes to the base game
  session.Best.BestGameWinCheck = "md5(100s1)";
  session.Best.BestGameWinBet = 5;
  session.Best.BestGameWinToken = 3;
  session.Best.BestFeatureWinToken = 9;
  session.Counters.GamesPlayed = 77;
  session.Machine.ReelCount = 5;
  const SubmissionFields fields = Fields();
  std::vector<std::string> names;
  for (const auto& field : fields) names.push_back(field.first);
  EXPECT_EQ(names, (std::vector<std::string>{"GRC", "S", "GT", "RC", "GV", "SC", "BET", "GP", "H",
                                             "TV", "GC", "N", "SP", "C5"}));
  const auto f = FieldMap(fields);
  EXPECT_EQ(f.at("S"), "100");
  EXPECT_EQ(f.at("C5"), "OKmd5(100s1)");
  EXPECT_EQ(f.at("SC"), "md5(player.one100s2)");
  EXPECT_EQ(f.at("TV"), "3");
  EXPECT_EQ(f.at("BET"), "5");
  EXPECT_EQ(f.at("GT"), "23");
  EXPECT_EQ(f.at("GC"), "901013");
  EXPECT_EQ(f.at("GV"), "18.020708");
  EXPECT_EQ(f.at("GP"), "77");
  EXPECT_EQ(f.at("SP"), "4321");
}

// The feature's 1234.5 beats a base win of 0 and rounds to 1235. Its stored check md5(1234.5s1) no
// longer matches md5(1235s1), so C5 becomes "CSI".
TEST_F(SubmissionFieldsTest, AHalfCreditIsRoundedUpAndNoLongerMatchesItsCheck) {
  session.Best.BestFeatureWin = 1234.5;
  session.Best.BestFeatureWinCheck = "md5(1234.5s1)";
  session.Best.BestFeatureWinBet = 1200;
  const auto f = FieldMap(Fields());
  EXPECT_EQ(f.at("S"), "1235");
  EXPECT_EQ(f.at("C5"), "CSI");
  EXPECT_EQ(f.at("BET"), "0");  // a bet above 1000 is sent as 0
}

// Halves round away from zero (2.5 gives 3, not 2). A negative score keeps its text but is not
// positive. NaN becomes "0". 1e20 prints as a whole number with no exponent.
TEST(ChooseRecord, RoundsAndJudgesTheScore) {
  struct Case {
    double win;
    const char* text;
    bool positive;
  };
  for (const Case& c :
       {Case{0, "0", false}, Case{0.4, "0", false}, Case{-3, "-3", false}, Case{0.5, "1", true},
        Case{2.5, "3", true}, Case{1e20, "100000000000000000000", true},
        Case{std::numeric_limits<double>::quiet_NaN(), "0", false}}) {
    GameSession session;
    session.Best.BestGameWin = session.Best.BestFeatureWin = c.win;
    const ChosenRecord record = ChooseRecord(session.Best);
    EXPECT_EQ(record.ScoreText, c.text) << c.win;
    EXPECT_EQ(HasPositiveScore(record), c.positive) << c.win;
  }
}

// Every byte outside letters, digits and "-._~" becomes %XX in uppercase hex, including each UTF-8
// byte and '%' itself. Only the '=' and "&&" the function adds stay raw.
TEST(SubmissionQuery, EscapesEveryValueButKeepsTheSeparators) {
  const std::string query =
      SubmissionQuery({{"GRC", "a&&b=c d"}, {"N", "host/\xc3\xa9%"}, {"S", "Az09-._~"}});
  EXPECT_EQ(query, "GRC=a%26%26b%3Dc%20d&&N=host%2F%C3%A9%25&&S=Az09-._~");
}

TEST(RankingBaseUrl, LocalServersUseHttpOthersHttpsUnlessTold) {
  const std::pair<const char*, const char*> cases[] = {
      {"127.0.0.1:8723", "http://127.0.0.1:8723"},
      {"localhost", "http://localhost"},
      {"scores.example.test", "https://scores.example.test"},
      {"scores.example.test:8080/", "https://scores.example.test:8080"},
      {"http://scores.example.test", "http://scores.example.test"},
      {"https://127.0.0.1:9", "https://127.0.0.1:9"},
  };
  for (const auto& [host, url] : cases) {
    RankingConfig config;
    config.Host = host;
    EXPECT_EQ(RankingBaseUrl(config), url) << host;
  }
  RankingConfig config = Config();
  const HttpRequest request = SubmissionRequest({{"GRC", "x"}, {"S", "1"}}, config);
  EXPECT_EQ(request.Url, "http://127.0.0.1:8723/xenaphp/raddhighscore3.php?GRC=x&&S=1");
  EXPECT_EQ(request.User, config.UserId);
  EXPECT_EQ(request.TimeoutSeconds, 10);
}

// "ranked number 10" is not number one; the "new ranking" phrase decides it. Unrecognised text
// gets no voice.
TEST(VoiceFor, ReadsTheReplyTexts) {
  EXPECT_EQ(VoiceFor("Your score of 5 has already been recorded"), ReplyVoice::Rejected);
  EXPECT_EQ(VoiceFor("... is ranked number 1 in this season's rankings"), ReplyVoice::NumberOne);
  EXPECT_EQ(VoiceFor("... is a new ranking: number 4 of 9"), ReplyVoice::NewRanking);
  EXPECT_EQ(VoiceFor("ranked number 10 in the new ranking"), ReplyVoice::NewRanking);
  EXPECT_EQ(VoiceFor("Thanks"), ReplyVoice::None);
}

}  // namespace
}  // namespace zolbrant
