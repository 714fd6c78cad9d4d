#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/session.h"
#include "platform/dialogs.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/keyed_store.h"
#include "scores/ranking_config.h"
#include "scores/score_records.h"

namespace zolbrant {

inline constexpr std::string_view kTopTenFileName = "465E42A5-F183-83F5-FC6E-7BF1F4BE7355-h3.txt";
inline constexpr std::string_view kSeasonKey = "SOFTWARE\\MICROSOFT\\DIRECTX\\";
inline constexpr std::string_view kSeasonValueName = "{681DA11E-9B5F-4E9B-ACB1-672508CC5800}";

inline constexpr std::string_view kSeasonResetMessage =
    "The Highscores have been reset since your last highscore entry, your saved scores will now "
    "be reset. All games will now automatically reset their scores when they start.";
inline constexpr std::string_view kScoreServerErrorMessage =
    "Highscores server error, please contact support or try again later.";

// What the high scores need from the rest of the program.
struct HighScoresServices {
  KeyedStore& store;                   // holds the season block
  FileSystem& files;                   // holds the top-ten file
  Dialogs& dialogs;                    // shows the ranking server's replies
  Digest& digest;                      // makes check texts
  std::function<double()> today;       // the local date as a day count
  std::function<void()> save_profile;  // saves the player profile
};

// The top-ten table of base-game wins and the current score season.
class THighScores {
 public:
  // Loads the top-ten file of session.GameFolder. With a stored season block it takes that
  // season and clears the best wins of older seasons; without one it stores the default season.
  THighScores(GameSession& session, HighScoresServices services, RankingConfig ranking);

  bool Showing = false;  // the top-ten screen is on display
  TopTenTable Entries{};
  std::int32_t Token = 1;
  std::string TokenText{kDefaultTokenText};

  // File and store failures are silent: the values in memory stay as they are.
  void LoadScores();
  void SaveScores();
  void SaveToken();

  // Enters a base-game win into the table (free-games wins never do) and saves the table.
  // An equal win goes below the earlier ones.
  void AddScore(double win);
  // Clears each best win scored in an older season, then saves the profile.
  void ResetOldRecords();
  // Acts on the body of a ranking-server reply: a new season, a server error, or a message
  // for the player.
  void ProcessReply(std::string_view text);

  // MD5 hex of the decimal text of win followed by the first salt: the check text stored with
  // a best win and recomputed when it is submitted.
  std::string CheckText(double win);
  const RankingConfig& Ranking() const { return ranking_; }

  // Whether entry n (1..10) of the top-ten screen carries the "*": its win equals the larger
  // best win, and that is above 0.
  bool IsMarked(std::size_t n) const;

 private:
  std::string FilePath() const;
  void LoadSeason();

  GameSession& session_;
  HighScoresServices services_;
  RankingConfig ranking_;
};

}  // namespace zolbrant
