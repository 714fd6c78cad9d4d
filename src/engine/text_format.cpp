/*
 * Turns numbers, money amounts and day counts into text under a process-wide TextFormat, which
 * SetTextFormat replaces. Every amount first becomes a Digits value, rounded half away from zero
 * at the requested decimals. Doubles pass through 15 significant digits, while Currency passes
 * through its raw scaled integer. The digits are then grouped, given the decimal point and, for
 * money, placed around the currency symbol and sign by the sign or negative layout. Day counts
 * become a std::tm through civil-calendar arithmetic and are printed with strftime patterns from
 * the format.
 */
#include "engine/text_format.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace zolbrant {
namespace {

// Built as Plain on first use. CurrentTextFormat returns a reference to this one object, so a
// holder of that reference sees every later SetTextFormat.
TextFormat& ProcessFormat() {
  static TextFormat format = TextFormat::Plain();
  return format;
}

// ClampDecimals keeps requested decimals in 0..18, so a negative request rounds to whole units.
constexpr int kMaxDecimals = 18;

// A rounded amount as decimal digits.
struct Digits {
  bool negative = false;
  std::string whole;     // at least "0"
  std::string fraction;  // exactly the requested decimals
};

// digits holds the magnitude with int_len digits before the decimal point (int_len may be 0);
// rounds half away from zero to the given decimals.
Digits RoundDigits(std::string digits, int int_len, int decimals, bool negative) {
  // The digit at index keep decides the rounding, so the string is zero-padded to at least keep +
  // 1 digits. For example, "2675" with int_len 1 and 2 decimals gives keep 3; digit '5' rounds
  // "267" up to "268", giving whole "2" and fraction "68".
  const auto keep = static_cast<std::size_t>(int_len + decimals);
  if (digits.size() < keep + 1) digits.append(keep + 1 - digits.size(), '0');
  const bool round_up = digits[keep] >= '5';
  digits.resize(keep);
  if (round_up) {
    std::size_t i = digits.size();
    // Carry: each trailing 9 becomes 0 until a smaller digit takes the increment.
    for (; i > 0; --i) {
      if (digits[i - 1] == '9') {
        digits[i - 1] = '0';
      } else {
        ++digits[i - 1];
        break;
      }
    }
    // The carry ran out of digits, so 9.99 at one decimal becomes "100" with int_len 2, read as
    // 10.0.
    if (i == 0) {
      digits.insert(digits.begin(), '1');
      ++int_len;
    }
  }
  Digits out;
  out.whole = digits.substr(0, static_cast<std::size_t>(int_len));
  out.fraction = digits.substr(static_cast<std::size_t>(int_len));
  const auto first = out.whole.find_first_not_of('0');
  // Leading zeros are dropped, and an empty or all-zero whole part becomes "0".
  out.whole = first == std::string::npos ? "0" : out.whole.substr(first);
  // Minus only when some kept digit is nonzero: -0.004 at two decimals prints 0.00 without a sign.
  out.negative = negative && digits.find_first_not_of('0') != std::string::npos;
  return out;
}

int ClampDecimals(int decimals) {
  return std::clamp(decimals, 0, kMaxDecimals);
}

// A finite double through its 15 significant digits, the precision a double holds for sure, so
// that 2.675 rounds the way it reads.
Digits DigitsOf(double value, int decimals) {
  char buf[40];
  // One digit before the point and 14 after make the 15 significant digits.
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  // buf is "d.dddddddddddddde+XX".
  std::string mantissa;
  const char* p = buf;
  for (; *p != 'e' && *p != '\0'; ++p) {
    if (*p != '.') mantissa.push_back(*p);
  }
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  // int_len is the count of digits before the point. For 0.0123, the exponent is -2, so int_len is
  // -1; one zero is prepended and int_len becomes 0.
  int int_len = exponent + 1;
  if (int_len <= 0) {
    mantissa.insert(0, static_cast<std::size_t>(-int_len), '0');
    int_len = 0;
  } else if (static_cast<std::size_t>(int_len) > mantissa.size()) {
    mantissa.append(static_cast<std::size_t>(int_len) - mantissa.size(), '0');
  }
  // signbit is also set for -0.0; RoundDigits then drops the sign because every digit is zero.
  return RoundDigits(mantissa, int_len, decimals, std::signbit(value));
}

Digits DigitsOf(Currency amount, int decimals) {
  // Magnitude without overflow, also for the most negative raw value.
  const std::uint64_t magnitude = amount.raw < 0 ? static_cast<std::uint64_t>(-(amount.raw + 1)) + 1
                                                 : static_cast<std::uint64_t>(amount.raw);
  std::string whole = std::to_string(magnitude / Currency::kScale);
  std::string fraction = std::to_string(magnitude % Currency::kScale);
  // Left-pads the remainder to four digits, so a remainder of 5 reads as "0005".
  fraction.insert(0, 4 - fraction.size(), '0');
  const int int_len = static_cast<int>(whole.size());
  return RoundDigits(whole + fraction, int_len, decimals, amount.raw < 0);
}

std::string Group(const std::string& whole, const std::string& grouping,
                  const std::string& separator) {
  if (separator.empty() || grouping.empty()) return whole;
  std::string out;
  std::size_t remaining = whole.size();
  std::size_t rule = 0;
  std::vector<std::string> groups;
  while (remaining > 0) {
    // Each char of grouping is one group size counted from the right, and the last size repeats. A
    // size of 0 or less, or CHAR_MAX, puts the rest into one group. With sizes 3 then 2 and a
    // separator of ",", "1234567" gives "12,34,567".
    const char size = grouping[std::min(rule, grouping.size() - 1)];
    if (size <= 0 || size == CHAR_MAX || static_cast<std::size_t>(size) >= remaining) {
      groups.push_back(whole.substr(0, remaining));
      break;
    }
    remaining -= static_cast<std::size_t>(size);
    groups.push_back(whole.substr(remaining, static_cast<std::size_t>(size)));
    ++rule;
  }
  // Groups were collected from the right, so they are joined in reverse.
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
    if (!out.empty()) out += separator;
    out += *it;
  }
  return out;
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

std::string PlainNumber(const Digits& d, const std::string& grouping, const std::string& sep,
                        const std::string& point) {
  std::string out = d.negative ? "-" : "";
  out += Group(d.whole, grouping, sep);
  if (!d.fraction.empty()) out += point + d.fraction;
  return out;
}

std::string Money(const Digits& d, const TextFormat& f) {
  std::string quantity = Group(d.whole, f.MoneyGrouping, f.MoneyThousandsSeparator);
  if (!d.fraction.empty()) quantity += f.MoneyDecimalPoint + d.fraction;
  const MoneyLayout& layout = d.negative ? f.NegativeMoney : f.PositiveMoney;
  const std::string& sign = d.negative ? f.NegativeSign : f.PositiveSign;
  std::string symbol = f.CurrencySymbol;
  // Positions 3 and 4 attach the sign before or after the symbol. Position 0 writes no sign text
  // and wraps negatives in parentheses. Position 2 appends the sign, and any other value puts it
  // first.
  if (layout.SignPosition == 3) symbol = sign + symbol;
  if (layout.SignPosition == 4) symbol += sign;
  // The blank is added only beside a non-empty symbol, so an empty currency symbol leaves no stray
  // space.
  const std::string gap = layout.SpaceBetween && !symbol.empty() ? " " : "";
  std::string out = layout.SymbolFirst ? symbol + gap + quantity : quantity + gap + symbol;
  switch (layout.SignPosition) {
    case 0:
      return d.negative ? "(" + out + ")" : out;
    case 2:
      return out + sign;
    case 3:
    case 4:
      return out;
    default:
      return sign + out;
  }
}

std::string Pad(std::string text, int width, bool left_align) {
  // Width counts bytes, and longer text is kept whole, not cut.
  if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
    const std::string blanks(static_cast<std::size_t>(width) - text.size(), ' ');
    text = left_align ? text + blanks : blanks + text;
  }
  return text;
}

struct CivilDate {
  int year, month, day;
};

// Howard Hinnant's days-to-civil on the proleptic Gregorian calendar.
CivilDate FromDays(std::int64_t days_since_1970) {
  const std::int64_t z = days_since_1970 + 719468;
  // Eras are 400-year cycles of 146097 days; the adjusted division floors negative z so that dates
  // before the epoch land in the right era.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

// Inverse of FromDays, used by BrokenDown for the day of the year.
std::int64_t ToDays(int year, int month, int day) {
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = month > 2 ? month - 3 : month + 9;
  const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

constexpr std::int64_t kDay0 = -25569;  // 30 December 1899, in days since 1 January 1970
constexpr double kFirstDay = -693593;   // 1 January 0001
constexpr double kLastDay = 2958465;    // 31 December 9999

std::string Strftime(const std::string& pattern, const std::tm& tm) {
  if (pattern.empty()) return {};
  char buf[128];
  // strftime yields 0 when the result would not fit the 128 bytes, which then gives empty text.
  const std::size_t n = std::strftime(buf, sizeof buf, pattern.c_str(), &tm);
  return std::string(buf, n);
}

// The broken-down time of a day count: the whole part is the date, the fraction the time.
bool BrokenDown(double day_count, std::tm& tm) {
  // Written as a negated range test so that NaN fails it too.
  if (!(day_count >= kFirstDay && day_count < kLastDay + 1)) return false;
  // The date truncates toward zero and the time uses the fraction's magnitude, so -1.25 is 29
  // December 1899 at 06:00.
  const double whole = std::trunc(day_count);
  const auto days = static_cast<std::int64_t>(whole) + kDay0;
  const CivilDate date = FromDays(days);
  auto ms = static_cast<std::int64_t>(std::llround(std::fabs(day_count - whole) * 86400000.0));
  // Rounding just before midnight can reach 86400000; the clamp keeps 23:59:59 on the same date.
  ms = std::min<std::int64_t>(ms, 86399999);
  tm = std::tm{};
  tm.tm_year = date.year - 1900;
  tm.tm_mon = date.month - 1;
  tm.tm_mday = date.day;
  tm.tm_hour = static_cast<int>(ms / 3600000);
  tm.tm_min = static_cast<int>(ms / 60000 % 60);
  tm.tm_sec = static_cast<int>(ms / 1000 % 60);
  // days % 7 is negative before 1970; adding 7 + 4 keeps the sum positive, and day 0 gives 4.
  tm.tm_wday = static_cast<int>(((days % 7) + 7 + 4) % 7);  // 1 January 1970 was a Thursday
  tm.tm_yday = static_cast<int>(days - ToDays(date.year, 1, 1));
  return true;
}

}  // namespace

const TextFormat& CurrentTextFormat() {
  return ProcessFormat();
}

void SetTextFormat(const TextFormat& format) {
  ProcessFormat() = format;
}

std::string FormatNumber(double value, int decimals, const TextFormat& format) {
  if (!std::isfinite(value)) return NonFinite(value);
  return PlainNumber(DigitsOf(value, ClampDecimals(decimals)), format.Grouping,
                     format.ThousandsSeparator, format.DecimalPoint);
}

std::string FormatFixed(double value, int decimals, const TextFormat& format) {
  if (!std::isfinite(value)) return NonFinite(value);
  return PlainNumber(DigitsOf(value, ClampDecimals(decimals)), {}, {}, format.DecimalPoint);
}

std::string FormatMoney(double amount, int decimals, const TextFormat& format) {
  if (!std::isfinite(amount)) return NonFinite(amount);
  // kCurrencyDecimals asks for the format's CurrencyDecimals; any other value is used as given,
  // clamped.
  if (decimals == kCurrencyDecimals) decimals = format.CurrencyDecimals;
  return Money(DigitsOf(amount, ClampDecimals(decimals)), format);
}

std::string FormatMoney(Currency amount, int decimals, const TextFormat& format) {
  if (decimals == kCurrencyDecimals) decimals = format.CurrencyDecimals;
  return Money(DigitsOf(amount, ClampDecimals(decimals)), format);
}

std::string FormatValue(std::string_view specifier, double value, const TextFormat& format) {
  // Accepts '%', an optional '-', a width, an optional '.' with a precision, then exactly one of
  // n, f or m. Anything else gives empty text. For example, "%-10.3f" gives FormatFixed with 3
  // decimals, padded on the right to 10.
  if (specifier.size() < 2 || specifier.front() != '%') return {};
  std::size_t i = 1;
  const bool left_align = specifier[i] == '-';
  if (left_align) ++i;
  auto number = [&](int& out) {
    const std::size_t start = i;
    out = 0;
    // Each number stops after four digits, so "%12345n" leaves a digit unread and fails the length
    // check below.
    while (i < specifier.size() && specifier[i] >= '0' && specifier[i] <= '9' && i - start < 4) {
      out = out * 10 + (specifier[i] - '0');
      ++i;
    }
    return i > start;
  };
  int width = 0;
  number(width);
  int precision = -1;
  if (i < specifier.size() && specifier[i] == '.') {
    ++i;
    if (!number(precision)) return {};
  }
  if (i + 1 != specifier.size()) return {};
  std::string text;
  switch (specifier[i]) {
    case 'n':
      // n and f default to 2 decimals, and m defaults to the format's currency decimals.
      text = FormatNumber(value, precision < 0 ? 2 : precision, format);
      break;
    case 'f':
      text = FormatFixed(value, precision < 0 ? 2 : precision, format);
      break;
    case 'm':
      text = FormatMoney(value, precision < 0 ? kCurrencyDecimals : precision, format);
      break;
    default:
      return {};
  }
  return Pad(std::move(text), width, left_align);
}

// 30 December 1899 gives 0, and 1 January 1970 gives 25569.
double DayCount(int year, int month, int day) {
  return static_cast<double>(ToDays(year, month, day) - kDay0);
}

std::string ShortDate(double day_count, const TextFormat& format) {
  std::tm tm{};
  // A NaN or out-of-range day count gives empty text.
  return BrokenDown(day_count, tm) ? Strftime(format.ShortDatePattern, tm) : std::string();
}

std::string TimeText(double day_count, const TextFormat& format) {
  std::tm tm{};
  return BrokenDown(day_count, tm) ? Strftime(format.TimePattern, tm) : std::string();
}

}  // namespace zolbrant
