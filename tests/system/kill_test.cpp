// The game killed at random moments while it plays and saves: every start after a kill finds
// sound copies, books that add up and every completed game with its win.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "persistence/game_definition.h"
#include "persistence/profile.h"
#include "platform/system/posix_file_system.h"
#include "platform/system/sqlite_store.h"

namespace zolbrant {
namespace {

namespace fs = std::filesystem;

// What the player tool reports after each completed game.
struct Played {
  std::int32_t Games = 0;
  double Credits = 0;
  double Bank = 0;
  double Win = 0;
  std::int32_t FreeGames = 0;  // left to play, held back by a flower bonus or not
};

// Starts the player tool on folder and store; its reports come through a pipe.
struct Player {
  pid_t Pid = -1;
  FILE* Reports = nullptr;

  Player(const fs::path& folder, const fs::path& store) {
    int out[2];
    if (::pipe(out) != 0) return;
    Pid = ::fork();
    if (Pid == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      ::close(out[1]);
      const std::string tool = std::string(ZOLBRANT_TOOLS_DIR) + "/zolbrant-saved-play";
      // A feature every fifth paid game, so kills land in free games too.
      ::execl(tool.c_str(), tool.c_str(), folder.c_str(), store.c_str(), "0", "5", nullptr);
      ::_exit(127);
    }
    ::close(out[1]);
    Reports = ::fdopen(out[0], "r");
  }
  ~Player() {
    if (Pid > 0) {
      ::kill(Pid, SIGKILL);
      ::waitpid(Pid, nullptr, 0);
    }
    if (Reports != nullptr) std::fclose(Reports);
  }
  bool Next(Played& played) {
    return Reports != nullptr &&
           std::fscanf(Reports, "%d %lf %lf %lf %d", &played.Games, &played.Credits, &played.Bank,
                       &played.Win, &played.FreeGames) == 5;
  }
  // Kills it and returns the last completed game it reported.
  Played KillAndRead(Played last) {
    ::kill(Pid, SIGKILL);
    ::waitpid(Pid, nullptr, 0);
    Pid = -1;
    for (Played next; Next(next);) last = next;
    return last;
  }
};

int Rounds() {
  const char* rounds = std::getenv("ZOLBRANT_KILL_ROUNDS");
  return rounds != nullptr ? std::atoi(rounds) : 30;
}

// A game folder with the shipped definition and a store beside it, removed afterwards.
struct KillFolder {
  fs::path root;
  fs::path folder;
  fs::path store;

  KillFolder() {
    std::string pattern = (fs::temp_directory_path() / "zolbrant-kill-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    root = pattern;
    folder = root / "game";
    store = root / "store.sqlite3";
    fs::create_directory(folder);
    fs::copy(fs::path(ZOLBRANT_SOURCE_DIR) / "game" / kGameDefFileName, folder);
  }
  ~KillFolder() {
    std::error_code ignored;
    if (!root.empty()) fs::remove_all(root, ignored);
  }
};

// A kill inside a flower bonus leaves the feature's own games held back beside the flower
// games won so far; the next start plays both, so both are the free games left.
TEST(KillTest, FreeGamesAFlowerBonusHoldsBackAreReportedAsLeft) {
  const KillFolder dir;
  ASSERT_FALSE(dir.root.empty());
  {
    Player player(dir.folder, dir.store);  // makes the profile
    Played first;
    ASSERT_TRUE(player.Next(first)) << "zolbrant-saved-play did not start (build it)";
  }
  double win = 0;
  {
    // Saved as a flower bonus saves after its first respin: no flower games yet.
    GameSession s;
    s.GameFolder = dir.folder.string();
    PosixFileSystem files;
    ASSERT_EQ(LoadGameDef(files, s), GameDefLoad::Loaded);
    SqliteStore sqlite(dir.store.string());
    PlayerProfile profile(s, sqlite, files);
    ApplyNewProfileDefaults(s);
    ASSERT_TRUE(profile.LoadPlayerProfile());
    s.Meters.CurrentWin += 1000;
    win = s.Meters.CurrentWin;
    s.Feature.FreeGamesRemaining = 0;
    s.Feature.SuspendedFreeGames = 3;
    s.Bet.WinMultiplier = 2;
    profile.Save();
  }
  Player player(dir.folder, dir.store);
  Played start;
  ASSERT_TRUE(player.Next(start));
  EXPECT_EQ(start.Win, win);
  EXPECT_EQ(start.FreeGames, 3);
}

TEST(KillTest, EveryCompletedGameAndItsWinSurviveAKillAtAnyMoment) {
  const KillFolder dir;
  ASSERT_FALSE(dir.root.empty());
  const fs::path& folder = dir.folder;
  const fs::path& store = dir.store;

  std::mt19937 random(std::random_device{}());
  int in_features = 0;
  for (int round = 0; round < Rounds(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Played last;
    {
      Player player(folder, store);
      ASSERT_TRUE(player.Next(last)) << "zolbrant-saved-play did not start (build it)";
      ::usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(random));
      last = player.KillAndRead(last);
    }

    // The next start, as the game makes it.
    GameSession s;
    s.GameFolder = folder.string();
    PosixFileSystem files;
    ASSERT_EQ(LoadGameDef(files, s), GameDefLoad::Loaded);
    SqliteStore sqlite(store.string());
    PlayerProfile profile(s, sqlite, files);
    ApplyNewProfileDefaults(s);
    ASSERT_TRUE(profile.LoadPlayerProfile());
    const auto notices = profile.TakeNotices();
    EXPECT_TRUE(notices.empty()) << notices.front();

    // The books: every bet and collected win moved the credits and the win/loss alike, and
    // loans moved the credits and the bank; each paid game bet 200 (the first start counts one
    // game without a bet).
    EXPECT_EQ(s.Meters.Credits + s.Meters.BankBalance - s.Counters.HistoryWinLoss, 0);
    EXPECT_EQ(s.Counters.HistoryTurnover, (s.Counters.GamesPlayed - 1) * 200.0);
    // A kill inside a flower bonus leaves the feature's games held back beside the flower games;
    // the next start plays both.
    const std::int32_t free_games_left =
        s.Feature.FreeGamesRemaining + s.Feature.SuspendedFreeGames;
    in_features += free_games_left > 0 ? 1 : 0;

    // Nothing completed is lost: the start finds the last completed game as it was reported,
    // or the game in flight saved after it (a paid game, or kept free games being played). A
    // game in flight may have borrowed from the bank before its bet, which moves money between
    // the two meters only.
    const double money = s.Meters.Credits + s.Meters.BankBalance;
    const double reported_money = last.Credits + last.Bank;
    const bool as_reported = s.Counters.GamesPlayed == last.Games && money == reported_money &&
                             s.Meters.CurrentWin == last.Win && free_games_left == last.FreeGames;
    const bool next_game = s.Counters.GamesPlayed == last.Games + 1;
    // Kept free games being played add to the win; scatters in them may add free games.
    const bool kept_free_games_going = s.Counters.GamesPlayed == last.Games &&
                                       money == reported_money && last.FreeGames > 0 &&
                                       s.Meters.CurrentWin >= last.Win;
    EXPECT_TRUE(as_reported || next_game || kept_free_games_going)
        << "reported " << last.Games << " games, " << reported_money << " money, win " << last.Win
        << ", " << last.FreeGames << " free games; found " << s.Counters.GamesPlayed << ", "
        << money << ", " << s.Meters.CurrentWin << ", " << free_games_left;
    if (HasFailure()) break;
  }
  std::printf("kills that stopped a feature: %d of %d\n", in_features, Rounds());
}

}  // namespace
}  // namespace zolbrant
