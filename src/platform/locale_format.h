#pragma once
#include <string>

namespace zolbrant {

// Where the currency symbol and the sign go around a money amount.
struct MoneyLayout {
  bool SymbolFirst = true;    // "$5.00" rather than "5.00$"
  bool SpaceBetween = false;  // "$ 5.00"
  // Place of the sign: 0 parentheses around amount and symbol, 1 before both, 2 after both,
  // 3 just before the symbol, 4 just after the symbol.
  int SignPosition = 1;
  friend bool operator==(const MoneyLayout&, const MoneyLayout&) = default;
};

// How numbers, money and dates are written for the player. Grouping strings list group sizes
// from the decimal point leftwards; the last size repeats (as in the C library's lconv).
struct TextFormat {
  std::string DecimalPoint = ".";
  std::string ThousandsSeparator = ",";
  std::string Grouping = "\3";

  std::string CurrencySymbol = "$";
  std::string MoneyDecimalPoint = ".";
  std::string MoneyThousandsSeparator = ",";
  std::string MoneyGrouping = "\3";
  int CurrencyDecimals = 2;
  MoneyLayout PositiveMoney;
  MoneyLayout NegativeMoney;
  std::string PositiveSign;
  std::string NegativeSign = "-";

  // strftime patterns; only day, month, year, hour, minute, second and AM/PM fields are used.
  std::string ShortDatePattern = "%m/%d/%Y";
  std::string TimePattern = "%H:%M:%S";

  // Comma separators, "$", two decimals: what a machine set to the plain C locale shows.
  static TextFormat Plain() { return TextFormat{}; }
  friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

}  // namespace zolbrant
