#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/session.h"
#include "platform/digest.h"
#include "platform/http.h"
#include "scores/ranking_config.h"

namespace zolbrant {

// Where the ranking server takes submissions.
inline constexpr std::string_view kSubmissionPath = "/xenaphp/raddhighscore3.php";
inline constexpr std::string_view kGameCode = "23";
inline constexpr std::string_view kFormatCode = "901013";
// A bet per line above this is sent as 0.
inline constexpr std::int32_t kLargestSentBet = 1000;

// Who sends: the account the ranking server knows the player by and the machine it comes from.
struct SubmissionIdentity {
  std::string AccountCode;
  std::string MachineId;     // at most six characters
  std::string ComputerName;  // without spaces
  std::int32_t InstallationNumber = 0;
};

// The best win that is sent: the feature record when it is larger, else the base-game one.
struct ChosenRecord {
  bool Feature = false;
  double Win = 0;
  std::string ScoreText;  // the win rounded to a whole number, half away from zero
  std::int32_t Bet = 0;
  std::int32_t Token = 0;
  std::string Check;  // the check text stored with the win
};
ChosenRecord ChooseRecord(const BestScores& best);

// True when the rounded score is above zero.
bool HasPositiveScore(const ChosenRecord& record);

// MD5 hex of account code + score text + the second salt.
std::string ScoreCheck(Digest& digest, const std::string& account_code,
                       const std::string& score_text, const RankingConfig& config);
// "OK" + MD5 hex of score text + the first salt when that equals the stored check, else "CSI".
std::string RecordCheck(Digest& digest, const ChosenRecord& record, const RankingConfig& config);

// The fields of a submission in the order the server reads them.
using SubmissionFields = std::vector<std::pair<std::string, std::string>>;
SubmissionFields BuildSubmissionFields(const GameSession& session, const ChosenRecord& record,
                                       const SubmissionIdentity& identity,
                                       const RankingConfig& config, Digest& digest);

// Escapes everything but letters, digits and "-._~" as %XX, so no value can break the "&&"
// separators or the URL.
std::string UrlEscape(std::string_view text);
// "GRC=...&&S=...&&..." with every value escaped.
std::string SubmissionQuery(const SubmissionFields& fields);
// The server's base URL: the configured host with its scheme; a host without one gets https,
// except the local machine, which gets http. No trailing '/'.
std::string RankingBaseUrl(const RankingConfig& config);
HttpRequest SubmissionRequest(const SubmissionFields& fields, const RankingConfig& config);

// What a reply body asks the voice to say.
enum class ReplyVoice { None, Rejected, NumberOne, NewRanking };
ReplyVoice VoiceFor(std::string_view body);

}  // namespace zolbrant
