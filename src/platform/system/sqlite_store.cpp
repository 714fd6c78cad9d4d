#include "platform/system/sqlite_store.h"

#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace zolbrant {
namespace {

constexpr int kBusyTimeoutMs = 2000;
// Far above any value the game keeps; also keeps sizes inside SQLite's int lengths.
constexpr std::size_t kMaxValueSize = 16 * 1024 * 1024;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS keys(path TEXT PRIMARY KEY NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS vals(path TEXT NOT NULL, name TEXT NOT NULL, data BLOB NOT NULL,"
    " PRIMARY KEY(path, name)) WITHOUT ROWID;";

// One prepared statement, finalised on every way out.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    if (db != nullptr && sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
      sqlite3_finalize(stmt_);
      stmt_ = nullptr;
    }
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(stmt_); }

  bool Ok() const { return stmt_ != nullptr; }
  Statement& Text(int index, const std::string& text) {
    if (stmt_ != nullptr) {
      sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    return *this;
  }
  Statement& Blob(int index, const Bytes& data) {
    // A null pointer would bind SQL NULL; an empty value must stay an empty blob.
    static const std::uint8_t kNothing = 0;
    if (stmt_ != nullptr) {
      sqlite3_bind_blob(stmt_, index, data.empty() ? &kNothing : data.data(),
                        static_cast<int>(data.size()), SQLITE_TRANSIENT);
    }
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step() { return stmt_ == nullptr ? SQLITE_ERROR : sqlite3_step(stmt_); }
  bool Run() { return Step() == SQLITE_DONE; }
  std::string ColumnText(int column) const {
    const auto* text = sqlite3_column_text(stmt_, column);
    return text == nullptr
               ? std::string()
               : std::string(reinterpret_cast<const char*>(text),
                             static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
  }
  Bytes ColumnBlob(int column) const {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, column));
    const int size = sqlite3_column_bytes(stmt_, column);
    return data == nullptr ? Bytes() : Bytes(data, data + size);
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// True when the database answers and its pages are whole; a truncated file often opens and
// fails only when a missing page is read.
bool Sound(sqlite3* db) {
  Statement check(db, "PRAGMA quick_check");
  return check.Step() == SQLITE_ROW && check.ColumnText(0) == "ok";
}

// The path as a URI that opens the database read-only and unchanging.
std::string ReadOnlyUri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '?' || c == '#' || c == '%') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(c);
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 15];
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

// A name beside the store for a damaged one that is kept: the time it was set aside.
std::string KeptName(const std::string& path) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string kept = path + ".damaged-" + stamp;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(kept, ec); ++n) {
    kept = path + ".damaged-" + stamp + "-" + std::to_string(n);
  }
  return kept;
}

std::string FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

std::string DefaultStorePath() {
  if (std::string path = FromEnvironment("ZOLBRANT_STORE"); !path.empty()) return path;
  std::string data_home = FromEnvironment("XDG_DATA_HOME");
  // The base directory rules ignore a relative XDG_DATA_HOME.
  if (data_home.empty() || data_home.front() != '/') {
    data_home = FromEnvironment("HOME") + "/.local/share";
  }
  return data_home + "/zolbrant/store.sqlite3";
}

SqliteStore::SqliteStore(std::string path, Sync sync) : sync_(sync), path_(std::move(path)) {}

SqliteStore::~SqliteStore() {
  sqlite3_close(db_);
}

sqlite3* SqliteStore::Db() const {
  if (db_ != nullptr) return db_;
  if (path_.empty()) return nullptr;
  std::error_code ignored;
  const auto folder = std::filesystem::path(path_).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);

  // Every store this program makes has its tables; an existing empty file is a cut one.
  if (std::filesystem::is_regular_file(path_, ignored) &&
      std::filesystem::file_size(path_, ignored) == 0) {
    return nullptr;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
      SQLITE_OK) {
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // A commit to the write-ahead log is one append and one sync, and a crash or a power cut
    // leaves every commit whole or absent. A read-only database keeps its journal mode, hence
    // no check here.
    Exec(db, "PRAGMA journal_mode=WAL;");
    // A read-only database already has its tables; creating them is then a no-op that succeeds.
    if (Exec(db, sync_ == Sync::Durable ? "PRAGMA synchronous=FULL;" : "PRAGMA synchronous=OFF;") &&
        Exec(db, kSchema) && Sound(db)) {
      db_ = db;
      return db_;
    }
  }
  sqlite3_close(db);
  db = nullptr;
  // A database in a folder that cannot be written cannot make the log's index: it is read as it
  // stands, and every write fails.
  if (sqlite3_open_v2(ReadOnlyUri(path_).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                      nullptr) == SQLITE_OK &&
      Sound(db)) {
    db_ = db;
    return db_;
  }
  sqlite3_close(db);
  return nullptr;
}

bool SqliteStore::Usable() const {
  return Db() != nullptr;
}

bool SqliteStore::SetAsideAndRecreate(std::string& kept_as) {
  sqlite3_close(db_);
  db_ = nullptr;
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return false;
  const std::string kept = KeptName(path_);
  std::filesystem::rename(path_, kept, ec);
  if (ec) return false;
  // The log and index of the damaged database belong to it, not to the new one.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    std::error_code ignored;
    if (std::filesystem::exists(path_ + suffix, ignored)) {
      std::filesystem::rename(path_ + suffix, kept + suffix, ignored);
    }
  }
  kept_as = kept;
  return Db() != nullptr;
}

bool SqliteStore::OpenKey(const std::string& key) {
  if (KeyExists(key)) return true;
  return Statement(Db(), "INSERT OR IGNORE INTO keys(path) VALUES(?1)").Text(1, key).Run();
}

bool SqliteStore::KeyExists(const std::string& key) const {
  return Statement(Db(), "SELECT 1 FROM keys WHERE path = ?1").Text(1, key).Step() == SQLITE_ROW;
}

bool SqliteStore::ValueExists(const std::string& key, const std::string& name) const {
  return Statement(Db(), "SELECT 1 FROM vals WHERE path = ?1 AND name = ?2")
             .Text(1, key)
             .Text(2, name)
             .Step() == SQLITE_ROW;
}

std::vector<std::string> SqliteStore::ValueNames(const std::string& key) const {
  std::vector<std::string> names;
  Statement select(Db(), "SELECT name FROM vals WHERE path = ?1 ORDER BY name");
  select.Text(1, key);
  while (select.Step() == SQLITE_ROW) names.push_back(select.ColumnText(0));
  return names;
}

std::optional<Bytes> SqliteStore::Read(const std::string& key, const std::string& name) const {
  Statement select(Db(), "SELECT data FROM vals WHERE path = ?1 AND name = ?2");
  select.Text(1, key).Text(2, name);
  if (select.Step() != SQLITE_ROW) return std::nullopt;
  return select.ColumnBlob(0);
}

bool SqliteStore::Write(const std::string& key, const std::string& name, const Bytes& data) {
  return WriteTogether({Value{key, name, data}});
}

bool SqliteStore::WriteTogether(const std::vector<Value>& values) {
  for (const Value& value : values) {
    if (value.Data.size() > kMaxValueSize) return false;
  }
  sqlite3* db = Db();
  if (db == nullptr || !Exec(db, "BEGIN IMMEDIATE")) return false;
  bool written = true;
  for (const Value& value : values) {
    written =
        written &&
        Statement(db, "INSERT OR IGNORE INTO keys(path) VALUES(?1)").Text(1, value.Key).Run() &&
        Statement(db, "INSERT OR REPLACE INTO vals(path, name, data) VALUES(?1, ?2, ?3)")
            .Text(1, value.Key)
            .Text(2, value.Name)
            .Blob(3, value.Data)
            .Run();
  }
  written = written && Exec(db, "COMMIT");
  if (!written) Exec(db, "ROLLBACK");
  return written;
}

bool SqliteStore::Delete(const std::string& key, const std::string& name) {
  sqlite3* db = Db();
  return Statement(db, "DELETE FROM vals WHERE path = ?1 AND name = ?2")
             .Text(1, key)
             .Text(2, name)
             .Run() &&
         sqlite3_changes(db) > 0;
}

}  // namespace zolbrant
