#include "app/help.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>

namespace zolbrant {

std::string HelpPagePath(const std::string& game_folder) {
  return game_folder + "/Games/HelpMain.htm";
}

std::string FileUrl(const std::string& path) {
  std::string url = "file://";
  for (const char c : path) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += c;
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", u);
      url += escaped;
    }
  }
  return url;
}

bool OpenLocalPage(const std::string& path) {
  return SDL_OpenURL(FileUrl(path).c_str()) == 0;
}

}  // namespace zolbrant
