/*
 * Keeps the top-ten table of base-game wins in a file in the game folder and the score season in
 * the keyed store. Construction loads the table, then the season: a stored season clears older
 * best wins, and a missing one stores the default. A ranking-server reply can move the season,
 * which stores it, clears best wins whose token is below it and saves the profile. Check texts
 * hash the win text with the first salt.
 */
#include "scores/high_scores.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "scores/best_wins.h"

namespace zolbrant {
namespace {

const std::string kSeasonKeyText{kSeasonKey};
const std::string kSeasonValueText{kSeasonValueName};

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// A season update reads "TOKENUPDATE" and one separator, then the season number, '*' and the
// season text. Anything else is not a season the game can keep.
std::optional<ScoreSeason> ParseSeasonUpdate(std::string_view text) {
  // Drops the first 12 characters, "TOKENUPDATE" and its separator, whatever they are. For
  // example, "TOKENUPDATE 7*Spring" gives token 7 and text "Spring".
  text.remove_prefix(std::min<std::size_t>(12, text.size()));
  const std::size_t star = text.find('*');
  if (star == std::string_view::npos) return std::nullopt;
  std::string_view number = text.substr(0, star);
  while (!number.empty() && number.front() == ' ') number.remove_prefix(1);
  // Leading spaces and one '+' are allowed; the rest up to '*' must parse fully as a number, and
  // the season text is cut to kTokenTextMax characters.
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  ScoreSeason season;
  const auto [end, error] =
      std::from_chars(number.data(), number.data() + number.size(), season.Token);
  if (number.empty() || error != std::errc{} || end != number.data() + number.size())
    return std::nullopt;
  season.TokenText = text.substr(star + 1, kTokenTextMax);
  return season;
}

}  // namespace

THighScores::THighScores(GameSession& session, HighScoresServices services, RankingConfig ranking)
    : session_(session), services_(std::move(services)), ranking_(std::move(ranking)) {
  LoadScores();
  LoadSeason();
}

std::string THighScores::FilePath() const {
  return session_.GameFolder + "/" + std::string(kTopTenFileName);
}

void THighScores::LoadScores() {
  if (const auto bytes = services_.files.ReadWholeFile(FilePath())) DecodeTopTen(*bytes, Entries);
}

void THighScores::SaveScores() {
  services_.files.WriteFileAtomic(FilePath(), EncodeTopTen(Entries));
}

void THighScores::LoadSeason() {
  const auto names = services_.store.ValueNames(kSeasonKeyText);
  // With no season value listed, the default Token and TokenText in memory are stored and no
  // record is cleared.
  if (std::find(names.begin(), names.end(), kSeasonValueText) == names.end()) {
    SaveToken();
    return;
  }
  // A block that is listed but cannot be read leaves the season alone rather than clearing
  // best wins against a default season.
  const auto block = services_.store.Read(kSeasonKeyText, kSeasonValueText);
  if (!block) return;
  const ScoreSeason season = DecodeSeasonBlock(*block, {Token, TokenText});
  Token = season.Token;
  TokenText = season.TokenText;
  ResetOldRecords();
}

void THighScores::SaveToken() {
  // When the key cannot be opened, nothing is written and the season lives only in memory.
  if (!services_.store.OpenKey(kSeasonKeyText)) return;
  services_.store.Write(kSeasonKeyText, kSeasonValueText, EncodeSeasonBlock({Token, TokenText}));
}

void THighScores::AddScore(double win) {
  if (session_.Activity.InFeature) return;
  // Entries is used from 1 to kTopTenCount. The first entry with a smaller win takes the new one
  // and each lower entry moves down, the last dropping out. With 500, 300, 300, 100, a new 300
  // takes place 4.
  for (std::size_t i = 1; i <= kTopTenCount; ++i) {
    if (Entries[i].Win < win) {
      std::copy_backward(Entries.begin() + static_cast<std::ptrdiff_t>(i), Entries.end() - 1,
                         Entries.end());
      Entries[i] = {win, services_.today()};
      SaveScores();
      return;
    }
  }
}

void THighScores::ResetOldRecords() {
  GameSession& s = session_;
  // Strict comparison: a best from the current season stays.
  if (s.Best.BestFeatureWinToken < Token) {
    s.Best.BestFeatureWin = 0;
    s.Best.BestFeatureWinToken = 0;
    s.Best.BestFeatureWinTokenText.clear();
    s.Best.BestFeatureWinNote.clear();
  }
  if (s.Best.BestGameWinToken < Token) {
    s.Best.BestGameWin = 0;
    s.Best.BestGameWinToken = 0;
    s.Best.BestGameWinTokenText.clear();
    s.Best.BestGameWinNote.clear();
  }
  services_.save_profile();
}

void THighScores::ProcessReply(std::string_view text) {
  // Tested first, so a reply holding both TOKENUPDATE and an error word is a season update, and a
  // malformed update shows no message at all.
  if (Contains(text, "TOKENUPDATE")) {
    // Checked before the announcement so that the player is never told of a reset that
    // does not happen.
    const auto season = ParseSeasonUpdate(text);
    if (!season) return;
    services_.dialogs.MessageBox(std::string(kSeasonResetMessage), "Information",
                                 DialogKind::Information, DialogButtons::Ok);
    Token = season->Token;
    TokenText = season->TokenText;
    SaveToken();
    ResetOldRecords();
  } else if (Contains(text, "html") || Contains(text, "parse") || Contains(text, "ubb") ||
             Contains(text, "syntax")) {
    services_.dialogs.MessageBox(std::string(kScoreServerErrorMessage), "Error", DialogKind::Error,
                                 DialogButtons::Ok);
  } else {
    services_.dialogs.MessageBox(std::string(text), "Information", DialogKind::Information,
                                 DialogButtons::Ok);
  }
}

std::string THighScores::CheckText(double win) {
  return services_.digest.Md5Hex(WinText(win) + ranking_.Salt1);
}

bool THighScores::IsMarked(std::size_t n) const {
  // An n outside 1..10 is never marked, nor is any entry before a best win exists; the win must
  // match the larger best exactly.
  const double marker = std::max(session_.Best.BestGameWin, session_.Best.BestFeatureWin);
  return n >= 1 && n <= kTopTenCount && marker > 0 && Entries[n].Win == marker;
}

}  // namespace zolbrant
