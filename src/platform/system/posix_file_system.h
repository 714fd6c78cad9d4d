#pragma once
#include <string>

#include "platform/files.h"

namespace zolbrant {

// The disk, through POSIX calls. A replaced file is written to a temporary file in the same
// folder, synced and renamed over it, then the folder is synced (neither is synced when
// CrashSafe). Holds no state: any number of them may be used at once.
class PosixFileSystem final : public FileSystem {
 public:
  // CrashSafe: no write is synced, whatever it asks for (replays, which are made again at will,
  // need not survive a power cut and should not wait for the disk).
  explicit PosixFileSystem(FileSync strongest = FileSync::Durable) : strongest_(strongest) {}

  std::optional<Bytes> ReadWholeFile(const std::string& path,
                                     std::size_t max_size = kMaxDataFileSize) const override;
  bool WriteFileAtomic(const std::string& path, const Bytes& data,
                       FileSync sync = FileSync::Durable) override;
  bool MovePath(const std::string& from, const std::string& to) override;
  bool PathExists(const std::string& path) const override;
  bool RemoveFile(const std::string& path) override;

  // Removes the temporary files WriteFileAtomic leaves behind when the process dies between
  // creating one and renaming it, in folder and the folders below it. Call it only while no
  // other game writes there (the folder lock is held). Returns how many were removed.
  int RemoveLeftoverTempFiles(const std::string& folder);

 private:
  FileSync strongest_;
};

}  // namespace zolbrant
