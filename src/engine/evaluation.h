#pragma once
#include <array>
#include <cstdint>

#include "engine/session.h"

namespace zolbrant {

// What the win evaluation and the count-up need from the rest of the game: the timers, the
// win music, the meter redraw, the best-win check and the message pump. The game cycle
// implements it over the Host; tests record the calls.
class EvaluationHooks {
 public:
  virtual ~EvaluationHooks() = default;

  virtual void RunHighScoreCheck() = 0;
  // Enables the win flashing if it was off, disables it if it was on.
  virtual void ToggleFlashTimer() = 0;
  virtual void StartPayTimer() = 0;
  virtual void StopPayTimer() = 0;
  virtual void StopWinMusic() = 0;
  // Redraws the meters showing `shown` on the win meter.
  virtual void UpdatePayout(double shown) = 0;
  virtual void ProcessMessages() = 0;
  virtual void UpdateMainCaption() = 0;
};

// The symbols under one payline, reels 1..5 (element 0 unused).
using LineSymbols = std::array<std::int32_t, 6>;

// True when each of the first `count` symbols is `symbol` or the wild symbol.
bool ConsiderPayLine5(const MachineConfig& machine, const LineSymbols& symbols, std::int32_t symbol,
                      std::int32_t count);

// Gives the line its single highest-paying combination from reel 1, if any, in its result fields.
void CheckLine(PayRules& pays, const MachineConfig& machine, int line, const LineSymbols& symbols);

// Counts the Scatters in the window into ScatterCount, at most ReelCount of them; leaves it
// alone while scatters do not pay or a gamble runs.
void CountScatters(GameSession& session);

// Sets ScatterWin from ScatterCount and adds it to CurrentWin.
void PayScatters(GameSession& session);

// Evaluates the 20 lines, adds their pays to CurrentWin and starts showing the win. Called after
// the scatter pay of a spin, and again after a free-game effect turned symbols wild.
void CalcnPayWins(GameSession& session, EvaluationHooks& hooks);

// One 40 ms step of the win meter counting up towards CurrentWin.
void VisualCountWin(GameSession& session, EvaluationHooks& hooks);

}  // namespace zolbrant
