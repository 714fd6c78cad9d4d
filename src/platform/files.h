#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "platform/keyed_store.h"  // Bytes

namespace zolbrant {

// The largest data file the game ever reads; anything bigger is not one of ours.
inline constexpr std::size_t kMaxDataFileSize = 16 * 1024 * 1024;

// How far a replaced file survives. Durable: synced, so a power cut leaves the old or the new
// content too. CrashSafe: nothing is synced; a crash of the program still leaves the old or the
// new content, a power cut may leave neither whole (for files whose reader can tell, and that
// have a durable copy elsewhere).
enum class FileSync { Durable, CrashSafe };

// The game's data files: the records, tables and settings files in the game folder. The game's
// logic reaches files only through this; the program hands it the real file system, tests an
// in-memory one. Paths use '/'. No member throws.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The whole content of a regular file, or nothing when it is missing, unreadable, not a
  // regular file or larger than max_size.
  virtual std::optional<Bytes> ReadWholeFile(const std::string& path,
                                             std::size_t max_size = kMaxDataFileSize) const = 0;

  // Replaces the file at path with data so that a crash leaves either the old or the new
  // content, never a mix. False on any failure (the old file is then untouched).
  virtual bool WriteFileAtomic(const std::string& path, const Bytes& data,
                               FileSync sync = FileSync::Durable) = 0;

  // Renames from to to, replacing what is there (both in one file system).
  virtual bool MovePath(const std::string& from, const std::string& to) = 0;

  // True when something (file, folder or other) exists at path.
  virtual bool PathExists(const std::string& path) const = 0;

  // Deletes the file at path; false when none was there or it could not be deleted.
  virtual bool RemoveFile(const std::string& path) = 0;
};

}  // namespace zolbrant
