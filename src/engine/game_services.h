#pragma once
#include <string_view>

namespace zolbrant {

enum class GambleKind { Card, Roulette };

// What the best-win check asks of the main window afterwards.
struct BestWinOutcome {
  bool NewBest = false;        // show the new-best indicator
  bool CutoffChanged = false;  // AutoplayCutoff moved to the best win: autoplay stops
};

// What a game tells and asks the subsystems around it: the player profile, the best wins,
// the win history and the statistics page. Every call defaults to doing nothing, which is
// what the simulator wants; the desktop program passes the real ones.
class GameServices {
 public:
  virtual ~GameServices() = default;

  virtual void SaveProfile() {}
  // Asked before a paid game takes its bet: false while the game cannot be saved, so nothing
  // more is staked that a crash could lose. A blocked answer may retry the save.
  virtual bool CanTakeBets() { return true; }
  // The best-win check after a win was added to CurrentWin (judged as a feature win while
  // InFeature is set).
  virtual BestWinOutcome CheckBestWins() { return {}; }
  // A paid game records the session return in percent before it spins.
  virtual void AddSpin(double /*percent*/) {}
  virtual void RefreshStatistics() {}
  // The player's option to stop autoplay when a feature ends.
  virtual bool AutoplayOffAfterFeature() const { return false; }

  // Milestones of a game, for observers such as the simulator. A paid game ends after all its
  // steps, however it ends.
  virtual void PaidGameStarting() {}
  virtual void PaidGameEnded() {}
  virtual void FreeGamesStarting() {}
  virtual void FreeGamesEnded() {}
  virtual void FlowerBonusStarting() {}
  // Money and free games as they move, for observers that keep their own account.
  virtual void BetTaken(double /*bet*/) {}
  virtual void FreeGamesAwarded(int /*count*/) {}
  virtual void FreeGamePlayed() {}
  // A step of a game failed and the game went on without it (see RunSurvivingFailure).
  virtual void ReportFailure(std::string_view /*what*/) {}
  // A gamble settled: the win on the meter went from stake to result.
  virtual void WinGambled(GambleKind /*kind*/, double /*stake*/, double /*result*/) {}
};

// Where the card and roulette gamble join the game cycle. The default does nothing visible:
// no win is gambled until the gamble is built on these hooks.
class GambleHooks {
 public:
  virtual ~GambleHooks() = default;

  // A paid game starts: the new win may be gambled once, and a card gamble still on screen
  // closes.
  virtual void BeginNewGame() {}
  // The free games are over: the player's automatic gamble may take the feature win.
  virtual void RunAutoGamble() {}
};

}  // namespace zolbrant
