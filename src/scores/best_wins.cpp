#include "scores/best_wins.h"

#include <charconv>

namespace zolbrant {
namespace {

// Season texts travel with a best win in a field of 50 characters.
constexpr std::size_t kBestWinTokenTextMax = 50;

}  // namespace

std::string WinText(double win) {
  char buffer[64];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, win, std::chars_format::general, 15).ptr;
  return {buffer, end};
}

BestWinOutcome CheckHighScores(GameSession& s, THighScores& scores) {
  BestWinOutcome result;
  const double win = s.CurrentWin;
  scores.AddScore(win);
  if (!s.InFeature) {
    if (win > s.BestGameWin) {
      s.BestGameWin = win;
      s.BestGameWinBet = s.BetPerLine;
      s.BestGameWinCheck = scores.CheckText(win);
      s.BestGameWinToken = scores.Token;
      s.BestGameWinTokenText = scores.TokenText.substr(0, kBestWinTokenTextMax);
      if (s.BestGameWin > s.BestFeatureWin) {
        result.NewBest = true;
        if (s.AutoCutoffOn == 1 && s.AutoplayCutoff > 50000 && win > 500000) {
          s.AutoplayCutoff = s.BestFeatureWin;
          result.CutoffChanged = true;
        }
      }
    }
  } else if (win > s.BestFeatureWin && win > s.BestGameWin) {
    s.BestFeatureWin = win;
    s.BestFeatureWinBet = s.BetPerLine;
    s.BestFeatureWinCheck = scores.CheckText(win);
    s.BestFeatureWinToken = scores.Token;
    s.BestFeatureWinTokenText = scores.TokenText.substr(0, kBestWinTokenTextMax);
    result.NewBest = true;
    if (s.AutoCutoffOn == 1 && s.AutoplayCutoff > 0) {
      s.AutoplayCutoff = s.BestFeatureWin;
      result.CutoffChanged = true;
    }
  }
  return result;
}

}  // namespace zolbrant
