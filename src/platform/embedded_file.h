#pragma once
#include <cstddef>
#include <span>
#include <string_view>

namespace zolbrant {

// A file compiled into the program at build time (cmake/EmbedFiles.cmake).
struct EmbeddedFile {
  std::string_view Name;
  const unsigned char* Data;
  std::size_t Size;
};

// The file with this name, compared without regard to case; nullptr when there is none.
inline const EmbeddedFile* FindEmbeddedFile(std::span<const EmbeddedFile> files,
                                            std::string_view name) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  for (const EmbeddedFile& file : files) {
    if (file.Name.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; same && i < name.size(); ++i)
      same = lower(file.Name[i]) == lower(name[i]);
    if (same) return &file;
  }
  return nullptr;
}

}  // namespace zolbrant
