/*
 * Builds SDL key, mouse, text and quit events and pushes them onto SDL's event queue, tagged with
 * the window's id, so they come back through the same polling path as real input. A key name is
 * turned into an SDL keycode by KeyCode before PushKey queues a down and then an up. A click is a
 * motion event followed by a button down and up at the same point. Text is cut into pieces that
 * each fit one text event.
 */
#include "platform/sdl/input_injection.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace zolbrant {
namespace {

// Relies on SDL's letters, digits and F1..F12 having consecutive codes: "C" gives SDLK_a + 2, and
// "F10" reads its digits as 10 and gives SDLK_F1 + 9. Lowercase letters, "F0", "F13" and "F1x" all
// give SDLK_UNKNOWN.
SDL_Keycode KeyCode(std::string_view name) {
  if (name == "Space") return SDLK_SPACE;
  if (name == "Return") return SDLK_RETURN;
  if (name == "Escape") return SDLK_ESCAPE;
  if (name == "Pause") return SDLK_PAUSE;
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return SDLK_a + (name[0] - 'A');
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return SDLK_0 + (name[0] - '0');
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    int number = 0;
    for (const char c : name.substr(1)) {
      if (c < '0' || c > '9') return SDLK_UNKNOWN;
      number = number * 10 + (c - '0');
    }
    if (number >= 1 && number <= 12) return SDLK_F1 + (number - 1);
  }
  return SDLK_UNKNOWN;
}

}  // namespace

bool PushKeyPress(const SdlGameWindow& window, std::string_view name) {
  Uint16 mod = KMOD_NONE;
  constexpr std::string_view kAlt = "Alt+";
  // Only one leading "Alt+" is recognised, and it sets the left Alt bit, so "Alt+F4" queues F4
  // with KMOD_LALT while "Ctrl+X" finds no key and queues nothing.
  if (name.substr(0, kAlt.size()) == kAlt) {
    mod = KMOD_LALT;
    name.remove_prefix(kAlt.size());
  }
  const SDL_Keycode key = KeyCode(name);
  if (key == SDLK_UNKNOWN) return false;
  PushKey(window, key, mod);
  return true;
}

void PushKey(const SdlGameWindow& window, SDL_Keycode key, Uint16 modifiers) {
  // The down comes before the up so the handler sees a whole press. The scancode is filled in from
  // the keycode so the event carries both.
  for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event event{};
    event.type = type;
    event.key.windowID = SDL_GetWindowID(window.Window());
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
  }
}

void PushClick(const SdlGameWindow& window, int x, int y) {
  // The motion comes first, so the pointer is already at (x, y) when the button events arrive.
  PushPointerMove(window, x, y);
  PushButtonPress(window, x, y);
}

void PushPointerMove(const SdlGameWindow& window, int x, int y) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = SDL_GetWindowID(window.Window());
  motion.motion.x = x;
  motion.motion.y = y;
  SDL_PushEvent(&motion);
}

void PushButtonPress(const SdlGameWindow& window, int x, int y) {
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = SDL_GetWindowID(window.Window());
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }
}

void PushText(const SdlGameWindow& window, std::string_view text) {
  // One event holds a few bytes; longer text comes as several, split between characters.
  constexpr std::size_t kChunk = sizeof(SDL_TextInputEvent::text) - 1;
  while (!text.empty()) {
    std::size_t size = std::min(kChunk, text.size());
    // Steps back while the byte at the cut is a UTF-8 continuation byte (10xxxxxx), so no
    // character is split between two events. For example, with a 31-byte chunk and a 2-byte
    // character starting at byte 30, size drops to 30.
    while (size < text.size() && size > 0 &&
           (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) {
      --size;
    }
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = SDL_GetWindowID(window.Window());
    // copy writes no terminator; the zeroed event leaves every byte from size onward as 0, so the
    // text stays terminated.
    text.copy(event.text.text, size);
    SDL_PushEvent(&event);
    text.remove_prefix(size);
  }
}

void PushQuit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

bool InputQueued() {
  // Counts every event type, not only input, so a queued window or quit event also makes this
  // true.
  return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

}  // namespace zolbrant
