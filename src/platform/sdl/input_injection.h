#pragma once
#include <SDL.h>

#include <string_view>

#include "platform/sdl/game_window.h"

namespace zolbrant {

// Input made by a program and queued as the player's own would be (a replay's keys, clicks and
// typing): the window handles it exactly as it handles the player's.

// Presses and releases a key by name: Space, Return, Escape, Pause, F1..F12, A..Z, 0..9, or a
// name with "Alt+" in front (Alt+F4). False for a name it does not know (nothing is queued).
bool PushKeyPress(const SdlGameWindow& window, std::string_view name);
// Presses and releases one key with the given modifiers held.
void PushKey(const SdlGameWindow& window, SDL_Keycode key, Uint16 modifiers = KMOD_NONE);
// A left click at a point of the window, in window pixels: the pointer moves there first, as a
// real mouse's does.
void PushClick(const SdlGameWindow& window, int x, int y);
// The pointer moves to a point of the window, in window pixels.
void PushPointerMove(const SdlGameWindow& window, int x, int y);
// The left button pressed and released where the pointer already is (at x, y).
void PushButtonPress(const SdlGameWindow& window, int x, int y);
// Text typed into whatever takes text.
void PushText(const SdlGameWindow& window, std::string_view text);
// The program is asked to close, as by the desktop's close command.
void PushQuit();
// Whether input is queued that the window has not handled yet.
bool InputQueued();

}  // namespace zolbrant
