#pragma once
#include <string>

namespace zolbrant {

// Keeps one game at a time on a data folder, whichever copy of the program it is: an advisory
// lock on a small file in the folder, held until the process ends. The kernel drops it when
// the holder dies, so a crash never leaves the folder locked.
class FolderLock {
 public:
  static constexpr char kLockFileName[] = ".zolbrant-lock";

  explicit FolderLock(std::string folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  enum class Result {
    Taken,        // this game has the folder
    Busy,         // another game kept it for longer than the wait
    Unavailable,  // no lock file can be made there (a read-only folder, say)
  };
  // Takes the lock, waiting up to wait_ms for a game that is still closing on the folder.
  Result Acquire(int wait_ms);
  bool Held() const { return fd_ >= 0; }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
  int fd_ = -1;
};

}  // namespace zolbrant
