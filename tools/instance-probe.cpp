// A stand-in for the game's start-up, for the instance guard tests:
//   zolbrant-instance-probe <first argument> <block name>
// The first argument decides like the game's own. A start that is turned away exits with 3.
// A start that runs prints "running", then "front" for every bring-to-front request, and
// exits with 0 when its standard input closes.
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/instance_guard.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <first argument> <block name>\n", argv[0]);
    return 2;
  }
  // Requests are taken only while waiting, so none is missed between a check and the wait.
  sigset_t blocked;
  sigset_t waiting;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGUSR1);
  sigprocmask(SIG_BLOCK, &blocked, &waiting);
  sigdelset(&waiting, SIGUSR1);

  zolbrant::InstanceGuard guard(argv[2]);
  if (!zolbrant::SkipsInstanceGuard(argc, argv) &&
      guard.CheckPreviousInstance(zolbrant::ThisInstanceIdentity(), 1)) {
    return 3;
  }
  zolbrant::WatchBringToFrontRequests();
  std::printf("running\n");
  std::fflush(stdout);

  for (;;) {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    const int ready = ppoll(&in, 1, nullptr, &waiting);
    if (zolbrant::TakeBringToFrontRequest()) {
      std::printf("front\n");
      std::fflush(stdout);
    }
    if (ready < 0 && errno != EINTR) return 1;
    if (ready > 0) {
      char c;
      const ssize_t n = read(STDIN_FILENO, &c, 1);
      if (n == 0) return 0;
      if (n < 0 && errno != EINTR) return 1;
    }
  }
}
