// Program entry: one instance, then the game from start-up to exit.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/dialogs.h"
#include "app/game_program.h"
#include "platform/instance_guard.h"
#include "platform/sdl/desktop_host.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/sound_desktop.h"
#include "platform/sdl/startup_error.h"
#include "platform/system/curl_http_client.h"
#include "platform/system/desktop_browser.h"
#include "platform/system/folder_lock.h"
#include "platform/system/posix_file_system.h"
#include "platform/system/sqlite_store.h"
#include "platform/system/startup_trace.h"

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

// SDL quietly falls back to a window nobody sees when there is no display; such a game would
// hold the single-instance slot and play to no one. A driver asked for by name (the tests ask
// for the dummy one) is the asker's business.
bool HasDisplay() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked != nullptr && *asked != '\0') return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::strcmp(driver, "offscreen") != 0 &&
         std::strcmp(driver, "dummy") != 0;
}

constexpr char kNoDisplayMessage[] =
    "Zolbrant: no display. Start the game from your desktop session (DISPLAY or WAYLAND_DISPLAY "
    "is not set or cannot be reached).";

// A game still closing on the folder gets this long to finish its saves.
constexpr int kFolderWaitMs = 5000;

// One game at a time on each folder the game writes: its game folder and the store's folder,
// whichever copy of the program it is. False when another game keeps one (the player is told).
bool LockDataFolders(const std::string& game_folder, std::optional<FolderLock>& game_lock,
                     std::optional<FolderLock>& store_lock) {
  std::error_code ignored;
  const std::string store_folder = std::filesystem::path(DefaultStorePath()).parent_path().string();
  if (!store_folder.empty()) std::filesystem::create_directories(store_folder, ignored);
  game_lock.emplace(game_folder);
  store_lock.emplace(store_folder);
  for (FolderLock* lock : {&*game_lock, &*store_lock}) {
    if (lock->Folder().empty()) continue;
    // A folder that cannot hold a lock file cannot hold saves either; the game says so itself
    // when its first save fails.
    if (lock->Acquire(kFolderWaitMs) == FolderLock::Result::Busy) {
      ShowStartupError("Another Zolbrant game is running on the folder " + lock->Folder() +
                           ". Close it, then start this one again.",
                       "Zolbrant");
      return false;
    }
  }
  return true;
}

// The game in its window on the desktop host. The window, its renderer and the network line
// are gone when this returns, before SDL itself closes.
int PlayOnTheDesktop(ProgramSetup setup) {
  DesktopHost host;
  SdlGameWindow window;
  setup.Window = &window;
  CurlHttpClient http(
      [&host](std::function<void()> work) { host.PostFromAnyThread(std::move(work)); });
  setup.Http = &http;
  return RunGameProgram(host, std::move(setup));
}

}  // namespace

int main(int argc, char** argv) {
  TraceStartup("main");
  const CommandLine command_line = ParseCommandLine(argc, argv);

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "Zolbrant: no display: %s\n", SDL_GetError());
    return 1;
  }
  if (!HasDisplay()) {
    std::fprintf(stderr, "%s\n", kNoDisplayMessage);
    SDL_Quit();
    return 1;
  }

  std::optional<InstanceGuard> guard;
  if (!SkipsInstanceGuard(argc, argv)) {
    guard.emplace(InstanceBlockName(RunningProgramPath()));
    if (guard->CheckPreviousInstance(ThisInstanceIdentity(), 1)) {
      SDL_Quit();
      return 0;
    }
  }
  std::optional<FolderLock> game_lock;
  std::optional<FolderLock> store_lock;
  if (!LockDataFolders(command_line.GameFolder, game_lock, store_lock)) {
    SDL_Quit();
    return 1;
  }
  // What a crash left half-written is of no use; only this game writes here now.
  PosixFileSystem files;
  files.RemoveLeftoverTempFiles(command_line.GameFolder);

  TraceStartup("sdl-ready");
  IMG_Init(IMG_INIT_PNG);
  // The player's own store, which outlives the game that writes it.
  SqliteStore store;
  ProgramSetup setup;
  setup.Store = &store;
  setup.GameFolder = command_line.GameFolder;
  setup.FirstArgument = argc > 1 ? argv[1] : "";
  setup.ThirtyTwoBit = command_line.ThirtyTwoBit;
  setup.QuitAfterFirstFrame = command_line.QuitAfterFirstFrame;
  setup.Files = &files;
  setup.OpenHelpPage = [](const std::string& page, std::function<void()> not_shown) {
    OpenLocalPage(page, std::move(not_shown));
  };
  // Once this game is closing, a new start gets past the single-instance check and waits on
  // the folder locks until the saves are done, instead of finding a game that is going away.
  setup.Closing = [&guard] { guard.reset(); };
  // Sound lives as long as the game and closes before SDL does.
  std::unique_ptr<MixerSoundPlayer> sound = OpenDesktopSound(command_line.GameFolder);
  setup.Sound = sound.get();
  TraceStartup("sound-opened");
  const int status = PlayOnTheDesktop(std::move(setup));
  sound.reset();
  IMG_Quit();
  SDL_Quit();
  return status;
}
