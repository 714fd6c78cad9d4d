/*
 * Tests how PlayerProfile loads and saves a player's profile. The profile is kept in a file in a
 * temporary game folder and in a keyed store, which holds a copy under kDirectX and a second one
 * under kWindows/kMarker. The fixture's Start repeats the program's start-up: a fresh GameSession,
 * the defaults, then LoadPlayerProfile. The tests cover a clean machine, one copy deleted, older
 * or inconsistent copies, values the load corrects, the one-time sibling copy, places that cannot
 * be written, and a save killed midway. Offsets used through RecordWriter and RecordReader are
 * read back as the session fields the tests check.
 */
#include "persistence/profile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "persistence/game_definition.h"
#include "persistence/record_codec.h"
#include "platform/headless/memory_store.h"
#include "platform/system/posix_file_system.h"
#include "platform/system/sqlite_store.h"
#include "support/unprivileged.h"

namespace zolbrant {
namespace {

namespace fs = std::filesystem;

const std::string kDirectX = "SOFTWARE\\MICROSOFT\\DIRECTX\\";
const std::string kWindows = "SOFTWARE\\MICROSOFT\\WINDOWS\\";
// Value name under kWindows for the second store copy; CleanMachineCreatesAllCopies expects it to
// hold exactly the same bytes as the kDirectX copy.
const std::string kMarker = "{FE0932642C2489AD6BA9CA-B9E4-6F22-D65E-6802144A}";

// Compares two whole profiles byte by byte, skipping the filler ranges and the seal range. Both
// must be exactly kProfileSize, so a missing file, which File() turns into empty Bytes, never
// matches. Example: a difference at byte 1000 is filler and passes, but one at byte 2000 fails.
bool SameOutsideFillerAndSeal(const Bytes& a, const Bytes& b) {
  if (a.size() != kProfileSize || b.size() != kProfileSize) return false;
  for (std::size_t k = 0; k < kProfileSize; ++k) {
    // Half-open ranges: bytes 4 to 1808 and 2160 to 4403 are filler.
    const bool filler = (k >= 4 && k < 1809) || (k >= 2160 && k < 4404);
    const bool seal = k >= 8090 && k < 8110;  // each save's own number and checksum
    if (!filler && !seal && a[k] != b[k]) return false;
  }
  return true;
}

// A game folder in a fresh temporary folder, a store, and program starts on them.
class ProfileFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zolbrant-profile-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer in place, so after this pattern holds the folder
    // it created.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    game_ = root_ / "game";
    fs::create_directory(game_);
    // Only the path is set here; the profile file is not created until a load or save writes it.
    file_ = (game_ / kProfileFileName).string();
  }
  void TearDown() override {
    std::error_code ec;
    // Write permission is put back first because ReadOnlyFolderAndStoreKeepTheGameGoing leaves
    // root_ and game_ at 0555, and remove_all cannot unlink entries in a read-only folder. The
    // error_code keeps teardown from throwing.
    fs::permissions(root_, fs::perms::all, ec);
    fs::permissions(game_, fs::perms::all, ec);
    fs::remove_all(root_, ec);
  }

  // What the program does at start-up: a fresh session with the defaults, then the load.
  bool Start(KeyedStore& store) {
    // Each start replaces the session, so any value seen afterwards came from what the load read,
    // not from the previous session.
    session_ = std::make_unique<GameSession>();
    session_->GameFolder = game_.string();
    session_->ProfileValueName = kProfileValueNameText;
    // starts_ is incremented before seeding: the first Start seeds with 1, the second with 2, and
    // so on.
    session_->Rng.Seed(++starts_);
    ApplyNewProfileDefaults(*session_);
    // The profile is handed the session, the store and files_, and the tests then read its effects
    // through session_, File() and StoreCopy().
    profile_ = std::make_unique<PlayerProfile>(*session_, store, files_);
    return profile_->LoadPlayerProfile();
  }
  bool Start() { return Start(store_); }

  // An absent or unreadable file yields empty Bytes, so size and content checks fail instead of
  // throwing.
  Bytes File() const { return files_.ReadWholeFile(file_).value_or(Bytes{}); }
  Bytes StoreCopy() const { return store_.Read(kDirectX, kProfileValueNameText).value_or(Bytes{}); }
  // A record as an older or other program left it, with enough bets for the games played.
  static Bytes Record(const std::function<void(RecordWriter&)>& fill) {
    // Starts from an initialised blank record, then writes profile version 901013 at 2060 (the
    // version a load reports), turnover 100000 at 7198, bet 10 at 2136 and cutoff 999999999 at
    // 7552. fill runs last, so a case can override any of these, for example the version 900000 of
    // an older copy.
    ProfileRecord blank;
    Random rng;
    InitProfileRecord(blank, rng);
    Bytes bytes(blank.begin(), blank.end());
    RecordWriter w(bytes);
    w.I32(2060, 901013);
    w.F64(7198, 100000);
    w.I32(2136, 10);
    w.F64(7552, 999999999);
    fill(w);
    return bytes;
  }

  fs::path root_, game_;
  std::string file_;
  MemoryStore store_;
  PosixFileSystem files_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<PlayerProfile> profile_;
  int starts_ = 0;
};

// With neither a file nor a store copy, the load succeeds with the defaults and games played at 1.
// It writes the file and both store copies with identical bytes, and 2103 holds the games-played
// count.
TEST_F(ProfileFilesTest, CleanMachineCreatesAllCopies) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(profile_->StartupError(), "");
  EXPECT_EQ(session_->Counters.GamesPlayed, 1);
  EXPECT_EQ(session_->Best.BestGameWin, 100);
  EXPECT_EQ(session_->Best.BestFeatureWin, 100);
  EXPECT_EQ(session_->Options.AutoplayCutoff, 999999999);
  EXPECT_TRUE(session_->Options.MusicOn);
  ASSERT_EQ(File().size(), kProfileSize);
  EXPECT_EQ(File(), StoreCopy());
  EXPECT_EQ(store_.Read(kWindows, kMarker), StoreCopy());
  EXPECT_EQ(RecordReader(File()).I32(2103), 1);
}

TEST_F(ProfileFilesTest, LoadingAndSavingTakeNothingFromTheGamesRandomStream) {
  // A replay must play the same games whether or not the profile was saved in between.
  session_ = std::make_unique<GameSession>();
  session_->GameFolder = game_.string();
  session_->ProfileValueName = kProfileValueNameText;
  session_->Rng.Seed(7);
  ApplyNewProfileDefaults(*session_);
  Random untouched = session_->Rng;
  profile_ = std::make_unique<PlayerProfile>(*session_, store_, files_);
  profile_->LoadPlayerProfile();
  for (int save = 0; save < 3; ++save) {
    session_->Meters.Credits += 10;
    profile_->Save();
  }
  EXPECT_EQ(session_->Rng.Next(), untouched.Next());
}

TEST_F(ProfileFilesTest, DeletedFileIsRestoredFromTheStoreCopy) {
  ASSERT_TRUE(Start());
  session_->Meters.Credits = 1500;
  session_->Meters.BankBalance = -500000;
  session_->Profile.PlayerName = "Ann";
  session_->Counters.GamesPlayed = 321;
  // Turnover is kept at 20 per game played here, as in the other tests that raise GamesPlayed.
  session_->Counters.HistoryTurnover = 321 * 20;
  session_->Best.BestGameWin = 12345;
  profile_->Save();
  const Bytes before = StoreCopy();
  fs::remove(file_);

  ASSERT_TRUE(Start());
  EXPECT_EQ(session_->Meters.Credits, 1500);
  EXPECT_EQ(session_->Meters.BankBalance, -500000);
  EXPECT_EQ(session_->Profile.PlayerName, "Ann");
  EXPECT_EQ(session_->Counters.GamesPlayed, 321);
  EXPECT_EQ(session_->Best.BestGameWin, 12345);
  // The file rebuilt from the store copy equals that copy except in filler and seal, which each
  // save writes anew.
  EXPECT_TRUE(SameOutsideFillerAndSeal(File(), before));
}

// With only the file left, the load keeps its games played (57) but starts every other checked
// value from the defaults: credits 0, no name, music on.
TEST_F(ProfileFilesTest, DeletedStoreCopyStartsFromTheDefaultsWithTheGamesPlayed) {
  ASSERT_TRUE(Start());
  session_->Meters.Credits = 1500;
  session_->Profile.PlayerName = "Ann";
  session_->Options.MusicOn = false;
  session_->Counters.GamesPlayed = 57;
  session_->Counters.HistoryTurnover = 57 * 20;
  profile_->Save();
  store_.Delete(kDirectX, kProfileValueNameText);

  ASSERT_TRUE(Start());
  EXPECT_EQ(session_->Counters.GamesPlayed, 57);
  EXPECT_EQ(session_->Meters.Credits, 0);
  EXPECT_EQ(session_->Profile.PlayerName, "");
  EXPECT_TRUE(session_->Options.MusicOn);
  profile_->Save();
  // Both copies carry 57 games at 2103, 0 credits at 2128 and a turnover of 57 * 20 = 1140 at
  // 7198.
  for (const Bytes& copy : {File(), StoreCopy()}) {
    const RecordReader r(copy);
    EXPECT_EQ(r.I32(2103), 57);
    EXPECT_EQ(r.F64(2128), 0);
    EXPECT_EQ(r.I32(2148), 1);
    EXPECT_EQ(r.F64(7198), 57 * 20) << "the bets the games played count come along";
  }
  // The counters agree, so the next start takes the copy as sound.
  ASSERT_TRUE(Start());
  EXPECT_EQ(session_->Counters.GamesPlayed, 57);
  EXPECT_TRUE(profile_->TakeNotices().empty());
}

TEST_F(ProfileFilesTest, OlderStoreCopyGivesWayToTheFile) {
  // The store copy claims version 900000 and 30 games; the file has the current version, 40 games,
  // 777 credits and the name "Bo". The load takes the file's values and rewrites the store copy
  // with version 901013 and 777 credits.
  store_.Write(kDirectX, kProfileValueNameText, Record([](RecordWriter& w) {
                 w.I32(2060, 900000);
                 w.F64(2128, 1);
                 w.I32(2103, 30);
               }));
  ASSERT_TRUE(files_.WriteFileAtomic(file_, Record([](RecordWriter& w) {
                                       w.F64(2128, 777);
                                       w.I32(2103, 40);
                                       w.ShortString(2107, 20, "Bo");
                                     })));
  ASSERT_TRUE(Start());
  EXPECT_EQ(session_->Meters.Credits, 777);
  EXPECT_EQ(session_->Profile.PlayerName, "Bo");
  EXPECT_EQ(session_->Counters.GamesPlayed, 40);
  EXPECT_EQ(session_->Profile.ProfileVersion, 901013);
  const Bytes stored = StoreCopy();
  EXPECT_EQ(RecordReader(stored).I32(2060), 901013);
  EXPECT_EQ(RecordReader(stored).F64(2128), 777);
}

// Without the file, the old copy's values must survive its upgrade: the file just rebuilt from
// the copy is what the upgrade reads, not an empty record.
TEST_F(ProfileFilesTest, OlderStoreCopyWithoutFileKeepsItsValues) {
  // Only an old-version store copy exists. After the start its 555 credits and 30 games are in the
  // session and in the rebuilt file, and the copy is rewritten at version 901013.
  store_.Write(kDirectX, kProfileValueNameText, Record([](RecordWriter& w) {
                 w.I32(2060, 900000);
                 w.F64(2128, 555);
                 w.I32(2103, 30);
               }));
  ASSERT_TRUE(Start());
  EXPECT_EQ(session_->Meters.Credits, 555);
  EXPECT_EQ(session_->Counters.GamesPlayed, 30);
  EXPECT_EQ(RecordReader(File()).F64(2128), 555);
  EXPECT_EQ(RecordReader(StoreCopy()).I32(2060), 901013);
}

// Each case writes a store copy and a file, both at 5 games, applies its own changes and starts. A
// cutoff of 5000 becomes 10000000 while 5000.01 is kept. A bet of 0 becomes 1. Games played takes
// the larger count (12 over 10, 15 over 12). A best game win of 99 comes back as 100 while a
// feature best of 500 stays. The feature and spin flags come back false.
TEST_F(ProfileFilesTest, StoreCopyValuesThatTheLoadCorrects) {
  const struct {
    const char* name;
    std::function<void(RecordWriter&)> copy;
    std::function<void(RecordWriter&)> file;
    std::function<void(const GameSession&)> check;
  } cases[] = {
      {"cutoff 5000", [](RecordWriter& w) { w.F64(7552, 5000); }, [](RecordWriter&) {},
       [](const GameSession& s) { EXPECT_EQ(s.Options.AutoplayCutoff, 10000000); }},
      {"cutoff 5000.01", [](RecordWriter& w) { w.F64(7552, 5000.01); }, [](RecordWriter&) {},
       [](const GameSession& s) { EXPECT_EQ(s.Options.AutoplayCutoff, 5000.01); }},
      {"bet 0", [](RecordWriter& w) { w.I32(2136, 0); }, [](RecordWriter&) {},
       [](const GameSession& s) { EXPECT_EQ(s.Bet.BetPerLine, 1); }},
      {"file played more", [](RecordWriter& w) { w.I32(2103, 10); },
       [](RecordWriter& w) { w.I32(2103, 12); },
       [](const GameSession& s) { EXPECT_EQ(s.Counters.GamesPlayed, 12); }},
      {"copy played more", [](RecordWriter& w) { w.I32(2103, 15); },
       [](RecordWriter& w) { w.I32(2103, 12); },
       [](const GameSession& s) { EXPECT_EQ(s.Counters.GamesPlayed, 15); }},
      {"best wins",
       [](RecordWriter& w) {
         w.F64(7222, 99);
         w.F64(7230, 500);
       },
       [](RecordWriter&) {},
       [](const GameSession& s) {
         EXPECT_EQ(s.Best.BestGameWin, 100);
         EXPECT_EQ(s.Best.BestFeatureWin, 500);
       }},
      {"feature and spin flags", [](RecordWriter&) {}, [](RecordWriter&) {},
       [](const GameSession& s) {
         EXPECT_FALSE(s.Activity.InFeature || s.Activity.SpinInProgress);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both the fixture store and the file are overwritten on each round, so no case sees the
    // previous case's records.
    store_.Write(kDirectX, kProfileValueNameText, Record([&](RecordWriter& w) {
                   w.I32(2103, 5);
                   c.copy(w);
                 }));
    ASSERT_TRUE(files_.WriteFileAtomic(file_, Record([&](RecordWriter& w) {
                                         w.I32(2103, 5);
                                         c.file(w);
                                       })));
    ASSERT_TRUE(Start());
    c.check(*session_);
  }
}

// First the file is cut to 100 bytes, then a directory is put at its path. Both times the load
// falls back to the store copy and keeps 42 credits and 9 games.
TEST_F(ProfileFilesTest, ShortOrUnreadableFileIsTakenAsBlank) {
  ASSERT_TRUE(Start());
  session_->Meters.Credits = 42;
  session_->Counters.GamesPlayed = 9;
  session_->Counters.HistoryTurnover = 9 * 20;
  profile_->Save();
  Bytes part = File();
  part.resize(100);
  ASSERT_TRUE(files_.WriteFileAtomic(file_, part));
  ASSERT_TRUE(Start());
  EXPECT_EQ(session_->Meters.Credits, 42);
  EXPECT_EQ(session_->Counters.GamesPlayed, 9);

  fs::remove(file_);
  fs::create_directory(file_);  // there, but no file to read
  ASSERT_TRUE(Start());
  EXPECT_EQ(session_->Meters.Credits, 42);
}

// A sibling folder "gameZ" next to the game folder gets a copy of the profile only if it exists at
// a save, and only the first time. A second save with 20 credits leaves that copy at 10 while the
// main file has 20.
TEST_F(ProfileFilesTest, FirstCopyGoesToTheSiblingFolderOnceOnly) {
  ASSERT_TRUE(Start());
  const fs::path copy = root_ / "gameZ" / kProfileFileName;
  EXPECT_FALSE(fs::exists(root_ / "gameZ"));  // no folder, no copy

  fs::create_directory(root_ / "gameZ");
  session_->Meters.Credits = 10;
  profile_->Save();
  EXPECT_EQ(RecordReader(files_.ReadWholeFile(copy.string()).value_or(Bytes{})).F64(2128), 10);
  session_->Meters.Credits = 20;
  profile_->Save();
  EXPECT_EQ(RecordReader(files_.ReadWholeFile(copy.string()).value_or(Bytes{})).F64(2128), 10);
  EXPECT_EQ(RecordReader(File()).F64(2128), 20);
}

TEST_F(ProfileFilesTest, NowhereToWriteStillStartsAndKeepsTheValuesInMemory) {
  // A regular file named "blocker" makes the game folder path impossible to create, and the store
  // is set unusable. The load still returns true with the defaults, and a save leaves the new
  // credits in memory.
  std::ofstream(root_ / "blocker") << "x";
  MemoryStore unusable;
  unusable.SetUnusable(true);
  session_ = std::make_unique<GameSession>();
  session_->GameFolder = (root_ / "blocker" / "game").string();
  session_->ProfileValueName = kProfileValueNameText;
  ApplyNewProfileDefaults(*session_);
  PlayerProfile profile(*session_, unusable, files_);
  EXPECT_TRUE(profile.LoadPlayerProfile());
  EXPECT_EQ(session_->Counters.GamesPlayed, 1);
  session_->Meters.Credits = 99;
  profile.Save();
  EXPECT_EQ(session_->Meters.Credits, 99);
}

TEST_F(ProfileFilesTest, ReadOnlyFolderAndStoreKeepTheGameGoing) {
  const std::string store_path = (root_ / "store.sqlite3").string();
  {
    SqliteStore store(store_path);
    ASSERT_TRUE(Start(store));
    session_->Meters.Credits = 300;
    profile_->Save();
  }
  const Bytes saved = File();
  ::chmod(root_.c_str(), 0555);
  ::chmod(game_.c_str(), 0555);
  ::chmod(file_.c_str(), 0444);
  ::chmod(store_path.c_str(), 0444);
  // Permission bits do not restrict root, so the second start runs as an unprivileged user. It
  // must read back 300 credits, keep 301 in memory after the failed save, and leave the file's
  // bytes unchanged.
  EXPECT_TRUE(AsUnprivilegedUser([&] {
    SqliteStore store(store_path);
    if (!Start(store) || session_->Meters.Credits != 300) return false;
    session_->Meters.Credits = 301;
    profile_->Save();
    return session_->Meters.Credits == 301 && File() == saved;
  }));
}

TEST_F(ProfileFilesTest, KillingASaveNeverLeavesATornProfile) {
  const std::string store_path = (root_ / "store.sqlite3").string();
  for (int round = 0; round < 25; ++round) {
    // Each of 25 rounds forks a child that saves without end, adding one credit each time. The
    // parent kills it with SIGKILL at a changing moment, then checks that the file and the store
    // copy still have full size.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child never returns; its loop ends only when it is killed.
    if (pid == 0) {
      SqliteStore store(store_path);
      GameSession session;
      session.GameFolder = game_.string();
      session.ProfileValueName = kProfileValueNameText;
      PlayerProfile profile(session, store, files_);
      for (;;) {
        session.Meters.Credits += 1;
        profile.Save();
      }
    }
    // Let it finish one whole save (file, then store copy), then kill it in a later one.
    const auto first_save_done = [&] {
      std::error_code ec;
      return fs::exists(file_, ec) && SqliteStore(store_path).ValueExists(kWindows, kMarker);
    };
    while (round == 0 && !first_save_done()) ::usleep(1000);
    ::usleep(static_cast<useconds_t>(500 + 397 * round % 5000));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);

    // A partly written file would have some other size; fs::file_size throws if the file is
    // missing.
    ASSERT_EQ(fs::file_size(file_), kProfileSize) << "round " << round;
    SqliteStore store(store_path);
    const auto copy = store.Read(kDirectX, kProfileValueNameText);
    ASSERT_TRUE(copy.has_value());
    ASSERT_EQ(copy->size(), kProfileSize) << "round " << round;
  }
}

}  // namespace
}  // namespace zolbrant
