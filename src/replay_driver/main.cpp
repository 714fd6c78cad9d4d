// zolbrant-replay: plays a script on the whole game on a virtual clock and checks its money.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "replay/replay_options.h"
#include "replay/replay_summary.h"
#include "replay_driver/replay_run.h"

int main(int argc, char** argv) {
  using namespace zolbrant;
  ReplayOptions options;
  std::string message;
  if (!ParseReplayOptions(argc, argv, options, message)) {
    std::cerr << "zolbrant-replay: " << message << "\n" << kReplayUsage << "\n";
    return 2;
  }
  // No window anyone sees and no sound device: the game runs on SDL's dummy drivers.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "zolbrant-replay: " << SDL_GetError() << "\n";
    return 2;
  }
  const char* shipped = std::getenv("ZOLBRANT_SHIPPED_GAME");
  const ReplayResult result =
      RunReplay(options, shipped != nullptr && *shipped != '\0' ? shipped : ZOLBRANT_SHIPPED_GAME);
  SDL_Quit();
  if (result.ExitCode == 2) {
    std::cerr << "zolbrant-replay: " << result.Error << "\n";
    return 2;
  }
  std::cout << FormatReplaySummary(result.Summary, options.Json) << "\n";
  return result.ExitCode;
}
