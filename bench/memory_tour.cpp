// The whole game with its real sound, driven through every screen, then its resident memory.
//
//   zolbrant_memory_tour <game folder> [--spins N] [--maps]
//
// Runs on whatever SDL drivers the environment names (bench/memory.sh sets the dummy ones),
// in a copy of the game folder it is given and with a store in memory, so nothing of the
// player's is touched. Visits the menu screen, the game screen with a few spins, the paytable,
// the top ten, the options panel, the console's pages, the game manager, the card gamble and
// the roulette table, and plays every song, the feature music, every embedded wave and a few
// voices on the way. Prints the peak and final resident memory (VmHWM and VmRSS) in MB, and
// with --maps what each mapped file and the anonymous memory hold at the end.
#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/game_manager_window.h"
#include "app/game_program.h"
#include "platform/headless/memory_store.h"
#include "platform/headless/offline_http_client.h"
#include "platform/sdl/desktop_host.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/input_injection.h"
#include "platform/sdl/sound_desktop.h"
#include "platform/system/posix_file_system.h"
#include "presentation/button_bar.h"

namespace {

using namespace zolbrant;

// A "VmHWM:" or "VmRSS:" line of /proc/self/status, in kB; -1 when missing.
long StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(prefix, 0) == 0) return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
  }
  return -1;
}

// The resident kB of each mapped file and of the anonymous memory, largest first.
void PrintMappings() {
  std::ifstream maps("/proc/self/smaps");
  std::map<std::string, long> resident;
  std::string line;
  std::string current;
  while (std::getline(maps, line)) {
    if (line.empty()) continue;
    if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 16 &&
        line.find(':') > line.find(' ')) {
      std::istringstream fields(line);
      std::string range, perms, offset, dev, inode, path;
      fields >> range >> perms >> offset >> dev >> inode;
      std::getline(fields >> std::ws, path);
      current = path.empty() ? "[anonymous]" : path;
    } else if (line.rfind("Rss:", 0) == 0) {
      resident[current] += std::strtol(line.c_str() + 4, nullptr, 10);
    }
  }
  std::vector<std::pair<long, std::string>> sorted;
  for (const auto& [path, kb] : resident) sorted.emplace_back(kb, path);
  std::sort(sorted.rbegin(), sorted.rend());
  for (std::size_t i = 0; i < sorted.size() && i < 20; ++i) {
    std::printf("  %7.1f MB  %s\n", sorted[i].first / 1024.0, sorted[i].second.c_str());
  }
}

void Report(const char* step) {
  std::printf("%-22s peak %6.1f MB  now %6.1f MB (anonymous %6.1f, files %5.1f)\n", step,
              StatusKb("VmHWM") / 1024.0, StatusKb("VmRSS") / 1024.0, StatusKb("RssAnon") / 1024.0,
              StatusKb("RssFile") / 1024.0);
  std::fflush(stdout);
}

class Tour {
 public:
  Tour(GameProgram& program, SdlGameWindow& window, MixerSoundPlayer& sound)
      : program_(program), window_(window), sound_(sound) {}

  void Run(int spins) {
    Pump();
    Report("menu screen");
    // Any box the tour brings up is confirmed; the game manager is closed with its button.
    Canvas& canvas = program_.Window().Surfaces();
    canvas.AddOverlay([this](Canvas&) { AnswerWhatIsOpen(); });

    ClickMain(396, 223);  // PLAY
    Pump();
    program_.Session().Meters.Credits = 100000;
    for (int spin = 0; spin < spins; ++spin) {
      program_.SpinRequest();
      Pump();
    }
    Report("game screen, spins");

    PlayEverySound();
    Report("every sound");

    program_.ShowPaytable();
    Pump();
    const Rect back = program_.ReturnButtonRect();
    PushClickAt(back.x + back.w / 2, back.y + back.h / 2);
    Pump();
    Report("paytable");

    program_.ShowHighScores();
    Pump();
    ClickMain(600, 300);  // any click goes back
    Pump();
    Report("top ten");

    program_.Gui().Refresh();
    if (const auto rect = program_.Panel().ControlRect("Options")) {
      PushClickAt(rect->x + rect->w / 2, rect->y + rect->h / 2);
      Pump();
    }
    program_.Gui().Refresh();
    Report("options panel");

    for (ConsolePage page :
         {ConsolePage::Statistics, ConsolePage::Options, ConsolePage::Roulette}) {
      program_.OpenBank(page);
      program_.Gui().Refresh();
      Pump();
    }
    Report("console pages");

    program_.OpenGameManager();
    Pump();
    Report("game manager");

    WinToGamble();
    ClickButton(kGambleButton);
    ClickMain(400, 300);
    Pump();
    program_.Gamble().EndGamble();
    Pump();
    Report("card gamble");

    WinToGamble();
    ClickButton(kRouletteButton);
    ClickMain(400, 300);
    Pump();
    ClickMain(740, 575);  // exit keeps the win
    Pump();
    Report("roulette table");

    program_.ShowMenuScreen();
    Pump();
    Report("menu screen again");
  }

 private:
  void Pump() { program_.Host().PumpMessages(false); }

  void PlayEverySound() {
    for (int song = 1; song <= 4; ++song) {
      sound_.PlaySong(song);
      Wait(300);
      sound_.StopSongs();
    }
    sound_.StartFeatureMusic();
    Wavesounds& waves = sound_.Waves();
    for (int i = 0; i < waves.Count(); ++i) sound_.PlayWave(waves.Name(i));
    for (const char* file : {"s1.ogg", "s2.ogg", "s3.ogg", "voice/one.ogg", "voice/seven.ogg",
                             "voice/doublezero.ogg"}) {
      sound_.PlayFile(file);
    }
    Wait(500);
    sound_.StopFeatureMusic();
  }

  // Waits on the game's own host, so the frames and the mixer go on meanwhile.
  void Wait(int ms) {
    const Uint32 until = SDL_GetTicks() + static_cast<Uint32>(ms);
    while (SDL_GetTicks() < until) {
      Pump();
      SDL_Delay(10);
    }
  }

  void WinToGamble() {
    program_.Session().Options.UltrafastMode = true;
    program_.Session().Meters.CurrentWin = 500;
    program_.Session().Meters.DisplayedWin = 500;
  }

  void AnswerWhatIsOpen() {
    if (GameManagerWindow* manager = GameManagerWindow::Current()) {
      if (const auto rect = manager->ControlRect("&Close")) {
        PushClickAt(rect->x + rect->w / 2, rect->y + rect->h / 2);
      }
      return;
    }
    if (program_.Boxes().Current()) PushKey(SDLK_RETURN);
  }

  void PushClickAt(int x, int y) { PushButtonPress(window_, x, y); }
  void PushKey(SDL_Keycode key) { zolbrant::PushKey(window_, key); }
  void ClickMain(int x, int y) {
    const Point at = program_.WindowPointOf(x, y);
    PushClickAt(at.x, at.y);
  }
  void ClickButton(int number) {
    const auto& b = program_.Bar().Buttons[static_cast<std::size_t>(number)];
    ClickMain((b.X1 + b.X2) / 2, (b.Y1 + b.Y2) / 2);
    Pump();
  }

  GameProgram& program_;
  SdlGameWindow& window_;
  MixerSoundPlayer& sound_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <game folder> [--spins N]\n", argv[0]);
    return 2;
  }
  int spins = 5;
  bool maps = false;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--spins" && i + 1 < argc) spins = std::atoi(argv[++i]);
    if (arg == "--maps") maps = true;
  }
  namespace fs = std::filesystem;
  const fs::path folder =
      fs::temp_directory_path() / ("zolbrant-memory-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::copy(argv[1], folder, fs::copy_options::recursive);

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "no display: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  Report("before the game");
  int status = 0;
  {
    std::unique_ptr<MixerSoundPlayer> sound = OpenDesktopSound(folder.string());
    MemoryStore store;
    PosixFileSystem files;
    ProgramSetup setup;
    setup.GameFolder = folder.string();
    setup.Store = &store;
    setup.Files = &files;
    setup.Sound = sound.get();
    setup.StartupError = [](const std::string& text, const std::string&) {
      std::fprintf(stderr, "start-up error: %s\n", text.c_str());
    };
    DesktopHost host;
    SdlGameWindow window;
    setup.Window = &window;
    OfflineHttpClient http(
        [&host](std::function<void()> work) { host.PostFromAnyThread(std::move(work)); });
    setup.Http = &http;
    {
      GameProgram program(host, std::move(setup));
      if (!program.FormCreate()) {
        status = 1;
      } else {
        program.Window().Surfaces().SetPaced(false);
        program.ShowStartScreen();
        Report("start screen");
        Tour(program, window, *sound).Run(spins);
        // The figures the limit is about: the game running, every screen visited.
        std::printf("VmHWM %.1f MB\nVmRSS %.1f MB\n", StatusKb("VmHWM") / 1024.0,
                    StatusKb("VmRSS") / 1024.0);
        if (maps) PrintMappings();
        std::fflush(stdout);
        program.FormClose();
      }
    }
    Report("closed");
  }
  IMG_Quit();
  SDL_Quit();
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return status;
}
