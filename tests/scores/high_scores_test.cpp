/*
 * Tests THighScores and CheckHighScores against an in-memory keyed store, file system and dialog
 * recorder, with a digest that wraps its input in text so each check shows what it was made from.
 * The fixture owns the session and services, and Make builds a new THighScores from them on each
 * call, as a game start would, reading whatever season the store now holds. The tests cover the
 * season token taken from the store, clearing of best wins from older seasons, the top-ten table
 * filled by AddScore, the star marks, the server replies handled by ProcessReply, and the best-win
 * bookkeeping with the autoplay cutoff.
 */
#include "scores/high_scores.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/memory_file_system.h"
#include "platform/headless/memory_store.h"
#include "platform/headless/recording_dialogs.h"
#include "scores/best_wins.h"

namespace zolbrant {
namespace {

// Stands in for MD5 so that a test can see exactly which text a check was made from.
class TextDigest final : public Digest {
 public:
  // Returns "md5(" + text + ")", so a check made from "1234.5" plus Salt1 reads "md5(1234.5"
  // followed by the salt and ")".
  std::string Md5Hex(std::string_view text) override { return "md5(" + std::string(text) + ")"; }
};

// Fixed day returned by the clock callback; AddScore stamps new entries with it.
constexpr double kToday = 45123;
const std::string kKey{kSeasonKey};
const std::string kValue{kSeasonValueName};

class HighScoresTest : public testing::Test {
 protected:
  HighScoresTest() {
    // No such folder in files: every file write fails and the values stay in memory.
    session.GameFolder = "/nonexistent-zolbrant-folder/game";
  }

  // Replaces any earlier instance and reruns the constructor on the same store, as a restart
  // would; the last callback counts profile saves, so tests see when best wins were written back.
  THighScores& Make() {
    scores = std::make_unique<THighScores>(
        session,
        HighScoresServices{store, files, dialogs, digest, [] { return kToday; },
                           [this] { ++profile_saves; }},
        ranking);
    return *scores;
  }

  // Puts an encoded season block straight into the store, as an earlier run would have left it.
  void StoreSeason(std::int32_t token, const std::string& text) {
    store.Write(kKey, kValue, EncodeSeasonBlock({token, text}));
  }

  // Text, note and check are filled too, so tests can see which of them a season reset clears.
  void SetBestWins(double game, std::int32_t game_token, double feature,
                   std::int32_t feature_token) {
    session.Best.BestGameWin = game;
    session.Best.BestGameWinToken = game_token;
    session.Best.BestGameWinTokenText = "game season";
    session.Best.BestGameWinNote = "game note";
    session.Best.BestGameWinCheck = "game check";
    session.Best.BestFeatureWin = feature;
    session.Best.BestFeatureWinToken = feature_token;
    session.Best.BestFeatureWinTokenText = "feature season";
    session.Best.BestFeatureWinNote = "feature note";
  }

  // The table is read from 1 to kTopTenCount, the way the tests index it.
  std::vector<double> Wins() const {
    std::vector<double> wins;
    for (std::size_t n = 1; n <= kTopTenCount; ++n) wins.push_back(scores->Entries[n].Win);
    return wins;
  }

  GameSession session;
  MemoryStore store;
  MemoryFileSystem files;
  RecordingDialogs dialogs;
  TextDigest digest;
  RankingConfig ranking = DefaultRankingConfig();
  int profile_saves = 0;
  std::unique_ptr<THighScores> scores;
};

// With no stored season the constructor stores the default block and takes token 1; bests tagged 0
// are kept and nothing is saved.
TEST_F(HighScoresTest, FirstStartStoresTheDefaultSeasonAndClearsNothing) {
  SetBestWins(100, 0, 100, 0);
  THighScores& hs = Make();
  EXPECT_EQ(hs.Token, 1);
  EXPECT_EQ(hs.TokenText, kDefaultTokenText);
  const auto block = store.Read(kKey, kValue);
  ASSERT_TRUE(block);
  EXPECT_EQ(*block, EncodeSeasonBlock(ScoreSeason{}));
  EXPECT_EQ(session.Best.BestGameWin, 100);
  EXPECT_EQ(profile_saves, 0);
}

// Season 5 is stored: the game best tagged 5 stays, while the feature best tagged 4 loses its win,
// token, text and note, and one profile save follows.
TEST_F(HighScoresTest, AStoredSeasonClearsBestWinsOfOlderSeasons) {
  StoreSeason(5, "Season 5");
  SetBestWins(900, 5, 700, 4);
  THighScores& hs = Make();
  EXPECT_EQ(hs.Token, 5);
  EXPECT_EQ(hs.TokenText, "Season 5");
  EXPECT_EQ(session.Best.BestGameWin, 900);
  EXPECT_EQ(session.Best.BestGameWinNote, "game note");
  EXPECT_EQ(session.Best.BestFeatureWin, 0);
  EXPECT_EQ(session.Best.BestFeatureWinToken, 0);
  EXPECT_EQ(session.Best.BestFeatureWinTokenText, "");
  EXPECT_EQ(session.Best.BestFeatureWinNote, "");
  EXPECT_EQ(profile_saves, 1);
}

TEST_F(HighScoresTest, AddScoreKeepsTheTenLargestBaseGameWins) {
  THighScores& hs = Make();
  for (double win : {500.0, 900.0, 100.0, 700.0, 300.0, 1000.0, 200.0, 800.0, 400.0, 600.0})
    hs.AddScore(win);
  EXPECT_EQ(Wins(), (std::vector<double>{1000, 900, 800, 700, 600, 500, 400, 300, 200, 100}));
  EXPECT_EQ(hs.Entries[1].Day, kToday);

  // Ten entries of 100 to 1000 are in place; a tie with the tenth does not displace it.
  hs.AddScore(100);  // equal to the tenth: stays out
  EXPECT_EQ(hs.Entries[10].Win, 100);
  hs.AddScore(100.01);  // a cent more: in, and the old tenth drops out
  EXPECT_EQ(hs.Entries[10].Win, 100.01);
  EXPECT_EQ(hs.Entries[9].Win, 200);

  // Day 1 tells the older 600 apart from the one added next.
  hs.Entries[5].Day = 1;
  hs.AddScore(600);  // equal wins go below the earlier one
  EXPECT_EQ(hs.Entries[5], (TopTenEntry{600, 1}));
  EXPECT_EQ(hs.Entries[6], (TopTenEntry{600, kToday}));

  // During a feature, AddScore leaves the table as it is.
  session.Activity.InFeature = true;
  hs.AddScore(5000);
  EXPECT_EQ(hs.Entries[1].Win, 1000);
}

// Both 300 entries equal the larger best, 300; the 200 equals only the smaller best, so it gets no
// star, and indexes 0 and 11 are outside the table.
TEST_F(HighScoresTest, TheStarMarksWinsEqualToTheLargerBestWin) {
  THighScores& hs = Make();
  for (double win : {300.0, 300.0, 200.0}) hs.AddScore(win);
  session.Best.BestGameWin = 200;
  session.Best.BestFeatureWin = 300;
  EXPECT_TRUE(hs.IsMarked(1));
  EXPECT_TRUE(hs.IsMarked(2));
  EXPECT_FALSE(hs.IsMarked(3));
  EXPECT_FALSE(hs.IsMarked(0));
  EXPECT_FALSE(hs.IsMarked(11));

  // Zero bests mark nothing, not even the unused entries whose win is also zero.
  session.Best.BestGameWin = 0;
  session.Best.BestFeatureWin = 0;
  for (std::size_t n = 1; n <= kTopTenCount; ++n) EXPECT_FALSE(hs.IsMarked(n)) << n;
}

// Season 3 is stored, the game best is tagged 7 and the feature best 3, so only the feature best
// is older than the update to 7.
TEST_F(HighScoresTest, ASeasonUpdateResetsOlderBestWinsNowAndAtTheNextStart) {
  StoreSeason(3, "Season 3");
  SetBestWins(900, 7, 800, 3);
  THighScores& hs = Make();
  const int saves_before = profile_saves;

  // The reply is "TOKENUPDATE", a space, the token, '*' and the text.
  hs.ProcessReply("TOKENUPDATE 7*Season 7");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, kSeasonResetMessage);
  EXPECT_EQ(dialogs.shown[0].kind, DialogKind::Information);
  EXPECT_EQ(hs.Token, 7);
  EXPECT_EQ(hs.TokenText, "Season 7");
  EXPECT_EQ(session.Best.BestGameWin, 900);
  EXPECT_EQ(session.Best.BestFeatureWin, 0);
  EXPECT_EQ(profile_saves, saves_before + 1);

  // Next start: the profile load has raised the cleared win to 100 with no season.
  session.Best.BestFeatureWin = 100;
  // The restart reads the stored token 7 and clears the feature best again, since its tag no
  // longer matches.
  Make();
  EXPECT_EQ(scores->Token, 7);
  EXPECT_EQ(session.Best.BestFeatureWin, 0);
}

TEST_F(HighScoresTest, SeasonUpdatesTakeAtMost45CharactersOfText) {
  THighScores& hs = Make();
  // The token is read after the first 12 characters, and the 50-character text is cut to 45, both
  // in memory and in the stored block.
  hs.ProcessReply("xTOKENUPDATE12*" + std::string(50, 'S'));
  // The first 12 characters go whatever they are: here "xTOKENUPDATE".
  EXPECT_EQ(hs.Token, 12);
  EXPECT_EQ(hs.TokenText, std::string(45, 'S'));
  EXPECT_EQ(DecodeSeasonBlock(*store.Read(kKey, kValue), ScoreSeason{}),
            (ScoreSeason{12, std::string(45, 'S')}));
}

TEST_F(HighScoresTest, SeasonUpdatesThatCannotBeReadChangeNothing) {
  SetBestWins(900, 0, 800, 0);
  THighScores& hs = Make();
  // No '*', a token that is not a number, an empty token, one beyond the 32-bit range, a number
  // followed by letters, and no token at all: none of them changes the token, shows a dialog or
  // saves.
  for (const char* reply :
       {"TOKENUPDATE 7 Season 7", "TOKENUPDATE seven*Season 7", "TOKENUPDATE *Season 7",
        "TOKENUPDATE 99999999999*Season", "TOKENUPDATE 7x*Season 7", "TOKENUPDATE"}) {
    hs.ProcessReply(reply);
    EXPECT_EQ(hs.Token, 1) << reply;
  }
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(session.Best.BestGameWin, 900);
  EXPECT_EQ(profile_saves, 0);
}

// Replies that look like server failures show the fixed error message as an Error; any other text
// is shown unchanged as Information, "HTML" in capitals included, and every dialog has only an OK
// button.
TEST_F(HighScoresTest, ServerErrorsAndMessagesReachThePlayer) {
  THighScores& hs = Make();
  const struct {
    std::string reply;
    std::string shown;
    DialogKind kind;
  } cases[] = {
      {"<html><body>500</body></html>", std::string(kScoreServerErrorMessage), DialogKind::Error},
      {"Parse error: parse error in line 3", std::string(kScoreServerErrorMessage),
       DialogKind::Error},
      {"ubb code failed", std::string(kScoreServerErrorMessage), DialogKind::Error},
      {"SQL syntax", std::string(kScoreServerErrorMessage), DialogKind::Error},
      {"Your score gave you a new ranking of 4.", "Your score gave you a new ranking of 4.",
       DialogKind::Information},
      {"HTML is fine in capitals", "HTML is fine in capitals", DialogKind::Information},
  };
  for (const auto& c : cases) {
    dialogs.shown.clear();
    hs.ProcessReply(c.reply);
    ASSERT_EQ(dialogs.shown.size(), 1u) << c.reply;
    EXPECT_EQ(dialogs.shown[0].text, c.shown);
    EXPECT_EQ(dialogs.shown[0].kind, c.kind);
    EXPECT_EQ(dialogs.shown[0].buttons, DialogButtons::Ok);
  }
  EXPECT_EQ(hs.Token, 1);
}

// With a read-only store the default season is not written, but the top ten and the season update
// still work in memory, and the update still clears the game best tagged 0.
TEST_F(HighScoresTest, AStoreThatCannotBeWrittenLeavesTheValuesInMemory) {
  store.SetReadOnly(true);
  SetBestWins(900, 0, 800, 0);
  THighScores& hs = Make();
  EXPECT_FALSE(store.ValueExists(kKey, kValue));
  hs.AddScore(250);
  EXPECT_EQ(hs.Entries[1].Win, 250);
  hs.ProcessReply("TOKENUPDATE 2*Two");
  EXPECT_EQ(hs.Token, 2);
  EXPECT_EQ(session.Best.BestGameWin, 0);

  // A store that cannot be used at all gives the default token 1 at the next start.
  store.SetUnusable(true);
  Make();
  EXPECT_EQ(scores->Token, 1);
}

// Fifteen significant digits make 0.1 + 0.2 print as 0.3 and round 2/3 to 0.666666666666667.
TEST(WinText, IsTheShortestDecimalUpTo15SignificantDigits) {
  const struct {
    double win;
    const char* text;
  } cases[] = {
      {1234.5, "1234.5"},
      {100, "100"},
      {0, "0"},
      {0.1 + 0.2, "0.3"},
      {2.0 / 3, "0.666666666666667"},
      {99999999999, "99999999999"},
      {-40, "-40"},
  };
  for (const auto& c : cases) EXPECT_EQ(WinText(c.win), c.text) << c.win;
}

// Season 4 is stored and both bests are 100 and tagged with it, with a bet of 200; Win sets the
// current win and the feature flag, then runs CheckHighScores.
class BestWinTest : public HighScoresTest {
 protected:
  BestWinTest() {
    session.Best.BestGameWin = 100;
    session.Best.BestFeatureWin = 100;
    session.Bet.BetPerLine = 200;
    StoreSeason(4, "Season 4");
    SetBestWins(100, 4, 100, 4);
    Make();
  }
  BestWinOutcome Win(double win, bool in_feature = false) {
    session.Meters.CurrentWin = win;
    session.Activity.InFeature = in_feature;
    return CheckHighScores(session, *scores);
  }
};

TEST_F(BestWinTest, ABaseGameBestKeepsBetCheckAndSeason) {
  const BestWinOutcome result = Win(1234.5);
  EXPECT_TRUE(result.NewBest);
  EXPECT_FALSE(result.CutoffChanged);
  EXPECT_EQ(session.Best.BestGameWin, 1234.5);
  EXPECT_EQ(session.Best.BestGameWinBet, 200);
  EXPECT_EQ(session.Best.BestGameWinCheck, "md5(1234.5" + ranking.Salt1 + ")");
  EXPECT_EQ(session.Best.BestGameWinToken, 4);
  EXPECT_EQ(session.Best.BestGameWinTokenText, "Season 4");
  EXPECT_EQ(scores->Entries[1].Win, 1234.5);
  EXPECT_EQ(session.Best.BestFeatureWin, 100);

  // Equal to the new best, 1234.5, so no new best, yet the top ten still takes it as entry 2.
  EXPECT_FALSE(Win(1234.5).NewBest);  // not above the best: only the top ten takes it
  EXPECT_EQ(scores->Entries[2].Win, 1234.5);
}

// The game best is updated to 3000, but the indicator stays off because the feature best of 5000
// is larger.
TEST_F(BestWinTest, ABaseGameBestBelowTheFeatureBestShowsNoIndicator) {
  session.Best.BestFeatureWin = 5000;
  const BestWinOutcome result = Win(3000);
  EXPECT_EQ(session.Best.BestGameWin, 3000);
  EXPECT_FALSE(result.NewBest);
}

// The cutoff moves only when the option is on, the game win is above 500,000 and the cutoff is
// above 50,000; it then takes the feature best, here 20,000.
TEST_F(BestWinTest, AHugeBaseGameBestMovesTheAutoplayCutoffToTheFeatureBest) {
  session.Options.AutoCutoffOn = 1;
  session.Best.BestFeatureWin = 20000;
  EXPECT_FALSE(Win(500000).CutoffChanged);  // a new best, but not above 500,000
  EXPECT_EQ(session.Options.AutoplayCutoff, 999999999);

  const BestWinOutcome result = Win(600000);
  EXPECT_TRUE(result.CutoffChanged);
  EXPECT_EQ(session.Options.AutoplayCutoff, 20000);

  session.Options.AutoplayCutoff = 50000;  // at most 50,000: left alone
  EXPECT_FALSE(Win(700000).CutoffChanged);
  session.Options.AutoCutoffOn = 0;
  session.Options.AutoplayCutoff = 999999999;
  EXPECT_FALSE(Win(800000).CutoffChanged);
}

// 4000 beats the feature best of 100 but not the game best of 5000, so nothing changes; 8000 beats
// both, becomes the feature best with bet, check and season, sets the cutoff to 8000, and leaves
// the top ten empty.
TEST_F(BestWinTest, AFeatureBestMustBeatBothBestsAndNeverEntersTheTopTen) {
  session.Best.BestGameWin = 5000;
  EXPECT_FALSE(Win(4000, true).NewBest);
  EXPECT_EQ(session.Best.BestFeatureWin, 100);

  session.Options.AutoCutoffOn = 1;
  const BestWinOutcome result = Win(8000, true);
  EXPECT_TRUE(result.NewBest);
  EXPECT_TRUE(result.CutoffChanged);
  EXPECT_EQ(session.Best.BestFeatureWin, 8000);
  EXPECT_EQ(session.Best.BestFeatureWinBet, 200);
  EXPECT_EQ(session.Best.BestFeatureWinCheck, "md5(8000" + ranking.Salt1 + ")");
  EXPECT_EQ(session.Best.BestFeatureWinToken, 4);
  EXPECT_EQ(session.Best.BestFeatureWinTokenText, "Season 4");
  EXPECT_EQ(session.Options.AutoplayCutoff, 8000);
  EXPECT_EQ(scores->Entries[1].Win, 0);
  EXPECT_EQ(session.Best.BestGameWin, 5000);
}

}  // namespace
}  // namespace zolbrant
