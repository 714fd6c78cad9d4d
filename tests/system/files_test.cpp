#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zolbrant {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zolbrant-files-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    ::chmod(dir_.c_str(), 0755);
    fs::remove_all(dir_, ec);
  }
  int EntriesInDir() const {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++n;
    return n;
  }
  fs::path dir_;
};

TEST_F(FilesTest, WriteThenReadRoundTripsAndReplacesWithoutLeftovers) {
  const std::string path = (dir_ / "record.txt").string();
  Bytes first(904);
  for (std::size_t i = 0; i < first.size(); ++i) first[i] = static_cast<std::uint8_t>(i * 7);
  ASSERT_TRUE(WriteFileAtomic(path, first));
  EXPECT_EQ(ReadWholeFile(path), first);

  const Bytes shorter{1, 2, 3};
  ASSERT_TRUE(WriteFileAtomic(path, shorter));
  EXPECT_EQ(ReadWholeFile(path), shorter);

  ASSERT_TRUE(WriteFileAtomic(path, Bytes{}));
  EXPECT_EQ(ReadWholeFile(path), Bytes{});
  EXPECT_EQ(EntriesInDir(), 1) << "temporary files must not be left behind";
}

TEST_F(FilesTest, ReadRefusesWhatIsNotASmallRegularFile) {
  EXPECT_FALSE(ReadWholeFile((dir_ / "missing.txt").string()));
  EXPECT_FALSE(ReadWholeFile(dir_.string()));

  const std::string path = (dir_ / "big.txt").string();
  ASSERT_TRUE(WriteFileAtomic(path, Bytes(101, 'x')));
  EXPECT_FALSE(ReadWholeFile(path, 100));
  EXPECT_EQ(ReadWholeFile(path, 101)->size(), 101u);
}

TEST_F(FilesTest, FailedWriteReportsFalseAndKeepsTheOldContent) {
  const std::string path = (dir_ / "kept.txt").string();
  ASSERT_TRUE(WriteFileAtomic(path, Bytes{9, 9}));

  EXPECT_FALSE(WriteFileAtomic((dir_ / "no-such-folder" / "x.txt").string(), Bytes{1}));
  EXPECT_FALSE(WriteFileAtomic(dir_.string() + "/", Bytes{1}));
  EXPECT_FALSE(WriteFileAtomic("", Bytes{1}));

  // A read-only folder refuses the temporary file (root ignores permissions, so only check
  // this where it can fail).
  if (::geteuid() != 0) {
    ASSERT_EQ(::chmod(dir_.c_str(), 0555), 0);
    EXPECT_FALSE(WriteFileAtomic(path, Bytes{1, 2, 3}));
    ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
  }
  // The folder itself is not a file that can be replaced.
  fs::create_directory(dir_ / "sub");
  EXPECT_FALSE(WriteFileAtomic((dir_ / "sub").string(), Bytes{1}));

  EXPECT_EQ(ReadWholeFile(path), (Bytes{9, 9}));
  EXPECT_EQ(EntriesInDir(), 2);
}

// A crash between creating a temporary file and renaming it leaves the temporary behind; the
// next start clears them, and nothing that merely looks alike.
TEST_F(FilesTest, LeftoverTempFilesAreRemovedAndOthersKept) {
  fs::create_directories(dir_ / "Games");
  for (const char* name : {"profile.dat.tmp-a1B2c3", "Games/top.txt.tmp-XXXXXX", "keep.tmp-12",
                           "notes.tmp-abcdefg", "song1.ogg", ".tmp-abcdef"}) {
    std::ofstream(dir_ / name) << "x";
  }
  fs::create_directories(dir_ / "old.tmp-abcdef");  // a folder, not one of ours

  EXPECT_EQ(RemoveLeftoverTempFiles(dir_.string()), 2);
  EXPECT_FALSE(fs::exists(dir_ / "profile.dat.tmp-a1B2c3"));
  EXPECT_FALSE(fs::exists(dir_ / "Games/top.txt.tmp-XXXXXX"));
  for (const char* kept :
       {"keep.tmp-12", "notes.tmp-abcdefg", "song1.ogg", ".tmp-abcdef", "old.tmp-abcdef"}) {
    EXPECT_TRUE(fs::exists(dir_ / kept)) << kept;
  }
  EXPECT_EQ(RemoveLeftoverTempFiles((dir_ / "missing").string()), 0);
}

}  // namespace
}  // namespace zolbrant
