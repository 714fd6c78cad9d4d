#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace zolbrant {

// Runs check in a child process without the right to write the test's files (root ignores file
// modes, so a root child drops to "nobody" first). True when check returned true.
inline bool AsUnprivilegedUser(const std::function<bool()>& check) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

}  // namespace zolbrant
