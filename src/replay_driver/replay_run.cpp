/*
 * Runs a replay from start to finish. It reads and parses the script, fills the data folder from
 * the shipped game, and builds the whole program on a virtual clock with a headless window and an
 * offline HTTP client. A ScriptPlayer reaches the program through a ScriptTarget: injected window
 * events, program state and the clock. It becomes the clock's driver only after the start screen
 * is shown, so the script acts inside Run. A MoneyLedger watches the games. When Run returns, the
 * driver is cleared, the ledger is closed, and session meters and ledger totals fill the summary,
 * with exit code 1 when the ledger is not Ok.
 */
#include "replay_driver/replay_run.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <utility>

#include "app/game_program.h"
#include "platform/headless/offline_http_client.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/input_injection.h"
#include "platform/sdl/virtual_clock.h"
#include "platform/system/posix_file_system.h"
#include "platform/system/sqlite_store.h"
#include "replay/money_ledger.h"
#include "replay/replay_script.h"
#include "replay/script_player.h"

namespace zolbrant {
namespace {

// The keyed store of a replay, in its game folder rather than in the player's own data folder.
constexpr char kReplayStoreName[] = "keyed-store.sqlite";

// Reads the whole file in binary mode, so line ends reach the parser unchanged. A parse failure
// becomes "path:line: expected ...", for example "play.txt:7: expected " followed by the parser's
// wording when parse_error.Line is 7.
bool ReadScript(const std::string& path, std::vector<ReplayStep>& steps, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  ReplayScriptError parse_error;
  if (!ParseReplayScript(text.str(), steps, parse_error)) {
    error = path + ":" + std::to_string(parse_error.Line) + ": expected " + parse_error.Expected;
    return false;
  }
  return true;
}

// Nothing is playing: the game waits for the player.
bool ProgramIdle(GameProgram& program) {
  // Idle only when all six activity signals are off: the bar is not pressing, the cycle has no
  // game, count-up or reel motion, and the session has neither autoplay nor a feature.
  const GameSession& s = program.Session();
  return !program.Bar().Pressing() && !program.Cycle().GameInProgress() &&
         !program.Cycle().CountingUp() && !program.Cycle().ReelsMoving() &&
         !s.Activity.AutoplayActive && !s.Activity.InFeature;
}

}  // namespace

// Only the is_directory check decides whether folder is usable, so an existing folder passes even
// if create_directories reported an error.
bool PrepareGameFolder(const std::string& folder, const std::string& shipped, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) {
    error = folder + ": not a folder the replay can use";
    return false;
  }
  if (!fs::is_directory(shipped, ec)) {
    error = shipped + ": the shipped game folder is missing";
    return false;
  }
  // Each entry maps to the same relative path under folder. Directories are created even when
  // present, files are copied only when absent, so a player's existing files are kept. The first
  // error code set stops the walk, naming that target.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped, ec)) {
    const fs::path target = fs::path(folder) / fs::relative(entry.path(), shipped, ec);
    if (entry.is_directory()) {
      fs::create_directories(target, ec);
    } else if (!fs::exists(target)) {
      fs::copy_file(entry.path(), target, ec);
    }
    if (ec) {
      error = target.string() + ": " + ec.message();
      return false;
    }
  }
  return true;
}

// The script is parsed before the folder is touched, so a bad script leaves the data folder as it
// was and both failures give exit code 2.
ReplayResult RunReplay(const ReplayOptions& options, const std::string& shipped) {
  ReplayResult result;
  std::vector<ReplayStep> steps;
  if (!ReadScript(options.ScriptPath, steps, result.Error) ||
      !PrepareGameFolder(options.DataFolder, shipped, result.Error)) {
    result.ExitCode = 2;
    return result;
  }

  // A replay is made again at will: its store need not survive a power cut.
  SqliteStore store(options.DataFolder + "/" + kReplayStoreName, SqliteStore::Sync::CrashSafe);
  PosixFileSystem files(FileSync::CrashSafe);
  // The clock starts at 12:00:00 on the chosen year, month and day, seeded with options.Seed; the
  // host and every timing below run on it.
  VirtualClock clock(LocalTime{options.Year, options.Month, options.Day, 12, 0, 0}, options.Seed);
  DesktopHost host(clock);
  SdlGameWindow window;
  OfflineHttpClient http(
      [&host](std::function<void()> work) { host.PostFromAnyThread(std::move(work)); });

  // Null until the ledger is open; the Closing hook reads it at call time, so a close during
  // startup reaches no ledger.
  MoneyLedger* open_ledger = nullptr;
  ProgramSetup setup;
  setup.GameFolder = options.DataFolder;
  setup.Store = &store;
  setup.Files = &files;
  setup.Window = &window;
  setup.Http = &http;
  setup.FixedTextFormat = true;
  setup.ProgramPath = "zolbrant";
  setup.Closing = [&open_ledger] {
    if (open_ledger != nullptr) open_ledger->Closing();
  };
  setup.OpenHelpPage = [](const std::string&, const std::function<void()>&) {};
  // Only records the text; a failing FormCreate below then keeps it instead of the generic
  // message.
  setup.StartupError = [&result](const std::string& text, const std::string& caption) {
    result.Error = caption + ": " + text;
  };
  GameProgram program(host, std::move(setup));
  MoneyLedger ledger(program.Session());

  const auto warn = [&options](int line, const std::string& what) {
    std::cerr << options.ScriptPath << ":" << line << ": " << what << "\n";
  };
  ScriptPlayer player(std::move(steps),
                      ScriptTarget{
                          [&clock] { return clock.NowMs(); },
                          [&clock](std::int64_t ms) { clock.Advance(ms); },
                          [&window, &warn](const std::string& name) {
                            if (!PushKeyPress(window, name)) warn(0, "unknown key " + name);
                          },
                          [&program, &window](int x, int y) {
                            const Point at = program.WindowPointOf(x, y);
                            PushClick(window, at.x, at.y);
                          },
                          [&window](const std::string& text) { PushText(window, text); },
                          [] { PushQuit(); },
                          [&program] { return ProgramIdle(program); },
                          [] { return InputQueued(); },
                          [&program] { return program.Boxes().Current().has_value(); },
                          warn,
                      });

  // A quit requested during startup only ends this block: the ledger, the driver and Run below
  // still follow.
  try {
    if (!program.FormCreate()) {
      result.ExitCode = 2;
      if (result.Error.empty()) result.Error = "the game could not start";
      return result;
    }
    // No picture: frames are still made, paced and counted on the virtual clock.
    program.Window().Surfaces().SetDrawing(false);
    program.ShowStartScreen();
  } catch (const QuitRequested&) {
  }
  // The ledger needs the program's session, so it joins once the program exists.
  program.WatchGames(&ledger);
  ledger.Open();
  open_ledger = &ledger;
  // Installed only now, so no script line runs before the start screen; OnPump runs at each pump
  // and OnWait with the program's wait timeout.
  clock.SetDriver(VirtualClock::Driver{[&player] { player.OnPump(); },
                                       [&player](int timeout) { player.OnWait(timeout); }});
  program.Run();
  // Cleared once Run returns, because the player and the references it captured end with this
  // function.
  clock.SetDriver({});
  ledger.Close();

  const GameSession& s = program.Session();
  ReplaySummary& summary = result.Summary;
  summary.Games = ledger.Games();
  summary.Credits = s.Meters.Credits;
  summary.Bank = s.Meters.BankBalance;
  summary.CurrentWin = s.Meters.CurrentWin;
  summary.TotalBet = ledger.TotalBet();
  summary.TotalWon = ledger.TotalWon();
  summary.FreeGamesAwarded = ledger.FreeGamesAwardedCount();
  summary.FreeGamesPlayed = ledger.FreeGamesPlayedCount();
  summary.Features = ledger.Features();
  summary.FlowerBonuses = ledger.FlowerBonuses();
  summary.CardGambles = ledger.CardGambles();
  summary.RouletteSpins = ledger.RouletteSpins();
  summary.VirtualMs = clock.NowMs();
  summary.Ledger = ledger.Verdict();
  // Exit code 1 means the script ran to the end but the ledger's checks failed; the summary and
  // Verdict are still filled.
  result.ExitCode = ledger.Ok() ? 0 : 1;
  return result;
}

}  // namespace zolbrant
