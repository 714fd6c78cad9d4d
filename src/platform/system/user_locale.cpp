/*
 * Builds a TextFormat from the C library's locale data, one category at a time. Each category's
 * locale name comes from the environment. A locale object is made for that category alone, and its
 * lconv or nl_langinfo values overwrite the plain format. The process-wide locale is never
 * changed: reading switches only the calling thread's locale with uselocale, then switches it
 * back. A category whose name is plain, or whose locale newlocale cannot make, keeps the plain
 * values.
 */
#include "platform/system/user_locale.h"

#include <langinfo.h>
#include <locale.h>

#include <climits>
#include <cstdlib>

namespace zolbrant {
namespace {

struct LocaleNames {
  std::string numeric, monetary, time;
};

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

std::string CategoryName(const char* category) {
  // LC_ALL wins over the category's own variable, which wins over LANG. An empty variable counts
  // as unset. Example: LC_ALL empty and LC_TIME "de_DE.UTF-8" give "de_DE.UTF-8" for the time
  // category; with nothing set the result is "C".
  for (const char* variable : {"LC_ALL", category, "LANG"}) {
    if (std::string name = Environment(variable); !name.empty()) return name;
  }
  return "C";
}

bool IsPlain(const std::string& name) {
  // "C.UTF-8" counts as plain too, and so does the empty name LocaleTextFormat can pass on.
  return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.");
}

// One category's locale, or nothing when it is the plain one or not installed.
class CategoryLocale {
 public:
  CategoryLocale(int mask, const std::string& name)
      : locale_(IsPlain(name) ? locale_t{} : ::newlocale(mask, name.c_str(), locale_t{})) {}
  CategoryLocale(const CategoryLocale&) = delete;
  CategoryLocale& operator=(const CategoryLocale&) = delete;
  ~CategoryLocale() {
    if (locale_ != locale_t{}) ::freelocale(locale_);
  }
  locale_t get() const { return locale_; }

 private:
  locale_t locale_;
};

std::string Text(const char* text) {
  return text == nullptr ? std::string() : text;
}

// lconv of a locale without touching the process-wide one: localeconv follows the thread's.
template <typename Read>
void WithLocale(locale_t locale, Read read) {
  const locale_t previous = ::uselocale(locale);
  // The lconv is only read inside the callback, before the previous locale comes back, because a
  // later localeconv call may overwrite its strings.
  read(*::localeconv());
  ::uselocale(previous);
}

void ReadNumeric(locale_t locale, TextFormat& format) {
  WithLocale(locale, [&](const lconv& lc) {
    format.DecimalPoint = Text(lc.decimal_point);
    format.ThousandsSeparator = Text(lc.thousands_sep);
    format.Grouping = Text(lc.grouping);
  });
  // A locale with an empty decimal point would run whole and fractional digits together, so '.' is
  // used instead.
  if (format.DecimalPoint.empty()) format.DecimalPoint.assign(1, '.');
}

MoneyLayout Layout(char cs_precedes, char sep_by_space, char sign_posn) {
  MoneyLayout layout;
  // CHAR_MAX marks a value the locale leaves unspecified; the field then keeps MoneyLayout's
  // default.
  if (cs_precedes != CHAR_MAX) layout.SymbolFirst = cs_precedes != 0;
  if (sep_by_space != CHAR_MAX) layout.SpaceBetween = sep_by_space != 0;
  if (sign_posn != CHAR_MAX) layout.SignPosition = sign_posn;
  return layout;
}

void ReadMonetary(locale_t locale, TextFormat& format) {
  WithLocale(locale, [&](const lconv& lc) {
    format.CurrencySymbol = Text(lc.currency_symbol);
    format.MoneyDecimalPoint = Text(lc.mon_decimal_point);
    format.MoneyThousandsSeparator = Text(lc.mon_thousands_sep);
    format.MoneyGrouping = Text(lc.mon_grouping);
    if (lc.frac_digits != CHAR_MAX) format.CurrencyDecimals = lc.frac_digits;
    format.PositiveMoney = Layout(lc.p_cs_precedes, lc.p_sep_by_space, lc.p_sign_posn);
    format.NegativeMoney = Layout(lc.n_cs_precedes, lc.n_sep_by_space, lc.n_sign_posn);
    format.PositiveSign = Text(lc.positive_sign);
    format.NegativeSign = Text(lc.negative_sign);
  });
  if (format.MoneyDecimalPoint.empty()) format.MoneyDecimalPoint.assign(1, '.');
  // A negative amount must show as one, in parentheses or with a sign.
  if (format.NegativeSign.empty() && format.NegativeMoney.SignPosition != 0) {
    format.NegativeSign.assign(1, '-');
  }
}

void ReadTime(locale_t locale, TextFormat& format) {
  // An empty pattern from nl_langinfo_l leaves the plain pattern in place.
  if (std::string date = Text(::nl_langinfo_l(D_FMT, locale)); !date.empty()) {
    format.ShortDatePattern = date;
  }
  if (std::string time = Text(::nl_langinfo_l(T_FMT, locale)); !time.empty()) {
    format.TimePattern = time;
  }
}

TextFormat FromNames(const LocaleNames& names) {
  // Starting from the plain format means any skipped category keeps its defaults.
  TextFormat format = TextFormat::Plain();
  if (const CategoryLocale numeric(LC_NUMERIC_MASK, names.numeric); numeric.get()) {
    ReadNumeric(numeric.get(), format);
  }
  if (const CategoryLocale monetary(LC_MONETARY_MASK, names.monetary); monetary.get()) {
    ReadMonetary(monetary.get(), format);
  }
  if (const CategoryLocale time(LC_TIME_MASK, names.time); time.get()) {
    ReadTime(time.get(), format);
  }
  return format;
}

}  // namespace

TextFormat UserLocaleTextFormat() {
  return FromNames(
      {CategoryName("LC_NUMERIC"), CategoryName("LC_MONETARY"), CategoryName("LC_TIME")});
}

TextFormat LocaleTextFormat(const std::string& name) {
  return FromNames({name, name, name});
}

}  // namespace zolbrant
