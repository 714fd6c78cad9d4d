/*
 * Checks that the in-memory and SQLite stores keep the same keyed-store contract through a typed
 * suite, then checks behaviour only the SQLite store has. The SQLite-only cases cover values that
 * persist across instances and quiet failure on an unusable or damaged path. They also cover
 * read-only files, a path that becomes usable later, and how the default store path is chosen from
 * environment variables. Each fixture makes a fresh temporary folder in SetUp and removes it in
 * TearDown, so no test sees another's files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "platform/headless/memory_store.h"
#include "platform/system/sqlite_store.h"
#include "support/unprivileged.h"

namespace zolbrant {
namespace {

namespace fs = std::filesystem;

// Makes a unique folder under the system temp folder and returns an empty path if that fails,
// which each fixture's SetUp turns into a failed assertion.
fs::path MakeTempDir() {
  std::string pattern = (fs::temp_directory_path() / "zolbrant-store-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place, so pattern then holds the name of the folder it
  // created.
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

// Both stores must behave alike: the game is tested against one and runs on the other.
template <typename Store>
class KeyedStoreContract : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTempDir();
    ASSERT_FALSE(dir_.empty());
    // Only the SQLite store needs a file; any other store type is built with no arguments.
    if constexpr (std::is_same_v<Store, SqliteStore>) {
      store_ = std::make_unique<SqliteStore>((dir_ / "store.sqlite3").string());
    } else {
      store_ = std::make_unique<Store>();
    }
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
  // Held through the KeyedStore interface, so the typed tests can use only what both stores share.
  std::unique_ptr<KeyedStore> store_;
};

using StoreTypes = ::testing::Types<MemoryStore, SqliteStore>;
// Every TYPED_TEST below runs once for each type in StoreTypes.
TYPED_TEST_SUITE(KeyedStoreContract, StoreTypes);

const std::string kDirectX = "SOFTWARE\\MICROSOFT\\DIRECTX\\";
const std::string kWindows = "SOFTWARE\\MICROSOFT\\WINDOWS\\";

TYPED_TEST(KeyedStoreContract, KeysValuesAndNamesRoundTrip) {
  KeyedStore& s = *this->store_;
  // A key that was never made reads as absent, with no names and no value, rather than as an
  // error.
  EXPECT_FALSE(s.KeyExists(kDirectX));
  EXPECT_TRUE(s.ValueNames(kDirectX).empty());
  EXPECT_FALSE(s.Read(kDirectX, "x").has_value());

  ASSERT_TRUE(s.OpenKey(kDirectX));
  EXPECT_TRUE(s.KeyExists(kDirectX));
  // Opening a key that already exists succeeds again.
  EXPECT_TRUE(s.OpenKey(kDirectX));
  EXPECT_FALSE(s.KeyExists(kWindows));

  // The zeros and the 255 check that values are kept as raw bytes and are not cut short like text.
  const Bytes binary = {0, 1, 0, 255, 'a', 0};
  ASSERT_TRUE(s.Write(kDirectX, "{B}", binary));
  // An empty value is not an absent value: Read later returns empty Bytes rather than nullopt.
  ASSERT_TRUE(s.Write(kDirectX, "{A}", Bytes{}));
  ASSERT_TRUE(s.Write(kWindows, "{B}", Bytes{7}));  // also creates the key
  EXPECT_TRUE(s.KeyExists(kWindows));

  EXPECT_EQ(s.Read(kDirectX, "{B}"), binary);
  EXPECT_EQ(s.Read(kDirectX, "{A}"), Bytes{});
  EXPECT_EQ(s.Read(kWindows, "{B}"), Bytes{7});
  // Names come back sorted, so {A}, written after {B}, is listed first.
  EXPECT_EQ(s.ValueNames(kDirectX), (std::vector<std::string>{"{A}", "{B}"}));
  // Names match exactly: a name differing only in case is another value.
  EXPECT_FALSE(s.ValueExists(kDirectX, "{a}"));
  // Key names are compared exactly too, so the lower-case key is a different, missing key.
  EXPECT_FALSE(s.ValueExists("software\\microsoft\\directx\\", "{A}"));

  ASSERT_TRUE(s.Write(kDirectX, "{B}", Bytes{9, 9}));
  EXPECT_EQ(s.Read(kDirectX, "{B}"), (Bytes{9, 9}));

  EXPECT_TRUE(s.Delete(kDirectX, "{B}"));
  // Delete reports whether anything was removed, so a second delete of the same name returns
  // false.
  EXPECT_FALSE(s.Delete(kDirectX, "{B}"));
  EXPECT_FALSE(s.ValueExists(kDirectX, "{B}"));
  EXPECT_TRUE(s.ValueExists(kDirectX, "{A}"));
  // Deleting a value leaves its key in place.
  EXPECT_TRUE(s.KeyExists(kDirectX));
}

class SqliteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTempDir();
    ASSERT_FALSE(dir_.empty());
    // The data subfolder does not exist yet, so the store must create it on first use.
    path_ = (dir_ / "data" / "store.sqlite3").string();
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
  std::string path_;
};

TEST_F(SqliteStoreTest, ValuesOutliveTheProcessAndFolderIsCreated) {
  // Byte i holds i*31 wrapped to 8 bits, so byte 9 is 279 - 256 = 23.
  Bytes record(8139);
  for (std::size_t i = 0; i < record.size(); ++i) record[i] = static_cast<std::uint8_t>(i * 31);
  {
    // Its scope ends before the second store opens, so the later read can only come from the file.
    SqliteStore store(path_);
    ASSERT_TRUE(store.Write(kDirectX, "{P}", record));
  }
  SqliteStore again(path_);
  EXPECT_EQ(again.Read(kDirectX, "{P}"), record);
  EXPECT_TRUE(again.KeyExists(kDirectX));
}

TEST_F(SqliteStoreTest, UnopenableStoreFailsQuietly) {
  // A plain file where a folder belongs makes the database path impossible to create.
  std::ofstream(dir_ / "file") << "not a folder";
  SqliteStore store((dir_ / "file" / "store.sqlite3").string());
  // Each call returns its failure value instead of throwing.
  EXPECT_FALSE(store.OpenKey(kDirectX));
  EXPECT_FALSE(store.KeyExists(kDirectX));
  EXPECT_FALSE(store.Write(kDirectX, "{P}", Bytes{1}));
  EXPECT_FALSE(store.Read(kDirectX, "{P}").has_value());
  EXPECT_TRUE(store.ValueNames(kDirectX).empty());
  EXPECT_FALSE(store.Delete(kDirectX, "{P}"));

  // A damaged database file is no store either.
  std::ofstream(dir_ / "garbage.sqlite3") << std::string(5000, 'x');
  // 5000 bytes of 'x' are not a SQLite database, so reads and writes fail here too.
  SqliteStore garbage((dir_ / "garbage.sqlite3").string());
  EXPECT_FALSE(garbage.Write(kDirectX, "{P}", Bytes{1}));
  EXPECT_FALSE(garbage.Read(kDirectX, "{P}").has_value());
}

TEST_F(SqliteStoreTest, ReadOnlyStoreServesReadsAndRefusesWrites) {
  {
    SqliteStore store(path_);
    ASSERT_TRUE(store.Write(kDirectX, "{P}", Bytes{1, 2, 3}));
  }
  ::chmod(dir_.c_str(), 0755);
  ::chmod((dir_ / "data").c_str(), 0555);
  ::chmod(path_.c_str(), 0444);
  // Permission bits do not restrict root, so the read-only checks run through AsUnprivilegedUser,
  // and the lambda's result is what gets asserted.
  EXPECT_TRUE(AsUnprivilegedUser([&] {
    SqliteStore store(path_);
    // The existing key still opens, but a new key cannot be made, writes and deletes fail, and the
    // stored value stays the same.
    return store.Read(kDirectX, "{P}") == Bytes{1, 2, 3} && store.OpenKey(kDirectX) &&
           !store.OpenKey(kWindows) && !store.Write(kDirectX, "{P}", Bytes{4}) &&
           !store.Delete(kDirectX, "{P}") && store.Read(kDirectX, "{P}") == Bytes{1, 2, 3};
  }));
  ::chmod((dir_ / "data").c_str(), 0755);
  ::chmod(path_.c_str(), 0644);
  SqliteStore store(path_);
  EXPECT_EQ(store.Read(kDirectX, "{P}"), (Bytes{1, 2, 3}));
}

TEST_F(SqliteStoreTest, StoreThatBecomesUsableIsPickedUp) {
  std::ofstream(dir_ / "blocker") << "x";
  const std::string path = (dir_ / "blocker" / "store.sqlite3").string();
  SqliteStore store(path);
  EXPECT_FALSE(store.Write(kDirectX, "{P}", Bytes{1}));
  fs::remove(dir_ / "blocker");
  // Once the blocker is gone, the same store instance opens its file on a later call instead of
  // staying failed.
  EXPECT_TRUE(store.Write(kDirectX, "{P}", Bytes{1}));
  EXPECT_EQ(store.Read(kDirectX, "{P}"), Bytes{1});
}

TEST(DefaultStorePath, FollowsOverrideThenDataHomeThenHome) {
  // Returns an optional, so a variable that was unset can be told apart from one set to an empty
  // string when it is restored.
  const auto get = [](const char* name) {
    const char* v = std::getenv(name);
    return v == nullptr ? std::optional<std::string>() : std::optional<std::string>(v);
  };
  const auto saved_store = get("ZOLBRANT_STORE"), saved_data = get("XDG_DATA_HOME"),
             saved_home = get("HOME");
  ::setenv("HOME", "/home/player", 1);
  ::setenv("XDG_DATA_HOME", "/data", 1);
  ::setenv("ZOLBRANT_STORE", "/tmp/t.sqlite3", 1);
  EXPECT_EQ(DefaultStorePath(), "/tmp/t.sqlite3");
  ::unsetenv("ZOLBRANT_STORE");
  EXPECT_EQ(DefaultStorePath(), "/data/zolbrant/store.sqlite3");
  ::setenv("XDG_DATA_HOME", "relative", 1);
  // A relative XDG_DATA_HOME is ignored, just as if it were unset.
  EXPECT_EQ(DefaultStorePath(), "/home/player/.local/share/zolbrant/store.sqlite3");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DefaultStorePath(), "/home/player/.local/share/zolbrant/store.sqlite3");
  // Unsets any variable that was absent before, so later tests see the environment as it was.
  const auto restore = [](const char* name, const std::optional<std::string>& v) {
    if (v) {
      ::setenv(name, v->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  };
  restore("ZOLBRANT_STORE", saved_store);
  restore("XDG_DATA_HOME", saved_data);
  restore("HOME", saved_home);
}

}  // namespace
}  // namespace zolbrant
