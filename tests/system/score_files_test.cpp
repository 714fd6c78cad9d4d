// The high scores and the win history on a real game folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/headless/memory_store.h"
#include "platform/headless/recording_dialogs.h"
#include "platform/system/openssl_digest.h"
#include "platform/system/posix_file_system.h"
#include "scores/best_wins.h"
#include "scores/high_scores.h"
#include "scores/ranking_config.h"
#include "stats/game_wh.h"

namespace zolbrant {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder as the game folder; TearDown removes it whatever the
// test left.
class ScoreFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zolbrant-scores-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    session.GameFolder = folder_.string();
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // Every score added is stamped with the 45000.0 this services lambda returns, as the
  // TopTenEntry{700, 45000} expectations show.
  THighScores MakeHighScores(RankingConfig ranking = DefaultRankingConfig()) {
    return THighScores(
        session, HighScoresServices{store, files, dialogs, digest, [] { return 45000.0; }, [] {}},
        std::move(ranking));
  }
  fs::path TopTenPath() const { return folder_ / kTopTenFileName; }
  fs::path HistoryPath() const { return folder_ / kHistoryFileName; }

  fs::path folder_;
  GameSession session;
  MemoryStore store;
  PosixFileSystem files;
  RecordingDialogs dialogs;
  OpenSslDigest digest;
};

TEST_F(ScoreFilesTest, TheTopTenSurvivesARestart) {
  {
    THighScores scores = MakeHighScores();
    scores.AddScore(300);
    scores.AddScore(700);
  }
  // The file holds ten entries in 160 bytes, 16 per entry, even with only two scores. Entries are
  // 1-based with the highest first, and unused slots stay empty.
  EXPECT_EQ(fs::file_size(TopTenPath()), 160u);
  THighScores restarted = MakeHighScores();
  EXPECT_EQ(restarted.Entries[1], (TopTenEntry{700, 45000}));
  EXPECT_EQ(restarted.Entries[2], (TopTenEntry{300, 45000}));
  EXPECT_EQ(restarted.Entries[3], TopTenEntry{});
}

TEST_F(ScoreFilesTest, ATopTenFileOfTwelveRecordsLoadsTheFirstTen) {
  TopTenTable table{};
  for (std::size_t n = 1; n <= 10; ++n) table[n] = {2000.0 - n, 44000};
  Bytes bytes = EncodeTopTen(table);
  const Bytes extra = EncodeTopTen(TopTenTable{{{}, {5000, 1}, {4000, 2}}});
  // Appends 32 more bytes from a second encoding, two more 16-byte records. The load must take
  // only the first ten and ignore the rest.
  bytes.insert(bytes.end(), extra.begin(), extra.begin() + 32);
  ASSERT_TRUE(files.WriteFileAtomic(TopTenPath().string(), bytes));
  EXPECT_EQ(MakeHighScores().Entries, table);
}

TEST_F(ScoreFilesTest, ACheckTextIsTheMd5OfTheWinAndTheConfiguredSalt) {
  std::ofstream(folder_ / kRankingConfigFileName) << "# test deployment\nsalt1=pepper\n";
  THighScores scores = MakeHighScores(LoadRankingConfig(files, session.GameFolder));
  session.Meters.CurrentWin = 1234.5;
  CheckHighScores(session, scores);
  // The check text is compared as 32 hex characters, computed from the current win and salt1 from
  // the config file.
  EXPECT_EQ(session.Best.BestGameWinCheck, "a684840388eba6829c2552115c4fac4b");

  // Without a file the built-in salt makes the check.
  THighScores defaults = MakeHighScores(LoadRankingConfig(files, (folder_ / "missing").string()));
  // With no config file in the folder, LoadRankingConfig gives the built-in values. The best win
  // is zeroed before this check.
  session.Best.BestGameWin = 0;
  CheckHighScores(session, defaults);
  EXPECT_EQ(session.Best.BestGameWinCheck, "73314f1bd92e6b7c5d3a5679c355f70e");
}

TEST(ShippedRankingConfig, KeepsTheBuiltInValues) {
  // The ranking config shipped in the source game folder must match DefaultRankingConfig field by
  // field.
  const RankingConfig shipped = LoadRankingConfig(PosixFileSystem(), ZOLBRANT_SOURCE_DIR "/game");
  const RankingConfig defaults = DefaultRankingConfig();
  EXPECT_EQ(shipped.Host, defaults.Host);
  EXPECT_EQ(shipped.UserId, defaults.UserId);
  EXPECT_EQ(shipped.Password, defaults.Password);
  EXPECT_EQ(shipped.Salt1, defaults.Salt1);
  EXPECT_EQ(shipped.Salt2, defaults.Salt2);
}

TEST_F(ScoreFilesTest, TheHistoryFileKeepsTheLast2000Games) {
  WinHistory full = FreshWinHistory();
  // Slot 1 is the newest game. The full history holds 2999 down to 1000 in slots 1 to 2000.
  for (std::size_t i = 1; i <= kHistoryLength; ++i) full.SpinReturn[i] = 3000.0 - i;
  ASSERT_TRUE(files.WriteFileAtomic(HistoryPath().string(), EncodeWinHistory(full)));
  {
    TGameWH history(session, files);
    EXPECT_EQ(history.History().SpinReturn, full.SpinReturn);
    history.AddSpin(3000);
  }
  // 32000 bytes is 2000 games at 16 bytes each. After AddSpin(3000), 3000 sits in slot 1 and 1001
  // in slot 2000.
  EXPECT_EQ(fs::file_size(HistoryPath()), 32000u);
  TGameWH restarted(session, files);
  EXPECT_EQ(restarted.History().SpinReturn[1], 3000);
  EXPECT_EQ(restarted.History().SpinReturn[2000], 1001);  // the oldest, 1000, dropped out

  restarted.ClearHistory();
  // ClearHistory deletes the file. The next AddSpin writes a full-size file again, with every slot
  // after the first reading 0.
  EXPECT_FALSE(fs::exists(HistoryPath()));
  restarted.AddSpin(95);
  EXPECT_EQ(fs::file_size(HistoryPath()), 32000u);
  EXPECT_EQ(TGameWH(session, files).History().SpinReturn[2], 0);
}

TEST_F(ScoreFilesTest, AFolderThatCannotBeWrittenKeepsTheGameGoing) {
  // A regular file where the folder should be: every write fails, even for root.
  std::ofstream(folder_ / "not-a-folder") << "x";
  session.GameFolder = (folder_ / "not-a-folder").string();
  THighScores scores = MakeHighScores();
  scores.AddScore(400);
  TGameWH history(session, files);
  history.AddSpin(88);
  history.ClearHistory();
  history.AddSpin(77);
  // Every write failed, but the scores and history kept in memory still reflect each call.
  EXPECT_EQ(scores.Entries[1].Win, 400);
  EXPECT_EQ(history.History().SpinReturn[1], 77);
}

}  // namespace
}  // namespace zolbrant
