/*
 * Tests number, money, date and time formatting against exact expected strings. FormatValue takes
 * a specifier of %, an optional '-', an optional width, an optional .digits and a letter: n for
 * grouped numbers, m for money and f for ungrouped fixed point. Any malformed specifier gives an
 * empty string. Each result is rendered under a TextFormat, either the one passed in or the
 * process-wide one set by SetTextFormat. Further tests check money from raw Currency values, vary
 * the locale fields, and check DayCount, ShortDate and TimeText on day counts whose day 0 is
 * 1899-12-30.
 */
#include "engine/text_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace zolbrant {
namespace {

// One table row: a specifier, the value to format and the exact text expected.
struct SpecCase {
  const char* specifier;
  double value;
  const char* text;
};

TEST(TextFormat, PlainSpecifiers) {
  const TextFormat plain = TextFormat::Plain();
  // The table reads as follows. A bare number is a minimum width with two decimals: %6n pads to
  // six characters on the left, and %-6n pads on the right. .N sets the number of decimals. Halves
  // round away from zero, so 0.5 gives 1 and 9.5 gives 10, and 2.675 and 1.0005 round up although
  // a double holds each slightly below the half. A -0.4 rounded to no decimals prints without a
  // minus sign.
  const SpecCase cases[] = {
      {"%-.0n", 0, "0"},
      {"%-.0n", 999, "999"},
      {"%-.0n", 1000, "1,000"},
      {"%-.0n", 1234567.5, "1,234,568"},
      {"%-.0n", -1234567, "-1,234,567"},
      {"%-.0n", -0.4, "0"},
      {"%-.0n", 99999999999.0, "99,999,999,999"},
      {"%4n", 95.125, "95.13"},
      {"%4n", 0, "0.00"},
      {"%4n", 1.5, "1.50"},
      {"%6n", 1.5, "  1.50"},
      {"%-6n", 1.5, "1.50  "},
      {"%4n", 123456.789, "123,456.79"},
      {"%-.2m", 5, "$5.00"},
      {"%-.2m", 1234.5, "$1,234.50"},
      {"%-.2m", -0.02, "-$0.02"},
      {"%2m", 2.675, "$2.68"},
      {"%0m", 1000000, "$1,000,000.00"},
      {"%4f", 97.3, "97.30"},
      {"%4f", 12345.678, "12345.68"},
      {"%-.3f", 1.0005, "1.001"},
      {"%-.3f", 0.0004, "0.000"},
      {"%-.3f", -2.5, "-2.500"},
      {"%.0f", 0.5, "1"},
      {"%.0f", 9.5, "10"},
      {"%.1n", 999.96, "1,000.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatValue(c.specifier, c.value, plain), c.text) << c.specifier << " " << c.value;
  }
}

TEST(TextFormat, BadSpecifiersAndNonFiniteValues) {
  // Each of these has no %, no known conversion letter, no digits after the dot, or trailing
  // characters.
  for (const char* specifier : {"", "%", "n", "%x", "%.n", "%2.2", "%2nn", "%-.2d"}) {
    EXPECT_EQ(FormatValue(specifier, 1.0), "") << specifier;
  }
  EXPECT_EQ(FormatNumber0n(std::numeric_limits<double>::quiet_NaN()), "NAN");
  EXPECT_EQ(FormatMoney(-std::numeric_limits<double>::infinity()), "-INF");
  // 1e300 prints as its 301 integer digits, a dot and two decimals, with no grouping: 304
  // characters.
  EXPECT_EQ(FormatFixed(1e300, 2).size(), 301u + 3u);
  // A request for 99 decimals yields 18, so the decimal count is capped at 18.
  EXPECT_EQ(FormatFixed(1.0, 99), "1." + std::string(18, '0'));
}

TEST(TextFormat, FixedPointMoneyIsExact) {
  // Raw values are in ten-thousandths: 250 is 0.025, 12345678 is 1,234.5678 and 49 is 0.0049.
  // Rounding happens on the integer, so the half in 0.025 rounds away from zero exactly, in both
  // signs.
  EXPECT_EQ(FormatMoney(Currency::FromRaw(250)), "$0.03");  // 0.025 rounds up
  EXPECT_EQ(FormatMoney(Currency::FromRaw(-250)), "-$0.03");
  EXPECT_EQ(FormatMoney(Currency::FromRaw(12345678), 4), "$1,234.5678");
  EXPECT_EQ(FormatMoney(Currency::FromRaw(49), 2), "$0.00");
  // The int64 minimum, which has no positive counterpart, still formats: -922,337,203,685,477.5808
  // rounds away from zero to -922,337,203,685,478.
  EXPECT_EQ(FormatMoney(Currency::FromRaw(std::numeric_limits<std::int64_t>::min()), 0),
            "-$922,337,203,685,478");
}

TEST(TextFormat, LocaleSeparatorsGroupingAndMoneyLayouts) {
  TextFormat german;
  german.DecimalPoint = std::string(",");
  german.ThousandsSeparator = std::string(".");
  german.MoneyDecimalPoint = std::string(",");
  german.MoneyThousandsSeparator = std::string(".");
  german.CurrencySymbol = "EUR";
  german.PositiveMoney = {false, true, 1};
  german.NegativeMoney = {false, true, 1};
  german.ShortDatePattern = "%d.%m.%Y";
  EXPECT_EQ(FormatValue("%4n", 1234.5, german), "1.234,50");
  EXPECT_EQ(FormatValue("%-.2m", 1234.5, german), "1.234,50 EUR");
  EXPECT_EQ(FormatValue("%-.2m", -3, german), "-3,00 EUR");
  EXPECT_EQ(ShortDate(DayCount(2024, 3, 7), german), "07.03.2024");

  TextFormat indian;
  // Grouping lists group sizes from the right and the last one repeats: 3, then 2s, gives
  // 12,34,56,789.
  indian.Grouping = "\3\2";
  EXPECT_EQ(FormatNumber(123456789, 0, indian), "12,34,56,789");
  indian.Grouping = std::string("\3\x7f", 2);  // one group, then none
  EXPECT_EQ(FormatNumber(123456789, 0, indian), "123456,789");

  TextFormat layouts;
  const struct {
    MoneyLayout negative;
    const char* text;
  } cases[] = {
      {{true, false, 0}, "($1.50)"}, {{true, false, 1}, "-$1.50"},  {{true, false, 2}, "$1.50-"},
      {{true, false, 3}, "-$1.50"},  {{false, true, 4}, "1.50 $-"}, {{false, true, 1}, "-1.50 $"},
  };
  // Sign position 0 wraps the amount in parentheses, 1 and 3 put the minus first when the symbol
  // leads, and 2 puts it last. With the symbol after the number and a space, 4 puts the minus
  // after the symbol and 1 puts it first.
  for (const auto& c : cases) {
    layouts.NegativeMoney = c.negative;
    EXPECT_EQ(FormatMoney(-1.5, 2, layouts), c.text) << c.negative.SignPosition;
  }
}

TEST(TextFormat, ProcessWideFormatIsUsedByDefault) {
  // The format is process-wide, so the test saves it and restores it afterwards; the final check
  // shows the restored format uses $.
  const TextFormat saved = CurrentTextFormat();
  TextFormat euro;
  euro.CurrencySymbol = std::string("E");
  SetTextFormat(euro);
  EXPECT_EQ(FormatMoney(1.0), "E1.00");
  SetTextFormat(saved);
  EXPECT_EQ(FormatMoney(1.0), "$1.00");
}

TEST(TextFormat, DayCountsAndShortDates) {
  // Day 0 is 1899-12-30, so 1900-01-01 is day 2. The fraction of a day is the time of day: 0.75 is
  // 18:00:00, and 0.9999999999 stays on 23:59:59 rather than rounding into the next day.
  EXPECT_EQ(DayCount(1899, 12, 30), 0);
  EXPECT_EQ(DayCount(1900, 1, 1), 2);
  EXPECT_EQ(DayCount(2000, 3, 1), 36586);
  EXPECT_EQ(ShortDate(DayCount(2024, 2, 29)), "02/29/2024");
  EXPECT_EQ(ShortDate(DayCount(2024, 2, 29) + 0.999), "02/29/2024");
  EXPECT_EQ(ShortDate(DayCount(1, 1, 1)), "01/01/1");
  EXPECT_EQ(ShortDate(DayCount(9999, 12, 31)), "12/31/9999");
  // Only years 1 to 9999 are shown: one day past 9999-12-31 gives an empty string, as NaN does.
  EXPECT_EQ(ShortDate(DayCount(9999, 12, 31) + 1), "");
  EXPECT_EQ(ShortDate(std::numeric_limits<double>::quiet_NaN()), "");
  EXPECT_EQ(TimeText(DayCount(2024, 2, 29) + 0.75), "18:00:00");
  EXPECT_EQ(TimeText(DayCount(2024, 2, 29) + 0.9999999999), "23:59:59");
  TextFormat us;
  us.TimePattern = "%I:%M:%S %p";
  // 0.5 plus 61/86400 is noon plus 61 seconds, which the 12-hour pattern shows as 12:01:01 PM.
  EXPECT_EQ(TimeText(0.5 + 1.0 / 86400 * 61, us), "12:01:01 PM");
}

}  // namespace
}  // namespace zolbrant
