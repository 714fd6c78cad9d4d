// The real ranking server in its own process on a free loopback port, and the game's own
// submission code talking to it over libcurl.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
#include "scores/best_wins.h"
#include "scores/score_sender.h"
#include "support/temp_folder.h"

extern char** environ;

namespace zolbrant {
namespace {

const std::string kServer = std::string(ZOLBRANT_TOOLS_DIR) + "/zolbrant-rankings";

// Runs a program; its standard output comes through a pipe.
class Process {
 public:
  explicit Process(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out_ = fdopen(fds[0], "r");
    if (rc != 0) pid_ = -1;
  }
  ~Process() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ != nullptr) fclose(out_);
  }
  std::string ReadLine() {
    char line[512] = {};
    return fgets(line, sizeof line, out_) != nullptr ? line : "";
  }
  // Exit status after SIGTERM (or after it ended on its own when signal is 0).
  int Stop(int signal) {
    if (signal != 0) kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
};

// The game's thread: what the HTTP client posts waits here until the test runs it.
class MainThreadQueue {
 public:
  void Post(std::function<void()> f) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back(std::move(f));
    }
    ready_.notify_one();
  }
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
  RankingsEndToEnd() {
    session.GameFolder = folder.Path().string();
    server = std::make_unique<Process>(
        std::vector<std::string>{kServer, "--port", "0", "--db", Db()});
    const std::string line = server->ReadLine();
    const std::size_t colon = line.rfind(':', line.find(" (database"));
    port = std::stoi(line.substr(colon + 1));
    RankingConfig config = DefaultRankingConfig();
    config.Host = "127.0.0.1:" + std::to_string(port);
    scores = std::make_unique<THighScores>(
        session, HighScoresServices{store, dialogs, digest, [] { return 45000.0; }, [] {}}, config);
    account.SetAccountCode("anna");
    ScoreSenderHooks hooks;
    hooks.EnableSendControls = [](bool) {};
    hooks.SendingStarted = [] {};
    hooks.ScoreAnswered = [this] { ++answered; };
    hooks.PlayWave = [](std::string_view) {};
    hooks.PlayFile = [](std::string_view) {};
    hooks.FileExists = [](std::string_view) { return false; };
    hooks.Wait = [](int) {};
    hooks.Identity = [] { return SubmissionIdentity{"", "123456", "(Unknown)", 0}; };
    sender = std::make_unique<ScoreSender>(session, *scores, account, http, dialogs, digest,
                                           std::move(hooks));
  }

  std::string Db() const { return (folder.Path() / "rankings.db").string(); }

  // A new best base-game win, checked as the game checks it, sent, and the reply shown.
  std::string SendBest(double win) {
    session.CurrentWin = win;
    session.InFeature = false;
    CHS(session, *scores);
    dialogs.shown.clear();
    sender->Send();
    queue.RunOne();
    return dialogs.shown.empty() ? "" : dialogs.shown.back().text;
  }

  std::string Page() {
    const std::atomic<bool> no_abort{false};
    HttpRequest request;
    request.Url = "http://127.0.0.1:" + std::to_string(port) + "/";
    const HttpReply reply = CurlHttpClient::Perform(request, no_abort);
    EXPECT_EQ(reply.Status, 200);
    return reply.Body;
  }

  test_data::TempFolder folder{"zolbrant-rankings"};
  std::unique_ptr<Process> server;
  int port = 0;
  GameSession session;
  MemoryStore store;
  RecordingDialogs dialogs;
  OpenSslDigest digest;
  MainThreadQueue queue;
  CurlHttpClient http{[this](std::function<void()> f) { queue.Post(std::move(f)); }};
  RankingAccount account{store, [] { return 4321; }};
  std::unique_ptr<THighScores> scores;
  std::unique_ptr<ScoreSender> sender;
  int answered = 0;
};

TEST_F(RankingsEndToEnd, TheGameRanksItsBestWinsAndFollowsANewSeason) {
  EXPECT_EQ(SendBest(1234.5), std::string(kRefusedMessage) +
                                  "Refused: the score does not match the game's own record of it.\n");
  EXPECT_EQ(answered, 0);
  EXPECT_EQ(SendBest(2000),
            "Congratulations! Your score of 2000 is ranked number 1 in this season's rankings "
            "(1 player).");
  EXPECT_NE(Page().find("<td>anna</td><td class=\"n\">2000</td>"), std::string::npos);
  account.SetAccountCode("bert");
  EXPECT_EQ(SendBest(2500), "Congratulations! Your score of 2500 is ranked number 1 in this "
                            "season's rankings (2 players).");
  account.SetAccountCode("anna");
  EXPECT_EQ(SendBest(2600),
            "Congratulations! Your score of 2600 is ranked number 1 in this season's rankings "
            "(2 players).");
  EXPECT_EQ(answered, 3);

  Process season({kServer, "--db", Db(), "--new-season", "Season 7"});
  EXPECT_EQ(season.ReadLine(), "Season 2 started: Season 7\n");
  EXPECT_EQ(season.Stop(0), 0);

  EXPECT_EQ(SendBest(2700), std::string(kSeasonResetMessage));
  EXPECT_EQ(scores->Token, 2);
  EXPECT_EQ(scores->TokenText, "Season 7");
  EXPECT_EQ(session.BestGameWin, 0);  // cleared by the new season
  EXPECT_EQ(SendBest(300), "Congratulations! Your score of 300 is ranked number 1 in this "
                           "season's rankings (1 player).");
  const std::string page = Page();
  EXPECT_NE(page.find("Season 2: Season 7"), std::string::npos);
  EXPECT_EQ(page.find("2600"), std::string::npos);
  EXPECT_EQ(server->Stop(SIGTERM), 0);
}

TEST_F(RankingsEndToEnd, AServerThatIsGoneIsReportedAndTheScoreKept) {
  EXPECT_EQ(server->Stop(SIGINT), 0);
  const std::string shown = SendBest(900);
  EXPECT_EQ(shown.rfind(std::string(kNotSentMessage), 0), 0u) << shown;
  EXPECT_EQ(answered, 0);
  EXPECT_EQ(session.BestGameWin, 900);
}

}  // namespace
}  // namespace zolbrant
