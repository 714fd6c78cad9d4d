// The player's profile against damaged stores, damaged copies and saves that fail, on the real
// SQLite store and real files.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "persistence/game_definition.h"
#include "persistence/play_in_progress.h"
#include "persistence/profile.h"
#include "persistence/profile_checks.h"
#include "persistence/record_codec.h"
#include "platform/system/posix_file_system.h"
#include "platform/system/sqlite_store.h"
#include "support/unprivileged.h"

namespace zolbrant {
namespace {

namespace fs = std::filesystem;

const std::string kDirectX = "SOFTWARE\\MICROSOFT\\DIRECTX\\";
constexpr double kCredits = 2114350;
constexpr int kGames = 40;

// The cases below damage the fixture's own files, hence public members.
class ProfileDamageTest : public ::testing::Test {
 public:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zolbrant-damage-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::create_directory(root_ / "game");
    fs::create_directory(root_ / "data");
    file_ = (root_ / "game" / kProfileFileName).string();
    store_path_ = (root_ / "data" / "store.sqlite3").string();
  }
  void TearDown() override {
    std::error_code ec;
    for (const char* folder : {"", "game", "data"})
      fs::permissions(root_ / folder, fs::perms::all, ec);
    fs::remove_all(root_, ec);
  }

  // A start of the program on the game folder and a store at path.
  PlayerProfile& Start(const std::string& path) {
    profile_.reset();
    store_ = std::make_unique<SqliteStore>(path);
    session_ = std::make_unique<GameSession>();
    session_->GameFolder = (root_ / "game").string();
    session_->ProfileValueName = kProfileValueNameText;
    session_->Rng.Seed(++starts_);
    ApplyNewProfileDefaults(*session_);
    profile_ = std::make_unique<PlayerProfile>(*session_, *store_, files_);
    EXPECT_TRUE(profile_->LoadPlayerProfile());
    return *profile_;
  }
  PlayerProfile& Start() { return Start(store_path_); }

  // A played profile: credits, games and the bets they took, saved to both copies.
  void Play() {
    Start();
    session_->Meters.Credits = kCredits;
    session_->Counters.GamesPlayed = kGames;
    session_->Counters.HistoryTurnover = kGames * 20;
    profile_->Save();
    profile_->TakeNotices();
  }
  void Quit() {
    profile_.reset();
    store_.reset();
  }
  Bytes StoreCopy() {
    return SqliteStore(store_path_).Read(kDirectX, kProfileValueNameText).value_or(Bytes{});
  }
  void SetStoreCopy(const Bytes& bytes) {
    ASSERT_TRUE(SqliteStore(store_path_).Write(kDirectX, kProfileValueNameText, bytes));
  }
  static Bytes Changed(Bytes record, const std::function<void(RecordWriter&)>& change) {
    RecordWriter w(record);
    change(w);
    return record;
  }
  // As a save would write it: the seal matches, only the values are wrong.
  static Bytes Sealed(const Bytes& bytes) {
    ProfileRecord record;
    std::copy(bytes.begin(), bytes.end(), record.begin());
    SealProfile(record, ProfileGeneration(record));
    return Bytes(record.begin(), record.end());
  }
  static Bytes Random(std::size_t size) {
    Bytes bytes(size);
    std::uint32_t x = 12345;
    for (auto& b : bytes) b = static_cast<std::uint8_t>((x = x * 1103515245 + 12345) >> 16);
    return bytes;
  }
  bool SetAsideStoreKept() const {
    for (const auto& entry : fs::directory_iterator(root_ / "data")) {
      if (entry.path().filename().string().starts_with("store.sqlite3.damaged-")) return true;
    }
    return false;
  }

  fs::path root_;
  std::string file_, store_path_;
  std::unique_ptr<SqliteStore> store_;
  PosixFileSystem files_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<PlayerProfile> profile_;
  int starts_ = 0;
};

// Every case starts from a played profile, damages something, starts again and expects the
// played credits and games back from the copy that is still sound, told once.
TEST_F(ProfileDamageTest, DamagedStoreOrCopyNeverCostsTheCredits) {
  const struct {
    const char* name;
    std::function<void(ProfileDamageTest&)> damage;
    const char* told;  // part of the one message the player sees
    bool store_set_aside = false;
  } cases[] = {
      {"empty store file",
       [](ProfileDamageTest& t) { std::ofstream(t.store_path_, std::ios::trunc); },
       "was damaged. It was kept as", true},
      {"random store file",
       [](ProfileDamageTest& t) {
         ASSERT_TRUE(t.files_.WriteFileAtomic(t.store_path_, Random(20000)));
       },
       "was damaged. It was kept as", true},
      {"truncated store file",
       [](ProfileDamageTest& t) {
         fs::resize_file(t.store_path_, fs::file_size(t.store_path_) / 2);
       },
       "was damaged. It was kept as", true},
      {"random store copy",
       [](ProfileDamageTest& t) {
         t.SetStoreCopy(Changed(Random(kProfileSize), [](RecordWriter& w) {
           w.I32(2060, 901013);
           w.F64(2128, 9999984000);
         }));
       },
       "copy of your profile in the settings store"},
      {"store copy with more games than bets",
       [](ProfileDamageTest& t) {
         t.SetStoreCopy(
             Sealed(Changed(t.StoreCopy(), [](RecordWriter& w) { w.I32(2103, 2029559716); })));
       },
       "games played do not match the amount bet"},
      {"random profile file",
       [](ProfileDamageTest& t) {
         ASSERT_TRUE(t.files_.WriteFileAtomic(t.file_, Random(kProfileSize)));
       },
       "It was made again from the copy"},
      {"profile file with the games played at their limit",
       [](ProfileDamageTest& t) {
         const Bytes file = t.files_.ReadWholeFile(t.file_).value_or(Bytes{});
         ASSERT_TRUE(t.files_.WriteFileAtomic(
             t.file_, Sealed(Changed(file, [](RecordWriter& w) { w.I32(2103, 0x7FFFFFFF); }))));
       },
       "is damaged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Play();
    Quit();
    c.damage(*this);

    Start();
    EXPECT_EQ(session_->Meters.Credits, kCredits);
    EXPECT_EQ(session_->Counters.GamesPlayed, kGames);
    const auto notices = profile_->TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find(c.told), std::string::npos) << notices[0];
    EXPECT_EQ(SetAsideStoreKept(), c.store_set_aside);

    // Both copies are whole again and agree.
    Start();
    EXPECT_EQ(session_->Meters.Credits, kCredits);
    EXPECT_EQ(session_->Counters.GamesPlayed, kGames);
    EXPECT_TRUE(profile_->TakeNotices().empty());
    EXPECT_EQ(RecordReader(StoreCopy()).F64(2128), kCredits);
  }
}

TEST_F(ProfileDamageTest, StoreThatCannotBeMadeLeavesTheFileTrusted) {
  Play();
  std::ofstream(root_ / "blocker") << "x";
  Start((root_ / "blocker" / "store.sqlite3").string());
  EXPECT_EQ(session_->Meters.Credits, kCredits);
  EXPECT_EQ(session_->Counters.GamesPlayed, kGames);
  const auto notices = profile_->TakeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find("cannot be opened"), std::string::npos);
  // Saves go on into the file.
  session_->Meters.Credits = 5;
  profile_->Save();
  EXPECT_TRUE(profile_->SavingWorks());
  EXPECT_EQ(RecordReader(files_.ReadWholeFile(file_).value_or(Bytes{})).F64(2128), 5);
}

// A crash between the store and the file leaves two generations; the newer is taken whole.
TEST_F(ProfileDamageTest, NewestCopyIsTakenWholeNeverMixed) {
  for (const bool file_is_newer : {false, true}) {
    SCOPED_TRACE(file_is_newer ? "file newer" : "store newer");
    TearDown();
    SetUp();
    Play();
    const Bytes old_file = files_.ReadWholeFile(file_).value_or(Bytes{});
    const Bytes old_copy = StoreCopy();
    session_->Meters.Credits = kCredits - 20;  // one more game, lost
    session_->Counters.GamesPlayed = kGames + 1;
    session_->Counters.HistoryTurnover += 20;
    profile_->Save();
    if (file_is_newer) {
      SetStoreCopy(old_copy);
    } else {
      ASSERT_TRUE(files_.WriteFileAtomic(file_, old_file));
    }
    Start();
    EXPECT_EQ(session_->Meters.Credits, kCredits - 20);
    EXPECT_EQ(session_->Counters.GamesPlayed, kGames + 1);
    EXPECT_EQ(session_->Counters.HistoryTurnover, (kGames + 1) * 20);
  }
}

TEST_F(ProfileDamageTest, WinOnTheMeterAndFreeGamesComeBackWithTheirOwnSave) {
  Play();
  session_->Meters.CurrentWin = 7312;
  session_->Feature.FreeGamesRemaining = 6;
  session_->Bet.WinMultiplier = 3;
  profile_->Save();
  Start();
  EXPECT_EQ(session_->Meters.Credits, kCredits);
  EXPECT_EQ(session_->Meters.CurrentWin, 7312);
  EXPECT_EQ(session_->Meters.DisplayedWin, 7312);
  EXPECT_EQ(session_->Feature.FreeGamesRemaining, 6);
  EXPECT_EQ(session_->Bet.WinMultiplier, 3);

  // The win was collected in a save the store missed: the stale play is not paid again.
  session_->Meters.Credits += session_->Meters.CurrentWin;
  session_->Meters.CurrentWin = 0;
  session_->Feature.FreeGamesRemaining = 0;
  const Bytes old_copy = StoreCopy();
  profile_->Save();
  SetStoreCopy(old_copy);
  Start();
  EXPECT_EQ(session_->Meters.Credits, kCredits + 7312);
  EXPECT_EQ(session_->Meters.CurrentWin, 0);
  EXPECT_EQ(session_->Feature.FreeGamesRemaining, 0);
}

// A store that can be read but not written used to win every start with its old copy.
TEST_F(ProfileDamageTest, ReadOnlyStoreNoLongerRollsTheCreditsBack) {
  Play();
  Quit();
  ::chmod(root_.c_str(), 0755);
  ::chmod((root_ / "game").c_str(), 0777);
  ::chmod((root_ / "data").c_str(), 0555);
  ::chmod(store_path_.c_str(), 0444);
  EXPECT_TRUE(AsUnprivilegedUser([&] {
    Start();
    if (session_->Meters.Credits != kCredits) return false;
    session_->Meters.Credits += 100;
    profile_->Save();
    const auto notices = profile_->TakeNotices();
    if (!profile_->SavingWorks() || notices.size() != 1 ||
        notices[0].find("cannot be written") == std::string::npos) {
      return false;
    }
    Start();
    return session_->Meters.Credits == kCredits + 100;
  }));
}

// A folder where the profile file belongs makes every write of it fail, for root too.
void BlockFile(const std::string& file) {
  fs::remove(file);
  fs::create_directories(fs::path(file) / "in the way");
}

TEST_F(ProfileDamageTest, FailedSaveIsToldOnceAndStopsTheBetsUntilSavingWorks) {
  Play();
  std::ofstream(root_ / "blocker") << "x";
  Start((root_ / "blocker" / "store.sqlite3").string());
  profile_->TakeNotices();
  EXPECT_TRUE(profile_->SavingWorks());
  BlockFile(file_);
  session_->Meters.Credits = 453830;
  profile_->Save();
  profile_->Save();
  EXPECT_FALSE(profile_->SavingWorks());
  auto notices = profile_->TakeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find("cannot be saved"), std::string::npos);
  EXPECT_NE(notices[0].find(file_), std::string::npos);

  // The player frees space: the next try saves, and betting can go on.
  fs::remove_all(file_);
  profile_->Save();
  EXPECT_TRUE(profile_->SavingWorks());
  EXPECT_EQ(RecordReader(files_.ReadWholeFile(file_).value_or(Bytes{})).F64(2128), 453830);
}

TEST_F(ProfileDamageTest, FileThatCannotBeWrittenIsToldWhileTheStoreKeepsTheSave) {
  Play();
  Start();
  BlockFile(file_);
  session_->Meters.Credits = 77;
  profile_->Save();
  profile_->Save();
  EXPECT_TRUE(profile_->SavingWorks());
  const auto notices = profile_->TakeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find("cannot be written"), std::string::npos);
  EXPECT_EQ(RecordReader(StoreCopy()).F64(2128), 77);

  fs::remove_all(file_);
  profile_->Save();
  EXPECT_EQ(RecordReader(files_.ReadWholeFile(file_).value_or(Bytes{})).F64(2128), 77);
}

}  // namespace
}  // namespace zolbrant
