#pragma once
#include <functional>

#include "engine/session.h"
#include "platform/host.h"

namespace zolbrant {

// What closing needs from the parts above the engine; an empty one is skipped.
struct CloseSteps {
  // Saves the player profile; runs after the uncollected win has been credited, with the free
  // games not played yet in the session.
  std::function<void()> SaveProfile;
  // Stops the music and puts back the display mode that was switched at start-up.
  std::function<void()> StopMusicAndRestoreDisplay;
};

// The main window's close handler: stops everything that could still run, credits the
// uncollected win (to the credits and the win/loss statistics) and saves the profile with the
// free games left. Every step runs on its own, so one that fails (or
// throws, QuitRequested included) never keeps the next from running. host may be null when no
// timers exist.
void FormClose(GameSession& session, Host* host, const CloseSteps& steps);

}  // namespace zolbrant
