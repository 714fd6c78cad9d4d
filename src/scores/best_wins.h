#pragma once
#include <string>

#include "engine/game_services.h"  // BestWinOutcome
#include "engine/session.h"
#include "scores/high_scores.h"

namespace zolbrant {

// The decimal text of a win that check texts are made from: up to 15 significant digits, no
// trailing zeros, no decimal point for a whole number, '.' whatever the locale ("1234.5",
// "100").
std::string WinText(double win);

// The best-win check after a win has been added to CurrentWin: enters base-game wins into the
// top ten and keeps BestGameWin (base game) or BestFeatureWin (InFeature set) with their bet,
// check text and season. Saves nothing but the top-ten table; the outcome says what the main
// window does next (indicator and caption; statistics, profile save and autoplay stop).
BestWinOutcome CheckHighScores(GameSession& session, THighScores& scores);

}  // namespace zolbrant
