#pragma once

namespace zolbrant {

// The meters the player watches, in credits (whole values held as doubles).
struct CreditMeters {
  double Credits = 0;
  double CurrentWin = 0;
  double DisplayedWin = 0;
  double BankBalance = 0;
};

}  // namespace zolbrant
