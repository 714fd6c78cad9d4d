// The message loop and the end of the game.
#include <cstdio>
#include <exception>

#include "app/caption.h"
#include "app/dialogs.h"
#include "app/game_program.h"
#include "engine/failure.h"
#include "engine/shutdown.h"

namespace zolbrant {

void LogFailure(std::string_view what) {
  std::fprintf(stderr, "Zolbrant: %.*s\n", static_cast<int>(what.size()), what.data());
}

void GameProgram::Run() {
  try {
    // A failing handler loses its own action, not the game.
    for (;;)
      RunSurvivingFailure([this] { host_.PumpMessages(true); }, LogFailure, LogicErrors::Survive);
  } catch (const QuitRequested&) {
  }
  FormClose();
}

void GameProgram::FormClose() {
  if (!created_ || closed_) return;
  closed_ = true;
  if (setup_.Closing) setup_.Closing();
  StopBringToFrontWatch();
  // From here pumping lets pending work finish without running the player's input.
  host_.BeginShutdown();
  zolbrant::FormClose(session_, &host_,
                      CloseSteps{[this] {
                                   profile_->Save();
                                   // The window is closing: a failed last save is told in a
                                   // box of its own.
                                   for (const std::string& text : profile_->TakeNotices()) {
                                     ShowErrorOutsideWindow(text, ApplicationTitle(session_));
                                   }
                                   host_.PumpMessages(false);
                                 },
                                 [this] {
                                   cycle_->sounds().StopMusicNew();
                                   window_->Window().RestoreDisplayMode();
                                 }});
}

int RunGameProgram(ProgramHost& host, ProgramSetup setup) {
  GameProgram program(host, std::move(setup));
  try {
    if (!program.FormCreate()) return 1;
  } catch (const QuitRequested&) {
    // Closed (a logout, SIGTERM) before the game was set up: nothing has been played or
    // changed yet, so there is nothing to save and the end is a normal one.
    return 0;
  }
  try {
    program.ShowStartScreen();
  } catch (const QuitRequested&) {
    // Closed while the start screen was made: the loop sees it at once and closes the game.
  }
  if (program.QuitsAfterFirstFrame()) {
    // The same close as the window's close box, so the start-up check covers shutdown too.
    host.RequestQuit();
  }
  program.Run();
  return 0;
}

}  // namespace zolbrant
