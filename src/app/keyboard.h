#pragma once
#include "app/game_commands.h"
#include "platform/input_event.h"

namespace zolbrant {

// Key-down handling of the main window, which sees every key before its controls. Alt+F4
// closes the game at once. While the paytable is shown no other key does anything. Otherwise
// every key first shows the final win, then its own command runs; letters count in either
// case. A held key's repeats start no game and switch autoplay no more. Returns true when the
// key was one of the game's.
bool HandleKeyDown(const InputEvent& key, bool paytable_shown, GameCommands& commands);

}  // namespace zolbrant
