/*
 * Shows a start-up error in SDL's message box, or prints it to standard error when the box fails.
 */
#include "platform/sdl/startup_error.h"

#include <SDL.h>

#include <cstdio>

namespace zolbrant {

void ShowStartupError(const std::string& text, const std::string& caption) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr) != 0) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }
}

}  // namespace zolbrant
