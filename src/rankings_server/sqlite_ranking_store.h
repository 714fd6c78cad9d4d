#pragma once
#include <mutex>
#include <string>

#include "rankings_server/ranking_store.h"

struct sqlite3;

namespace zolbrant::rankings {

// The rankings in one SQLite file (created with its tables when missing). One connection behind
// a mutex serves the server's threads; WAL and a busy time-out let the administrator's season
// command write while the server runs.
class SqliteRankingStore final : public RankingStore {
 public:
  // Throws std::runtime_error when the file cannot be opened or set up.
  explicit SqliteRankingStore(const std::string& path, const std::string& first_season_text);
  ~SqliteRankingStore() override;
  SqliteRankingStore(const SqliteRankingStore&) = delete;
  SqliteRankingStore& operator=(const SqliteRankingStore&) = delete;

  Season CurrentSeason() override;
  Season StartSeason(const std::string& text) override;
  SubmitOutcome Submit(const ScoreEntry& entry, std::int32_t season) override;
  std::vector<std::string> Games(std::int32_t season) override;
  std::vector<RankingRow> Top(const std::string& game, std::int32_t season, int limit) override;

 private:
  Season CurrentSeasonLocked();
  std::mutex mutex_;
  sqlite3* db_ = nullptr;
};

}  // namespace zolbrant::rankings
