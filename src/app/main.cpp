// Program entry: one instance, then the game from start-up to exit.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/game_program.h"
#include "platform/instance_guard.h"
#include "presentation/sound_desktop.h"

namespace {

using namespace zolbrant;

struct CommandLine {
  std::string GameFolder;
  bool ThirtyTwoBit = false;
  bool QuitAfterFirstFrame = false;
};

// "--game-folder DIR" and "--quit-after-first-frame" (the start-up check of the test command)
// anywhere; "/32" as the first or second argument.
CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine out;
  std::error_code ec;
  out.GameFolder = std::filesystem::current_path(ec).string();
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg == "--game-folder" && i + 1 < argc) {
      out.GameFolder = std::filesystem::absolute(argv[++i], ec).string();
    } else if (arg == "--quit-after-first-frame") {
      out.QuitAfterFirstFrame = true;
    } else if (arg == "/32" && i <= 2) {
      out.ThirtyTwoBit = true;
    }
  }
  while (out.GameFolder.size() > 1 && out.GameFolder.back() == '/') out.GameFolder.pop_back();
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine command_line = ParseCommandLine(argc, argv);

  std::optional<InstanceGuard> guard;
  if (!SkipsInstanceGuard(argc, argv)) {
    guard.emplace(InstanceBlockName(RunningProgramPath()));
    if (guard->CheckPreviousInstance(ThisInstanceIdentity(), 1)) return 0;
  }

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "Zolbrant: no display: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  ProgramSetup setup;
  setup.GameFolder = command_line.GameFolder;
  setup.FirstArgument = argc > 1 ? argv[1] : "";
  setup.ThirtyTwoBit = command_line.ThirtyTwoBit;
  setup.QuitAfterFirstFrame = command_line.QuitAfterFirstFrame;
  // Sound lives as long as the game and closes before SDL does.
  std::unique_ptr<MixerSoundPlayer> sound = OpenDesktopSound(command_line.GameFolder);
  setup.Sound = sound.get();
  const int status = RunGameProgram(std::move(setup));
  sound.reset();
  IMG_Quit();
  SDL_Quit();
  return status;
}
