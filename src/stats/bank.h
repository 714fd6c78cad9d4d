#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/credit_meters.h"
#include "engine/machine_config.h"
#include "engine/player_options.h"
#include "engine/profile_state.h"

namespace zolbrant {

// The bank is a second credit account beside the credit meter. The console moves credits
// between the two; the player may borrow without limit, so the balance may go below zero.
inline constexpr double kLargestLoan = 20'000'000'000.0;
inline constexpr double kBankPrefillKeep = 10'000.0;  // the bank box suggests all but this
inline constexpr double kObscenityFine = 1'000'000.0;
inline constexpr std::size_t kPlayerNameMax = 20;
inline constexpr int kTellerCount = 87;

inline constexpr char kBorrowCaption[] = "Borrow Credits from Bank";
inline constexpr char kBankCaption[] = "Bank My Wins";
inline constexpr char kResetBankCaption[] = "Reset My Bank";
inline constexpr char kChangeNameCaption[] = "Change Player Name";
inline constexpr char kBorrowPrompt[] = "How many credits would you like to borrow?";
inline constexpr char kBankPrompt[] = "How many credits would you like to bank?";
inline constexpr char kNamePrompt[] = "Please enter your new name:";
inline constexpr char kCutoffPrompt[] = "Autoplay Shutoff:";
inline constexpr char kResetBankWarning[] =
    "Warning: this will reset your bank balance to zero, continue?";
inline constexpr char kBankTooMuchMessage[] = "You cannot bank more credits than you have.";
inline constexpr char kBorrowTooMuchMessage[] =
    "You cannot borrow more than 20,000,000,000 credits at a time.";
inline constexpr char kNotANumberMessage[] =
    "Please type a number of credits using digits only, for example 5000.";
inline constexpr char kNegativeAmountMessage[] = "Please type an amount of 0 or more.";
inline constexpr char kNotANumberCutoffMessage[] =
    "Please type the autoplay shutoff as a number using digits only, for example 500000.";
inline constexpr char kObscenityMessage[] =
    "Quorvex Registry Office fines you 1,000,000 credits for obscene language.";
inline constexpr char kBusyMessage[] =
    "Please wait until the game in progress has finished before using the bank.";

// A decimal number as a player types it: optional sign, digits, an optional fraction and
// exponent, blanks around it. Nothing for any other text, or a value that is not finite.
std::optional<double> ParseAmount(std::string_view text);

// What a bank action did. Message is for the player; Moved is false when nothing changed.
struct BankOutcome {
  bool Moved = false;
  bool PlayCash = false;
  std::string Message;
};

// Credits from the bank to the meter. Refused: not a number, below 0, above kLargestLoan.
BankOutcome BorrowCredits(CreditMeters& meters, std::string_view text);
// Credits from the meter to the bank. Refused: not a number, below 0, more than the meter holds.
BankOutcome BankCredits(CreditMeters& meters, std::string_view text);
// What the bank box suggests: everything on the meter above 10,000 credits, never below 0.
std::string BankPrefill(const CreditMeters& meters);
void ResetBank(CreditMeters& meters);

// A new player name: one containing a banned word is fined and refused (the meter may go
// below 0); any other becomes PlayerName (20 characters) and player_name_long (30).
struct NameOutcome {
  bool Changed = false;
  bool Fined = false;
};
NameOutcome ChangePlayerName(CreditMeters& meters, ProfileState& profile,
                             std::string& player_name_long, std::string_view text);

// The autoplay shutoff typed in credits, or in money when in_money is set.
std::optional<std::string> ChangeAutoplayCutoff(PlayerOptions& options,
                                                const MachineConfig& machine, std::string_view text,
                                                bool in_money);

// Cuts text to at most max bytes without splitting a UTF-8 character.
std::string CutUtf8(std::string_view text, std::size_t max);

}  // namespace zolbrant
