#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/control_spots.h"
#include "app/game_commands.h"
#include "app/imgui_layer.h"
#include "engine/session.h"
#include "persistence/common_data.h"
#include "persistence/game_options.h"
#include "platform/dialogs.h"
#include "stats/game_wh.h"
#include "stats/statistics.h"

namespace zolbrant {

// What the console needs of the program around it.
struct ConsoleServices {
  GameSession& Session;
  TCommonData& Common;
  TGameOptions& Options;
  TGameWH& History;
  Dialogs& Boxes;
  std::function<bool()> GameRunning;  // a game owns the machine: money stays as it is
  std::function<void()> SaveProfile;
  std::function<void()> RefreshCreditMeter;
  std::function<void()> PlayCash;
  std::function<std::int32_t()> ScoreSeason;
  std::function<double()> HoursRunning;  // since the program started
  std::function<int()> TellerNumber;     // 1..87, new at every box
  std::function<void()> Closed;          // the main window redraws what the console covered
};

// A part another piece of the game adds to a page: one small drawing function.
using ConsoleGroup = std::function<void(ControlSpots&)>;

// The management console: the game's second window, over the game, with its statistics and
// history chart, the bank, the options and the roulette record.
class ConsoleWindow {
 public:
  ConsoleWindow(ImGuiLayer& layer, ConsoleServices services);
  ~ConsoleWindow();
  ConsoleWindow(const ConsoleWindow&) = delete;
  ConsoleWindow& operator=(const ConsoleWindow&) = delete;

  // Shows the console on a page; centred on the window the first time only.
  void Open(ConsolePage page);
  void Close();
  bool Visible() const { return visible_; }
  ConsolePage Page() const { return page_; }

  // Groups added by other parts of the game: after the options page's own groups, below the
  // statistics page's bank buttons, and the roulette page's content (empty tables until then).
  void AddOptionsGroup(ConsoleGroup group) { option_groups_.push_back(std::move(group)); }
  void AddStatisticsAction(ConsoleGroup group) { statistics_actions_.push_back(std::move(group)); }
  void SetRoulettePage(ConsoleGroup page) { roulette_page_ = std::move(page); }

  // The statistics texts as shown now.
  const StatisticsTexts& Texts();
  std::optional<Rect> ControlRect(const std::string& caption) const { return spots_.Find(caption); }
  // Whether a check box showed a tick in the last frame.
  std::optional<bool> Ticked(const std::string& caption) const { return spots_.Ticked(caption); }

  // The buttons' actions; each tells the player why when it refuses.
  void Borrow();
  void BankWins();
  void ResetBankBalance();
  void ChangeName();
  void ChangeCutoff();
  void CutoffToHighscore();
  void ClearGraph();

 private:
  void Build();
  void StatisticsPage();
  void OptionsPage();
  void RoulettePage();
  void Footer();
  bool Button(const std::string& caption, std::function<void()> action, float width = 0);
  // shown_as: a shorter text on screen than the caption the box is known by.
  void Check(const std::string& caption, bool value, std::function<void(bool)> set,
             const char* shown_as = nullptr);
  bool RefusedDuringGame();
  std::string TellerCaption();
  void AfterMoneyChange();

  ImGuiLayer& layer_;
  ConsoleServices s_;
  StatisticsTexts texts_;
  ControlSpots spots_;
  std::vector<ConsoleGroup> option_groups_;
  std::vector<ConsoleGroup> statistics_actions_;
  ConsoleGroup roulette_page_;
  int panel_ = 0;
  bool visible_ = false;
  bool shown_before_ = false;
  bool centre_next_ = false;
  bool select_page_ = false;
  bool focus_next_ = false;
  ConsolePage page_ = ConsolePage::Statistics;
};

}  // namespace zolbrant
