#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/money.h"
#include "engine/random.h"
#include "engine/symbols.h"

namespace zolbrant {

// This title's game type; also its game code at the ranking server.
inline constexpr std::int32_t kZolbrantGameType = 23;

// Room for the largest machine the engine supports; this game fills 5 reels x 3 rows.
inline constexpr int kMaxReels = 7;
inline constexpr int kMaxRows = 4;
inline constexpr int kStripLength = 51;
inline constexpr int kMaxCells = kMaxReels * kMaxRows;

// Arrays below are indexed from 1 like the reels, rows, strip entries and cells they model;
// element 0 is unused.
using ReelStrip = std::array<std::int32_t, kStripLength + 1>;

struct ReelState {
  std::int32_t SpinLength = 0;    // pixels to spin this game
  std::int32_t Position = 0;      // 0..50: rows 1..3 show entries Position+1..+3
  bool Spinning = false;          // takes part in the current spin
  std::int32_t StopState = 0;     // -1 until the reel first settles, then 1
  std::int32_t ScrollOffset = 0;  // pixel offset while settling
};

inline constexpr int kPaylineCount = 20;

// A path through the window, one cell per reel, with the result of its last evaluation.
struct Payline {
  std::array<std::int32_t, kMaxReels + 1> Cells{};  // window cell on reels 1..7; 0 when not in play
  std::int32_t WinSymbol = 0;
  bool Won = false;
  bool Active = false;
  std::int32_t WinCount = 0;  // reels, from the left, of the winning combination
  std::int32_t Colour = 0;    // colour the win display draws the line in
  std::int32_t WildsOnLine = 0;
};

inline constexpr int kMaxWinCombos = 100;

// A paying combination; the list of them is sorted by pay, highest first.
struct WinCombo {
  std::int32_t Index = 0;  // place in the list
  std::int32_t Symbol = 0;
  std::int32_t Count = 0;
  std::int32_t Pay = 0;
  std::int32_t Spare = 0;
};

// Pays by symbol 1..14 and count 1..7: line pays in bets per line, Scatter in total bets.
using PaytableRows = std::array<std::array<std::int32_t, kMaxReels + 1>, kSymbolCount + 1>;

// The one process-wide game state. Tests make their own; the program owns one in main().
struct GameSession {
  // Meters, in credits (whole values held as doubles).
  double Credits = 0;
  double CurrentWin = 0;
  double DisplayedWin = 0;
  double BankBalance = 0;

  // Bet and pay factors.
  std::int32_t LinesPlayed = 20;
  std::int32_t BetPerLine = 10;
  std::int32_t WinMultiplier = 1;

  // Machine configuration.
  std::int32_t ReelCount = 5;
  std::int32_t RowCount = 3;
  std::int32_t GameType = 1;
  std::int32_t FeatureType = -1;
  Currency Denomination = Currency::FromRaw(200);
  std::string GameName;
  std::int32_t ReelStepPixels = 18;
  std::int32_t WildSymbol = 9;
  bool ScattersPay = true;

  // Counters.
  std::int32_t GamesPlayed = 0;
  std::int32_t GamesAtLastFeature = 0;
  std::int32_t FeaturesAwarded = 0;
  double HistoryTurnover = 0;
  double HistoryWinLoss = 0;
  // Not persisted. Held as a double like the other sums: a 32-bit count would overflow after
  // 2^31 credits bet in one sitting (about 107,000 games at the highest bet).
  double SessionTurnover = 0;
  double SessionWinLoss = 0;  // not persisted

  // Flags that gate re-entrant input while long operations pump messages.
  bool SpinInProgress = false;
  bool InFeature = false;
  bool GambleActive = false;
  bool AutoplayActive = false;
  bool AppClosing = false;
  bool FeatureDisallowed = false;
  bool FlowerGamesRunning = false;  // the flower bonus's own free games: strips only gain wilds
  bool FlowerBonusRunning = false;  // the flower curtain and respins own the screen: no meters

  // Feature and evaluation results.
  std::int32_t ScatterCount = 0;
  std::int32_t ScatterWin = 0;
  std::int32_t FreeGamesRemaining = 0;
  // The feature's free games held back while the flower bonus and its games run.
  std::int32_t SuspendedFreeGames = 0;
  bool ScatterWinActive = false;  // the last spin paid a scatter
  bool ScatterOnlyWin = false;    // ... and no line

  // Reels and the visible window.
  std::array<ReelStrip, kMaxReels + 1> ReelStrips{};
  std::array<ReelState, kMaxReels + 1> ReelStates{};
  std::array<std::int32_t, kMaxCells + 1> WindowSymbols{};
  std::array<std::array<std::int32_t, kMaxRows + 1>, kMaxReels + 1> WindowByReel{};
  std::array<bool, kMaxReels + 1> ReelShowsScatter{};
  std::array<bool, kMaxReels + 1> ReelShowsWild{};
  // The running spin: pixels scrolled so far, and whether reel 1 and the last reel have settled.
  std::int32_t SpinDistance = 0;
  bool FirstReelSettled = false;
  bool LastReelSettled = false;

  // Strip generator limits per symbol; the supervisor may change the Scatter entry.
  SymbolCounts MaxCountsNormal = kNormalMaxCounts;
  SymbolCounts MaxCountsFourthGame = kFourthGameMaxCounts;

  // Paylines, pays and the winning combinations built from them at start-up.
  std::array<Payline, kPaylineCount + 1> Paylines{};
  PaytableRows Paytable{};
  std::array<WinCombo, kMaxWinCombos + 1> WinCombos{};
  std::int32_t WinComboCount = 0;

  // Player options kept in the profile.
  std::int32_t ReelSpeed = 2;
  bool UltrafastMode = false;
  bool WinCounterOn = true;
  bool MusicOn = false;
  bool FeatureMusicOn = true;
  bool GreetingsOn = false;
  bool SoundsOn = false;
  bool SpinBeepOn = false;
  bool ScatterSoundOn = false;
  bool RunInWindow = false;
  std::int32_t FeatureTimerSeconds = 10;
  double AutoplayCutoff = 999999999;
  bool PlentoraSoundOn = false;
  bool PlayLinkedJackpots = false;  // kept off; not in the profile
  std::int32_t AutoCutoffOn = 0;    // 1: a new best score raises AutoplayCutoff

  // Player profile: the rest of what the profile file keeps.
  std::string PlayerName;                        // up to 20 characters
  std::string GambleHistory = "11111111111111";  // card gamble history digits
  std::int32_t DoubleUpsWon = 0;
  std::int32_t DoubleUpsLost = 0;
  std::int32_t FeatureLevel = 0;
  std::int32_t ProfileVersion = 0;  // format version of the record last loaded or saved
  std::string ProgramPath;          // written into the profile, never read back
  // Profile fields no rule reads or changes: loaded and written back as they were, named by
  // their offset in the record.
  struct CarriedProfileFields {
    std::int32_t Reserved2095 = 0;
    std::int32_t Reserved7177 = 0;
    std::int32_t Reserved7181 = 0;
    std::uint8_t Reserved7197 = 1;
    double Reserved7214 = 0;
    std::int32_t Reserved8062 = 0;
    std::int32_t Reserved8070 = 0;
  } CarriedProfile;

  // Best wins: the largest base-game win and the largest free-games win of the score season.
  double BestGameWin = 0;
  double BestFeatureWin = 0;
  std::int32_t BestGameWinBet = 0;  // bet per line when it was scored
  std::int32_t BestFeatureWinBet = 0;
  std::string BestGameWinCheck;  // check text sent with the score
  std::string BestFeatureWinCheck;
  std::int32_t BestGameWinToken = 0;  // score season it was scored in
  std::int32_t BestFeatureWinToken = 0;
  std::string BestGameWinTokenText;
  std::string BestFeatureWinTokenText;
  std::string BestGameWinNote;
  std::string BestFeatureWinNote;

  // Where the game's data files live (the working directory at start-up, no trailing '/').
  std::string GameFolder;
  // Value name of the profile copy in the keyed store; set once the game definition is read.
  std::string ProfileValueName;

  // The one generator every draw comes from.
  Random Rng;
  std::int32_t RandInt(std::int32_t n) { return Rng.RandInt(n); }
};

}  // namespace zolbrant
