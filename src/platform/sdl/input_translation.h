#pragma once
#include <SDL.h>

#include <optional>

#include "platform/input_event.h"

namespace zolbrant {

// The game's event for an SDL event of the window, or nothing for what the game does not use.
std::optional<InputEvent> TranslateEvent(const SDL_Event& event);

// The game's key for an SDL key, and the game's modifier bits for SDL's.
Key TranslateKey(SDL_Keycode key);
std::uint8_t TranslateModifiers(Uint16 mod);

}  // namespace zolbrant
