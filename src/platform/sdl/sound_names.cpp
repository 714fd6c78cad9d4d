/*
 * Compares sound names without regard to ASCII case, and turns a game-relative file name into a
 * path under the game folder.
 */
#include "platform/sdl/sound_names.h"

#include <algorithm>

namespace zolbrant {
namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool SameSoundName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string SoundFilePath(const std::string& gameFolder, std::string_view fileName) {
  // A name starting with '/' is returned untouched. Otherwise backslashes become '/', so
  // "\voice\zero.ogg" under "game" gives "game/voice/zero.ogg", and an empty folder leaves the
  // name relative.
  if (!fileName.empty() && fileName.front() == '/') return std::string(fileName);
  // A leading backslash still means the game folder, not the root of the disk.
  while (!fileName.empty() && fileName.front() == '\\') fileName.remove_prefix(1);
  std::string name(fileName);
  std::replace(name.begin(), name.end(), '\\', '/');
  if (gameFolder.empty()) return name;
  if (gameFolder.back() == '/') return gameFolder + name;
  return gameFolder + "/" + name;
}

}  // namespace zolbrant
