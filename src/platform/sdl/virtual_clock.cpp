/*
 * Gives the replay clock its calendar and its waits: local time is the replay's start plus whole
 * elapsed virtual seconds, and waits go to the driver.
 */
#include "platform/sdl/virtual_clock.h"

#include <ctime>

namespace zolbrant {

LocalTime VirtualClock::LocalNow() const {
  // Calendar arithmetic in UTC: a replay's day has no daylight-saving jumps.
  std::tm start{};
  start.tm_year = start_.Year - 1900;
  start.tm_mon = start_.Month - 1;
  start.tm_mday = start_.Day;
  start.tm_hour = start_.Hour;
  start.tm_min = start_.Minute;
  start.tm_sec = start_.Second;
  // Milliseconds are truncated, so now_ of 2999 adds only 2 seconds.
  const std::time_t at = timegm(&start) + static_cast<std::time_t>(now_ / 1000);
  std::tm local{};
  gmtime_r(&at, &local);
  return LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                   local.tm_hour,        local.tm_min,     local.tm_sec};
}

void VirtualClock::BeforePump() {
  if (driver_.Pump) driver_.Pump();
}

void VirtualClock::AwaitEvent(int timeout_ms) {
  if (driver_.Wait) {
    driver_.Wait(timeout_ms);
  } else if (timeout_ms > 0) {
    // Without a driver a timed wait just moves the clock on; a timeout of 0 or -1 leaves it.
    Advance(timeout_ms);
  }
}

}  // namespace zolbrant
