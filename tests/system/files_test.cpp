// The data files on the disk and in memory: both keep the same rules, so what the logic tests
// learn on the memory files holds on the disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/headless/memory_file_system.h"
#include "platform/system/posix_file_system.h"
#include "support/temp_folder.h"

namespace zolbrant {
namespace {

namespace fs = std::filesystem;

// A file system with one empty folder, Folder(), and a sub-folder "sub" in it.
struct DiskFiles {
  // The disk variant works in a temporary folder made for the test, and its "sub" folder exists
  // before any test body runs.
  test_data::TempFolder temp{"zolbrant-files"};
  PosixFileSystem files;
  DiskFiles() { fs::create_directory(temp.Path() / "sub"); }
  std::string Folder() const { return temp.Path().string(); }
};
// Only the sub-folder is added, yet the tests write straight into Folder() too, so in the memory
// file system both must count as existing folders.
struct MemoryFiles {
  MemoryFileSystem files;
  MemoryFiles() { files.AddFolder(Folder() + "/sub"); }
  static std::string Folder() { return "/tmp/zolbrant-files"; }
};

// Each TYPED_TEST below runs once for every type in Implementations, so the disk and memory file
// systems meet the same expectations through the shared FileSystem interface.
template <typename Files>
class FileSystemContract : public ::testing::Test {
 protected:
  FileSystem& files() { return made_.files; }
  std::string In(const std::string& name) const { return made_.Folder() + "/" + name; }

 private:
  Files made_;
};
using Implementations = ::testing::Types<DiskFiles, MemoryFiles>;
TYPED_TEST_SUITE(FileSystemContract, Implementations);

TYPED_TEST(FileSystemContract, WriteThenReadRoundTripsAndReplaces) {
  const std::string path = this->In("record.txt");
  Bytes first(904);
  // i * 7 cast to a byte wraps every 256 values, which gives varied content, so a write that is
  // cut short or out of order would not compare equal.
  for (std::size_t i = 0; i < first.size(); ++i) first[i] = static_cast<std::uint8_t>(i * 7);
  ASSERT_TRUE(this->files().WriteFileAtomic(path, first));
  EXPECT_EQ(this->files().ReadWholeFile(path), first);

  const Bytes shorter{1, 2, 3};
  // Replacing a longer file with a shorter one must leave no trailing bytes of the old content,
  // and an empty write must leave an empty file, not a missing one.
  ASSERT_TRUE(this->files().WriteFileAtomic(path, shorter, FileSync::CrashSafe));
  EXPECT_EQ(this->files().ReadWholeFile(path), shorter);

  ASSERT_TRUE(this->files().WriteFileAtomic(path, Bytes{}));
  EXPECT_EQ(this->files().ReadWholeFile(path), Bytes{});
}

TYPED_TEST(FileSystemContract, ReadRefusesWhatIsNotASmallRegularFile) {
  EXPECT_FALSE(this->files().ReadWholeFile(this->In("missing.txt")));
  EXPECT_FALSE(this->files().ReadWholeFile(this->In("sub")));

  const std::string path = this->In("big.txt");
  ASSERT_TRUE(this->files().WriteFileAtomic(path, Bytes(101, 'x')));
  // The size limit includes its bound: a 101-byte file is refused under a limit of 100 and read
  // under 101.
  EXPECT_FALSE(this->files().ReadWholeFile(path, 100));
  EXPECT_EQ(this->files().ReadWholeFile(path, 101)->size(), 101u);
}

TYPED_TEST(FileSystemContract, FailedWriteReportsFalseAndKeepsTheOldContent) {
  const std::string path = this->In("kept.txt");
  ASSERT_TRUE(this->files().WriteFileAtomic(path, Bytes{9, 9}));

  // A missing parent folder, a trailing slash, an empty path and an existing folder each fail, and
  // none of them touches the earlier file or creates the missing folder.
  EXPECT_FALSE(this->files().WriteFileAtomic(this->In("no-such-folder/x.txt"), Bytes{1}));
  EXPECT_FALSE(this->files().WriteFileAtomic(this->In("sub/"), Bytes{1}));
  EXPECT_FALSE(this->files().WriteFileAtomic("", Bytes{1}));
  // A folder is not a file that can be replaced.
  EXPECT_FALSE(this->files().WriteFileAtomic(this->In("sub"), Bytes{1}));

  EXPECT_EQ(this->files().ReadWholeFile(path), (Bytes{9, 9}));
  EXPECT_FALSE(this->files().PathExists(this->In("no-such-folder")));
}

TYPED_TEST(FileSystemContract, MoveReplacesTheTargetAndRemoveDeletesFilesOnly) {
  const std::string from = this->In("record.txt");
  const std::string to = this->In("record.txt.damaged");
  ASSERT_TRUE(this->files().WriteFileAtomic(to, Bytes{1}));
  ASSERT_TRUE(this->files().WriteFileAtomic(from, Bytes{2, 2}));
  ASSERT_TRUE(this->files().MovePath(from, to));
  EXPECT_FALSE(this->files().PathExists(from));
  EXPECT_EQ(this->files().ReadWholeFile(to), (Bytes{2, 2}));
  // After the move the source is gone, so a second move fails; a move into a missing folder also
  // fails and leaves the target where it was.
  EXPECT_FALSE(this->files().MovePath(from, to)) << "nothing left to move";
  EXPECT_FALSE(this->files().MovePath(to, this->In("no-such-folder/x")));
  EXPECT_TRUE(this->files().PathExists(to));

  EXPECT_TRUE(this->files().RemoveFile(to));
  EXPECT_FALSE(this->files().PathExists(to));
  EXPECT_FALSE(this->files().RemoveFile(to));
  // RemoveFile refuses a folder, and the folder is still found with or without a trailing slash.
  EXPECT_FALSE(this->files().RemoveFile(this->In("sub")));
  EXPECT_TRUE(this->files().PathExists(this->In("sub")));
  EXPECT_TRUE(this->files().PathExists(this->In("sub/")));
}

TEST(MemoryFileSystem, FailuresCanBeMadeAndSyncsAreKept) {
  MemoryFileSystem files;
  files.AddFolder("/games/zolbrant");
  const std::string path = "/games/zolbrant/record.txt";
  ASSERT_TRUE(files.WriteFileAtomic(path, Bytes{1}, FileSync::CrashSafe));
  EXPECT_EQ(files.LastSync(path), FileSync::CrashSafe);
  // The doubled slash is accepted, so the memory file system treats it as the same path.
  EXPECT_EQ(files.ReadWholeFile("/games//zolbrant/record.txt"), Bytes{1});

  files.SetWritesFail(true);
  EXPECT_FALSE(files.WriteFileAtomic(path, Bytes{2}));
  EXPECT_FALSE(files.MovePath(path, path + ".old"));
  EXPECT_FALSE(files.RemoveFile(path));
  EXPECT_EQ(files.ReadWholeFile(path), Bytes{1});
  // Only the one successful write is counted; the refused write, move and removal leave both the
  // content and the count unchanged.
  EXPECT_EQ(files.WriteCount(), 1);

  files.SetWritesFail(false);
  // An unreadable file still exists and cannot be read, yet a new atomic write replaces it and
  // reads back.
  files.MakeUnreadable(path);
  EXPECT_TRUE(files.PathExists(path));
  EXPECT_FALSE(files.ReadWholeFile(path));
  ASSERT_TRUE(files.WriteFileAtomic(path, Bytes{3}));
  EXPECT_EQ(files.ReadWholeFile(path), Bytes{3});
  // This write gave no sync option and the recorded sync is Durable, so Durable is the default.
  EXPECT_EQ(files.LastSync(path), FileSync::Durable);
}

class PosixFilesTest : public ::testing::Test {
 protected:
  // Counts only the top-level entries of the test folder, so temporary files left beside the
  // record show up as extra entries.
  int EntriesInDir() const {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++n;
    return n;
  }
  test_data::TempFolder temp_{"zolbrant-files"};
  fs::path dir_ = temp_.Path();
  PosixFileSystem files_;
};

TEST_F(PosixFilesTest, ReplacingLeavesNoTemporaryFilesBehind) {
  const std::string path = (dir_ / "record.txt").string();
  // Each content is written twice over the same path, once with the default sync and once
  // CrashSafe.
  for (const Bytes& data : {Bytes(904, 7), Bytes{1, 2, 3}, Bytes{}}) {
    ASSERT_TRUE(files_.WriteFileAtomic(path, data));
    ASSERT_TRUE(files_.WriteFileAtomic(path, data, FileSync::CrashSafe));
  }
  // A failed rename takes its temporary file with it.
  fs::create_directory(dir_ / "sub");
  EXPECT_FALSE(files_.WriteFileAtomic((dir_ / "sub").string(), Bytes{1}));
  // The two entries are record.txt and sub.
  EXPECT_EQ(EntriesInDir(), 2) << "temporary files must not be left behind";
}

TEST_F(PosixFilesTest, AReadOnlyFolderRefusesTheTemporaryFile) {
  // Root ignores permissions, so only check this where it can fail.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  const std::string path = (dir_ / "kept.txt").string();
  ASSERT_TRUE(files_.WriteFileAtomic(path, Bytes{9, 9}));
  // With write permission taken from the folder, the temporary file cannot be created, so the
  // write fails before the old file is touched.
  ASSERT_EQ(::chmod(dir_.c_str(), 0555), 0);
  EXPECT_FALSE(files_.WriteFileAtomic(path, Bytes{1, 2, 3}));
  // Write permission comes back before the remaining checks, so the folder is writable again
  // whatever they find.
  ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
  EXPECT_EQ(files_.ReadWholeFile(path), (Bytes{9, 9}));
  // Only kept.txt remains, with its old content.
  EXPECT_EQ(EntriesInDir(), 1);
}

// A crash between creating a temporary file and renaming it leaves the temporary behind; the
// next start clears them, and nothing that merely looks alike.
TEST_F(PosixFilesTest, LeftoverTempFilesAreRemovedAndOthersKept) {
  fs::create_directories(dir_ / "Games");
  for (const char* name : {"profile.dat.tmp-a1B2c3", "Games/top.txt.tmp-XXXXXX", "keep.tmp-12",
                           "notes.tmp-abcdefg", "song1.ogg", ".tmp-abcdef"}) {
    std::ofstream(dir_ / name) << "x";
  }
  fs::create_directories(dir_ / "old.tmp-abcdef");  // a folder, not one of ours

  // By these cases a leftover is a regular file, in the folder or below it, whose non-empty name
  // is followed by ".tmp-" and exactly six letters or digits; shorter or longer suffixes, an empty
  // base name and folders are kept.
  EXPECT_EQ(files_.RemoveLeftoverTempFiles(dir_.string()), 2);
  EXPECT_FALSE(fs::exists(dir_ / "profile.dat.tmp-a1B2c3"));
  EXPECT_FALSE(fs::exists(dir_ / "Games/top.txt.tmp-XXXXXX"));
  for (const char* kept :
       {"keep.tmp-12", "notes.tmp-abcdefg", "song1.ogg", ".tmp-abcdef", "old.tmp-abcdef"}) {
    EXPECT_TRUE(fs::exists(dir_ / kept)) << kept;
  }
  // A folder that does not exist gives zero removals, not a failure.
  EXPECT_EQ(files_.RemoveLeftoverTempFiles((dir_ / "missing").string()), 0);
}

}  // namespace
}  // namespace zolbrant
