#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zolbrant::rankings {

// A score season: the server hands its number and text to games still on an older one.
struct Season {
  std::int32_t Number = 1;
  std::string Text;
};

// One accepted score, as kept.
struct ScoreEntry {
  std::string AccountCode;
  std::string GameCode;
  std::int64_t Score = 0;
  std::int32_t Bet = 0;
  std::int64_t GamesPlayed = 0;
  std::string MachineId;
  std::string ComputerName;
  std::int32_t Installation = 0;
  std::string Version;
};

struct SubmitOutcome {
  bool Improved = false;  // the score is now the account's best
  std::int64_t Best = 0;  // the account's best after the submission
  std::int64_t Rank = 0;  // of that best, 1 the top
  std::int64_t Players = 0;
};

struct RankingRow {
  std::int64_t Rank = 0;
  std::string AccountCode;
  std::int64_t Score = 0;
};

// Where the rankings live: one best score per account code, game code and season. Every call is
// safe from several threads at once and each submission is one transaction. Failures throw
// std::runtime_error. SQLite serves one machine; a deployment that outgrows it implements this
// interface over a shared database server.
class RankingStore {
 public:
  virtual ~RankingStore() = default;

  virtual Season CurrentSeason() = 0;
  // Starts the next season with text; returns it.
  virtual Season StartSeason(const std::string& text) = 0;
  // Keeps entry as the account's best of season when it beats the stored one.
  virtual SubmitOutcome Submit(const ScoreEntry& entry, std::int32_t season) = 0;
  // The games with scores in season, and the best limit scores of one of them.
  virtual std::vector<std::string> Games(std::int32_t season) = 0;
  virtual std::vector<RankingRow> Top(const std::string& game, std::int32_t season, int limit) = 0;
};

}  // namespace zolbrant::rankings
