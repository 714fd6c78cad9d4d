#include "platform/system/folder_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

namespace zolbrant {
namespace {

// A closing game saves its files in well under a second; a tenth of a second between tries
// keeps the waiting start asleep.
constexpr int kRetryMs = 100;

// 0 when taken, else the error that kept it.
int TryLock(int fd) {
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = 0;
  fl.l_len = 1;
  while (::fcntl(fd, F_OFD_SETLK, &fl) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

}  // namespace

FolderLock::FolderLock(std::string folder) : folder_(std::move(folder)) {}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

FolderLock::Result FolderLock::Acquire(int wait_ms) {
  if (fd_ >= 0) return Result::Taken;
  const std::string path = folder_ + "/" + kLockFileName;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return Result::Unavailable;
  int error = 0;
  for (int waited = 0;; waited += kRetryMs) {
    error = TryLock(fd);
    if (error == 0) {
      fd_ = fd;
      return Result::Taken;
    }
    if (waited >= wait_ms) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(kRetryMs));
  }
  const bool busy = error == EAGAIN || error == EACCES;
  ::close(fd);
  return busy ? Result::Busy : Result::Unavailable;
}

}  // namespace zolbrant
