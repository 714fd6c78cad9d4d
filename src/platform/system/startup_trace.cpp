/*
 * Writes one start-up line to stderr only when ZOLBRANT_STARTUP_TRACE is set and non-empty, with
 * both clock readings in nanoseconds.
 */
#include "platform/system/startup_trace.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace zolbrant {

void TraceStartup(const char* step) {
  // The variable is read once, on the first call, so setting or clearing it later in the run
  // changes nothing.
  static const bool enabled = [] {
    const char* value = std::getenv("ZOLBRANT_STARTUP_TRACE");
    return value != nullptr && *value != '\0';
  }();
  if (!enabled) return;
  const auto nanoseconds = [](clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
  };
  std::fprintf(stderr, "startup %s %lld %lld\n", step, nanoseconds(CLOCK_MONOTONIC),
               nanoseconds(CLOCK_THREAD_CPUTIME_ID));
}

}  // namespace zolbrant
