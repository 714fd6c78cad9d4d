#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "platform/keyed_store.h"  // Bytes

namespace zolbrant {

// The largest data file the game ever reads; anything bigger is not one of ours.
inline constexpr std::size_t kMaxDataFileSize = 16 * 1024 * 1024;

// The whole content of a regular file, or nothing when it is missing, unreadable, not a
// regular file or larger than max_size. Never throws.
std::optional<Bytes> ReadWholeFile(const std::string& path,
                                   std::size_t max_size = kMaxDataFileSize);

// How far a replaced file survives. Durable: synced, so a power cut leaves the old or the new
// content too. CrashSafe: nothing is synced; a crash of the program still leaves the old or the
// new content, a power cut may leave neither whole (for files whose reader can tell, and that
// have a durable copy elsewhere).
enum class FileSync { Durable, CrashSafe };

// Replaces the file at path with data so that a crash leaves either the old or the new
// content: a temporary file in the same folder is written, synced and renamed over it, then
// the folder is synced (neither is synced when CrashSafe). False on any failure (the old file
// is then untouched). Never throws.
bool WriteFileAtomic(const std::string& path, const Bytes& data, FileSync sync = FileSync::Durable);

// Renames from to to, replacing what is there (both in one file system). Never throws.
bool MovePath(const std::string& from, const std::string& to);

// True when something (file, folder or other) exists at path.
bool PathExists(const std::string& path);

// Removes the temporary files WriteFileAtomic leaves behind when the process dies between
// creating one and renaming it, in folder and the folders below it. Call it only while no
// other game writes there (the folder lock is held). Returns how many were removed.
int RemoveLeftoverTempFiles(const std::string& folder);

}  // namespace zolbrant
