#pragma once
#include <string>

#include "engine/session.h"
#include "scores/high_scores.h"

namespace zolbrant {

// The decimal text of a win that check texts are made from: up to 15 significant digits, no
// trailing zeros, no decimal point for a whole number, '.' whatever the locale ("1234.5",
// "100").
std::string WinText(double win);

// What the best-win check asks of the main window.
struct BestWinResult {
  // Show the new-best indicator (the "H" menu item and the panel) and refresh the caption.
  bool NewBest = false;
  // AutoplayCutoff moved to the best win: redraw the statistics, save the profile and stop
  // autoplay.
  bool CutoffChanged = false;
};

// The best-win check after a win has been added to CurrentWin: enters base-game wins into the
// top ten and keeps BestGameWin (base game) or BestFeatureWin (InFeature set) with their bet,
// check text and season. Saves nothing but the top-ten table.
BestWinResult CHS(GameSession& session, THighScores& scores);

}  // namespace zolbrant
