#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/instance_guard.h"

// How the block stays consistent between processes:
// - One shared-memory object per program path and user, created on first use and never
//   removed, so there is no window in which two starters could see two different objects.
// - An exclusive open-file-description lock on byte 0 serialises every read-modify-write of
//   the count. The kernel drops such locks when the holder dies, so a crash never leaves the
//   block locked, and the starter that finds the object still empty sizes it under the lock.
// - Every counted instance holds a shared lock on byte 1 for as long as it runs. A count above
//   zero with nobody holding that lock was left by instances that crashed before they could
//   count themselves out; it is taken as zero so the game can start again.
namespace zolbrant {
namespace {

constexpr off_t kBlockSize = 8;
constexpr std::size_t kIdentityAt = 0;  // i32
constexpr std::size_t kCountAt = 4;     // i32
constexpr off_t kMutexByte = 0;
constexpr off_t kAliveByte = 1;

std::atomic<bool> g_bring_to_front{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void OnBringToFront(int) {
  g_bring_to_front.store(true);
}

bool SetLock(int fd, short type, off_t at, bool wait) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = at;
  fl.l_len = 1;
  while (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// Unknown counts as alive: a count is only ever thrown away when it is surely stale.
bool AnyCountedInstanceAlive(int fd) {
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = kAliveByte;
  fl.l_len = 1;
  if (::fcntl(fd, F_OFD_GETLK, &fl) != 0) return true;
  return fl.l_type != F_UNLCK;
}

std::int32_t Get(const void* block, std::size_t at) {
  std::int32_t v;
  std::memcpy(&v, static_cast<const char*>(block) + at, sizeof v);
  return v;
}
void Put(void* block, std::size_t at, std::int32_t v) {
  std::memcpy(static_cast<char*>(block) + at, &v, sizeof v);
}

// Holds the count's lock for one read-modify-write.
class CountLock {
 public:
  explicit CountLock(int fd) : fd_(fd), held_(SetLock(fd, F_WRLCK, kMutexByte, true)) {}
  ~CountLock() {
    if (held_) SetLock(fd_, F_UNLCK, kMutexByte, false);
  }
  CountLock(const CountLock&) = delete;
  CountLock& operator=(const CountLock&) = delete;
  bool held() const { return held_; }

 private:
  int fd_;
  bool held_;
};

std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t h = 1469598103934665603ull;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

std::string RunningProgramPath() {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
  if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer) return {};
  return std::string(buffer, static_cast<std::size_t>(n));
}

std::string InstanceBlockName(const std::string& program_path) {
  std::string bare;
  for (const char c : program_path)
    if (c != '/') bare.push_back(c);
  // Each user runs their own copy; another user's block would not even open.
  const std::string user = ".u" + std::to_string(::getuid());
  // Names are single path components (at most 255 bytes); long paths keep their distinctive
  // end and a digest of the whole.
  constexpr std::size_t kKeep = 180;
  if (bare.size() + user.size() > 200) {
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(Fnv1a(bare)));
    bare = bare.substr(bare.size() - kKeep) + "-" + digest;
  }
  return "/" + bare + user;
}

std::int32_t ThisInstanceIdentity() {
  return static_cast<std::int32_t>(::getpid());
}

void WatchBringToFrontRequests() {
  struct sigaction action {};
  action.sa_handler = OnBringToFront;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGUSR1, &action, nullptr);
}

bool TakeBringToFrontRequest() {
  return g_bring_to_front.exchange(false);
}

InstanceGuard::InstanceGuard(std::string block_name) : name_(std::move(block_name)) {}

InstanceGuard::~InstanceGuard() {
  if (counted_) {
    const CountLock lock(fd_);
    if (lock.held()) {
      const std::int32_t count = Get(block_, kCountAt);
      Put(block_, kCountAt, count > 0 ? count - 1 : 0);
    }
    // Still under the count's lock, so no starter sees this instance counted but gone.
    SetLock(fd_, F_UNLCK, kAliveByte, false);
  }
  Release();
}

void InstanceGuard::Release() {
  if (block_ != nullptr) ::munmap(block_, kBlockSize);
  if (fd_ >= 0) ::close(fd_);
  block_ = nullptr;
  fd_ = -1;
}

bool InstanceGuard::CheckPreviousInstance(std::int32_t identity, std::int32_t max_instances) {
  if (fd_ >= 0 || counted_) return !counted_;
  fd_ = ::shm_open(name_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) return true;

  std::int32_t previous = 0;
  {
    const CountLock lock(fd_);
    struct stat st {};
    if (!lock.held() || ::fstat(fd_, &st) != 0 ||
        (st.st_size < kBlockSize && ::ftruncate(fd_, kBlockSize) != 0)) {
      Release();
      return true;
    }
    void* block = ::mmap(nullptr, kBlockSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
    if (block == MAP_FAILED) {
      Release();
      return true;
    }
    block_ = block;

    std::int32_t count = Get(block_, kCountAt);
    if (count < 0 || (count > 0 && !AnyCountedInstanceAlive(fd_))) count = 0;
    if (count < max_instances) {
      // Ready for a later start's request before that start can see this one counted.
      WatchBringToFrontRequests();
      if (SetLock(fd_, F_RDLCK, kAliveByte, false)) {
        Put(block_, kIdentityAt, identity);
        Put(block_, kCountAt, count + 1);
        counted_ = true;
        return false;
      }
    }
    previous = Get(block_, kIdentityAt);
  }
  Release();
  // Only a real process id: zero or a negative value would signal whole process groups.
  if (previous > 0) ::kill(static_cast<pid_t>(previous), SIGUSR1);
  return true;
}

}  // namespace zolbrant
