// The gamble record file, on files held in memory.
#include <gtest/gtest.h>

#include "gamble/gamble.h"
#include "platform/headless/memory_file_system.h"

namespace zolbrant {
namespace {

// Gives each test a session whose game folder exists in the in-memory file system, so the record
// file under it can be created and read back.
struct GambleFileFixture {
  MemoryFileSystem files;
  GameSession session;
  GambleFileFixture() {
    session.GameFolder = "/games/zolbrant";
    files.AddFolder(session.GameFolder);
  }
  std::string FilePath() const {
    return session.GameFolder + "/" + std::string(kGambleRecordFileName);
  }
};

TEST(GambleFileTest, FirstStartWritesAWholeRecordWithTheDefaults) {
  GambleFileFixture f;
  TGamble gamble(f.session, f.files);
  gamble.StartUp();
  const auto bytes = f.files.ReadWholeFile(f.FilePath());
  ASSERT_TRUE(bytes);
  // 65200 is the full record size that GambleRecordTest checks field by field.
  EXPECT_EQ(bytes->size(), 65200u);
  EXPECT_EQ(*bytes, EncodeGambleRecord(TGambleRecord{}));
  // A first start with no file present must not report anything to the player.
  EXPECT_TRUE(gamble.TakeNotices().empty());
}

TEST(GambleFileTest, TheAutomaticPickIsKeptAcrossStarts) {
  GambleFileFixture f;
  {
    TGamble gamble(f.session, f.files);
    gamble.StartUp();
    gamble.SetDoubleUpAutoPick(kPickRed);
    // 9 is no valid pick, so kPickRed set on the line before is what must reach the file.
    gamble.SetDoubleUpAutoPick(9);  // refused
  }
  TGamble again(f.session, f.files);
  again.StartUp();
  EXPECT_EQ(again.DoubleUpAutoPick(), kPickRed);
  EXPECT_TRUE(again.TakeNotices().empty());
}

TEST(GambleFileTest, ADamagedFileIsToldOnceKeptAsideAndWrittenSound) {
  GambleFileFixture f;
  TGambleRecord stored;
  stored.DoubleUpAutoPick = kHearts;
  Bytes bytes = EncodeGambleRecord(stored);
  // The automatic pick sits at offset 120, inside the first 1000 bytes, so it can still be read
  // from the cut file.
  bytes.resize(1000);  // cut short
  bytes[0] = 0x7F;     // and a drawn code no wheel has
  ASSERT_TRUE(f.files.WriteFileAtomic(f.FilePath(), bytes));

  TGamble gamble(f.session, f.files);
  gamble.StartUp();
  EXPECT_EQ(gamble.DoubleUpAutoPick(), kHearts);
  // TakeNotices hands the notices over and clears them, so a second call comes back empty.
  EXPECT_EQ(gamble.TakeNotices().size(), 1u);
  EXPECT_TRUE(gamble.TakeNotices().empty());
  const auto aside = f.files.ReadWholeFile(f.FilePath() + ".damaged");
  ASSERT_TRUE(aside);
  // The file set aside must hold exactly the damaged bytes, not a re-encoding of them.
  EXPECT_EQ(*aside, bytes);
  const auto written = f.files.ReadWholeFile(f.FilePath());
  ASSERT_TRUE(written);
  EXPECT_EQ(written->size(), 65200u);
  EXPECT_TRUE(DecodeGambleRecord(*written).Faults.empty());

  TGamble next(f.session, f.files);
  next.StartUp();
  // The file written after the damage must decode cleanly, so the next start reports nothing and
  // keeps kHearts.
  EXPECT_TRUE(next.TakeNotices().empty());
  EXPECT_EQ(next.DoubleUpAutoPick(), kHearts);
}

TEST(GambleFileTest, AnUnreadableFileIsToldAndKeptAside) {
  GambleFileFixture f;
  const Bytes stored = EncodeGambleRecord(TGambleRecord{});
  ASSERT_TRUE(f.files.WriteFileAtomic(f.FilePath(), stored));
  // From here on, reads of the file fail while the path still exists.
  f.files.MakeUnreadable(f.FilePath());

  TGamble gamble(f.session, f.files);
  gamble.StartUp();
  const auto notices = gamble.TakeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find("cannot be read"), std::string::npos);
  EXPECT_TRUE(f.files.PathExists(f.FilePath() + ".damaged"));
  // stored is the encoded default record, so these are also the bytes the defaults encode to.
  EXPECT_EQ(f.files.ReadWholeFile(f.FilePath()), stored);
}

// A damaged file that cannot be moved aside is never written over: what it holds stays for a
// closer look, and the game plays on from what could be read.
TEST(GambleFileTest, ADamagedFileThatCannotBeMovedIsNotReplaced) {
  GambleFileFixture f;
  Bytes bytes = EncodeGambleRecord(TGambleRecord{});
  bytes.resize(1000);
  ASSERT_TRUE(f.files.WriteFileAtomic(f.FilePath(), bytes));
  // Every write now fails, and that includes the move to ".damaged".
  f.files.SetWritesFail(true);

  TGamble gamble(f.session, f.files);
  gamble.StartUp();
  gamble.SetDoubleUpAutoPick(kPickRed);
  // The setting still takes effect in memory for the rest of the session, even though it cannot be
  // saved.
  EXPECT_EQ(gamble.DoubleUpAutoPick(), kPickRed);
  EXPECT_EQ(gamble.TakeNotices().size(), 1u);

  // Writes are turned back on only so the checks below can look at the files.
  f.files.SetWritesFail(false);
  EXPECT_EQ(f.files.ReadWholeFile(f.FilePath()), bytes);
  EXPECT_FALSE(f.files.PathExists(f.FilePath() + ".damaged"));
}

}  // namespace
}  // namespace zolbrant
