#include "engine/shutdown.h"

namespace zolbrant {
namespace {

// Closing must get as far as saving the profile whatever happens before it.
template <typename Step>
void Guarded(Step&& step) noexcept {
  try {
    step();
  } catch (...) {
  }
}

}  // namespace

void FormClose(GameSession& session, Host* host, const CloseSteps& steps) {
  // Timer handlers switch themselves off from here on instead of working.
  Guarded([&] { session.Activity.AppClosing = true; });
  Guarded([&] {
    if (host == nullptr) return;
    host->EnableTimer(GameTimer::Pay, false);
    host->EnableTimer(GameTimer::Flash, false);
  });
  // Free games not played yet are kept for the next start, not forfeited.
  std::int32_t kept_free_games = 0;
  Guarded([&] {
    kept_free_games = session.Feature.FreeGamesRemaining;
    session.Activity.SpinInProgress = false;
    session.Feature.FreeGamesRemaining = 0;
    session.Activity.InFeature = false;
    session.Activity.AutoplayActive = false;
  });
  Guarded([&] {
    if (host == nullptr) return;
    host->EnableTimer(GameTimer::Wait, false);
    host->SetTimerHandler(GameTimer::Pay, nullptr);
    host->SetTimerHandler(GameTimer::Flash, nullptr);
  });
  // The uncollected win is collected as a game would: into the credits and the win/loss
  // statistics. The meter shows what it showed; the saved play no longer holds the win, so a
  // restart cannot pay it twice.
  Guarded([&] {
    session.Meters.Credits += session.Meters.CurrentWin;
    session.Counters.SessionWinLoss += session.Meters.CurrentWin;
    session.Counters.HistoryWinLoss += session.Meters.CurrentWin;
    session.Meters.CurrentWin = 0;
  });
  Guarded([&] {
    session.Feature.FreeGamesRemaining = kept_free_games;
    if (steps.SaveProfile) steps.SaveProfile();
  });
  Guarded([&] { session.Feature.FreeGamesRemaining = 0; });
  Guarded([&] {
    if (steps.StopMusicAndRestoreDisplay) steps.StopMusicAndRestoreDisplay();
  });
}

}  // namespace zolbrant
