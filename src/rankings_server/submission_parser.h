#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zolbrant::rankings {

// The longest query a submission can need; anything longer is refused unread.
inline constexpr std::size_t kMaxQueryLength = 2048;

// One score as the game sends it, every field checked for form and range.
struct Submission {
  std::string AccountCode;        // GRC
  std::string ScoreText;          // S: the score as sent, digits only
  std::int64_t Score = 0;         //    and its value, 1 .. 999,999,999,999,999
  std::string GameCode;           // GT
  std::int32_t ReelCount = 0;     // RC
  std::string Version;            // GV
  std::string ScoreCheck;         // SC
  std::int32_t Bet = 0;           // BET
  std::int64_t GamesPlayed = 0;   // GP
  std::string MachineId;          // H
  std::int32_t Token = 0;         // TV: the season the score was made in
  std::string FormatCode;         // GC
  std::string ComputerName;       // N
  std::int32_t Installation = 0;  // SP
  std::string RecordCheck;        // C5
};

struct ParsedSubmission {
  std::optional<Submission> Value;
  std::string Error;  // why it was refused, a sentence for the sender
};

// Reads the query of a submission: "GRC=..&&S=..&&..", values percent-escaped. Every field must
// appear once; unknown, repeated, empty, oversized, malformed and non-ASCII fields are refused.
ParsedSubmission ParseSubmission(std::string_view query);

// Decodes %XX escapes; nullopt for a broken escape.
std::optional<std::string> PercentDecode(std::string_view text);

// The user and password of a "Basic ..." Authorization header; nullopt when it is not one.
struct BasicCredentials {
  std::string User;
  std::string Password;
};
std::optional<BasicCredentials> ParseBasicAuthorization(std::string_view header);

}  // namespace zolbrant::rankings
