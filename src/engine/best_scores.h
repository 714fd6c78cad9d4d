#pragma once
#include <cstdint>
#include <string>

namespace zolbrant {

// Best wins: the largest base-game win and the largest free-games win of the score season.
struct BestScores {
  double BestGameWin = 0;
  double BestFeatureWin = 0;
  std::int32_t BestGameWinBet = 0;  // bet per line when it was scored
  std::int32_t BestFeatureWinBet = 0;
  std::string BestGameWinCheck;  // check text sent with the score
  std::string BestFeatureWinCheck;
  std::int32_t BestGameWinToken = 0;  // score season it was scored in
  std::int32_t BestFeatureWinToken = 0;
  std::string BestGameWinTokenText;
  std::string BestFeatureWinTokenText;
  std::string BestGameWinNote;
  std::string BestFeatureWinNote;
};

}  // namespace zolbrant
