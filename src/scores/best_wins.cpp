/*
 * Makes the fixed decimal text of a win and applies the best-win rules after each win.
 * CheckHighScores first offers the win to the top-ten table. It then updates the base-game best,
 * or the feature best while a feature runs, copying the bet, check text and season from the table.
 * It reports a new best and whether the autoplay cutoff moved.
 */
#include "scores/best_wins.h"

#include <charconv>

namespace zolbrant {
namespace {

// Season texts travel with a best win in a field of 50 characters.
constexpr std::size_t kBestWinTokenTextMax = 50;

}  // namespace

std::string WinText(double win) {
  char buffer[64];
  // Sixty-four characters hold any double at 15 significant digits with sign and exponent, so
  // to_chars always has room.
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, win, std::chars_format::general, 15).ptr;
  return {buffer, end};
}

BestWinOutcome CheckHighScores(GameSession& s, THighScores& scores) {
  BestWinOutcome result;
  const double win = s.Meters.CurrentWin;
  scores.AddScore(win);
  if (!s.Activity.InFeature) {
    if (win > s.Best.BestGameWin) {
      s.Best.BestGameWin = win;
      s.Best.BestGameWinBet = s.Bet.BetPerLine;
      s.Best.BestGameWinCheck = scores.CheckText(win);
      s.Best.BestGameWinToken = scores.Token;
      s.Best.BestGameWinTokenText = scores.TokenText.substr(0, kBestWinTokenTextMax);
      // A base-game best counts as new only when it is also above the feature best. For example,
      // 600000 with the cutoff on at 60000 sets the cutoff to the feature best.
      if (s.Best.BestGameWin > s.Best.BestFeatureWin) {
        result.NewBest = true;
        if (s.Options.AutoCutoffOn == 1 && s.Options.AutoplayCutoff > 50000 && win > 500000) {
          s.Options.AutoplayCutoff = s.Best.BestFeatureWin;
          result.CutoffChanged = true;
        }
      }
    }
  } else if (win > s.Best.BestFeatureWin && win > s.Best.BestGameWin) {
    s.Best.BestFeatureWin = win;
    s.Best.BestFeatureWinBet = s.Bet.BetPerLine;
    s.Best.BestFeatureWinCheck = scores.CheckText(win);
    s.Best.BestFeatureWinToken = scores.Token;
    s.Best.BestFeatureWinTokenText = scores.TokenText.substr(0, kBestWinTokenTextMax);
    result.NewBest = true;
    if (s.Options.AutoCutoffOn == 1 && s.Options.AutoplayCutoff > 0) {
      s.Options.AutoplayCutoff = s.Best.BestFeatureWin;
      result.CutoffChanged = true;
    }
  }
  return result;
}

}  // namespace zolbrant
