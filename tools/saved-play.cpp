// Plays paid games headless with the player's profile and win history saved as the game saves
// them (profile file, SQLite store, history file), for the kill test and for measuring what saving
// costs:
//   zolbrant-saved-play <game folder> <store file> <paid games, 0 = until killed>
//                       [a feature every N paid games]
// Prints the state once the profile is loaded and again after every game (paid, or the free
// games kept from an interrupted feature, which come first) that completed and was saved, one
// line each: games played, credits, bank balance, the WIN meter and the free games left. A process
// that kills it knows from the last line what was completed.
// The free games left count those a flower bonus holds back for the feature it interrupted: a
// kill inside the bonus saves them apart from the flower games, and the next start plays them. Ends
// as the game ends (the win collected, the profile saved) and prints what it played to standard
// error.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "bonus/zolbrant_cycle.h"
#include "engine/paylines.h"
#include "engine/reels.h"
#include "engine/shutdown.h"
#include "engine/symbols.h"
#include "persistence/game_definition.h"
#include "persistence/profile.h"
#include "platform/headless/virtual_host.h"
#include "platform/system/posix_file_system.h"
#include "platform/system/sqlite_store.h"
#include "stats/game_wh.h"

namespace zolbrant {
namespace {

class SavingServices final : public GameServices {
 public:
  SavingServices(PlayerProfile& profile, TGameWH& history) : profile_(profile), history_(history) {}
  void SaveProfile() override { profile_.Save(); }
  void AddSpin(double percent) override { history_.AddSpin(percent); }
  bool CanTakeBets() override { return profile_.SavingWorksAfterRetry(); }
  void FreeGamesStarting() override { ++features; }

  long features = 0;

 private:
  PlayerProfile& profile_;
  TGameWH& history_;
};

// A seed that differs from one run to the next.
std::uint64_t RunSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// The machine as the program's start-up leaves it, sounds off.
void SetUpMachine(GameSession& s) {
  s.Machine.WildSymbol = kWildcard;
  s.Rng.Seed(RunSeed());
  RandomizeAllReels(s);
  ActivateAllPaylines(s.Pays);
  for (int reel = 1; reel <= kMaxReels; ++reel) {
    s.Reels.ReelStates[reel].Position = s.RandInt(kStripLength);
    s.Reels.ReelStates[reel].Spinning = true;
  }
  EnterPayLines(s.Pays, s.Machine);
  SetReelContents(s.Reels, s.Machine);
  s.Machine.ReelStepPixels = 18;
}

int Play(const std::string& folder, const std::string& store_path, long games, long feature_every) {
  GameSession session;
  session.GameFolder = folder;
  PosixFileSystem files;
  if (LoadGameDef(files, session) != GameDefLoad::Loaded) {
    std::fprintf(stderr, "no game definition in %s\n", folder.c_str());
    return 2;
  }
  SetUpMachine(session);
  SqliteStore store(store_path);
  PlayerProfile profile(session, store, files);
  ApplyNewProfileDefaults(session);
  profile.LoadPlayerProfile();
  for (const std::string& text : profile.TakeNotices()) std::fprintf(stderr, "%s\n", text.c_str());

  VirtualHost host;
  NullGamePresenter screen;
  NullSoundPlayer sound;
  TGameWH history(session, files);
  SavingServices services(profile, history);
  GambleHooks gamble;
  long free_games = 0;
  GameCycle::Options options;
  options.DirectReelStops = true;
  options.LayOutStrips = [&](GameSession& s) {
    if (s.Activity.FlowerGamesRunning) return;  // the flower games keep their strips
    RandomizeAllReels(s);
    if (s.Activity.InFeature) ++free_games;
    // Reels 1 to 3 all Scatters: the next paid game starts a feature.
    if (feature_every > 0 && !s.Activity.InFeature && s.Counters.GamesPlayed % feature_every == 0) {
      for (int reel = 1; reel <= 3; ++reel) {
        for (int p = 1; p <= kStripLength; ++p) s.Reels.ReelStrips[reel][p] = kScatter;
      }
    }
  };
  ZolbrantCycle cycle(session, host, screen, sound, services, gamble, options);
  const auto report = [&session] {
    std::printf("%d %.0f %.0f %.0f %d\n", session.Counters.GamesPlayed, session.Meters.Credits,
                session.Meters.BankBalance, session.Meters.CurrentWin,
                session.Feature.FreeGamesRemaining + session.Feature.SuspendedFreeGames);
    std::fflush(stdout);
  };
  report();

  long played = 0;
  while (games == 0 || played < games) {
    const std::int32_t before = session.Counters.GamesPlayed;
    cycle.Prestartgame();
    if (profile.SavingWorks()) report();
    if (session.Counters.GamesPlayed != before) {
      ++played;
    } else if (!profile.SavingWorks()) {
      // No bets while nothing can be saved; try again a little later.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  FormClose(session, &host, CloseSteps{[&] { profile.Save(); }, {}});
  std::fprintf(stderr, "paid games %ld, features %ld, free games %ld\n", played, services.features,
               free_games);
  return 0;
}

}  // namespace
}  // namespace zolbrant

int main(int argc, char** argv) {
  if (argc < 4 || argc > 5) {
    std::fprintf(stderr,
                 "usage: %s <game folder> <store file> <paid games, 0 = until killed> "
                 "[a feature every N paid games]\n",
                 argv[0]);
    return 2;
  }
  return zolbrant::Play(argv[1], argv[2], std::atol(argv[3]), argc == 5 ? std::atol(argv[4]) : 0);
}
