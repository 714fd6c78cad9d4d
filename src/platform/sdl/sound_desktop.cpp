/*
 * Builds the desktop MixerSoundPlayer with the game folder and an error box that strips carriage
 * returns, falling back to standard error when no box can be shown. It also sets a failure exit
 * and loads the compiled-in waves.
 */
#include "platform/sdl/sound_desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace zolbrant {

std::unique_ptr<MixerSoundPlayer> OpenDesktopSound(const std::string& gameFolder) {
  SoundSetup setup;
  setup.GameFolder = gameFolder;
  setup.ShowErrorBox = [](const std::string& text) {
    // The box breaks lines at '\n' and would show the '\r' before it.
    std::string shown = text;
    shown.erase(std::remove(shown.begin(), shown.end(), '\r'), shown.end());
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zolbrant", shown.c_str(), nullptr) != 0) {
      std::fprintf(stderr, "Zolbrant: %s\n", shown.c_str());
    }
  };
  setup.EndProgram = [] { std::exit(EXIT_FAILURE); };
  auto sound = std::make_unique<MixerSoundPlayer>(std::move(setup), ProgramWaves());
  const char* trace = std::getenv("ZOLBRANT_SOUND_TRACE");
  // Any non-empty value turns tracing on, even "0". Each line starts with the milliseconds since
  // SDL started.
  if (trace != nullptr && *trace != '\0') {
    sound->SetListener([](const SoundEvent& event) {
      std::fprintf(stderr, "sound %8u ms: %s\n", SDL_GetTicks(), DescribeSoundEvent(event).c_str());
    });
  }
  return sound;
}

}  // namespace zolbrant
