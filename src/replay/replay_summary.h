#pragma once
#include <cstdint>
#include <string>

namespace zolbrant {

// What a replay ends with: the money and the games, as the ledger counted them.
struct ReplaySummary {
  std::int64_t Games = 0;  // paid games
  double Credits = 0;
  double Bank = 0;
  double CurrentWin = 0;
  double TotalBet = 0;
  double TotalWon = 0;
  std::int64_t FreeGamesAwarded = 0;
  std::int64_t FreeGamesPlayed = 0;
  std::int64_t Features = 0;
  std::int64_t FlowerBonuses = 0;
  std::int64_t CardGambles = 0;
  std::int64_t RouletteSpins = 0;
  std::int64_t VirtualMs = 0;
  std::string Ledger = "ok";
};

// One line "games=12 credits=... ledger=ok", or one JSON object with the same fields.
std::string FormatReplaySummary(const ReplaySummary& summary, bool json);

}  // namespace zolbrant
