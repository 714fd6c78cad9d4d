/*
 * Keeps MoneyLedger's running account. Each milestone callback compares the session's meters with
 * what the account expects and records the first broken rule through Break. PaidGameStarting,
 * BetTaken and PaidGameEnded carry one game's money from its start through the bet to the win, and
 * gambles shift those marks. Close then checks the final money and free games against the totals
 * gathered since Open.
 */
#include "replay/money_ledger.h"

#include <cmath>
#include <cstdio>

namespace zolbrant {
namespace {

std::string Amount(double value) {
  char text[48];
  // Two decimals, so messages show 2.5 as 2.50.
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace

bool MoneyLedger::Same(double a, double b) {
  // Half a hundredth: 10.004 and 10.00 agree, while 10.01 and 10.00 do not.
  return std::fabs(a - b) < 0.005;
}

double MoneyLedger::Money() const {
  return session_.Meters.Credits + session_.Meters.BankBalance + session_.Meters.CurrentWin;
}

std::int64_t MoneyLedger::FreeGamesPending() const {
  return std::int64_t{session_.Feature.FreeGamesRemaining} + session_.Feature.SuspendedFreeGames;
}

void MoneyLedger::Break(const std::string& rule) {
  // Only the first broken rule is kept, so the verdict names the earliest one.
  if (Ok()) verdict_ = rule + " (game " + std::to_string(game_number_) + ")";
}

void MoneyLedger::Open() {
  opening_money_ = Money();
  money_after_last_game_ = opening_money_;
  opening_free_games_ = FreeGamesPending();
}

void MoneyLedger::PaidGameStarting() {
  // The game number rises before the check, so a break here names the game now starting.
  ++game_number_;
  in_game_ = true;
  bet_this_game_ = false;
  money_at_game_start_ = Money();
  win_baseline_ = session_.Meters.CurrentWin;
  if (!Same(money_at_game_start_, money_after_last_game_)) {
    Break("money changed between games by " +
          Amount(money_at_game_start_ - money_after_last_game_));
  }
}

void MoneyLedger::BetTaken(double bet) {
  const double on_meters = static_cast<double>(session_.Bet.LinesPlayed) * session_.Bet.BetPerLine;
  if (!in_game_) Break("a bet of " + Amount(bet) + " was taken outside a game");
  if (bet_this_game_) Break("a second bet was taken in one game");
  if (!Same(bet, on_meters)) {
    Break("the bet taken, " + Amount(bet) + ", is not the bet on the meters, " + Amount(on_meters));
  }
  // The previous win is collected and the bet taken: nothing else may have moved.
  if (!Same(Money(), money_at_game_start_ - bet)) {
    Break("taking a bet of " + Amount(bet) + " moved the money by " +
          Amount(Money() - money_at_game_start_));
  }
  bet_this_game_ = true;
  ++paid_games_;
  total_bet_ += bet;
  // Moving the baseline to the meter after the bet makes PaidGameEnded count only this game's win.
  win_baseline_ = session_.Meters.CurrentWin;
  money_at_game_start_ -= bet;
}

void MoneyLedger::PaidGameEnded() {
  in_game_ = false;
  const double won = session_.Meters.CurrentWin - win_baseline_;
  if (won < -0.005) Break("the win on the meter fell by " + Amount(-won) + " during a game");
  total_won_ += won;
  if (!Same(Money(), money_at_game_start_ + won)) {
    Break("the game moved the money by " + Amount(Money() - money_at_game_start_) + " but won " +
          Amount(won));
  }
  money_after_last_game_ = Money();
}

void MoneyLedger::FreeGamesAwarded(int count) {
  free_awarded_ += count;
}

void MoneyLedger::FreeGamePlayed() {
  ++free_played_;
}

void MoneyLedger::WinGambled(GambleKind kind, double stake, double result) {
  ++(kind == GambleKind::Card ? card_gambles_ : roulette_spins_);
  if (!Same(session_.Meters.CurrentWin, result)) {
    Break("a gamble reported a win of " + Amount(result) + " but the meter holds " +
          Amount(session_.Meters.CurrentWin));
  }
  // Inside a game, shifting both the baseline and the start mark by the change keeps the gamble
  // out of PaidGameEnded's win and money check. Between games the after-game mark moves instead,
  // so the next PaidGameStarting sees no unexplained change. Example: a win of 5 gambled up to 10
  // adds 5.
  const double change = result - stake;
  total_gambled_ += change;
  if (in_game_) {
    // The automatic gamble at the end of a feature: the game's own win stays what it won.
    win_baseline_ += change;
    money_at_game_start_ += change;
  } else {
    money_after_last_game_ += change;
  }
}

void MoneyLedger::Closing() {
  kept_free_games_ = FreeGamesPending();
}

void MoneyLedger::Close() {
  if (in_game_) Break("a game was still running at the end");
  // Example: opening 100, bets of 10, wins of 4 and gambles adding 2 expect 96 at the end.
  const double expected = opening_money_ + total_won_ - total_bet_ + total_gambled_;
  if (!Same(Money(), expected)) {
    Break("the money at the end is " + Amount(Money()) + ", the account says " + Amount(expected));
  }
  const std::int64_t owed = opening_free_games_ + free_awarded_;
  // Without a Closing call kept_free_games_ stays -1, and the count pending at close is used
  // instead.
  const std::int64_t remaining = kept_free_games_ >= 0 ? kept_free_games_ : FreeGamesPending();
  if (owed != free_played_ + remaining) {
    Break(std::to_string(owed) + " free games were owed, " + std::to_string(free_played_) +
          " played and " + std::to_string(remaining) + " remain");
  }
}

}  // namespace zolbrant
