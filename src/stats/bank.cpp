/*
 * Parses amounts as a player types them and applies the console's bank actions to CreditMeters:
 * borrowing, banking, the suggested amount, resetting the bank, renaming the player and setting
 * the autoplay shutoff. Each action that takes an amount parses it with ParseAmount and checks its
 * range before touching any meter. A refused action therefore changes nothing and returns only a
 * message.
 */
#include "stats/bank.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/text_format.h"

namespace zolbrant {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

}  // namespace

// Surrounding blanks and one leading '+' are dropped first. For example, " 5000 " gives 5000 and
// "1e3" gives 1000. "12abc" fails the character check, "1-2" passes it but from_chars stops at '-'
// so the end check rejects it, and "1e999" fails as out of range.
std::optional<double> ParseAmount(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // from_chars would also take "inf" and "nan"; a player's amount is digits.
  const bool digits_only = std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == 'e' ||
           c == 'E' || c == '+';
  });
  if (!digits_only) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  // A typed "-0" compares equal to 0 and is returned as a plain 0.
  return value == 0 ? 0.0 : value;  // no "-0"
}

// The bank balance itself is never checked, so repeated loans drive it further below zero.
// PlayCash is set only by a borrow.
BankOutcome BorrowCredits(CreditMeters& meters, std::string_view text) {
  const std::optional<double> amount = ParseAmount(text);
  if (!amount) return {.Message = kNotANumberMessage};
  if (*amount < 0) return {.Message = kNegativeAmountMessage};
  if (*amount > kLargestLoan) return {.Message = kBorrowTooMuchMessage};
  meters.Credits += *amount;
  meters.BankBalance -= *amount;
  return {.Moved = true, .PlayCash = true};
}

BankOutcome BankCredits(CreditMeters& meters, std::string_view text) {
  const std::optional<double> amount = ParseAmount(text);
  if (!amount) return {.Message = kNotANumberMessage};
  if (*amount < 0) return {.Message = kNegativeAmountMessage};
  if (*amount > meters.Credits) return {.Message = kBankTooMuchMessage};
  meters.Credits -= *amount;
  meters.BankBalance += *amount;
  return {.Moved = true};
}

// For example, 25,500.7 credits gives floor(15,500.7) = 15,500. At 8,000 credits the difference is
// −2,000, which is raised to 0.
std::string BankPrefill(const CreditMeters& meters) {
  const double suggested = std::max(std::floor(meters.Credits - kBankPrefillKeep), 0.0);
  return FormatFixed(suggested, 0);
}

void ResetBank(CreditMeters& meters) {
  meters.BankBalance = 0;
}

std::string CutUtf8(std::string_view text, std::size_t max) {
  if (text.size() <= max) return std::string(text);
  std::size_t end = max;
  // Step back over continuation bytes so a character is kept whole or not at all.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) --end;
  return std::string(text.substr(0, end));
}

NameOutcome ChangePlayerName(CreditMeters& meters, ProfileState& profile,
                             std::string& player_name_long, std::string_view text) {
  // The check runs on an uppercase copy of the whole untrimmed text, so a banned word matches in
  // any case and anywhere in it. A match fines the player and leaves both names unchanged.
  // Otherwise both names are cut from the original, not uppercased, text.
  const std::string upper = Upper(text);
  constexpr std::array<std::string_view, 3> kBanned = {"FUCK", "CUNT", "SHIT"};
  for (std::string_view word : kBanned) {
    if (upper.find(word) != std::string::npos) {
      meters.Credits -= kObscenityFine;
      return {.Fined = true};
    }
  }
  profile.PlayerName = CutUtf8(text, kPlayerNameMax);
  player_name_long = CutUtf8(text, 30);
  return {.Changed = true};
}

std::optional<std::string> ChangeAutoplayCutoff(PlayerOptions& options,
                                                const MachineConfig& machine, std::string_view text,
                                                bool in_money) {
  const std::optional<double> amount = ParseAmount(text);
  if (!amount) return std::string(kNotANumberCutoffMessage);
  if (*amount < 0) return std::string(kNegativeAmountMessage);
  if (in_money) {
    const double denomination = machine.Denomination.ToDouble();
    if (denomination <= 0) return std::string(kNotANumberCutoffMessage);
    // Money is converted to credits. For example, 50 at a denomination of 0.01 becomes 5000
    // credits. A denomination of zero or less is refused before the division.
    options.AutoplayCutoff = *amount / denomination;
  } else {
    options.AutoplayCutoff = *amount;
  }
  return std::nullopt;
}

}  // namespace zolbrant
