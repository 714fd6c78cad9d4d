#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_commands.h"
#include "app/imgui_layer.h"
#include "engine/session.h"

namespace zolbrant {

// What a main-menu item does.
enum class MenuCommand {
  None,  // separators
  StartAutoplay,
  PauseGame,
  BankExcessCredits,
  Exit,
  ShowPaylines1To5,
  ShowPaylines6To10,
  ShowPaylines11To15,
  ShowPaylines16To20,
  ShowAllPaylines,
  ViewPaytable,
  Ultrafast,
  WinCounter,
  HideMenus,
  GameHelp,
  About,
  BankBalance,  // the bar item that opens the console; it shows the payout
  GameHistory,
  RouletteStatistics,
  Fastbars,
  GameManager,
  DisallowFeatures,
  ShowLastWin,
  ChangeScatters,
  ShowGameType,
  ShowFeatureType,
  ShowFeatureStatus,
  ViewTopTen,
  SendHighScores,  // the "&Internet" item
  SendNewBest,     // the "H" item of the bar, shown after a new best win
};

struct MenuItem {
  std::string Caption;  // "-" is a separator; "&" marks the key letter
  MenuCommand Command = MenuCommand::None;
};

// A menu of the bar; one without items is an item of the bar itself.
struct Menu {
  std::string Caption;
  std::vector<MenuItem> Items;
  MenuCommand Command = MenuCommand::None;
};

inline constexpr std::string_view kSeparator = "-";

// The caption as shown: "&" marks the next letter and is not drawn ("&&" draws one "&").
std::string ShownCaption(std::string_view caption);

// Runs what an item stands for.
void RunMenuCommand(MenuCommand command, GameCommands& commands);

// The main menu, drawn as a bar across the top of the window when it is attached. Its item
// captions follow the game: "Bank" becomes the session payout, "Owner" is there only for the
// operator. Ticks and enabled states are read as it is drawn.
class MainMenu {
 public:
  MainMenu(ImGuiLayer& layer, GameCommands& commands, const GameSession& session);
  ~MainMenu();
  MainMenu(const MainMenu&) = delete;
  MainMenu& operator=(const MainMenu&) = delete;

  void SetAttached(bool attached) { attached_ = attached; }
  bool Attached() const { return attached_; }
  int Height() const;

  void SetBankCaption(const std::string& caption) { bank_caption_ = caption; }
  void ShowOwnerMenu(bool shown) { owner_menu_ = shown; }
  // Where the "H" item and the send items look: a new best win waits to be sent, and sending is
  // possible now (not while a submission is out).
  struct ScoreState {
    std::function<bool()> NewBestShown;
    std::function<bool()> SendingEnabled;
  };
  void SetScoreState(ScoreState state) { score_state_ = std::move(state); }
  // Whether the options panel shows, for the fastbars item's tick.
  void SetFastbarsShown(std::function<bool()> shown) { fastbars_shown_ = std::move(shown); }
  bool OwnerMenuShown() const { return owner_menu_; }

  // The bar as it is now, menus in order.
  std::vector<Menu> Menus() const;
  bool Checked(MenuCommand command) const;
  bool Enabled(MenuCommand command) const;

 private:
  void Build();

  ImGuiLayer& layer_;
  GameCommands& commands_;
  const GameSession& session_;
  int panel_ = 0;
  bool attached_ = false;
  std::string bank_caption_ = "Bank";
  bool owner_menu_ = false;
  ScoreState score_state_;
  std::function<bool()> fastbars_shown_;
};

}  // namespace zolbrant
