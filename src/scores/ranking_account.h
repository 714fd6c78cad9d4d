#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dialogs.h"
#include "platform/keyed_store.h"

namespace zolbrant {

// Where the account code and the installation number are kept in the keyed store.
inline constexpr std::string_view kRankingAccountKey = "SOFTWARE\\ZOLBRANT\\RANKINGS\\";
inline constexpr std::string_view kAccountCodeValue = "AccountCode";
inline constexpr std::string_view kInstallationNumberValue = "InstallationNumber";

inline constexpr std::size_t kAccountCodeMax = 40;
inline constexpr std::string_view kAccountCodeCaption = "Online Rankings";
inline constexpr std::string_view kAccountCodePrompt =
    "Your account code for the online rankings (1 to 40 letters, digits, dots, hyphens, "
    "underscores or @ signs, no spaces):";
inline constexpr std::string_view kAccountCodeRuleMessage =
    "An account code is 1 to 40 letters, digits, dots, hyphens, underscores or @ signs, without "
    "spaces. Please try again.";

// The rule the game and the ranking server share.
bool IsValidAccountCode(std::string_view code);

// The player's account code and this installation's number, kept in the keyed store.
class RankingAccount {
 public:
  // draw gives a number from 1000 to 9999 when an installation needs one.
  RankingAccount(KeyedStore& store, std::function<std::int32_t()> draw);

  // The stored code when there is a valid one.
  std::optional<std::string> AccountCode() const;
  // Stores a valid code; false (and nothing stored) for an invalid one or a failed write.
  bool SetAccountCode(const std::string& code);
  // The stored number; the first call of an installation draws one and stores it. A store that
  // cannot be written keeps the drawn number for this run.
  std::int32_t InstallationNumber();

  // Asks for the code in a small input box until a valid one is typed or the box is cancelled;
  // the box starts with the current code. True when a code was stored.
  bool AskAccountCode(Dialogs& dialogs);

 private:
  KeyedStore& store_;
  std::function<std::int32_t()> draw_;
  std::int32_t drawn_ = 0;
};

}  // namespace zolbrant
