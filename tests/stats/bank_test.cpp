/*
 * Tests the bank and options helpers that parse a typed amount or name and change the session's
 * meters or profile only when the input is accepted. Each helper returns an outcome or a message,
 * and refused input leaves every value as it was.
 */
#include "stats/bank.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/session.h"

namespace zolbrant {
namespace {

// One typed amount and the meters expected afterwards; every case starts from the same meters.
struct MoveCase {
  const char* Typed;
  double CreditsAfter;
  double BankAfter;
  const char* Message;  // empty when the credits moved
};

// Spaces around the number are ignored. Borrowing may drive the bank negative, up to
// 20,000,000,000 in one go. Zero counts as a move that changes nothing. Trailing letters, empty
// text, "inf" and overflowing numbers are refused as not a number. PlayCash follows Moved.
TEST(Bank, BorrowMovesCreditsFromTheBankAndRefusesWhatItCannotRead) {
  // The meter holds 5,000 and the bank 1,000 before each case.
  const MoveCase cases[] = {
      {"2500", 7500, -1500, ""},
      {" 20000000000 ", 20000005000, -19999999000, ""},
      {"0", 5000, 1000, ""},
      {"20000000001", 5000, 1000, kBorrowTooMuchMessage},
      {"-100", 5000, 1000, kNegativeAmountMessage},
      {"abc", 5000, 1000, kNotANumberMessage},
      {"12abc", 5000, 1000, kNotANumberMessage},
      {"", 5000, 1000, kNotANumberMessage},
      {"inf", 5000, 1000, kNotANumberMessage},
      {"1e400", 5000, 1000, kNotANumberMessage},
  };
  for (const MoveCase& c : cases) {
    GameSession session;
    session.Meters.Credits = 5000;
    session.Meters.BankBalance = 1000;
    const BankOutcome outcome = BorrowCredits(session.Meters, c.Typed);
    EXPECT_EQ(session.Meters.Credits, c.CreditsAfter) << c.Typed;
    EXPECT_EQ(session.Meters.BankBalance, c.BankAfter) << c.Typed;
    EXPECT_EQ(outcome.Message, c.Message) << c.Typed;
    EXPECT_EQ(outcome.Moved, outcome.Message.empty()) << c.Typed;
    EXPECT_EQ(outcome.PlayCash, outcome.Moved) << c.Typed;
  }
}

// Fractions may be banked, but never more than the meter holds. A thousands comma or "nan" is not
// a number. Banking never sets PlayCash.
TEST(Bank, BankingMovesCreditsToTheBankButNeverMoreThanTheMeterHolds) {
  const MoveCase cases[] = {
      {"5000", 0, 6000, ""},
      {"1234.5", 3765.5, 2234.5, ""},
      {"5000.01", 5000, 1000, kBankTooMuchMessage},
      {"-5000", 5000, 1000, kNegativeAmountMessage},
      {"5,000", 5000, 1000, kNotANumberMessage},
      {"nan", 5000, 1000, kNotANumberMessage},
  };
  for (const MoveCase& c : cases) {
    GameSession session;
    session.Meters.Credits = 5000;
    session.Meters.BankBalance = 1000;
    const BankOutcome outcome = BankCredits(session.Meters, c.Typed);
    EXPECT_EQ(session.Meters.Credits, c.CreditsAfter) << c.Typed;
    EXPECT_EQ(session.Meters.BankBalance, c.BankAfter) << c.Typed;
    EXPECT_EQ(outcome.Message, c.Message) << c.Typed;
    EXPECT_FALSE(outcome.PlayCash);
  }
}

// Suggests the credits minus 10,000, without the fraction: 25000.7 gives "15000". At 10,000 or
// less it suggests "0".
TEST(Bank, TheBankBoxSuggestsAllButTenThousandAndNeverANegativeAmount) {
  GameSession session;
  session.Meters.Credits = 25000.7;
  EXPECT_EQ(BankPrefill(session.Meters), "15000");
  session.Meters.Credits = 5000;
  EXPECT_EQ(BankPrefill(session.Meters), "0");
}

// Matching ignores case and finds a banned word inside another word. A space that splits it ("Shi
// Take") avoids the fine. A fine takes kObscenityFine credits and keeps both old names.
TEST(Bank, ABannedWordAnywhereInTheNameIsFinedAndTheNameKept) {
  struct NameCase {
    const char* Typed;
    bool Fined;
  };
  const NameCase cases[] = {
      {"Shitake Grower", true}, {"xxfUcKxx", true}, {"scunthorpe", true},
      {"Shi Take", false},      {"Fuk", false},     {"Ana", false},
  };
  for (const NameCase& c : cases) {
    GameSession session;
    session.Meters.Credits = 500;
    session.Profile.PlayerName = "Old";
    std::string long_name = "Old long";
    const NameOutcome outcome =
        ChangePlayerName(session.Meters, session.Profile, long_name, c.Typed);
    EXPECT_EQ(outcome.Fined, c.Fined) << c.Typed;
    EXPECT_EQ(outcome.Changed, !c.Fined) << c.Typed;
    if (c.Fined) {
      EXPECT_EQ(session.Meters.Credits, 500 - kObscenityFine) << c.Typed;
      EXPECT_EQ(session.Profile.PlayerName, "Old");
      EXPECT_EQ(long_name, "Old long");
    } else {
      EXPECT_EQ(session.Meters.Credits, 500);
      EXPECT_EQ(session.Profile.PlayerName, c.Typed);
      EXPECT_EQ(long_name, c.Typed);
    }
  }
}

// The é takes bytes 20 and 21, so the short name stops at 19 bytes rather than split it. The
// 30-byte cut falls among the b's and is kept whole.
TEST(Bank, ALongNameIsCutTo20And30BytesWithoutSplittingACharacter) {
  GameSession session;
  std::string long_name;
  // 19 letters, then a two-byte letter that would straddle the 20-byte cut.
  const std::string typed = std::string(19, 'a') + "\xC3\xA9" + std::string(20, 'b');
  ChangePlayerName(session.Meters, session.Profile, long_name, typed);
  EXPECT_EQ(session.Profile.PlayerName, std::string(19, 'a'));
  EXPECT_EQ(long_name, typed.substr(0, 30));
}

// Success returns nullopt. Money is divided by the 0.02 denomination: 100 becomes 5000 credits.
// Refused input returns its message and keeps the last value.
TEST(Bank, TheAutoplayShutoffIsTypedInCreditsOrInMoney) {
  GameSession session;
  session.Machine.Denomination = Currency::FromRaw(200);  // 0.02
  session.Options.AutoplayCutoff = 7;
  EXPECT_EQ(ChangeAutoplayCutoff(session.Options, session.Machine, "50000", false), std::nullopt);
  EXPECT_EQ(session.Options.AutoplayCutoff, 50000);
  EXPECT_EQ(ChangeAutoplayCutoff(session.Options, session.Machine, "100", true), std::nullopt);
  EXPECT_DOUBLE_EQ(session.Options.AutoplayCutoff, 5000);
  EXPECT_EQ(ChangeAutoplayCutoff(session.Options, session.Machine, "lots", false),
            kNotANumberCutoffMessage);
  EXPECT_EQ(ChangeAutoplayCutoff(session.Options, session.Machine, "-1", false),
            kNegativeAmountMessage);
  EXPECT_DOUBLE_EQ(session.Options.AutoplayCutoff, 5000);
}

}  // namespace
}  // namespace zolbrant
