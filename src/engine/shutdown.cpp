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
  Guarded([&] { session.AppClosing = true; });
  Guarded([&] {
    if (host == nullptr) return;
    host->EnableTimer(GameTimer::Pay, false);
    host->EnableTimer(GameTimer::Flash, false);
  });
  Guarded([&] {
    session.SpinInProgress = false;
    session.FreeGamesRemaining = 0;
    session.InFeature = false;
    session.AutoplayActive = false;
  });
  Guarded([&] {
    if (host == nullptr) return;
    host->EnableTimer(GameTimer::Wait, false);
    host->SetTimerHandler(GameTimer::Pay, nullptr);
    host->SetTimerHandler(GameTimer::Flash, nullptr);
  });
  // The win stays on its meter too; only the credits are saved.
  Guarded([&] { session.Credits += session.CurrentWin; });
  Guarded([&] {
    if (steps.SaveProfile) steps.SaveProfile();
  });
  Guarded([&] {
    if (steps.StopMusicAndRestoreDisplay) steps.StopMusicAndRestoreDisplay();
  });
}

}  // namespace zolbrant
