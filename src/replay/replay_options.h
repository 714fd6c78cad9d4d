#pragma once
#include <cstdint>
#include <string>

namespace zolbrant {

// The replay tool's command line:
//   zolbrant-replay --script FILE --data DIR [--seed N] [--date YYYY-MM-DD] [--json]
struct ReplayOptions {
  std::string ScriptPath;
  std::string DataFolder;  // the player's game folder; the keyed store lives here too
  std::uint64_t Seed = 1;
  int Year = 2026;  // the virtual calendar day the clock starts on, at 12:00 local time
  int Month = 1;
  int Day = 1;
  bool Json = false;
};

// Reads the command line; false with a message naming what is wrong.
bool ParseReplayOptions(int argc, const char* const* argv, ReplayOptions& options,
                        std::string& message);

// Whether year-month-day is a day of the calendar (1970..9999).
bool IsCalendarDay(int year, int month, int day);

inline constexpr char kReplayUsage[] =
    "usage: zolbrant-replay --script FILE --data DIR [--seed N] [--date YYYY-MM-DD] [--json]";

}  // namespace zolbrant
