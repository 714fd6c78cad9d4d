#pragma once
// A model of the whole game, base game and features, written from the game's rules alone: its
// own strip draw (one symbol per attempt, as the rules word it), reel moves from the animation's
// step arithmetic, line table, paytable, scatter pays, free games with re-triggers, the sun disk
// and the falling wilds with their second evaluations, and the flower bonus with its respins and
// its games that gain a wild per reel. It shares no code with the game but the random
// generator, so the simulator can be checked against it.
#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/random.h"

namespace zolbrant::model {

// What a run of paid games won, in credits at 10 per line (total bet 200), split by where.
struct GameModelTally {
  std::int64_t Games = 0;
  double BaseWin = 0;     // the paid spins
  double FeatureWin = 0;  // everything the free games added
  double SumReturn = 0;   // of each paid game's whole win, in total bets
  double SumReturnSq = 0;
  std::int64_t Features = 0;
  std::int64_t FlowerBonuses = 0;
  std::int64_t FreeGames = 0;       // at x2, the ones a flower bonus interrupted included
  std::int64_t RetriggerGames = 0;  // added by Scatters, in any kind of free game
  std::int64_t HeldFlowers = 0;     // summed over the bonuses: the flower games they bought
  std::int64_t FlowerGames = 0;     // played at x3, re-triggered ones included
  double FreeSpinWin = 0;           // scatter and line pays of the x2 spins
  double FreeSunWin = 0;            // second evaluations after sun effects at x2
  double FreeSunAfterBonusWin = 0;  // ... of them, on the window a flower bonus left
  double RespinWin = 0;             // the flower respins (Flower lines at x2)
  double FlowerSpinWin = 0;         // scatter and line pays of the x3 spins
  double FlowerSunWin = 0;          // second evaluations after sun effects at x3
};

class GameModel {
 public:
  static constexpr double kBetPerLine = 10;
  static constexpr double kTotalBet = 200;

  explicit GameModel(std::uint64_t seed) : rng_(seed) {
    for (int reel = 1; reel <= 5; ++reel) {
      position_[reel] = rng_.RandInt(51);
      Redraw(reel);
    }
    for (int factor = 1; factor <= 2; ++factor) {
      for (int reel = 1; reel <= 5; ++reel) moves_[factor][reel] = ReelMovesOfSpin(factor, reel);
    }
  }

  const GameModelTally& tally() const { return tally_; }
  // Symbols the reel moves in a spin of the given length factor (1 for games, 2 for respins).
  int Moves(int factor, int reel) const { return moves_[factor][reel]; }

  void PlayPaidGame() {
    win_ = 0;
    for (int reel = 1; reel <= 5; ++reel) Redraw(reel);
    ++games_played_;
    multiplier_ = 1;
    const int scatters = SpinAndPay(1, &tally_.BaseWin);
    const double base = win_;
    if (scatters >= 3 && !in_feature_) {
      ++tally_.Features;
      in_feature_ = true;
      FreeGames(20, 2);
      in_feature_ = false;
    }
    tally_.FeatureWin += win_ - base;
    ++tally_.Games;
    const double in_bets = win_ / kTotalBet;
    tally_.SumReturn += in_bets;
    tally_.SumReturnSq += in_bets * in_bets;
  }

 private:
  static constexpr int kFlower = 4, kScatter = 6, kWild = 9, kGoldSun = 11, kFlasher = 14;

  static int Wrap(int i) { return ((i - 1) % 51 + 51) % 51 + 1; }

  // The animation's step arithmetic at 18 pixels a step: the common offset wraps every 128
  // pixels, and each wrap moves the reels whose length is not yet passed one symbol down.
  static int ReelMovesOfSpin(int factor, int reel) {
    const int base = factor * 1792 + 18 * 3;
    const int length = reel == 1 ? base - 1 : base - 1 + 1024 * (reel - 1) - 128;
    int offset = 0, moved = 0;
    for (int travelled = 0; travelled <= length + 256; travelled += 18) {
      if (offset + 18 > 128) {
        offset -= 128;
        if (length >= travelled) ++moved;
      }
      offset += 18;
    }
    return moved;
  }

  std::array<int, 14> Limits(int reel) const {
    //                          K  Q  J  F  M  S  T  Tl W  A  G  Mf Sg
    std::array<int, 14> max = {0, 7, 7, 7, 4, 4, 2, 3, 5, 2, 7, 9, 4, 4};
    if (games_played_ % 4 == 0 && !in_feature_) {
      max[7] = 2;
      max[9] = 3;
    }
    max[kGoldSun] = in_feature_ && reel == 3 ? 3 : 0;
    if (games_played_ % 3 == 0) max[kScatter] = 2;
    if (!in_feature_ && games_played_ - games_at_last_feature_ > 30) max[kScatter] = 4;
    if (in_feature_ && reel <= 4) max[kFlower] += 4;
    return max;
  }

  void Redraw(int reel) {
    auto& s = strip_[reel];
    for (int k = 1; k <= 51; ++k) {
      if (s[k] > 14) s[k] = rng_.RandInt(12) + 1;
    }
    for (int k = 1; k <= 51; ++k) {
      if (s[k] == 0) s[k] = rng_.RandInt(12) + 1;
    }
    if (flower_games_) return;  // their strips keep what they have and only gain wilds
    const std::array<int, 14> max = Limits(reel);
    const int p = position_[reel];
    const auto kept = [p](int k) {
      return k == Wrap(p) || k == Wrap(p + 1) || k == Wrap(p + 2) || k == Wrap(p + 3);
    };
    std::array<int, 15> count{};
    for (int d = 0; d <= 3; ++d) ++count[s[Wrap(p + d)]];
    int attempts = 0;
    for (int k = 1; k <= 51; ++k) {
      if (attempts >= 3000) return;
      bool accepted = false;
      do {
        ++attempts;
        const int j = rng_.RandInt(13) + 1;
        const int b1 = k == 1 ? 0 : s[Wrap(k - 1)];
        const int b2 = k == 1 ? 0 : s[Wrap(k - 2)];
        accepted =
            count[j] < max[j] && j != s[Wrap(k + 1)] && j != s[Wrap(k + 2)] && j != b1 && j != b2;
        if (accepted && !kept(k)) {
          s[k] = j;
          ++count[j];
        }
      } while (!accepted && attempts <= 3000);
    }
  }

  int Symbol(int row, int reel) const { return strip_[reel][Wrap(position_[reel] + row)]; }

  // The best pay of each of the 20 lines at the running multiplier, added to the win.
  double PayLines() {
    static constexpr int kLineRows[20][5] = {
        {1, 1, 1, 1, 1}, {1, 1, 2, 1, 1}, {3, 3, 3, 3, 3}, {3, 3, 2, 3, 3}, {2, 2, 2, 2, 2},
        {2, 3, 3, 3, 2}, {2, 1, 1, 1, 2}, {1, 2, 3, 2, 1}, {2, 2, 3, 2, 2}, {2, 2, 1, 2, 2},
        {3, 2, 2, 2, 3}, {1, 2, 1, 2, 1}, {1, 2, 2, 2, 1}, {3, 2, 3, 2, 3}, {1, 3, 1, 3, 1},
        {3, 1, 3, 1, 3}, {2, 1, 2, 1, 2}, {3, 2, 1, 2, 3}, {2, 1, 3, 1, 2}, {2, 3, 2, 3, 2}};
    // Pays for 3, 4 and 5 alike, in bets per line; Scatter and Flasher pay nothing on a line.
    static constexpr int kPays[15][3] = {
        {0, 0, 0},    {8, 20, 30}, {4, 12, 20},   {3, 8, 15},   {40, 70, 150},
        {20, 35, 60}, {0, 0, 0},   {25, 50, 80},  {15, 30, 50}, {100, 200, 1000},
        {12, 25, 40}, {2, 5, 10},  {30, 50, 100}, {20, 40, 75}, {0, 0, 0}};
    double paid = 0;
    for (const auto& rows : kLineRows) {
      int best = 0;
      for (int symbol = 1; symbol <= 14; ++symbol) {
        int run = 0;
        while (run < 5) {
          const int s = Symbol(rows[run], run + 1);
          if (s != symbol && s != kWild) break;
          ++run;
        }
        if (run >= 3) best = std::max(best, kPays[symbol][run - 3]);
      }
      paid += best * kBetPerLine * multiplier_;
    }
    win_ += paid;
    return paid;
  }

  // One spin: the reels move, Scatters and lines pay, and the features it starts run to their
  // end. Returns the Scatters seen (at most 5).
  int SpinAndPay(int factor, double* into) {
    for (int reel = 1; reel <= 5; ++reel) {
      position_[reel] = ((position_[reel] - moves_[factor][reel]) % 51 + 51) % 51;
    }
    int scatters = 0;
    int flowers = 0;
    for (int row = 1; row <= 3; ++row) {
      for (int reel = 1; reel <= 5; ++reel) {
        scatters += Symbol(row, reel) == kScatter;
        flowers += Symbol(row, reel) == kFlower;
      }
    }
    scatters = std::min(scatters, 5);
    static constexpr int kScatterPays[6] = {0, 0, 2, 5, 10, 25};
    const double scatter_pay = kScatterPays[scatters] * kTotalBet * multiplier_;
    win_ += scatter_pay;
    *into += scatter_pay + PayLines();

    if (in_feature_ && scatters >= 3) {
      remaining_ += 5 * scatters;
      tally_.RetriggerGames += 5 * scatters;
    }
    if (in_feature_ && !flower_games_ && !flower_bonus_ && flowers >= 4) FlowerBonus();
    return scatters;
  }

  void FreeGames(int games, int multiplier) {
    games_at_last_feature_ = games_played_;
    remaining_ = games;
    multiplier_ = multiplier;
    do {
      for (int reel = 1; reel <= 5; ++reel) Redraw(reel);
      const bool flower_game = flower_games_;
      ++(flower_game ? tally_.FlowerGames : tally_.FreeGames);
      const std::int64_t bonuses = tally_.FlowerBonuses;
      SpinAndPay(1, flower_game ? &tally_.FlowerSpinWin : &tally_.FreeSpinWin);
      --remaining_;
      const double sun_before = tally_.FreeSunWin;
      double& sun = flower_games_ ? tally_.FlowerSunWin : tally_.FreeSunWin;
      if (Symbol(1, 3) == kGoldSun || Symbol(3, 3) == kGoldSun) {
        // The sun disk without conversion changes nothing; then a wild falls on each reel.
        std::array<int, 8> rows{};
        for (int reel = 1; reel <= 7; ++reel) rows[reel] = rng_.RandInt(3) + 1;
        for (int reel = 1; reel <= 5; ++reel) {
          strip_[reel][Wrap(position_[reel] + rows[reel])] = kWild;
        }
        sun += PayLines();
      }
      if (Symbol(2, 3) == kGoldSun) {
        for (int reel = 1; reel <= 5; ++reel) {
          for (int row = 1; row <= 3; ++row) {
            int& e = strip_[reel][Wrap(position_[reel] + row)];
            if (e == 5 || e == 7 || e == 8 || e == 12 || e == 13) e = kWild;
          }
        }
        sun += PayLines();
      }
      if (tally_.FlowerBonuses != bonuses) {
        tally_.FreeSunAfterBonusWin += tally_.FreeSunWin - sun_before;
      }
      if (flower_games_) {
        for (int reel = 1; reel <= 5; ++reel) {
          for (int k = 1; k <= 51; ++k) {
            if (strip_[reel][k] != kWild) {
              strip_[reel][k] = kWild;
              break;
            }
          }
        }
      }
    } while (remaining_ > 0);
    multiplier_ = 1;
    in_feature_ = false;
  }

  void FlowerBonus() {
    ++tally_.FlowerBonuses;
    flower_bonus_ = true;
    const int saved = remaining_;
    for (int reel = 1; reel <= 7; ++reel) {
      for (int k = 1; k <= 51; ++k) strip_[reel][k] = kFlasher;
    }
    for (int reel = 1; reel <= 7; ++reel) {
      for (int k = 1; k <= 51; ++k) {
        if (rng_.RandInt(reel <= 2 ? 4 : 5) == 1) strip_[reel][k] = kFlower;
      }
    }
    std::array<bool, 16> held{};
    int held_count = 0;
    for (int respin = 0; respin < 5 && held_count < 15; ++respin) {
      SpinAndPay(2, &tally_.RespinWin);
      held_count = 0;
      for (int row = 1; row <= 3; ++row) {
        for (int reel = 1; reel <= 5; ++reel) {
          bool& cell = held[(row - 1) * 5 + reel];
          cell = cell || Symbol(row, reel) == kFlower;
          held_count += cell;
        }
      }
    }
    tally_.HeldFlowers += held_count;
    for (int reel = 1; reel <= 5; ++reel) {
      for (int k = 1; k <= 51; ++k) {
        int& e = strip_[reel][k];
        if (e > 13 || e == 0) e = rng_.RandInt(12) + 1;
      }
    }
    for (int reel = 1; reel <= 5; ++reel) Redraw(reel);
    flower_bonus_ = false;
    flower_games_ = true;
    if (held_count > 0) FreeGames(held_count, 3);
    flower_games_ = false;
    remaining_ = saved;
    in_feature_ = saved > 0;
    multiplier_ = 2;
  }

  Random rng_;
  std::array<std::array<int, 52>, 8> strip_{};
  std::array<int, 6> position_{};
  std::array<std::array<int, 6>, 3> moves_{};
  int games_played_ = 0;
  int games_at_last_feature_ = 0;
  bool in_feature_ = false;
  bool flower_games_ = false;
  bool flower_bonus_ = false;
  int multiplier_ = 1;
  int remaining_ = 0;
  double win_ = 0;
  GameModelTally tally_;
};

}  // namespace zolbrant::model
