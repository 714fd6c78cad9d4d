// How the profile file is synced, on files held in memory: the file may skip its syncs only while
// the store holds the same record durably.
#include <gtest/gtest.h>

#include "persistence/game_definition.h"
#include "persistence/profile.h"
#include "platform/headless/memory_file_system.h"
#include "platform/headless/memory_store.h"

namespace zolbrant {
namespace {

constexpr char kGameFolder[] = "/games/zolbrant";

struct ProfileFiles {
  MemoryFileSystem files;
  MemoryStore store;
  GameSession session;
  PlayerProfile profile{session, store, files};

  ProfileFiles() {
    files.AddFolder(kGameFolder);
    session.GameFolder = kGameFolder;
    session.ProfileValueName = kProfileValueNameText;
    ApplyNewProfileDefaults(session);
  }
  std::optional<FileSync> LastFileSync() const { return files.LastSync(profile.FilePath()); }
};

TEST(ProfileFileSync, TheFileSkipsItsSyncsOnlyWhileTheStoreHoldsTheRecord) {
  ProfileFiles p;
  ASSERT_TRUE(p.profile.LoadPlayerProfile());
  p.session.Meters.Credits = 10;
  p.profile.Save();
  EXPECT_EQ(p.LastFileSync(), FileSync::CrashSafe);

  // The store refuses the save: the file is the only copy, so it is synced.
  p.store.SetReadOnly(true);
  p.session.Meters.Credits = 20;
  p.profile.Save();
  EXPECT_EQ(p.LastFileSync(), FileSync::Durable);
  EXPECT_TRUE(p.profile.SavingWorks());

  p.store.SetReadOnly(false);
  p.session.Meters.Credits = 30;
  p.profile.Save();
  EXPECT_EQ(p.LastFileSync(), FileSync::CrashSafe);
}

TEST(ProfileFileSync, WithoutAStoreCopyTheFileAndTheFirstCopyAreSynced) {
  ProfileFiles p;
  p.session.ProfileValueName.clear();  // no definition read: nothing to store under
  p.files.AddFolder(std::string(kGameFolder) + "Z");
  p.session.Meters.Credits = 10;
  p.profile.Save();
  EXPECT_EQ(p.LastFileSync(), FileSync::Durable);
  EXPECT_EQ(p.files.LastSync(p.profile.FirstCopyPath()), FileSync::Durable);
  EXPECT_EQ(p.store.WriteCount(), 0);
}

// Neither copy can be written: no bets until one can; the retry before a bet finds the disk
// writable again.
TEST(ProfileFileSync, SavingWorksAgainOnceTheFileCanBeWritten) {
  ProfileFiles p;
  ASSERT_TRUE(p.profile.LoadPlayerProfile());
  p.profile.TakeNotices();
  p.store.SetReadOnly(true);
  p.files.SetWritesFail(true);
  p.session.Meters.Credits = 40;
  p.profile.Save();
  EXPECT_FALSE(p.profile.SavingWorks());
  EXPECT_FALSE(p.profile.SavingWorksAfterRetry());
  EXPECT_EQ(p.profile.TakeNotices().size(), 1u);

  p.files.SetWritesFail(false);
  EXPECT_TRUE(p.profile.SavingWorksAfterRetry());
  EXPECT_EQ(p.LastFileSync(), FileSync::Durable);
  GameSession read;
  TransferRecordToGame(
      OverlayProfileRecord(ProfileRecord{}, *p.files.ReadWholeFile(p.profile.FilePath())), read);
  EXPECT_EQ(read.Meters.Credits, 40);
}

}  // namespace
}  // namespace zolbrant
