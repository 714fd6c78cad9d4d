/*
 * Drives RankingService over an in-memory SQLite store. Each query is built as the game would
 * build it, through BuildSubmissionFields and SubmissionQuery, so the server's checks meet real
 * check values. The tests cover several things: one best kept per account and game, with rank
 * messages; a season change that answers older tokens with an update; refusal of forged, malformed
 * and unauthorised requests without touching the store; HTML escaping on the page; and four
 * threads submitting at once.
 */
#include "rankings_server/ranking_service.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/system/openssl_digest.h"
#include "rankings_server/sqlite_ranking_store.h"
#include "scores/best_wins.h"
#include "scores/score_records.h"
#include "scores/score_submission.h"

namespace zolbrant::rankings {
namespace {

class RankingServiceTest : public testing::Test {
 protected:
  // What the game would send for this score, account and season.
  std::string Query(const std::string& account, double score, std::int32_t token = 1,
                    const std::string& game = "23") {
    GameSession session;
    session.Best.BestGameWin = score;
    session.Best.BestGameWinToken = token;
    // The win check is the MD5 hex of the win's text joined to the first salt, the value the
    // service must recompute to accept the score.
    session.Best.BestGameWinCheck = digest.Md5Hex(WinText(score) + secrets.Salt1);
    SubmissionFields fields =
        BuildSubmissionFields(session, ChooseRecord(session.Best),
                              SubmissionIdentity{account, "123456", "box", 4321}, secrets, digest);
    // Overwriting the third field's value with the game id lets a test rank a second game apart
    // from "23".
    fields[2].second = game;
    return SubmissionQuery(fields);
  }
  std::string Auth() const {
    // bufd:xmxupvpmerkxtjugixwficujf, the default credentials
    return "Basic YnVmZDp4bXh1cHZwbWVya3h0anVnaXh3ZmljdWpm";
  }
  Reply Submit(const std::string& query) { return service.Submit(query, Auth()); }

  OpenSslDigest digest;
  RankingConfig secrets = DefaultRankingConfig();
  SqliteRankingStore store{":memory:", std::string(kDefaultTokenText)};
  // Members are built in declaration order, so digest already exists when the service's hashing
  // lambda is stored.
  RankingService service{store, secrets, [this](std::string_view t) { return digest.Md5Hex(t); }};
};

TEST_F(RankingServiceTest, KeepsOneBestPerAccountAndTellsTheRank) {
  EXPECT_EQ(Submit(Query("anna", 500)).Body,
            "Congratulations! Your score of 500 is ranked number 1 in this season's rankings "
            "(1 player).");
  EXPECT_EQ(Submit(Query("bert", 300)).Body,
            "Your score of 300 is a new ranking: number 2 of 2 players this season.");
  // A lower score changes nothing and the reply reports the best already held and its rank.
  EXPECT_EQ(Submit(Query("bert", 200)).Body,
            "Your score of 200 has already been recorded: your best this season is 300, at rank "
            "2 of 2.");
  // Resending a score equal to the best still succeeds with status 200.
  EXPECT_EQ(Submit(Query("bert", 300)).Status, 200);
  EXPECT_NE(Submit(Query("bert", 700)).Body.find("ranked number 1 in"), std::string::npos);
  EXPECT_NE(Submit(Query("carl", 100, 1, "24")).Body.find("ranked number 1 in"),
            std::string::npos);  // another game ranks apart
  const auto top = store.Top("23", 1, 100);
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0].AccountCode, "bert");
  EXPECT_EQ(top[0].Score, 700);
  EXPECT_EQ(top[1].Rank, 2);
  const Reply page = service.RankingPage();
  EXPECT_NE(page.Body.find("<td>bert</td><td class=\"n\">700</td>"), std::string::npos);
  EXPECT_NE(page.Body.find("Game 24"), std::string::npos);
}

TEST_F(RankingServiceTest, ANewSeasonSendsOlderGamesAnUpdate) {
  EXPECT_EQ(service.NewSeason("Season 7").Status, 200);
  // A query still carrying token 1 after the bump is answered only with the new token and season
  // name joined by '*', and is not recorded; resending with token 2 ranks it.
  EXPECT_EQ(Submit(Query("anna", 500)).Body, "TOKENUPDATE 2*Season 7");
  EXPECT_NE(Submit(Query("anna", 500, 2)).Body.find("ranked number 1 in"), std::string::npos);
  // Empty, 46-character and tab-containing names are refused, so the season number stays at 2.
  EXPECT_EQ(service.NewSeason("").Status, 400);
  EXPECT_EQ(service.NewSeason(std::string(46, 'x')).Status, 400);
  EXPECT_EQ(service.NewSeason("tab\there").Status, 400);
  EXPECT_EQ(store.CurrentSeason().Number, 2);
}

TEST_F(RankingServiceTest, ForgedAndHostileRequestsAreRefusedAndChangeNothing) {
  Submit(Query("anna", 500));
  std::string wrong_sc = Query("anna", 900);
  // Flips the first character after SC= between 'a' and 'b', so the check stays well formed but no
  // longer matches.
  wrong_sc.replace(wrong_sc.find("&&SC=") + 5, 1,
                   wrong_sc[wrong_sc.find("&&SC=") + 5] == 'a' ? "b" : "a");
  std::string csi = Query("anna", 900);
  // Replaces the 34 characters after C5= with "CSI", leaving a record check of the wrong length
  // and content.
  csi.replace(csi.find("&&C5=") + 5, 34, "CSI");
  const std::string other_account = [&] {  // a score check made for another account
    std::string q = Query("eve", 900);
    // Keeps the checks computed for one account but puts another account's code in front, so a
    // check must be bound to its account.
    return "GRC=anna" + q.substr(q.find("&&"));
  }();
  const std::pair<std::string, int> cases[] = {
      {wrong_sc, 400},
      {csi, 400},
      {other_account, 400},
      {"GRC=anna'; DROP TABLE scores;--&&S=1", 400},
      {Query("anna", 900) + "&&S=900", 400},
      {std::string(5000, '&'), 400},
  };
  for (const auto& [query, status] : cases) {
    const Reply reply = Submit(query);
    EXPECT_EQ(reply.Status, status) << query;
    // Every refusal starts with "Refused: " and, checked below, contains none of the listed words.
    EXPECT_EQ(reply.Body.rfind("Refused: ", 0), 0u) << reply.Body;
    for (const char* word : {"html", "parse", "ubb", "syntax"})
      EXPECT_EQ(reply.Body.find(word), std::string::npos) << reply.Body;
  }
  EXPECT_EQ(service.Submit(Query("anna", 900), "Basic YnVmZDp3cm9uZw==").Status, 401);
  EXPECT_EQ(service.Submit(Query("anna", 900), "").Status, 401);
  // After all the refusals, only the first accepted score of 500 is stored.
  const auto top = store.Top("23", 1, 100);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].Score, 500);
}

TEST_F(RankingServiceTest, PagesEscapeWhatPlayersChose) {
  EXPECT_EQ(HtmlEscape("<a href=\"x\">&'"), "&lt;a href=&quot;x&quot;&gt;&amp;&#39;");
  service.NewSeason("<script>");
  EXPECT_EQ(service.RankingPage().Body.find("<script>"), std::string::npos);
}

TEST_F(RankingServiceTest, ConcurrentSubmissionsAreAllKept) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([this, t] {
      for (int i = 1; i <= 25; ++i)
        Submit(Query("p" + std::to_string(t) + "-" + std::to_string(i), t * 100 + i));
    });
  }
  for (auto& thread : threads) thread.join();
  // Four threads each submit 25 distinct accounts, giving 100 rows; the highest is thread 3's 25th
  // score, 3 * 100 + 25 = 325.
  const auto top = store.Top("23", 1, 1000);
  ASSERT_EQ(top.size(), 100u);
  EXPECT_EQ(top[0].Score, 325);
  EXPECT_EQ(top[99].Rank, 100);
}

}  // namespace
}  // namespace zolbrant::rankings
