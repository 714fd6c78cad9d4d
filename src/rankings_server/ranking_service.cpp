/*
 * Applies the ranking server's rules to requests. Submit checks Basic credentials against the
 * configured user and password, then parses the query and verifies two MD5 checks salted with
 * configured secrets. It answers a game on an older season with a TOKENUPDATE reply; otherwise it
 * stores the score and returns a sentence about its rank. RankingPage builds one escaped HTML
 * table per game from the store, and NewSeason validates the text before the store starts the
 * season. Store exceptions become 500 replies, and failed checks become 401 or 400 replies through
 * Refused.
 */
#include "rankings_server/ranking_service.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "rankings_server/submission_parser.h"
#include "scores/score_records.h"  // kTokenTextMax

namespace zolbrant::rankings {
namespace {

constexpr int kPageRows = 100;

// Refusals are plain text in the form "Refused: reason." followed by a newline.
Reply Refused(int status, const std::string& reason) {
  return Reply{status, "Refused: " + reason + ".\n"};
}

// Differs in time only with the length, not with where the texts differ.
bool SameSecret(std::string_view a, std::string_view b) {
  // Only texts of equal length reach the loop. Each byte pair is XORed and ORed into diff, rather
  // than returning at the first mismatch.
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

std::string Sentence(const Submission& s, const SubmitOutcome& o) {
  const std::string score = std::to_string(s.Score);
  const std::string rank = std::to_string(o.Rank);
  const std::string players = std::to_string(o.Players);
  // Not improved means the store already holds an equal or higher best, so the reply quotes that
  // stored best alongside the submitted score.
  if (!o.Improved) {
    return "Your score of " + score + " has already been recorded: your best this season is " +
           std::to_string(o.Best) + ", at rank " + rank + " of " + players + ".";
  }
  // Rank 1 gets a congratulation and uses the singular "player" when it is the only entry; other
  // ranks always say "players".
  if (o.Rank == 1) {
    return "Congratulations! Your score of " + score +
           " is ranked number 1 in this season's rankings (" + players +
           (o.Players == 1 ? " player)." : " players).");
  }
  return "Your score of " + score + " is a new ranking: number " + rank + " of " + players +
         " players this season.";
}

}  // namespace

// Every other byte, including non-ASCII ones, is copied unchanged.
std::string HtmlEscape(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

RankingService::RankingService(RankingStore& store, RankingConfig secrets, Md5Hex md5)
    : store_(store), secrets_(std::move(secrets)), md5_(std::move(md5)) {}

Reply RankingService::Submit(std::string_view query, std::string_view authorization) {
  // A missing or unparsable header, a wrong user and a wrong password all give the same 401 text.
  // Authentication comes before any parsing of the query.
  const auto credentials = ParseBasicAuthorization(authorization);
  if (!credentials || !SameSecret(credentials->User, secrets_.UserId) ||
      !SameSecret(credentials->Password, secrets_.Password)) {
    return Refused(401, "wrong user name or password");
  }
  const ParsedSubmission parsed = ParseSubmission(query);
  // The parser's own error text becomes the refusal reason.
  if (!parsed.Value) return Refused(400, parsed.Error);
  const Submission& s = *parsed.Value;
  // The score check is the MD5 hex of account code, score text and Salt2 joined in that order. It
  // must equal the submitted ScoreCheck exactly, letter case included.
  if (md5_(s.AccountCode + s.ScoreText + secrets_.Salt2) != s.ScoreCheck)
    return Refused(400, "the score check does not match the score");
  // The record check must be the literal "OK" followed by the MD5 hex of the score text and Salt1.
  if (s.RecordCheck != "OK" + md5_(s.ScoreText + secrets_.Salt1))
    return Refused(400, "the score does not match the game's own record of it");
  try {
    const Season season = store_.CurrentSeason();
    // A token behind the current season gets status 200 with the season number and text joined by
    // "*", and nothing is stored. A token equal to or ahead of the season is accepted.
    if (s.Token < season.Number) {
      return Reply{200, "TOKENUPDATE " + std::to_string(season.Number) + "*" + season.Text};
    }
    const ScoreEntry entry{s.AccountCode, s.GameCode,     s.Score,        s.Bet,    s.GamesPlayed,
                           s.MachineId,   s.ComputerName, s.Installation, s.Version};
    // The score is stored under the current season number, not the submitted token.
    return Reply{200, Sentence(s, store_.Submit(entry, season.Number))};
  } catch (const std::exception&) {
    return Reply{500, "The ranking could not be stored, please try again later.\n"};
  }
}

Reply RankingService::RankingPage() {
  try {
    const Season season = store_.CurrentSeason();
    // The season text and every game and account code are HTML-escaped; numbers are written as
    // decimal text.
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<title>Zolbrant rankings</title><style>body{font-family:sans-serif;margin:2em}"
        "table{border-collapse:collapse;margin-bottom:2em}td,th{padding:.2em .8em;"
        "border-bottom:1px solid #ccc;text-align:left}td.n{text-align:right}</style></head>"
        "<body>\n<h1>Zolbrant rankings</h1>\n<p>Season " +
        std::to_string(season.Number) + ": " + HtmlEscape(season.Text) + "</p>\n";
    const auto games = store_.Games(season.Number);
    if (games.empty()) page += "<p>No scores yet this season.</p>\n";
    for (const std::string& game : games) {
      page += "<h2>Game " + HtmlEscape(game) +
              "</h2>\n<table><tr><th>Rank</th><th>Player</th><th>Score</th></tr>\n";
      // Each game lists at most kPageRows rows, in the order and with the ranks the store returns.
      for (const RankingRow& row : store_.Top(game, season.Number, kPageRows)) {
        page += "<tr><td class=\"n\">" + std::to_string(row.Rank) + "</td><td>" +
                HtmlEscape(row.AccountCode) + "</td><td class=\"n\">" + std::to_string(row.Score) +
                "</td></tr>\n";
      }
      page += "</table>\n";
    }
    page += "</body></html>\n";
    return Reply{200, page, "text/html; charset=utf-8"};
  } catch (const std::exception&) {
    return Reply{500, "The ranking cannot be read, please try again later.\n"};
  }
}

Reply RankingService::NewSeason(const std::string& text) {
  // Accepts 1 to kTokenTextMax characters, each from space (0x20) to tilde (0x7E). Control
  // characters and every non-ASCII byte are rejected.
  const bool fits =
      !text.empty() && text.size() <= kTokenTextMax &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
  if (!fits) return Refused(400, "a season text is 1 to 45 printable ASCII characters");
  try {
    const Season season = store_.StartSeason(text);
    return Reply{200,
                 "Season " + std::to_string(season.Number) + " started: " + season.Text + "\n"};
  } catch (const std::exception& e) {
    // Unlike the other 500 replies, this one carries the store's exception message.
    return Reply{500, std::string("The season could not be started: ") + e.what() + "\n"};
  }
}

}  // namespace zolbrant::rankings
