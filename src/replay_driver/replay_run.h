#pragma once
#include <string>

#include "replay/replay_options.h"
#include "replay/replay_summary.h"

namespace zolbrant {

// How a replay ended.
struct ReplayResult {
  int ExitCode = 0;  // 0, 1 when the ledger is broken, 2 when the script or folder is unusable
  ReplaySummary Summary;
  std::string Error;  // with exit code 2: what is wrong
};

// Lays the player's game folder out when it has no game files yet: a copy of the shipped game
// folder, files already there kept (as the game's run command does for a new player).
bool PrepareGameFolder(const std::string& folder, const std::string& shipped, std::string& error);

// Plays the script on the whole game, as the desktop runs it but on a virtual clock, without a
// picture or sound; the keyed store is the one in the game folder. Reads and checks the script
// before anything is written. `shipped` is the game folder that ships with the program.
ReplayResult RunReplay(const ReplayOptions& options, const std::string& shipped);

}  // namespace zolbrant
