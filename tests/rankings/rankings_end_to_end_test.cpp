// The real ranking server in its own process on a free loopback port, and the game's own
// submission code talking to it over libcurl.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/headless/memory_store.h"
#include "platform/headless/recording_dialogs.h"
#include "platform/system/curl_http_client.h"
#include "platform/system/openssl_digest.h"
#include "platform/system/posix_file_system.h"
#include "scores/best_wins.h"
#include "scores/score_sender.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace zolbrant {
namespace {

// The same executable serves as the long-running server and, with --new-season, as a one-shot
// command on the same database.
const std::string kServer = std::string(ZOLBRANT_TOOLS_DIR) + "/zolbrant-rankings";

using test_data::ChildProcess;

// The game's thread: what the HTTP client posts waits here until the test runs it.
class MainThreadQueue {
 public:
  // Runs on the HTTP client's worker; the lock is dropped before notifying so the waiting test
  // thread can take it at once.
  void Post(std::function<void()> f) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back(std::move(f));
    }
    ready_.notify_one();
  }
  // Blocks until a task is queued, then runs it with the lock released, so a task that posts again
  // cannot deadlock on mutex_.
  void RunOne() {
    std::unique_lock<std::mutex> lock(mutex_);
    ready_.wait(lock, [this] { return !queue_.empty(); });
    auto f = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    f();
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> queue_;
};

class RankingsEndToEnd : public testing::Test {
 protected:
  // The server is started first because StartRankingServer fills port, which the config's Host is
  // built from.
  RankingsEndToEnd() {
    session.GameFolder = folder.Path().string();
    server = test_data::StartRankingServer(kServer, Db(), port);
    RankingConfig config = DefaultRankingConfig();
    config.Host = "127.0.0.1:" + std::to_string(port);
    scores = std::make_unique<THighScores>(
        session, HighScoresServices{store, files, dialogs, digest, [] { return 45000.0; }, [] {}},
        config);
    account.SetAccountCode("anna");
    ScoreSenderHooks hooks;
    hooks.EnableSendControls = [](bool) {};
    hooks.SendingStarted = [] {};
    // Only ScoreAnswered is counted; the other hooks do nothing, so no sound, file lookup or delay
    // happens during a send.
    hooks.ScoreAnswered = [this] { ++answered; };
    hooks.PlayWave = [](std::string_view) {};
    hooks.PlayFile = [](std::string_view) {};
    hooks.FileExists = [](std::string_view) { return false; };
    hooks.Wait = [](int) {};
    // The identity leaves the account code empty; the RankingAccount set above supplies the code
    // the server ranks under.
    hooks.Identity = [] { return SubmissionIdentity{"", "123456", "(Unknown)", 0}; };
    sender = std::make_unique<ScoreSender>(session, *scores, account, http, dialogs, digest,
                                           std::move(hooks));
  }

  std::string Db() const { return (folder.Path() / "rankings.db").string(); }

  // A new best base-game win, checked as the game checks it, sent, and the reply shown.
  std::string SendBest(double win) {
    // A current win outside a feature is what CheckHighScores treats as a base-game win, recording
    // it when it beats the stored best.
    session.Meters.CurrentWin = win;
    session.Activity.InFeature = false;
    CheckHighScores(session, *scores);
    // Dialogs are cleared so only this send's reply is read; RunOne waits for the reply the client
    // posts and handles it here, as the game's thread would.
    dialogs.shown.clear();
    sender->Send();
    queue.RunOne();
    return dialogs.shown.empty() ? "" : dialogs.shown.back().text;
  }

  // Fetches the public ranking page directly through Perform, bypassing the game's sender and the
  // queue.
  std::string Page() {
    const std::atomic<bool> no_abort{false};
    HttpRequest request;
    request.Url = "http://127.0.0.1:" + std::to_string(port) + "/";
    const HttpReply reply = CurlHttpClient::Perform(request, no_abort);
    EXPECT_EQ(reply.Status, 200);
    return reply.Body;
  }

  test_data::TempFolder folder{"zolbrant-rankings"};
  std::unique_ptr<ChildProcess> server;
  int port = 0;
  GameSession session;
  MemoryStore store;
  PosixFileSystem files;
  RecordingDialogs dialogs;
  OpenSslDigest digest;
  MainThreadQueue queue;
  // The client hands its replies to queue, which is declared just above so it exists before http
  // is built.
  CurlHttpClient http{[this](std::function<void()> f) { queue.Post(std::move(f)); }};
  RankingAccount account{store, [] { return 4321; }};
  std::unique_ptr<THighScores> scores;
  std::unique_ptr<ScoreSender> sender;
  int answered = 0;
};

TEST_F(RankingsEndToEnd, TheGameRanksItsBestWinsAndFollowsANewSeason) {
  // The first best is refused by the server: the game shows its refused prefix followed by the
  // server's reason, and ScoreAnswered is not called.
  EXPECT_EQ(SendBest(1234.5),
            std::string(kRefusedMessage) +
                "Refused: the score does not match the game's own record of it.\n");
  EXPECT_EQ(answered, 0);
  EXPECT_EQ(SendBest(2000),
            "Congratulations! Your score of 2000 is ranked number 1 in this season's rankings "
            "(1 player).");
  EXPECT_NE(Page().find("<td>anna</td><td class=\"n\">2000</td>"), std::string::npos);
  account.SetAccountCode("bert");
  EXPECT_EQ(SendBest(2500),
            "Congratulations! Your score of 2500 is ranked number 1 in this "
            "season's rankings (2 players).");
  account.SetAccountCode("anna");
  EXPECT_EQ(SendBest(2600),
            "Congratulations! Your score of 2600 is ranked number 1 in this season's rankings "
            "(2 players).");
  EXPECT_EQ(answered, 3);

  // A second server process, pointed at the same database file, starts season 2 while the running
  // server keeps serving.
  ChildProcess season({kServer, "--db", Db(), "--new-season", "Season 7"});
  EXPECT_EQ(season.ReadLine(), "Season 2 started: Season 7\n");
  EXPECT_EQ(season.Stop(0), 0);

  // The next send gets the season update instead of a rank. The game adopts token 2 and the season
  // name and clears its best win.
  EXPECT_EQ(SendBest(2700), std::string(kSeasonResetMessage));
  EXPECT_EQ(scores->Token, 2);
  EXPECT_EQ(scores->TokenText, "Season 7");
  EXPECT_EQ(session.Best.BestGameWin, 0);  // cleared by the new season
  // 300 is ranked first of one player because the new season starts with no scores, and the page
  // no longer lists 2600.
  EXPECT_EQ(SendBest(300),
            "Congratulations! Your score of 300 is ranked number 1 in this "
            "season's rankings (1 player).");
  const std::string page = Page();
  EXPECT_NE(page.find("Season 2: Season 7"), std::string::npos);
  EXPECT_EQ(page.find("2600"), std::string::npos);
  // The server must exit with status 0 on SIGTERM.
  EXPECT_EQ(server->Stop(SIGTERM), 0);
}

TEST_F(RankingsEndToEnd, AServerThatIsGoneIsReportedAndTheScoreKept) {
  // With the server stopped by SIGINT the send cannot connect, so the not-sent message is shown,
  // no answer is counted, and the best win of 900 is kept for a later send.
  EXPECT_EQ(server->Stop(SIGINT), 0);
  const std::string shown = SendBest(900);
  EXPECT_EQ(shown.rfind(std::string(kNotSentMessage), 0), 0u) << shown;
  EXPECT_EQ(answered, 0);
  EXPECT_EQ(session.Best.BestGameWin, 900);
}

}  // namespace
}  // namespace zolbrant
