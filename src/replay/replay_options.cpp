/*
 * Reads the replay tool's command line into ReplayOptions, checking the seed as an unsigned whole
 * number and the date as a real calendar day.
 */
#include "replay/replay_options.h"

#include <charconv>
#include <string_view>

namespace zolbrant {
namespace {

template <typename Number>
bool ReadWhole(std::string_view text, Number& value) {
  // from_chars takes no leading '+', and no '-' for an unsigned type, so "-1" as a seed fails.
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ReadDate(std::string_view text, ReplayOptions& options) {
  // Fixed positions: "2024-2-9" is refused, "2024-02-29" passes and "2023-02-29" fails the
  // calendar test.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  return ReadWhole(text.substr(0, 4), options.Year) &&
         ReadWhole(text.substr(5, 2), options.Month) && ReadWhole(text.substr(8, 2), options.Day) &&
         IsCalendarDay(options.Year, options.Month, options.Day);
}

}  // namespace

bool IsCalendarDay(int year, int month, int day) {
  if (year < 1970 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Gregorian rule: 2000 is a leap year, 1900 is not.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool ParseReplayOptions(int argc, const char* const* argv, ReplayOptions& options,
                        std::string& message) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    // The next argument is taken before knowing whether this option needs one, so "--script
    // --json" uses "--json" as the path.
    const std::string_view value = has_value ? std::string_view(argv[i + 1]) : std::string_view();
    if (arg == "--json") {
      options.Json = true;
      continue;
    }
    if (arg != "--script" && arg != "--data" && arg != "--seed" && arg != "--date") {
      message = "unknown argument \"" + std::string(arg) + "\"";
      return false;
    }
    if (!has_value) {
      message = std::string(arg) + " needs a value";
      return false;
    }
    ++i;
    if (arg == "--script") {
      options.ScriptPath = value;
    } else if (arg == "--data") {
      options.DataFolder = value;
    } else if (arg == "--seed") {
      if (!ReadWhole(value, options.Seed)) {
        message = "--seed needs a whole number from 0 to 18446744073709551615";
        return false;
      }
    } else if (!ReadDate(value, options)) {
      message = "--date needs a calendar day written YYYY-MM-DD, from 1970 on";
      return false;
    }
  }
  // A repeated option overwrites the earlier value; only the two paths are required.
  if (options.ScriptPath.empty() || options.DataFolder.empty()) {
    message = "--script and --data are both needed";
    return false;
  }
  return true;
}

}  // namespace zolbrant
