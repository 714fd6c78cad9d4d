#pragma once
#include <string>

#include "platform/keyed_store.h"

struct sqlite3;

namespace zolbrant {

// Where the player's store lives: $ZOLBRANT_STORE when set (tests and tools), otherwise
// "zolbrant/store.sqlite3" under $XDG_DATA_HOME, or under ~/.local/share without it.
std::string DefaultStorePath();

// The keyed store in one SQLite database file. Key paths and value names are matched exactly.
// Every write is one transaction, in a write-ahead log. The database is opened on first use and
// again on later calls while it cannot be, so a store that comes back (a folder made writable) is
// picked up; a read-only database still serves reads.
class SqliteStore final : public KeyedStore {
 public:
  // Durable: every commit is synced, so a power cut keeps it. CrashSafe: nothing is synced; a
  // crash of the program still keeps every commit whole (replays, which are made again at will).
  enum class Sync { Durable, CrashSafe };

  explicit SqliteStore(std::string path = DefaultStorePath(), Sync sync = Sync::Durable);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  bool OpenKey(const std::string& key) override;
  bool KeyExists(const std::string& key) const override;
  bool ValueExists(const std::string& key, const std::string& name) const override;
  // Sorted by name (byte order).
  std::vector<std::string> ValueNames(const std::string& key) const override;
  std::optional<Bytes> Read(const std::string& key, const std::string& name) const override;
  // Creates the key when it is missing.
  bool Write(const std::string& key, const std::string& name, const Bytes& data) override;
  bool WriteTogether(const std::vector<Value>& values) override;
  // True when a value was there and is gone.
  bool Delete(const std::string& key, const std::string& name) override;

  // False for a file that is empty, not a database, or has damaged pages, and when no database
  // can be opened or made at the path.
  bool Usable() const override;
  // Renames the file (and its log) to "<path>.damaged-<date>-<time>" and makes a new one.
  bool SetAsideAndRecreate(std::string& kept_as) override;
  std::string Location() const override { return path_; }

  const std::string& Path() const { return path_; }

 private:
  sqlite3* Db() const;

  Sync sync_ = Sync::Durable;
  std::string path_;
  mutable sqlite3* db_ = nullptr;
};

}  // namespace zolbrant
