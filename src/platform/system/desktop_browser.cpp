/*
 * Opens a local page in the desktop browser. The path becomes a file URL, and a detached thread
 * spawns the opener program with it, calling failed when the program cannot start or exits with a
 * non-zero status.
 */
#include "platform/system/desktop_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <thread>
#include <utility>

extern char** environ;

namespace zolbrant {

// Keeps letters, digits and -_.~/ as they are and percent-encodes every other byte, so a space
// becomes %20.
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

void OpenLocalPage(const std::string& path, std::function<void()> failed,
                   const std::string& opener) {
  std::string url = FileUrl(path);
  std::thread([url = std::move(url), failed = std::move(failed), opener] {
    char* argv[] = {const_cast<char*>(opener.c_str()), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv, environ) != 0) {
      if (failed) failed();
      return;
    }
    int status = 0;
    // waitpid is retried only when a signal interrupted it.
    while (::waitpid(pid, &status, 0) < 0) {
      if (errno != EINTR) return;  // nothing to tell: the page may well be showing
    }
    const bool shown = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!shown && failed) failed();
  }).detach();
}

}  // namespace zolbrant
