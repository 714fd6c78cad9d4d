/*
 * Builds the main menu bar with Dear ImGui and turns a picked item into one GameCommands call.
 * Menus() rebuilds the whole list of menus on every call, from the bank caption, the score
 * callbacks and the owner flag. Build is registered as a panel of the ImGuiLayer and is drawn
 * while attached_ is true. It walks that list, strips the "&" markers from captions, and asks
 * Checked and Enabled for each item's tick and enabled state. A click does not call the command
 * directly: Build hands the layer a closure that calls RunMenuCommand.
 */
#include "app/main_menu.h"

#include <imgui.h>

#include "engine/text_format.h"
#include "persistence/profile.h"

namespace zolbrant {

// Each "&" is dropped and the letter after it is kept, and "&&" yields one "&". For example
// "Sho&w" gives "Show", "A&&B" gives "A&B", and a lone "&" at the end gives nothing.
std::string ShownCaption(std::string_view caption) {
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      // The comma operator appends the "&" and also steps i past the second "&", so that one is
      // not read again.
      if (i + 1 < caption.size() && caption[i + 1] == '&') shown += '&', ++i;
      continue;
    }
    shown += caption[i];
  }
  return shown;
}

// Each command maps to exactly one GameCommands call, and None does nothing. Two pairs share a
// call: BankBalance and GameHistory both open the Statistics page, and SendHighScores and
// SendNewBest both send the scores.
void RunMenuCommand(MenuCommand command, GameCommands& commands) {
  switch (command) {
    case MenuCommand::None:
      break;
    case MenuCommand::BankBalance:
    case MenuCommand::GameHistory:
      commands.OpenBank(ConsolePage::Statistics);
      break;
    case MenuCommand::RouletteStatistics:
      commands.OpenBank(ConsolePage::Roulette);
      break;
    case MenuCommand::Fastbars:
      commands.ToggleFastbars();
      break;
    case MenuCommand::GameManager:
      commands.OpenGameManager();
      break;
    case MenuCommand::StartAutoplay:
      commands.ToggleAutoplay();
      break;
    case MenuCommand::PauseGame:
      commands.PauseGame();
      break;
    case MenuCommand::BankExcessCredits:
      commands.BankExcessCredits();
      break;
    case MenuCommand::Exit:
      commands.CloseGame();
      break;
    // The payline ranges are inclusive first–last pairs, and "all" is passed as 1 to 20.
    case MenuCommand::ShowPaylines1To5:
      commands.ShowPaylines(1, 5);
      break;
    case MenuCommand::ShowPaylines6To10:
      commands.ShowPaylines(6, 10);
      break;
    case MenuCommand::ShowPaylines11To15:
      commands.ShowPaylines(11, 15);
      break;
    case MenuCommand::ShowPaylines16To20:
      commands.ShowPaylines(16, 20);
      break;
    case MenuCommand::ShowAllPaylines:
      commands.ShowPaylines(1, 20);
      break;
    case MenuCommand::ViewPaytable:
      commands.ShowPaytable();
      break;
    case MenuCommand::Ultrafast:
      commands.ToggleUltrafast();
      break;
    case MenuCommand::WinCounter:
      commands.ToggleWinCounter();
      break;
    case MenuCommand::HideMenus:
      commands.RemoveMainMenu();
      break;
    case MenuCommand::GameHelp:
      commands.GameHelp();
      break;
    case MenuCommand::About:
      commands.AboutBox();
      break;
    case MenuCommand::DisallowFeatures:
      commands.DisallowFeatures();
      break;
    case MenuCommand::ShowLastWin:
      commands.ShowLastWin();
      break;
    case MenuCommand::ChangeScatters:
      commands.ChangeNumberOfScatters();
      break;
    case MenuCommand::ShowGameType:
      commands.ShowGameType();
      break;
    case MenuCommand::ShowFeatureType:
      commands.ShowFeatureType();
      break;
    case MenuCommand::ShowFeatureStatus:
      commands.ShowFeatureStatus();
      break;
    case MenuCommand::ViewTopTen:
      commands.ShowHighScores();
      break;
    case MenuCommand::SendHighScores:
    case MenuCommand::SendNewBest:
      commands.SendHighScores();
      break;
  }
}

// The panel's visibility lambda and draw lambda both capture this. The destructor must therefore
// remove the panel before the menu goes away, and copying is deleted so the captured pointer stays
// valid.
MainMenu::MainMenu(ImGuiLayer& layer, GameCommands& commands, const GameSession& session)
    : layer_(layer), commands_(commands), session_(session) {
  panel_ = layer_.AddPanel(ImGuiLayer::Panel{[this] { return attached_; }, [this] { Build(); }});
}

MainMenu::~MainMenu() {
  layer_.RemovePanel(panel_);
}

// This is the layer's bar height, read whether or not the menu is attached.
int MainMenu::Height() const {
  return layer_.MenuBarHeight();
}

// A menu with no items becomes a clickable item on the bar itself; here that is the bank item and
// the "H" item.
std::vector<Menu> MainMenu::Menus() const {
  using C = MenuCommand;
  const std::string sep(kSeparator);
  std::vector<Menu> menus = {
      {"&Game",
       {{"Start Autoplay          ", C::StartAutoplay},
        {"Pause &Game", C::PauseGame},
        {"&Bank Excess Credits", C::BankExcessCredits},
        {sep},
        {"E&xit", C::Exit}}},
      {"&Pays",
       {{"&View Paytable", C::ViewPaytable},
        {sep},
        {"&Show Paylines 1 - 5 ", C::ShowPaylines1To5},
        {"S&how Paylines 6 - 10           ", C::ShowPaylines6To10},
        {"Sho&w Paylines 11 - 15     ", C::ShowPaylines11To15},
        {"Show &Paylines 16 - 20", C::ShowPaylines16To20},
        {"Show All Paylin&es", C::ShowAllPaylines}}},
      {"&Options",
       {{"&Game History and Settings", C::GameHistory},
        {"Roulette Statistics", C::RouletteStatistics},
        {"View my top 10 highscores", C::ViewTopTen},
        {sep},
        {"Play in Ultrafast Plus Mode", C::Ultrafast},
        {"Wincounter On", C::WinCounter},
        {"Show Fastbars Left and Right of Screen", C::Fastbars},
        {"&Hide Game Menus", C::HideMenus}}},
      {"&Internet", {{"&Send my high scores to online rankings     ", C::SendHighScores}}},
      {"&Help",
       {{"Game Help", C::GameHelp},
        {sep},
        {std::string("&About Quorvex \xC2\xAE [v.") + kProgramVersionText + "]", C::About}}},
      {bank_caption_, {}, C::BankBalance},
  };
  // An unset NewBestShown callback counts as false, so the "H" item appears only when a callback
  // is set and returns true.
  if (score_state_.NewBestShown && score_state_.NewBestShown()) {
    menus.push_back({"H", {}, C::SendNewBest});
  }
  // The owner menu is always last, after the optional "H" item.
  if (owner_menu_) {
    menus.push_back({"Owner",
                     {{"Disallow Features", C::DisallowFeatures},
                      {"Game Manager", C::GameManager},
                      {sep},
                      {"Show &Last Win", C::ShowLastWin},
                      {sep},
                      {"Change &Number of Scatters", C::ChangeScatters},
                      {sep},
                      {"Show GameT&ype", C::ShowGameType},
                      {"Sho&w FeatureType", C::ShowFeatureType},
                      {"Sh&ow Feature Status", C::ShowFeatureStatus}}});
  }
  return menus;
}

// Only these four commands ever get a tick. The fastbars item stays unticked while no callback is
// set.
bool MainMenu::Checked(MenuCommand command) const {
  switch (command) {
    case MenuCommand::Ultrafast:
      return session_.Options.UltrafastMode;
    case MenuCommand::WinCounter:
      return session_.Options.WinCounterOn;
    case MenuCommand::DisallowFeatures:
      return session_.Activity.FeatureDisallowed;
    case MenuCommand::Fastbars:
      return fastbars_shown_ && fastbars_shown_();
    default:
      return false;
  }
}

// The send items are enabled when no SendingEnabled callback is set. When one is set, they follow
// its answer.
bool MainMenu::Enabled(MenuCommand command) const {
  switch (command) {
    case MenuCommand::SendHighScores:
    case MenuCommand::SendNewBest:
      return !score_state_.SendingEnabled || score_state_.SendingEnabled();
    default:
      return true;
  }
}

void MainMenu::Build() {
  // ImGui requires EndMainMenuBar only after BeginMainMenuBar succeeded, so a failed begin returns
  // before anything is drawn.
  if (!ImGui::BeginMainMenuBar()) return;
  // The ids follow the order of Menus(). For example, the owner menu gets "###menu6" without the
  // "H" item and "###menu7" with it.
  int index = 0;
  for (const Menu& menu : Menus()) {
    // The id stays the same when a caption changes ("Bank" shows the payout).
    const std::string label = ShownCaption(menu.Caption) + "###menu" + std::to_string(index++);
    if (menu.Items.empty()) {
      // A bar item is never drawn ticked; its enabled state still comes from Enabled.
      if (ImGui::MenuItem(label.c_str(), nullptr, false, Enabled(menu.Command))) {
        const MenuCommand command = menu.Command;
        // The command is copied into the closure because the vector returned by Menus() is gone
        // once the loop ends.
        layer_.Post([this, command] { RunMenuCommand(command, commands_); });
      }
      // The caption shows the payout; the balance is one look away.
      if (menu.Command == MenuCommand::BankBalance && ImGui::IsItemHovered()) {
        // The tooltip shows only for the bank item, and only while it is hovered.
        ImGui::SetTooltip("Bank balance: %s credits. Click to open the bank.",
                          FormatValue("%-.0n", session_.Meters.BankBalance).c_str());
      }
      continue;
    }
    // A closed menu returns false, and EndMenu must then not be called, so the loop moves straight
    // on.
    if (!ImGui::BeginMenu(label.c_str())) continue;
    int item_index = 0;
    for (const MenuItem& item : menu.Items) {
      // The index counts separators too, so an item's id is its 1-based position in the list,
      // separators included.
      ++item_index;
      if (item.Caption == kSeparator) {
        ImGui::Separator();
        continue;
      }
      const std::string item_label =
          ShownCaption(item.Caption) + "###item" + std::to_string(item_index);
      if (ImGui::MenuItem(item_label.c_str(), nullptr, Checked(item.Command),
                          Enabled(item.Command))) {
        const MenuCommand command = item.Command;
        layer_.Post([this, command] { RunMenuCommand(command, commands_); });
      }
    }
    ImGui::EndMenu();
  }
  ImGui::EndMainMenuBar();
}

}  // namespace zolbrant
