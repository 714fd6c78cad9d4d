#pragma once
#include <string>
#include <string_view>

#include "engine/money.h"
#include "platform/locale_format.h"

namespace zolbrant {

// The process-wide format. It starts as TextFormat::Plain(); the program installs the user's
// locale once at start-up, tests keep the plain one or install their own.
const TextFormat& CurrentTextFormat();
void SetTextFormat(const TextFormat& format);

// Passed as decimals: use the format's own currency decimals.
inline constexpr int kCurrencyDecimals = -1;

// Amounts are rounded half away from zero on their shortest decimal text, so 2.675 gives
// "2.68". Non-finite values give "NAN", "INF" and "-INF"; a value that rounds to zero has no
// sign. Decimals are limited to 0..18.

// Thousands separators, the given decimals ("%.2n").
std::string FormatNumber(double value, int decimals,
                         const TextFormat& format = CurrentTextFormat());
// No separators ("%.2f").
std::string FormatFixed(double value, int decimals, const TextFormat& format = CurrentTextFormat());
// Currency symbol, money separators and sign layout ("%m").
std::string FormatMoney(double amount, int decimals = kCurrencyDecimals,
                        const TextFormat& format = CurrentTextFormat());
// Exact: the fixed-point value is rounded on its own digits.
std::string FormatMoney(Currency amount, int decimals = kCurrencyDecimals,
                        const TextFormat& format = CurrentTextFormat());

// One value in a classic format specifier: "%" ["-"] [width] ["." precision] ("n" | "m" |
// "f"). Width pads with blanks on the left, or on the right after "-"; a missing precision is
// 2 for n and f and the currency decimals for m. Examples: "%-.0n", "%4n", "%-.2m", "%2m",
// "%0m", "%4f", "%-.3f". Any other specifier gives an empty text.
std::string FormatValue(std::string_view specifier, double value,
                        const TextFormat& format = CurrentTextFormat());

// "%-.0n": whole credits with thousands separators.
inline std::string FormatNumber0n(double value, const TextFormat& format = CurrentTextFormat()) {
  return FormatNumber(value, 0, format);
}

// Dates are day counts: days since 30 December 1899, the time of day as the fraction.
double DayCount(int year, int month, int day);
// The date part in the short date pattern; empty for a day outside years 1..9999.
std::string ShortDate(double day_count, const TextFormat& format = CurrentTextFormat());
// The time-of-day part in the time pattern; empty for a day outside years 1..9999.
std::string TimeText(double day_count, const TextFormat& format = CurrentTextFormat());

}  // namespace zolbrant
