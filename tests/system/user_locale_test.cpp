/*
 * Checks that locale names and the locale environment variables turn into the TextFormat used for
 * numbers, money, dates and times. Environment records each variable's value before its first
 * change and restores all of them when it is destroyed. GermanLocaleTest compiles a de_DE locale
 * with localedef into a temporary folder and points LOCPATH at it, skipping when that fails. The
 * tests then check German separators and currency, and how LC_ALL, LC_MONETARY and LANG select
 * each category.
 */
#include "platform/system/user_locale.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/text_format.h"

// glibc's newlocale keeps the search path it splits out of LOCPATH, which only this test sets;
// that is the C library's allocation, not ours.
extern "C" const char* __lsan_default_suppressions() {
  // Tells LeakSanitizer to ignore leaks whose stack contains this function.
  return "leak:__argz_add_sep\n";
}

namespace zolbrant {
namespace {

namespace fs = std::filesystem;

// Sets environment variables for one test and puts the old values back.
class Environment {
 public:
  void Set(const char* name, const char* value) {
    // Only the first Set of a name saves the old value, so repeated sets still restore the value
    // from before the test; nullopt marks a variable that was unset.
    if (!saved_.contains(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old == nullptr ? std::nullopt : std::optional<std::string>(old);
    }
    if (value == nullptr) {
      ::unsetenv(name);
    } else {
      ::setenv(name, value, 1);
    }
  }
  ~Environment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

// Plain and POSIX names, the empty name and a locale that is not installed all give the plain
// format. LC_ALL=C wins over LANG, and clearing every variable also gives plain.
TEST(UserLocale, PlainAndMissingLocalesGiveThePlainFormats) {
  for (const char* name : {"C", "POSIX", "C.UTF-8", "", "xx_XX.NOT-INSTALLED"}) {
    EXPECT_EQ(LocaleTextFormat(name), TextFormat::Plain()) << name;
  }
  Environment env;
  env.Set("LC_ALL", "C");
  env.Set("LANG", "xx_XX.NOT-INSTALLED");
  EXPECT_EQ(UserLocaleTextFormat(), TextFormat::Plain());
  env.Set("LC_ALL", nullptr);
  env.Set("LC_NUMERIC", nullptr);
  env.Set("LC_MONETARY", nullptr);
  env.Set("LC_TIME", nullptr);
  env.Set("LANG", nullptr);
  EXPECT_EQ(UserLocaleTextFormat(), TextFormat::Plain());
}

// A real locale, compiled for the test when the machine has the locale sources.
class GermanLocaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zolbrant-locale-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (dir_ / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    // LOCPATH is set only after localedef succeeds, so a skipped test leaves it untouched.
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "cannot build the de_DE locale";
    env_.Set("LOCPATH", dir_.c_str());
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
  Environment env_;
};

TEST_F(GermanLocaleTest, SeparatorsCurrencyAndDateOrderFollowTheLocale) {
  const TextFormat german = LocaleTextFormat("de_DE.UTF-8");
  EXPECT_EQ(FormatValue("%4n", 1234567.5, german), "1.234.567,50");
  EXPECT_EQ(FormatValue("%-.0n", 1234567.5, german), "1.234.568");
  EXPECT_EQ(FormatValue("%-.2m", 1234.5, german), "1.234,50 \u20ac");
  EXPECT_EQ(FormatValue("%-.2m", -3, german), "-3,00 \u20ac");
  EXPECT_EQ(FormatValue("%-.3f", 2.5, german), "2,500");
  EXPECT_EQ(ShortDate(DayCount(2024, 3, 7), german), "07.03.2024");
  EXPECT_EQ(TimeText(DayCount(2024, 3, 7) + 0.75, german), "18:00:00");

  // Category by category: money from LC_MONETARY, numbers from LANG.
  env_.Set("LC_ALL", nullptr);
  env_.Set("LC_NUMERIC", nullptr);
  env_.Set("LC_TIME", nullptr);
  env_.Set("LANG", "C");
  env_.Set("LC_MONETARY", "de_DE.UTF-8");
  const TextFormat mixed = UserLocaleTextFormat();
  EXPECT_EQ(FormatValue("%4n", 1234.5, mixed), "1,234.50");
  EXPECT_EQ(FormatValue("%-.2m", 1234.5, mixed), "1.234,50 \u20ac");
  EXPECT_EQ(ShortDate(DayCount(2024, 3, 7), mixed), "03/07/2024");
  env_.Set("LC_ALL", "de_DE.UTF-8");
  EXPECT_EQ(UserLocaleTextFormat(), german);
}

}  // namespace
}  // namespace zolbrant
