#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/files.h"

namespace zolbrant {

// Files and folders held in memory, for tests and tools that must not touch the disk. It keeps
// the rules the disk keeps: a file is written only into a folder that exists, a folder is not a
// file, and a failed change leaves everything as it was. Writes can be made to fail and files
// unreadable, to exercise the paths where the disk fails.
class MemoryFileSystem final : public FileSystem {
 public:
  std::optional<Bytes> ReadWholeFile(const std::string& path,
                                     std::size_t max_size = kMaxDataFileSize) const override;
  bool WriteFileAtomic(const std::string& path, const Bytes& data,
                       FileSync sync = FileSync::Durable) override;
  // Files only; a folder stays where it is.
  bool MovePath(const std::string& from, const std::string& to) override;
  bool PathExists(const std::string& path) const override;
  bool RemoveFile(const std::string& path) override;

  // Makes the folder and every folder above it. The current folder ("" or ".") and "/" always
  // exist.
  void AddFolder(const std::string& path);
  // While set, every write, move and removal fails.
  void SetWritesFail(bool fail) { writes_fail_ = fail; }
  // The file at path stays there but cannot be read, until it is written again.
  void MakeUnreadable(const std::string& path);

  // Number of successful writes, so a test can tell that something was persisted.
  int WriteCount() const { return writes_; }
  // How the file at path was last written; nothing when it never was.
  std::optional<FileSync> LastSync(const std::string& path) const;

 private:
  struct File {
    Bytes Data;
    FileSync Sync = FileSync::Durable;
    bool Unreadable = false;
  };
  bool FolderExists(const std::string& folder) const;
  // True when a new file may take path's name: its folder exists and no folder has the name.
  bool CanPlaceFile(const std::string& path) const;

  std::map<std::string, File> files_;
  std::set<std::string> folders_;
  bool writes_fail_ = false;
  int writes_ = 0;
};

}  // namespace zolbrant
