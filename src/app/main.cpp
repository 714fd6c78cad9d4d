// Program entry: one instance, the game session, the main window and its message loop.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/main_window.h"
#include "engine/game_cycle.h"
#include "engine/game_services.h"
#include "engine/paylines.h"
#include "engine/reels.h"
#include "engine/session.h"
#include "engine/shutdown.h"
#include "engine/sound_player.h"
#include "persistence/game_definition.h"
#include "platform/instance_guard.h"
#include "platform/sdl/desktop_host.h"

namespace {

using namespace zolbrant;

struct CommandLine {
  std::string GameFolder;
  bool ThirtyTwoBit = false;
};

// "--game-folder DIR" anywhere; "/32" as the first or second argument.
CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine out;
  std::error_code ec;
  out.GameFolder = std::filesystem::current_path(ec).string();
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg == "--game-folder" && i + 1 < argc) {
      out.GameFolder = std::filesystem::absolute(argv[++i], ec).string();
    } else if (arg == "/32" && i <= 2) {
      out.ThirtyTwoBit = true;
    }
  }
  while (out.GameFolder.size() > 1 && out.GameFolder.back() == '/') out.GameFolder.pop_back();
  return out;
}

void ShowError(const char* text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zolbrant", text, nullptr) != 0) {
    std::fprintf(stderr, "%s\n", text);
  }
}

// The state half of the main window's creation: defaults, the game definition, the strips,
// the paylines and the reels' starting places. False when the game cannot run.
bool CreateSession(GameSession& session, const CommandLine& command_line) {
  session.RowCount = 3;
  session.WildSymbol = kWildcard;
  session.AppClosing = false;
  session.Rng.Seed(Random::ClockSeed());
  session.GameFolder = command_line.GameFolder;
  if (!Read_GameDef(session)) {
    ShowError(kGameDefDamagedMessage);
    return false;
  }
  RandomizeAllReels(session);
  ActivateAllPaylines(session);
  for (int reel = 1; reel <= kMaxReels; ++reel) {
    ReelState& state = session.ReelStates[static_cast<std::size_t>(reel)];
    state = ReelState{};
    state.Position = session.RandInt(kStripLength);
    state.Spinning = true;
  }
  EnterPayLines(session);
  session.ReelStepPixels = 18;
  return true;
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
  int status = 0;
  {
    GameSession session;
    if (!CreateSession(session, command_line)) {
      status = 1;
    } else {
      DesktopHost host;
      MainWindow window(session, host);
      WindowOptions options;
      options.Title = "Quorvex \xC2\xAE: " + session.GameName;
      options.RunInWindow = session.RunInWindow;
      options.ThirtyTwoBit = command_line.ThirtyTwoBit;
      std::string error;
      if (!window.Open(options, &error)) {
        std::fprintf(stderr, "Zolbrant: cannot open the game window: %s\n", error.c_str());
        status = 1;
      } else {
        if (window.Window().ScreenTooLow()) {
          SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Zolbrant",
                                   GameWindow::kLowScreenWarning, window.Window().Window());
        }
        NullSoundPlayer sound;
        GameServices services;
        GambleHooks gamble;
        GameCycle cycle(session, host, window, sound, services, gamble);
        window.AttachCycle(&cycle);
        host.SetEventHandler([&window](const SDL_Event& event) { window.HandleEvent(event); });

        window.RefreshMainCaption();
        window.ShowStartScreen();
        try {
          for (;;) {
            try {
              host.PumpMessages(true);
            } catch (const QuitRequested&) {
              throw;
            } catch (const std::exception& e) {
              // A failing handler loses its own action, not the game.
              std::fprintf(stderr, "Zolbrant: %s\n", e.what());
            }
          }
        } catch (const QuitRequested&) {
        }
        host.BeginShutdown();
        window.AttachCycle(nullptr);
        FormClose(session, &host,
                  CloseSteps{{}, [&window] { window.Window().RestoreDisplayMode(); }});
      }
    }
  }
  IMG_Quit();
  SDL_Quit();
  return status;
}
