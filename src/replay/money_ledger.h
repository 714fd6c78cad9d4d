#pragma once
#include <cstdint>
#include <string>

#include "engine/game_services.h"
#include "engine/session.h"

namespace zolbrant {

// An account of money and free games kept apart from the game, from the milestones it reports,
// to prove that no credit goes astray: between games the money (credits + bank + the win on the
// meter) does not change; a game's bet is the bet on the meters and comes off the money once;
// what a game adds is its win; and every free game awarded is played or still remaining. Loans
// and bank moves are transfers inside the money and cancel out.
class MoneyLedger final : public GameServices {
 public:
  explicit MoneyLedger(const GameSession& session) : session_(session) {}

  // Opens the account on the session as it stands (after start-up).
  void Open();
  // The program starts to close: the free games still to come are the ones its last save keeps
  // for the next start (the session forgets them once they are saved).
  void Closing();
  // Closes it on the session as it stands (after shutdown); checks the whole account.
  void Close();

  void PaidGameStarting() override;
  void PaidGameEnded() override;
  void BetTaken(double bet) override;
  void FreeGamesAwarded(int count) override;
  void FreeGamePlayed() override;
  // A gamble moves the win on the meter, between games or at the end of a feature.
  void WinGambled(GambleKind kind, double stake, double result) override;
  void FreeGamesStarting() override { ++features_; }
  void FlowerBonusStarting() override { ++flower_bonuses_; }

  // "ok", or the first rule broken and the game where it broke.
  const std::string& Verdict() const { return verdict_; }
  bool Ok() const { return verdict_ == "ok"; }

  std::int64_t Games() const { return paid_games_; }
  double TotalBet() const { return total_bet_; }
  double TotalWon() const { return total_won_; }
  double TotalGambled() const { return total_gambled_; }  // what gambles added, net
  std::int64_t FreeGamesAwardedCount() const { return free_awarded_; }
  std::int64_t FreeGamesPlayedCount() const { return free_played_; }
  std::int64_t Features() const { return features_; }
  std::int64_t FlowerBonuses() const { return flower_bonuses_; }
  std::int64_t CardGambles() const { return card_gambles_; }
  std::int64_t RouletteSpins() const { return roulette_spins_; }

 private:
  double Money() const;
  std::int64_t FreeGamesPending() const;
  void Break(const std::string& rule);
  // Whether two amounts of credits agree (they are whole or two-place amounts).
  static bool Same(double a, double b);

  const GameSession& session_;
  std::string verdict_ = "ok";
  double opening_money_ = 0;
  std::int64_t opening_free_games_ = 0;
  std::int64_t kept_free_games_ = -1;  // at the start of the close; -1: not seen
  double money_after_last_game_ = 0;
  double money_at_game_start_ = 0;
  double win_baseline_ = 0;  // the meter's win once this game's bet was taken
  bool bet_this_game_ = false;
  bool in_game_ = false;

  std::int64_t paid_games_ = 0;   // games that took a bet
  std::int64_t game_number_ = 0;  // games started, a resumed feature included
  double total_bet_ = 0;
  double total_won_ = 0;
  double total_gambled_ = 0;
  std::int64_t free_awarded_ = 0;
  std::int64_t free_played_ = 0;
  std::int64_t features_ = 0;
  std::int64_t flower_bonuses_ = 0;
  std::int64_t card_gambles_ = 0;
  std::int64_t roulette_spins_ = 0;
};

}  // namespace zolbrant
