/*
 * Checks that FolderLock lets one holder at a time take a folder: Acquire, given a wait in
 * milliseconds, returns Taken, Busy or Unavailable, and destroying the holder's object releases
 * the lock.
 */
#include "platform/system/folder_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "support/temp_folder.h"

namespace zolbrant {
namespace {

namespace fs = std::filesystem;
using Result = FolderLock::Result;

class FolderLockTest : public ::testing::Test {
 protected:
  test_data::TempFolder folder_{"zolbrant-lock"};
  // dir_ binds to folder_'s path, which works only because folder_ is declared, and so built,
  // first.
  const fs::path& dir_ = folder_.Path();
};

// Each lock opens the file on its own, as a second copy of the program does, so two locks in
// one process already contend.
TEST_F(FolderLockTest, OneGameAtATimeOnAFolder) {
  // std::optional lets the test destroy the first lock partway through with reset(), which
  // releases it.
  std::optional<FolderLock> first(std::in_place, dir_.string());
  FolderLock second(dir_.string());
  EXPECT_EQ(first->Acquire(0), Result::Taken);
  EXPECT_EQ(second.Acquire(0), Result::Busy);
  EXPECT_FALSE(second.Held());
  first.reset();
  EXPECT_EQ(second.Acquire(0), Result::Taken);
  // The lock file stays in the folder after the lock changes hands.
  EXPECT_TRUE(fs::exists(dir_ / FolderLock::kLockFileName));
}

TEST_F(FolderLockTest, AStartWaitsForAGameThatIsClosing) {
  std::optional<FolderLock> closing(std::in_place, dir_.string());
  ASSERT_EQ(closing->Acquire(0), Result::Taken);
  std::thread saves_done([&closing] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    closing.reset();
  });
  FolderLock starting(dir_.string());
  // The 5000 ms wait outlasts the 150 ms before the other thread drops its lock, so this start
  // takes the lock instead of giving up.
  EXPECT_EQ(starting.Acquire(5000), Result::Taken);
  saves_done.join();
}

TEST_F(FolderLockTest, AFolderThatCannotHoldTheLockFileIsUnavailable) {
  FolderLock lock((dir_ / "missing").string());
  EXPECT_EQ(lock.Acquire(0), Result::Unavailable);
}

}  // namespace
}  // namespace zolbrant
