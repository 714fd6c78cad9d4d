/*
 * Keeps the player's ranking account code and a four-digit installation number under one key of
 * the keyed store. The installation number is read as four little-endian bytes. A value that is
 * absent, the wrong size or out of range is replaced by a drawn number, which is stored and kept
 * for this run. AskAccountCode repeats the input box until a code is stored, the box is cancelled
 * or confirmed empty, or the write fails.
 */
#include "scores/ranking_account.h"

#include <algorithm>
#include <utility>

namespace zolbrant {
namespace {

const std::string kKey{kRankingAccountKey};
const std::string kCodeName{kAccountCodeValue};
const std::string kNumberName{kInstallationNumberValue};

bool InRange(std::int32_t number) {
  return number >= 1000 && number <= 9999;
}

}  // namespace

bool IsValidAccountCode(std::string_view code) {
  return !code.empty() && code.size() <= kAccountCodeMax &&
         std::all_of(code.begin(), code.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                  c == '.' || c == '-' || c == '_' || c == '@';
         });
}

RankingAccount::RankingAccount(KeyedStore& store, std::function<std::int32_t()> draw)
    : store_(store), draw_(std::move(draw)) {}

std::optional<std::string> RankingAccount::AccountCode() const {
  const auto bytes = store_.Read(kKey, kCodeName);
  if (!bytes) return std::nullopt;
  std::string code(bytes->begin(), bytes->end());
  // A stored value that breaks the rule counts as no code.
  if (!IsValidAccountCode(code)) return std::nullopt;
  return code;
}

bool RankingAccount::SetAccountCode(const std::string& code) {
  if (!IsValidAccountCode(code) || !store_.OpenKey(kKey)) return false;
  return store_.Write(kKey, kCodeName, Bytes(code.begin(), code.end()));
}

std::int32_t RankingAccount::InstallationNumber() {
  if (const auto bytes = store_.Read(kKey, kNumberName); bytes && bytes->size() == 4) {
    const std::int32_t stored = static_cast<std::int32_t>(
        static_cast<std::uint32_t>((*bytes)[0]) | static_cast<std::uint32_t>((*bytes)[1]) << 8 |
        static_cast<std::uint32_t>((*bytes)[2]) << 16 |
        static_cast<std::uint32_t>((*bytes)[3]) << 24);
    if (InRange(stored)) return stored;
  }
  // Drawn once per object, so calls after a failed write return the same number; whatever draw_
  // gives is clamped into 1000..9999.
  if (!InRange(drawn_)) drawn_ = std::clamp(draw_(), 1000, 9999);
  const auto u = static_cast<std::uint32_t>(drawn_);
  // The write result is not checked; the drawn number is returned either way.
  if (store_.OpenKey(kKey)) {
    store_.Write(kKey, kNumberName,
                 Bytes{static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                       static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)});
  }
  return drawn_;
}

bool RankingAccount::AskAccountCode(Dialogs& dialogs) {
  const std::string current = AccountCode().value_or("");
  for (;;) {
    std::string code = current;
    // An empty box confirmed is the same as no code: nothing to store.
    if (dialogs.InputQuery(std::string(kAccountCodeCaption), std::string(kAccountCodePrompt),
                           code) != DialogChoice::Ok ||
        code.empty()) {
      return false;
    }
    if (SetAccountCode(code)) return true;
    // A rule-breaking code asks again, the box restarting from the stored code; a valid code here
    // means the write failed, which ends the dialog.
    if (!IsValidAccountCode(code)) {
      dialogs.MessageBox(std::string(kAccountCodeRuleMessage), std::string(kAccountCodeCaption),
                         DialogKind::Warning, DialogButtons::Ok);
      continue;
    }
    dialogs.MessageBox("The account code could not be saved in " + store_.Location() + ".",
                       std::string(kAccountCodeCaption), DialogKind::Error, DialogButtons::Ok);
    return false;
  }
}

}  // namespace zolbrant
