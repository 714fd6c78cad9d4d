#pragma once

namespace zolbrant {

// The pages of the management console.
enum class ConsolePage { Statistics, Options, Roulette };

// Everything the player's keys, menus and buttons can ask of the game. The keyboard, the main
// menu, the menu screen and the button bar only decide which request an input makes; the
// program decides what the request does and under which conditions.
class GameCommands {
 public:
  virtual ~GameCommands() = default;

  // Any key: stop the flashing and the count-up and show the whole win.
  virtual void ShowFinalWin() = 0;
  // Enter, Space: the final win, then a game unless one or a feature is running.
  virtual void SpinRequest() = 0;
  virtual void PauseGame() = 0;
  // The paytable screen, unless a spin runs.
  virtual void ShowPaytable() = 0;
  virtual void MinimiseWindow() = 0;
  // Alt+Enter: full screen or a window, kept for the next start.
  virtual void ToggleFullScreen() = 0;
  virtual void GameHelp() = 0;
  // Music off, then the menu screen; not while a game runs.
  virtual void ShowMenuScreen() = 0;
  virtual void StopReels() = 0;
  virtual void ToggleReelVerticalBlank() = 0;
  virtual void TwoFreeGamesLeft() = 0;
  virtual void RemoveMainMenu() = 0;
  virtual void ToggleMainMenu() = 0;
  virtual void BorrowFromBank() = 0;
  virtual void BankAboveHalfMillion() = 0;
  virtual void BankExcessCredits() = 0;
  virtual void ToggleUltrafast() = 0;
  virtual void ToggleWinCounter() = 0;
  virtual void ToggleAutoplay() = 0;
  virtual void ShowPaylines(int first, int last) = 0;
  virtual void AboutBox() = 0;
  virtual void CloseGame() = 0;
  // F8 and the menu: the top-ten screen, unless a game or a feature runs.
  virtual void ShowHighScores() = 0;
  // F5, S and the send items: the better best win to the online rankings.
  virtual void SendHighScores() = 0;
  // F3 and the Options menu: show or hide the options panel.
  virtual void ToggleFastbars() = 0;
  // The management console on a page.
  virtual void OpenBank(ConsolePage page) = 0;

  // The owner's menu.
  virtual void DisallowFeatures() = 0;
  virtual void ShowLastWin() = 0;
  virtual void ChangeNumberOfScatters() = 0;
  virtual void ShowGameType() = 0;
  virtual void ShowFeatureType() = 0;
  virtual void ShowFeatureStatus() = 0;
  virtual void OpenGameManager() = 0;
};

}  // namespace zolbrant
