#pragma once
#include <string>
#include <string_view>

#include "platform/files.h"

namespace zolbrant {

// The ranking configuration file in the game folder. Lines are "key=value" (blanks around key
// and value do not count); '#' starts a comment line. A deployment points the game at its own
// ranking server with it.
inline constexpr std::string_view kRankingConfigFileName = "ranking.cfg";

// What the game shares with its ranking server. The salts go into the check texts of best wins
// and submissions, so they must match the server's copy exactly.
inline constexpr std::string_view kDefaultRankingHost = "127.0.0.1:8723";

struct RankingConfig {
  // "host": server host name, optionally with ":port" and a scheme ("http://", "https://");
  // without a scheme the local machine is reached over http, any other server over https.
  std::string Host;
  std::string UserId;    // "user": basic-authentication user id
  std::string Password;  // "password": basic-authentication password
  std::string Salt1;     // "salt1": makes the check texts of best wins and submissions
  std::string Salt2;     // "salt2": makes the score check of a submission
};

// The values the game ships with, so that it works without a configuration file.
RankingConfig DefaultRankingConfig();

// The defaults with the known keys of text applied. A value must be non-empty printable ASCII;
// other lines, unknown keys and bad values are skipped so a damaged file cannot break scoring.
RankingConfig ParseRankingConfig(std::string_view text);

// Reads game_folder + "/" + kRankingConfigFileName from files; the defaults when it cannot be
// read.
RankingConfig LoadRankingConfig(const FileSystem& files, const std::string& game_folder);

}  // namespace zolbrant
