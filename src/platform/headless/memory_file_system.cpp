/*
 * Keeps files in a map and folders in a set, both under one normalised spelling of each path, so
 * "a//b/" and "a/b" name the same entry. Each public method normalises its path before looking it
 * up. CanPlaceFile checks every new file name, and a failure returns before any map changes. The
 * writes-fail flag is checked before anything else.
 */
#include "platform/headless/memory_file_system.h"

namespace zolbrant {
namespace {

// One spelling per path: no doubled '/', no trailing '/', no leading "./".
std::string Normal(const std::string& path) {
  std::string out;
  for (const char c : path) {
    // Collapses a run of slashes into one, e.g. "a//b" becomes "a/b".
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out.push_back(c);
  }
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  while (out.size() > 2 && out.starts_with("./")) out.erase(0, 2);
  return out;
}

// "a/b" gives "a", "/a" gives "/", and a bare "a" gives ".".
std::string FolderOf(const std::string& normal_path) {
  const auto slash = normal_path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return normal_path.substr(0, slash);
}

}  // namespace

bool MemoryFileSystem::FolderExists(const std::string& folder) const {
  return folder.empty() || folder == "." || folder == "/" || folders_.contains(folder);
}

bool MemoryFileSystem::CanPlaceFile(const std::string& path) const {
  // An existing file at path does not block this, so writing or moving over a file replaces it.
  return FolderExists(FolderOf(path)) && !FolderExists(path);
}

std::optional<Bytes> MemoryFileSystem::ReadWholeFile(const std::string& path,
                                                     std::size_t max_size) const {
  const auto file = files_.find(Normal(path));
  if (file == files_.end() || file->second.Unreadable || file->second.Data.size() > max_size) {
    return std::nullopt;
  }
  return file->second.Data;
}

bool MemoryFileSystem::WriteFileAtomic(const std::string& path, const Bytes& data, FileSync sync) {
  // Checked before Normal, which would strip the trailing '/' and let a folder-like path pass as a
  // file.
  if (writes_fail_ || path.empty() || path.back() == '/') return false;
  const std::string name = Normal(path);
  if (!CanPlaceFile(name)) return false;
  // Writing again clears Unreadable.
  files_[name] = File{data, sync, false};
  ++writes_;
  return true;
}

bool MemoryFileSystem::MovePath(const std::string& from, const std::string& to) {
  if (writes_fail_) return false;
  const std::string source = Normal(from);
  const std::string target = Normal(to);
  const auto file = files_.find(source);
  if (file == files_.end() || !CanPlaceFile(target)) return false;
  // Moving a file onto itself succeeds only after the checks above, and leaves it untouched.
  if (source == target) return true;
  File moved = std::move(file->second);
  files_.erase(file);
  files_[target] = std::move(moved);
  return true;
}

bool MemoryFileSystem::PathExists(const std::string& path) const {
  // Needed because FolderExists treats "" as the current folder.
  if (path.empty()) return false;
  const std::string name = Normal(path);
  return files_.contains(name) || FolderExists(name);
}

bool MemoryFileSystem::RemoveFile(const std::string& path) {
  return !writes_fail_ && files_.erase(Normal(path)) > 0;
}

void MemoryFileSystem::AddFolder(const std::string& path) {
  // Walks upward, inserting until it reaches a folder that exists: "a/b/c" adds "a/b/c", "a/b",
  // "a", then stops at ".".
  for (std::string folder = Normal(path); !FolderExists(folder); folder = FolderOf(folder)) {
    folders_.insert(folder);
  }
}

void MemoryFileSystem::MakeUnreadable(const std::string& path) {
  if (const auto file = files_.find(Normal(path)); file != files_.end()) {
    file->second.Unreadable = true;
  }
}

std::optional<FileSync> MemoryFileSystem::LastSync(const std::string& path) const {
  const auto file = files_.find(Normal(path));
  if (file == files_.end()) return std::nullopt;
  return file->second.Sync;
}

}  // namespace zolbrant
