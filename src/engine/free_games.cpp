// The free-game loop of the game cycle: a series of games that cost nothing, pay at the
// feature multiplier and run this title's effects after every game.
#include <string>

#include "engine/game_cycle.h"

namespace zolbrant {
void GameCycle::SpinsFeature(int games, int multiplier, const ReelFlags& reels, bool bell) {
  GameSession& s = session_;
  presenter_.PlaceFeatureLabels();
  presenter_.FlashTaskbar();
  presenter_.RefreshMainCaption();
  if (bell) sounds_.PlaySoundByName("Bell", 1050);
  clock_.WaitUntil([&s] { return !s.Activity.SpinInProgress; });

  s.Activity.InFeature = true;
  s.Counters.GamesAtLastFeature = s.Counters.GamesPlayed;
  // Games already remaining (a feature resumed after a restart) were awarded before.
  if (games > s.Feature.FreeGamesRemaining)
    services_.FreeGamesAwarded(games - s.Feature.FreeGamesRemaining);
  s.Feature.FreeGamesRemaining = games;
  s.Bet.WinMultiplier = multiplier;
  // From here a crash or a quit comes back to the feature with its games, not without them.
  services_.SaveProfile();
  clock_.WaitUntil([&s] { return !s.Activity.SpinInProgress; });
  // The win that triggered the feature is shown in full.
  if (s.Meters.DisplayedWin < s.Meters.CurrentWin) s.Meters.DisplayedWin = s.Meters.CurrentWin;

  presenter_.SetFeatureMultiplier(multiplier);
  presenter_.ShowMultiplierLabel(true);
  StopFlashAndCountUp();
  presenter_.InitScreen(true);

  do {
    RegenerateStrips();
    const char* games_left =
        s.Activity.FlowerGamesRunning ? " Ruzivarodozi Games Remaining." : " Free Games Remaining.";
    ShowFeatureLabel("   " + std::to_string(s.Feature.FreeGamesRemaining - 1) + games_left, true);
    clock_.ProcessMessages();

    // Counted off before it spins, so the save at the end of the spin holds the games that are
    // still to come together with this game's win.
    s.Feature.FreeGamesRemaining -= 1;
    services_.FreeGamePlayed();
    StandardSpin(reels, 1);
    WaitForCountUp();
    clock_.Wait(200);

    if (s.Machine.GameType == kZolbrantGameType) feature_->AfterFreeGame();
    if (s.Machine.GameType == 2 && s.Activity.InFeature && s.Feature.ScatterCount > 2) {
      s.Feature.FreeGamesRemaining += 10;
      services_.FreeGamesAwarded(10);
      ShowFeatureLabel("10 Extra Free Spins Awarded!", true);
      sounds_.PlaySoundByName("Bell", 1200);
    }
  } while (s.Feature.FreeGamesRemaining > 0);

  presenter_.ShowMultiplierLabel(false);
  s.Bet.WinMultiplier = 1;
  s.Activity.InFeature = false;
  ShowFeatureLabel(" Feature Complete. ", true);
}

}  // namespace zolbrant
