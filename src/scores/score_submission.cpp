/*
 * Assembles a ranking submission. ChooseRecord picks the larger best win and rounds it to text.
 * ScoreCheck and RecordCheck hash that text with the account code and the configured salts.
 * BuildSubmissionFields puts every value into a named, ordered list. SubmissionRequest joins the
 * base URL, the path and the escaped query, and attaches the configured credentials. VoiceFor maps
 * phrases in the reply body to a voice choice.
 */
#include "scores/score_submission.h"

#include <charconv>
#include <cmath>

#include "persistence/profile.h"  // kProgramVersionText

namespace zolbrant {
namespace {

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Whole-number text of any finite double; to_chars needs no integer range, so a damaged
// profile's huge best win cannot overflow.
std::string RoundedText(double win) {
  // NaN and infinities become "0", which HasPositiveScore then rejects.
  if (!std::isfinite(win)) return "0";
  // 400 bytes hold the 309 integer digits of the largest finite double plus a sign.
  char buffer[400];
  // std::round rounds halves away from zero, so 2.5 becomes "3" and -2.5 becomes "-3"; -0.4 rounds
  // to -0.0, which prints as "-0".
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, std::round(win), std::chars_format::fixed, 0)
          .ptr;
  std::string text(buffer, end);
  return text == "-0" ? "0" : text;
}

bool IsLocalHost(std::string_view host) {
  const std::size_t colon = host.rfind(':');
  const std::string_view name =
      colon == std::string_view::npos || host.starts_with('[') ? host : host.substr(0, colon);
  return name == "localhost" || name == "127.0.0.1" || name == "[::1]" ||
         name.starts_with("[::1]") || name.starts_with("127.");
}

}  // namespace

ChosenRecord ChooseRecord(const BestScores& best) {
  ChosenRecord record;
  // Only a strictly larger feature win is chosen, so with both wins at 500 the base-game record is
  // sent.
  record.Feature = best.BestFeatureWin > best.BestGameWin;
  record.Win = record.Feature ? best.BestFeatureWin : best.BestGameWin;
  record.Bet = record.Feature ? best.BestFeatureWinBet : best.BestGameWinBet;
  record.Token = record.Feature ? best.BestFeatureWinToken : best.BestGameWinToken;
  record.Check = record.Feature ? best.BestFeatureWinCheck : best.BestGameWinCheck;
  record.ScoreText = RoundedText(record.Win);
  return record;
}

bool HasPositiveScore(const ChosenRecord& record) {
  // Rejects "0", and also any negative text such as "-5".
  return !record.ScoreText.empty() && record.ScoreText != "0" && record.ScoreText.front() != '-';
}

std::string ScoreCheck(Digest& digest, const std::string& account_code,
                       const std::string& score_text, const RankingConfig& config) {
  return digest.Md5Hex(account_code + score_text + config.Salt2);
}

std::string RecordCheck(Digest& digest, const ChosenRecord& record, const RankingConfig& config) {
  const std::string check = digest.Md5Hex(record.ScoreText + config.Salt1);
  // The hash is recomputed from the rounded text and compared with the check stored beside the
  // win; only a match sends "OK" plus that hash.
  return check == record.Check ? "OK" + check : "CSI";
}

SubmissionFields BuildSubmissionFields(const GameSession& s, const ChosenRecord& record,
                                       const SubmissionIdentity& identity,
                                       const RankingConfig& config, Digest& digest) {
  // A bet of exactly 1000 is sent as it is, while 1001 is sent as 0.
  const std::int32_t bet = record.Bet > kLargestSentBet ? 0 : record.Bet;
  return {
      {"GRC", identity.AccountCode},
      {"S", record.ScoreText},
      {"GT", std::string(kGameCode)},
      {"RC", std::to_string(s.Machine.ReelCount)},
      {"GV", kProgramVersionText},
      {"SC", ScoreCheck(digest, identity.AccountCode, record.ScoreText, config)},
      {"BET", std::to_string(bet)},
      {"GP", std::to_string(s.Counters.GamesPlayed)},
      {"H", identity.MachineId},
      {"TV", std::to_string(record.Token)},
      {"GC", std::string(kFormatCode)},
      {"N", identity.ComputerName},
      {"SP", std::to_string(identity.InstallationNumber)},
      {"C5", RecordCheck(digest, record, config)},
  };
}

std::string UrlEscape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Only unreserved URL characters pass through unchanged; for example, a space becomes "%20"
    // and '&' becomes "%26".
    const bool plain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                       u == '-' || u == '.' || u == '_' || u == '~';
    if (plain) {
      out += c;
    } else {
      out += '%';
      // The high nibble selects the first hex digit and the low nibble the second, so byte 0xE9
      // becomes "%E9".
      out += kHex[u >> 4];
      out += kHex[u & 0x0F];
    }
  }
  return out;
}

std::string SubmissionQuery(const SubmissionFields& fields) {
  std::string query;
  for (const auto& [name, value] : fields) {
    // The separator goes only between fields, never before the first one.
    if (!query.empty()) query += "&&";
    query += name + "=" + UrlEscape(value);
  }
  return query;
}

std::string RankingBaseUrl(const RankingConfig& config) {
  std::string url = config.Host;
  while (!url.empty() && url.back() == '/') url.pop_back();
  if (url.find("://") == std::string::npos) {
    url = (IsLocalHost(url) ? "http://" : "https://") + url;
  }
  return url;
}

HttpRequest SubmissionRequest(const SubmissionFields& fields, const RankingConfig& config) {
  HttpRequest request;
  request.Url =
      RankingBaseUrl(config) + std::string(kSubmissionPath) + "?" + SubmissionQuery(fields);
  request.User = config.UserId;
  request.Password = config.Password;
  return request;
}

ReplyVoice VoiceFor(std::string_view body) {
  // The checks run in this order, so a body containing both "already been" and "new ranking" plays
  // the rejected voice.
  if (Contains(body, "already been")) return ReplyVoice::Rejected;
  if (Contains(body, "ranked number 1 in")) return ReplyVoice::NumberOne;
  if (Contains(body, "new ranking")) return ReplyVoice::NewRanking;
  return ReplyVoice::None;
}

}  // namespace zolbrant
