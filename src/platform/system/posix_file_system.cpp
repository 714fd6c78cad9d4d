/*
 * Reads, replaces, moves and removes files with POSIX calls, reporting failure as false or
 * nullopt, including a failed allocation. Fd closes descriptors on every way out, and WriteAll
 * keeps writing through short and interrupted writes. A replacement is first written to an
 * mkostemp file named after its target plus a marker and six characters, which IsLeftoverTempName
 * recognises so RemoveLeftoverTempFiles can clear the ones a dying process left.
 */
#include "platform/system/posix_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string_view>

namespace zolbrant {
namespace {

// A temporary file is its target's name, this marker, and mkstemp's six characters.
constexpr std::string_view kTempMarker = ".tmp-";
constexpr std::size_t kTempRandomChars = 6;

bool IsLeftoverTempName(std::string_view name) {
  // Something must come before the marker: "a.tmp-Xy12Zq" has 12 characters, so the marker is
  // looked for at 12-6-5=1.
  if (name.size() <= kTempMarker.size() + kTempRandomChars) return false;
  const std::size_t marker = name.size() - kTempRandomChars - kTempMarker.size();
  return name.substr(marker, kTempMarker.size()) == kTempMarker;
}

// Closes a descriptor on every path out of a function.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now so the caller sees the error a delayed write may report.
  bool Close() {
    const int fd = fd_;
    // Cleared first so the destructor never closes the descriptor again, even when this close
    // fails.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A short write moves past what was taken and asks again for the rest.
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

std::optional<Bytes> PosixFileSystem::ReadWholeFile(const std::string& path,
                                                    std::size_t max_size) const {
  try {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    if (st.st_size < 0 || static_cast<std::uint64_t>(st.st_size) > max_size) return std::nullopt;

    // The size may change under us; read until end of file but never past the limit.
    Bytes data(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    for (;;) {
      if (got == data.size()) {
        if (data.size() >= max_size + 1) return std::nullopt;
        // With max_size 10 and a 10-byte file the buffer grows to 11; a read of 0 then ends the
        // loop, while one more byte fills it and the next pass returns nullopt.
        data.resize(std::min(max_size + 1, data.size() + 4096));
      }
      const ssize_t n = ::read(fd.get(), data.data() + got, data.size() - got);
      if (n < 0) {
        if (errno == EINTR) continue;
        return std::nullopt;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (got > max_size) return std::nullopt;
    data.resize(got);
    return data;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

bool PosixFileSystem::WriteFileAtomic(const std::string& path, const Bytes& data, FileSync sync) {
  // A CrashSafe file system overrides a Durable request, so nothing it writes is synced.
  if (strongest_ == FileSync::CrashSafe) sync = FileSync::CrashSafe;
  try {
    // A path ending in '/' names a folder, which cannot be replaced.
    if (path.empty() || path.back() == '/') return false;
    const std::string folder = FolderOf(path);
    // mkstemp gives a name no other writer holds, in the same folder so rename stays atomic.
    std::string temp = path;
    temp.append(kTempMarker).append(kTempRandomChars, 'X');
    Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.get() < 0) return false;
    const bool durable = sync == FileSync::Durable;
    // mkostemp makes the file readable by its owner only; fchmod gives the replaced file 0644.
    const bool written = WriteAll(fd.get(), data.data(), data.size()) &&
                         (!durable || ::fsync(fd.get()) == 0) && ::fchmod(fd.get(), 0644) == 0;
    // Close comes before the rename so an error reported on close stops the swap; on any failure
    // the temporary file is unlinked and the target keeps its old content.
    if (!fd.Close() || !written || ::rename(temp.c_str(), path.c_str()) != 0) {
      ::unlink(temp.c_str());
      return false;
    }
    if (!durable) return true;
    // The rename is durable only once the folder entry is on disk.
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.get() >= 0 && ::fsync(dir.get()) == 0;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool PosixFileSystem::MovePath(const std::string& from, const std::string& to) {
  // Fails across file systems, since rename cannot move between them.
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixFileSystem::PathExists(const std::string& path) const {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

bool PosixFileSystem::RemoveFile(const std::string& path) {
  struct stat st {};
  // lstat, so a symlink is itself unlinked rather than its target; folders are refused.
  if (::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return ::unlink(path.c_str()) == 0;
}

int PosixFileSystem::RemoveLeftoverTempFiles(const std::string& folder) {
  int removed = 0;
  std::error_code ec;
  std::filesystem::recursive_directory_iterator it(
      folder, std::filesystem::directory_options::skip_permission_denied, ec);
  // An error opening the folder or advancing stops the walk, keeping the count so far.
  for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    std::error_code type_error;
    // Symlinks are skipped so nothing outside the folder is removed.
    if (!it->is_regular_file(type_error) || it->is_symlink(type_error)) continue;
    if (!IsLeftoverTempName(it->path().filename().string())) continue;
    std::error_code remove_error;
    if (std::filesystem::remove(it->path(), remove_error)) ++removed;
  }
  return removed;
}

}  // namespace zolbrant
