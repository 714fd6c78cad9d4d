/*
 * Implements RankingStore over one SQLite connection. Every public call is serialised with mutex_,
 * and writes are wrapped in explicit transactions. The constructor opens or creates the file,
 * switches to WAL, creates the seasons and scores tables and the rank index, and inserts season 1
 * if it is absent. Statement and Transaction are scoped helpers: the statement is finalised, and
 * an uncommitted transaction is rolled back, when they leave scope, including through exceptions.
 * Ranks are computed in SQL as one plus the number of strictly higher scores, so equal scores
 * share a rank.
 */
#include "rankings_server/sqlite_ranking_store.h"

#include <sqlite3.h>

#include <stdexcept>

namespace zolbrant::rankings {
namespace {

// With a null handle the message says "no database" instead of calling sqlite3_errmsg.
[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
  throw std::runtime_error(what + ": " + (db != nullptr ? sqlite3_errmsg(db) : "no database"));
}

void Exec(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db, sql);
}

// A prepared statement with its parameters bound by position.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail(db, sql);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int i, std::int64_t v) {
    sqlite3_bind_int64(stmt_, i, v);
    return *this;
  }
  Statement& Bind(int i, const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may go away before Step. The
    // explicit length takes the string's full size.
    sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // True while there is a row.
  bool Step() {
    // Any result other than a row or done throws, including SQLITE_BUSY once the busy timeout has
    // run out.
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_, "step");
  }
  std::int64_t Int(int col) { return sqlite3_column_int64(stmt_, col); }
  std::string Text(int col) {
    const auto* text = sqlite3_column_text(stmt_, col);
    // A NULL column reads as an empty string.
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Rolls back unless committed, so an exception half-way leaves nothing behind.
class Transaction {
 public:
  // BEGIN IMMEDIATE takes the write lock at once, so a read-then-write in Submit or StartSeason
  // cannot interleave with another connection's write.
  explicit Transaction(sqlite3* db) : db_(db) { Exec(db, "BEGIN IMMEDIATE"); }
  ~Transaction() {
    // The rollback's result is ignored, so the destructor never throws.
    if (!done_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  void Commit() {
    // done_ is set only after COMMIT succeeds. A failed commit throws, and the destructor then
    // still rolls back.
    Exec(db_, "COMMIT");
    done_ = true;
  }

 private:
  sqlite3* db_;
  bool done_ = false;
};

}  // namespace

SqliteRankingStore::SqliteRankingStore(const std::string& path,
                                       const std::string& first_season_text) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    // The error text is read before sqlite3_close releases the handle, which SQLite can allocate
    // even when the open fails.
    const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "cannot open";
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error("cannot open " + path + ": " + message);
  }
  try {
    // Waits up to 5000 ms on locks held by other connections before a statement fails.
    sqlite3_busy_timeout(db_, 5000);
    Exec(db_, "PRAGMA journal_mode=WAL");
    // The key (account, game, season) keeps one row per account, game and season. The index on
    // (game, season, score DESC) serves the rank counts and the top lists.
    Exec(db_,
         "CREATE TABLE IF NOT EXISTS seasons (number INTEGER PRIMARY KEY, text TEXT NOT NULL, "
         "started TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP);"
         "CREATE TABLE IF NOT EXISTS scores (account TEXT NOT NULL, game TEXT NOT NULL, "
         "season INTEGER NOT NULL, score INTEGER NOT NULL, bet INTEGER NOT NULL, "
         "games_played INTEGER NOT NULL, machine TEXT NOT NULL, computer TEXT NOT NULL, "
         "installation INTEGER NOT NULL, version TEXT NOT NULL, "
         "updated TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP, "
         "PRIMARY KEY (account, game, season));"
         "CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (game, season, score DESC);");
    Transaction t(db_);
    // INSERT OR IGNORE keeps an existing season 1 and its text, so reopening an existing database
    // changes no season.
    Statement insert(db_, "INSERT OR IGNORE INTO seasons (number, text) VALUES (1, ?)");
    insert.Bind(1, first_season_text).Step();
    t.Commit();
  } catch (...) {
    sqlite3_close(db_);
    throw;
  }
}

SqliteRankingStore::~SqliteRankingStore() {
  sqlite3_close(db_);
}

// Callers must hold mutex_. The highest season number is the current season, and an empty table
// throws.
Season SqliteRankingStore::CurrentSeasonLocked() {
  Statement q(db_, "SELECT number, text FROM seasons ORDER BY number DESC LIMIT 1");
  if (!q.Step()) Fail(db_, "no season");
  return Season{static_cast<std::int32_t>(q.Int(0)), q.Text(1)};
}

Season SqliteRankingStore::CurrentSeason() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return CurrentSeasonLocked();
}

Season SqliteRankingStore::StartSeason(const std::string& text) {
  const std::lock_guard<std::mutex> lock(mutex_);
  Transaction t(db_);
  const Season current = CurrentSeasonLocked();
  // INT32_MAX is refused so the returned number current+1 cannot overflow; the stored value is
  // computed in 64 bits.
  if (current.Number == INT32_MAX) throw std::runtime_error("no season number left");
  Statement insert(db_, "INSERT INTO seasons (number, text) VALUES (?, ?)");
  insert.Bind(1, std::int64_t{current.Number} + 1).Bind(2, text).Step();
  t.Commit();
  return Season{current.Number + 1, text};
}

SubmitOutcome SqliteRankingStore::Submit(const ScoreEntry& e, std::int32_t season) {
  const std::lock_guard<std::mutex> lock(mutex_);
  Transaction t(db_);
  SubmitOutcome outcome;
  {
    Statement find(db_, "SELECT score FROM scores WHERE account = ? AND game = ? AND season = ?");
    find.Bind(1, e.AccountCode).Bind(2, e.GameCode).Bind(3, season);
    const bool stored = find.Step();
    // An equal score is not an improvement: with 500 stored and 500 submitted, Improved is false
    // and Best is 500. find.Int(0) is read only when a row exists.
    outcome.Improved = !stored || e.Score > find.Int(0);
    outcome.Best = outcome.Improved ? e.Score : find.Int(0);
  }
  if (outcome.Improved) {
    // INSERT OR REPLACE overwrites the row with the same key and sets updated to now.
    Statement put(db_,
                  "INSERT OR REPLACE INTO scores (account, game, season, score, bet, "
                  "games_played, machine, computer, installation, version, updated) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, CURRENT_TIMESTAMP)");
    put.Bind(1, e.AccountCode).Bind(2, e.GameCode).Bind(3, season).Bind(4, e.Score);
    put.Bind(5, e.Bet).Bind(6, e.GamesPlayed).Bind(7, e.MachineId).Bind(8, e.ComputerName);
    put.Bind(9, e.Installation).Bind(10, e.Version).Step();
  }
  // Rank is one plus the count of strictly higher scores in the game and season, and Players is
  // the count of all rows there. For scores 900, 700, 700 and 500, both 700s get rank 2 and
  // Players is 4. The counts run after the write, inside the same transaction.
  Statement rank(db_,
                 "SELECT (SELECT COUNT(*) FROM scores WHERE game = ?1 AND season = ?2 AND "
                 "score > ?3) + 1, (SELECT COUNT(*) FROM scores WHERE game = ?1 AND season = ?2)");
  rank.Bind(1, e.GameCode).Bind(2, season).Bind(3, outcome.Best);
  // The aggregate query always yields one row, so Step's result is not checked.
  rank.Step();
  outcome.Rank = rank.Int(0);
  outcome.Players = rank.Int(1);
  t.Commit();
  return outcome;
}

std::vector<std::string> SqliteRankingStore::Games(std::int32_t season) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // Each game appears once, sorted by name.
  Statement q(db_, "SELECT DISTINCT game FROM scores WHERE season = ? ORDER BY game");
  q.Bind(1, season);
  std::vector<std::string> games;
  while (q.Step()) games.push_back(q.Text(0));
  return games;
}

std::vector<RankingRow> SqliteRankingStore::Top(const std::string& game, std::int32_t season,
                                                int limit) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // Equal scores are ordered by earliest update, then by account code, and share one rank, so a
  // page can read 1, 2, 2, 4.
  Statement q(db_,
              "SELECT account, score, (SELECT COUNT(*) FROM scores AS b WHERE b.game = a.game "
              "AND b.season = a.season AND b.score > a.score) + 1 FROM scores AS a "
              "WHERE game = ? AND season = ? ORDER BY score DESC, updated, account LIMIT ?");
  // limit is bound as an integer; in SQLite a negative LIMIT sets no bound.
  q.Bind(1, game).Bind(2, season).Bind(3, limit);
  std::vector<RankingRow> rows;
  while (q.Step()) rows.push_back(RankingRow{q.Int(2), q.Text(0), q.Int(1)});
  return rows;
}

}  // namespace zolbrant::rankings
