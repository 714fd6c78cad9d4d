#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/game_services.h"
#include "engine/session.h"
#include "gamble/card_gamble_view.h"
#include "gamble/card_rules.h"
#include "gamble/gamble_record.h"
#include "gamble/roulette_rules.h"
#include "gamble/roulette_view.h"
#include "platform/files.h"

namespace zolbrant {

class GameCycle;

// Which gamble the reel window's clicks go to.
enum class GambleMode : std::uint8_t { None = 1, Card = 4, Roulette = 16 };

// The text of the automatic double-up's labels.
inline constexpr char kAutoDoubleUpRunning[] = "AutoDoubleup in Progress";
inline constexpr char kAutoDoubleUpDone[] = "Auto Doubleup Complete";
inline constexpr char kAutoRouletteRunning[] = "AutoRoulette in Progress";
inline constexpr char kAutoRouletteDone[] = "Auto Roulette Complete";

// A win above this is not offered to the card gamble: four times it would pass the credit
// meter's limit and later the profile's sanity checks.
inline constexpr double kLargestGambledWin = 99999999999.0 / 4;

// The gamble: a win waiting on the WIN meter may be taken once to the card gamble (a right
// colour doubles it, a right suit quadruples it, a wrong pick loses it; after a win the new
// amount may be gambled again) and, at the end of the free games, to the player's automatic
// double-up. It keeps the gamble record file, in files. One lives for the whole run.
class TGamble final : public GambleHooks {
 public:
  TGamble(GameSession& session, FileSystem& files);
  TGamble(const TGamble&) = delete;
  TGamble& operator=(const TGamble&) = delete;

  // The game it gambles in and the views it shows on; nothing is gambled before. The clock
  // text dates the roulette history entries.
  void Connect(GameCycle& cycle, CardGambleView& view);
  void ConnectRoulette(RouletteView& view, std::function<std::string()> clockText);
  // Start-up: loads the record and stores the loaded automatic pick again, which writes the
  // file (a new or a damaged one becomes a sound one).
  void StartUp();

  // --- State ---
  std::int32_t GamblesWon = 0;  // cards won since this card gamble started
  bool MetricsReady = false;
  bool Active = false;  // a gamble screen is showing
  GambleMode Mode = GambleMode::None;
  // The current win has been taken to a gamble; a new game clears it.
  bool WinGambled = false;
  TGambleRecord Record;
  CardLayout Layout;            // metrics and hit areas of the card screen
  std::int32_t DrawnSuit = -1;  // -1 while the screen waits for a pick
  std::int32_t Choice = -2;     // -2 while the screen waits for a pick
  // Roulette.
  BetAreaTable BetAreas{};
  std::int32_t BetCode = 0;
  std::int32_t DrawnCode = 0;
  double StakeAmount = 0;
  double ResultAmount = 0;
  bool BetLocked = false;  // a bet is in play or the automatic roulette runs
  std::int32_t Recommendation = 1;

  // --- Record file ---
  std::string FilePath() const;
  void LoadHistory();
  void SaveHistory();
  // What the player must be told about the file, each once.
  std::vector<std::string> TakeNotices();

  // --- Card gamble ---
  // The GAMBLE button: starts a card gamble when the win may be gambled. True when it started.
  bool ButtonDoubleUpClick();
  // Whether GAMBLE would start a card gamble now.
  bool CardGambleAllowed() const;
  void BeginCardGamble();
  void PrepareGambleScreen(bool clear);
  void DrawCardScreen();
  void DrawCardHistory();
  // A click on the reel window, in surface pixels.
  bool AcceptsClicks() const { return Active && input_enabled_; }
  void HandleClick(std::int32_t x, std::int32_t y);
  void HandleCardClick(std::int32_t x, std::int32_t y);
  void ChooseCard(std::int32_t pick);
  // A gamble screen has the reel window (waiting for the player, or a bet in play).
  bool ShowingScreen() const { return Active || BetLocked; }
  // Redraws the screen that is showing (after the window's surfaces were rebuilt or resized).
  void RedrawScreen();
  // The gamble screen goes; the win stays as it is.
  void EndGamble();
  // Another screen takes over while a gamble waits for the player: the gamble ends with the win
  // as it is, and an open roulette table gives the reel window back.
  void LeaveGamble();

  // --- Automatic double-up ---
  // -1 none, 0..5 a pick; other values are refused. Saves the record.
  void SetDoubleUpAutoPick(std::int32_t pick);
  std::int32_t DoubleUpAutoPick() const { return Record.DoubleUpAutoPick; }
  void RunAutomaticDoubleUp();

  // --- Roulette ---
  // The ROULETTE button: opens the table for the win. True when it opened.
  bool StartRoulette();
  bool RouletteAllowed() const;
  void DrawRouletteTable(bool enableInput, bool flip);
  void HandleRouletteClick(std::int32_t x, std::int32_t y);
  // The whole spin for one bet: chip, wheel, draw, call-out, blinks, settlement, close.
  void PlaceBet(std::int32_t code);
  void CloseRoulette();
  // Stores the automatic roulette's selection (0..39) and switch; a selection outside the list
  // is refused. Saves the record.
  void SetAutoRoulette(std::int32_t selection, bool on);
  void RunAutoRoulette();
  // Told after every roulette spin is recorded: the console refills its roulette page from
  // Record (RouletteHistoryRows, RouletteCharts).
  std::function<void()> HistoryChanged;

  // --- GambleHooks ---
  void BeginNewGame() override;
  void RunAutoGamble() override;

 private:
  void DrawCard();
  void CardWon();
  void CardLost();
  void Wait(int ms);
  void SpinWheel();
  void ShowResult();
  void RecordSpin();
  void SettleRoulette();
  void FinishRoulette(const RouletteOutcome& outcome);
  std::string StakeText(double win) const;
  bool RoulettePlayable() const {
    return Connected() && roulette_ != nullptr && roulette_->HasWheel();
  }
  bool Connected() const { return cycle_ != nullptr && view_ != nullptr; }

  GameSession& session_;
  FileSystem& files_;
  GameCycle* cycle_ = nullptr;
  CardGambleView* view_ = nullptr;
  RouletteView* roulette_ = nullptr;
  std::function<std::string()> clock_text_;
  bool input_enabled_ = false;
  bool redrawing_ = false;     // the same table again: the recommendation stays
  double shown_stake_ = 0;     // the amount the table shows
  RouletteOutcome outcome_;    // of the spin in play
  bool damaged_file_ = false;  // set aside before the next save
  std::vector<std::string> notices_;
};

}  // namespace zolbrant
