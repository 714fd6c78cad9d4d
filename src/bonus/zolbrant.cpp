/*
 * Runs this game's feature sequences on the session it shares with GameCycle: the free games, the
 * Gold Sun effects after each free game, and the flower bonus with its respins and games. Progress
 * lives in session flags and Feature counters, so a save taken mid-feature can be picked up by
 * ResumeFreeGames. respins_running_, held_flowers_ and wild_drop_rows_ stay in the object and feed
 * the presenters. RunFlowerBonus sets the interrupted game's reels aside and restores them
 * afterwards, and CheckFlowerBonus clears the flower flags on every way out.
 */
#include "bonus/zolbrant.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/failure.h"
#include "engine/game_cycle.h"
#include "engine/reels.h"

namespace zolbrant {
namespace {

constexpr int kFreeGames = 20;
constexpr int kFreeGamesMultiplier = 2;
constexpr int kFlowerGamesMultiplier = 3;
constexpr int kFlowerRespins = 5;
constexpr int kRowPixels = 128;

// Window cells of reel 3: top, middle and bottom row.
constexpr int kReel3Top = 3;
// Cells are numbered row by row, five to a row, so reel 3 is cell 3, 8 and 13 going down the
// middle row is 5 + 3 = 8.
constexpr int kReel3Middle = 8;
constexpr int kReel3Bottom = 13;

// Symbols the sun disk turns wild: Mitclan, Thing, Tlaloc, Morvishface and Sidegod.
bool TurnsWild(std::int32_t symbol) {
  return symbol == kMitclan || symbol == kThing || symbol == kTlaloc || symbol == kMorvishface ||
         symbol == kSidegod;
}

}  // namespace

TZolbrant::TZolbrant(GameCycle& cycle) : cycle_(cycle), session_(cycle.session()) {}

bool TZolbrant::FlowerGamesRunning() const {
  return session_.Activity.FlowerGamesRunning;
}

void TZolbrant::AfterFreeGame() {
  GameSession& s = session_;
  // Both branches can run after the same game: a sun at the top or bottom drops wilds first, then
  // a middle-row sun converts.
  if (s.Reels.WindowSymbols[kReel3Top] == kGoldSun ||
      s.Reels.WindowSymbols[kReel3Bottom] == kGoldSun) {
    SunDiskEffect(false);
    DropWilds();
  }
  if (s.Reels.WindowSymbols[kReel3Middle] == kGoldSun) SunDiskEffect(true);
  cycle_.WaitForCountUp();
  if (s.Activity.FlowerGamesRunning) {
    for (int reel = 1; reel <= 5; ++reel) AddWild(s.Reels.ReelStrips[reel]);
  }
}

void TZolbrant::StartFreeGames() {
  RunFreeGames(kFreeGames, kFreeGamesMultiplier, true);
}

void TZolbrant::ResumeFreeGames() {
  GameSession& s = session_;
  // There are three cases. Remaining games beside held-back ones are flower games. Remaining games
  // alone are the feature's own, at the saved WinMultiplier. Held-back games alone go straight to
  // the last step.
  if (s.Feature.FreeGamesRemaining > 0 && s.Feature.SuspendedFreeGames > 0) {
    // Games left beside held-back ones are a flower bonus's, whether it was cut short in its
    // respins or its games. They go on as flower games: at their multiplier, and with no flower
    // bonus inside them, which would take them for the feature's held-back games and lose those.
    struct Clear {
      GameSession& s;
      ~Clear() { s.Activity.FlowerGamesRunning = false; }
    } clear{s};
    s.Activity.FlowerGamesRunning = true;
    RunFreeGames(s.Feature.FreeGamesRemaining, kFlowerGamesMultiplier, false);
  } else if (s.Feature.FreeGamesRemaining > 0) {
    RunFreeGames(s.Feature.FreeGamesRemaining, s.Bet.WinMultiplier, false);
  }
  // The feature's own games, held back by a flower bonus, go on at the feature's multiplier.
  if (s.Feature.SuspendedFreeGames > 0) {
    // exchange zeroes the held-back count before the games run.
    RunFreeGames(std::exchange(s.Feature.SuspendedFreeGames, 0), kFreeGamesMultiplier, false);
  }
}

void TZolbrant::RunFreeGames(std::int32_t games, std::int32_t multiplier, bool new_award) {
  GameSession& s = session_;
  s.Activity.InFeature = true;
  cycle_.sounds().PlaySoundByName("Bell", 1000);
  cycle_.WaitForCountUp();
  if (s.Options.FeatureMusicOn) cycle_.sounds().StartFeatureMusic();
  // The counter stops at the int32 maximum instead of overflowing, and resumed games are never
  // counted.
  if (new_award && s.Counters.FeaturesAwarded < std::numeric_limits<std::int32_t>::max()) {
    s.Counters.FeaturesAwarded += 1;
  }
  cycle_.services().FreeGamesStarting();

  // A failing free game ends the feature's games, not the feature.
  const FailureReport report = [this](std::string_view what) {
    cycle_.services().ReportFailure(what);
  };
  // A failure inside the spins is reported, and the closing label, best-win check, payout and auto
  // gamble still follow.
  RunSurvivingFailure([&] { cycle_.SpinsFeature(games, multiplier, ReelsInPlay(s), false); },
                      report);
  if (s.Options.FeatureMusicOn)
    RunSurvivingFailure([&] { cycle_.sounds().StopFeatureMusic(); }, report);

  cycle_.ShowFeatureLabel(" Ridaruvivir Feature Complete.", true);
  FeatureBestWinCheck();
  cycle_.UpdatePayout(s.Meters.CurrentWin);
  s.Activity.InFeature = false;
  cycle_.services().FreeGamesEnded();
  cycle_.gamble().RunAutoGamble();
  cycle_.ResumeAfterFeature();
}

void TZolbrant::FeatureBestWinCheck() {
  // The free-game loop has already left the feature, but the win is the whole feature's.
  const bool in_feature = session_.Activity.InFeature;
  session_.Activity.InFeature = true;
  cycle_.CheckBestWins();
  session_.Activity.InFeature = in_feature;
}

void TZolbrant::CountUpAward(std::int32_t count, std::string_view suffix,
                             std::string_view soundName) {
  // During the respins the bell is skipped. For example, a count of 3 shows steps "1", "2" and "3"
  // with the suffix, adds 3 to FreeGamesRemaining and reports three single-game awards.
  if (!respins_running_) cycle_.sounds().PlaySoundByName("Bell", 0);
  cycle_.ShowFeatureLabel(cycle_.FeatureLabelText(), true);
  for (std::int32_t n = 1; n <= count; ++n) {
    cycle_.ShowFeatureLabel(std::to_string(n) + std::string(suffix), true);
    if (!soundName.empty()) cycle_.sounds().PlaySoundByName(soundName, 0);
    cycle_.clock().ProcessMessages();
    cycle_.clock().Wait(55);
    session_.Feature.FreeGamesRemaining += 1;
    cycle_.services().FreeGamesAwarded(1);
  }
}

void TZolbrant::SunDiskEffect(bool convert) {
  GameSession& s = session_;
  FeaturePresenter& effects = cycle_.feature_presenter();
  ReelPresenter& reels = cycle_.reel_presenter();
  cycle_.sounds().PlaySoundByName("Exdisk47", 0);
  cycle_.StopFlashTimer();
  if (!s.Options.UltrafastMode) {
    // The disk grows over 25 frames, from 20 to 500 in steps of 20, and shrinks over 25 more;
    // Ultrafast skips both.
    for (int i = 20; i <= 500; i += 20) effects.SunDiskFrame(i, false);
  }
  cycle_.clock().ProcessMessages();
  if (convert) {
    for (int reel = 1; reel <= s.Machine.ReelCount; ++reel) {
      const int position = s.Reels.ReelStates[reel].Position;
      for (int row = 1; row <= s.Machine.RowCount; ++row) {
        // Rows 1..RowCount are read at GetNextImage(position + row), and only those strip entries
        // can turn wild.
        std::int32_t& entry = s.Reels.ReelStrips[reel][GetNextImage(position + row)];
        if (TurnsWild(entry)) entry = kWildcard;
      }
    }
  }
  SetReelContents(s.Reels, s.Machine);
  reels.InitScreen(false);
  if (!s.Options.UltrafastMode) {
    for (int i = 500; i >= 20; i -= 20) {
      effects.SunDiskFrame(i, true);
      cycle_.clock().ProcessMessages();
    }
  }
  reels.InitScreen(false);
  // Only the converting disk pays again here; the non-converting one leaves the payment to
  // DropWilds.
  if (convert) cycle_.CalcnPayWins();
}

void TZolbrant::DropWilds() {
  GameSession& s = session_;
  // Frames advance 1 pixel at reel speed 1, 4 pixels otherwise, and a whole 128-pixel row in
  // Ultrafast.
  int step = s.Options.ReelSpeed == 1 ? 1 : 4;
  if (s.Options.UltrafastMode) step = kRowPixels;
  cycle_.sounds().PlaySoundByName("Move12", 0);
  cycle_.StopFlashTimer();
  for (int reel = 1; reel <= kMaxReels; ++reel) {
    // Each target is a whole number of rows. Every step size (1, 4 or 128) therefore hits it
    // exactly, and the equality test below fires once per reel.
    wild_drop_rows_[reel] = kRowPixels * (s.RandInt(s.Machine.RowCount) + 1);
  }
  // With 3 rows the fall runs to 3 * 128 + 64 = 448 pixels, half a row past the window.
  const int fall = kRowPixels * s.Machine.RowCount + 64;
  for (int i = step; i <= fall; i += step) {
    cycle_.feature_presenter().DropWildsFrame(i, wild_drop_rows_);
    for (int reel = 1; reel <= s.Machine.ReelCount; ++reel) {
      if (wild_drop_rows_[reel] != i) continue;
      const int position = s.Reels.ReelStates[reel].Position;
      s.Reels.ReelStrips[reel][GetNextImage(position + wild_drop_rows_[reel] / kRowPixels)] =
          kWildcard;
    }
  }
  // The window is read again so that the wilds the player saw land are the ones that pay.
  SetReelContents(s.Reels, s.Machine);
  cycle_.CalcnPayWins();
}

void TZolbrant::CheckFlowerBonus() {
  // The guard clears every flower flag on every exit, including the early return when there are
  // too few Flowers.
  struct Clear {
    TZolbrant& bonus;
    ~Clear() { bonus.ClearFlowerFlags(); }
  } clear{*this};
  int flowers = 0;
  for (int cell = 1; cell <= session_.Machine.ReelCount * session_.Machine.RowCount; ++cell) {
    flowers += session_.Reels.WindowSymbols[cell] == flower_symbol_ ? 1 : 0;
  }
  // The bonus needs one Flower fewer than there are reels: with 5 reels, 4 Flowers start it.
  if (flowers < session_.Machine.ReelCount - 1) return;
  session_.Activity.FlowerBonusRunning = true;
  cycle_.services().FlowerBonusStarting();
  cycle_.feature_presenter().ShowCurtains("Flower feature", 10);
  RunFlowerBonus();
}

void TZolbrant::ClearFlowerFlags() {
  if (respins_running_) cycle_.reel_presenter().HideHeldFlowers();
  session_.Activity.FlowerBonusRunning = false;
  respins_running_ = false;
  session_.Activity.FlowerGamesRunning = false;
}

void TZolbrant::SeedFlowerStrips() {
  for (int reel = 1; reel <= kMaxReels; ++reel) {
    // The first two reels get a Flower more often, so four Flowers can come in.
    const int odds = reel <= 2 ? 4 : 5;
    for (int p = 1; p <= kStripLength; ++p) {
      if (session_.RandInt(odds) == 1) session_.Reels.ReelStrips[reel][p] = flower_symbol_;
    }
  }
}

void TZolbrant::RunFlowerBonus() {
  GameSession& s = session_;
  FeaturePresenter& captions = cycle_.feature_presenter();
  ReelPresenter& reels = cycle_.reel_presenter();
  const int cells = s.Machine.ReelCount * s.Machine.RowCount;

  captions.ShowMultiplierLabel(false);
  // Held back in the session, so a save during the bonus keeps them apart from the flower games.
  s.Feature.SuspendedFreeGames = s.Feature.FreeGamesRemaining;
  s.Feature.FreeGamesRemaining = 0;
  // The interrupted free game goes on with its own window: its sun effects are still to run.
  const auto saved_strips = s.Reels.ReelStrips;
  const auto saved_reels = s.Reels.ReelStates;
  cycle_.sounds().PlaySoundByName("Bell", 0);
  cycle_.clock().Wait(2000);

  int held = 0;
  flower_symbol_ = kFlower;
  // The strips are filled entirely with Flasher before seeding, so every place the seeding misses
  // stays a Flasher.
  for (int reel = 1; reel <= kMaxReels; ++reel) {
    for (int p = 1; p <= kStripLength; ++p) s.Reels.ReelStrips[reel][p] = kFlasher;
  }
  SeedFlowerStrips();

  held_flowers_ = {};
  int respins = kFlowerRespins;
  respins_running_ = true;
  reels.ShowHeldFlowers(held_flowers_);
  do {
    // The count drops before the spin, so over the five respins the captions read 4 down to 0.
    respins -= 1;
    cycle_.ShowFeatureLabel(std::to_string(respins) + " Flower Respins Remain!", true);
    cycle_.StandardSpin(ReelsInPlay(s), 2);
    // Held cells stay held: during the respins a cell is only ever set to the Flower, never
    // cleared.
    for (int cell = 1; cell <= cells; ++cell) {
      if (s.Reels.WindowSymbols[cell] == flower_symbol_) held_flowers_[cell] = flower_symbol_;
    }
    reels.ShowHeldFlowers(held_flowers_);
    const int before = held;
    held = 0;
    for (int cell = 1; cell <= cells; ++cell) held += held_flowers_[cell] == flower_symbol_;
    // Only newly held Flowers are awarded, one game each, and nothing is awarded in the pass that
    // fills the whole window. The loop ends there or when the respins run out.
    if (held > before && held < cells) {
      CountUpAward(held - before, " Ruzivarodozi Games Won ", "Thud");
      cycle_.clock().Wait(500);
    }
  } while (respins != 0 && held != cells);

  respins_running_ = false;
  reels.HideHeldFlowers();
  RemoveIllegalImages(s);
  reels.PrepScreen();
  cycle_.RegenerateStrips();
  SetReelContents(s.Reels, s.Machine);
  reels.InitScreen(true);

  s.Activity.FlowerBonusRunning = false;
  s.Activity.FlowerGamesRunning = true;
  // There is one flower game per held Flower, at triple pays; with none held, none are played.
  if (held > 0) cycle_.SpinsFeature(held, kFlowerGamesMultiplier, ReelsInPlay(s), false);

  s.Activity.FlowerGamesRunning = false;
  cycle_.ShowFeatureLabel(" Ruzivarodozi Feature Complete.", true);
  ClearFlowerFlags();
  FeatureBestWinCheck();
  cycle_.UpdatePayout(s.Meters.CurrentWin);
  cycle_.clock().Wait(500);

  // The feature's own games come back from SuspendedFreeGames, which is zeroed, and InFeature is
  // set only if any remain.
  s.Feature.FreeGamesRemaining = std::exchange(s.Feature.SuspendedFreeGames, 0);
  if (s.Feature.FreeGamesRemaining > 0) s.Activity.InFeature = true;
  s.Reels.ReelStrips = saved_strips;
  s.Reels.ReelStates = saved_reels;
  SetReelContents(s.Reels, s.Machine);
  SortWindowByReel(s.Reels, s.Machine);
  cycle_.StopFlashTimer();
  reels.InitScreen(true);
  s.Activity.SpinInProgress = false;
  // Pays return to the feature's double multiplier, and its label is shown again.
  s.Bet.WinMultiplier = kFreeGamesMultiplier;
  captions.SetFeatureMultiplier(s.Bet.WinMultiplier);
  captions.ShowMultiplierLabel(true);
}

void TZolbrant::DrawMeters(double shownWin) {
  if (session_.Activity.FlowerBonusRunning) return;
  cycle_.meter_presenter().DrawMeters(shownWin);
}

}  // namespace zolbrant
