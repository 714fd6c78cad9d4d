/*
 * Stands in for the game's command interface in input tests: no override acts on the game, and
 * each one only appends its own name to Made. A test can hand this recorder to the input handling
 * and compare Made with the requests it expects, in order. The two overrides that take arguments
 * write them into the entry, so the same request with other arguments is told apart.
 */
#pragma once
#include <string>
#include <vector>

#include "app/game_commands.h"

namespace zolbrant::gui_test {

// Remembers which requests an input made, by name, in order.
class RecordingCommands final : public GameCommands {
 public:
  // Grows by one entry per call, oldest first, and nothing here clears it: pressing the same key
  // twice records the name twice, and a reused recorder keeps every earlier request.
  std::vector<std::string> Made;

  void ShowFinalWin() override { Made.push_back("ShowFinalWin"); }
  void SpinRequest() override { Made.push_back("SpinRequest"); }
  void PauseGame() override { Made.push_back("PauseGame"); }
  void ShowPaytable() override { Made.push_back("ShowPaytable"); }
  void MinimiseWindow() override { Made.push_back("MinimiseWindow"); }
  void ToggleFullScreen() override { Made.push_back("ToggleFullScreen"); }
  void GameHelp() override { Made.push_back("GameHelp"); }
  void ShowMenuScreen() override { Made.push_back("ShowMenuScreen"); }
  void StopReels() override { Made.push_back("StopReels"); }
  void ToggleReelVerticalBlank() override { Made.push_back("ToggleReelVerticalBlank"); }
  void TwoFreeGamesLeft() override { Made.push_back("TwoFreeGamesLeft"); }
  void RemoveMainMenu() override { Made.push_back("RemoveMainMenu"); }
  void ToggleMainMenu() override { Made.push_back("ToggleMainMenu"); }
  void BorrowFromBank() override { Made.push_back("BorrowFromBank"); }
  void BankAboveHalfMillion() override { Made.push_back("BankAboveHalfMillion"); }
  void BankExcessCredits() override { Made.push_back("BankExcessCredits"); }
  void ToggleUltrafast() override { Made.push_back("ToggleUltrafast"); }
  void ToggleWinCounter() override { Made.push_back("ToggleWinCounter"); }
  void ToggleAutoplay() override { Made.push_back("ToggleAutoplay"); }
  // The range is written with a comma and no space, so ShowPaylines(1, 10) is recorded as
  // "ShowPaylines(1,10)" and an expected string must match that exactly.
  void ShowPaylines(int first, int last) override {
    Made.push_back("ShowPaylines(" + std::to_string(first) + "," + std::to_string(last) + ")");
  }
  void AboutBox() override { Made.push_back("AboutBox"); }
  void CloseGame() override { Made.push_back("CloseGame"); }
  void ShowHighScores() override { Made.push_back("ShowHighScores"); }
  void SendHighScores() override { Made.push_back("SendHighScores"); }
  void DisallowFeatures() override { Made.push_back("DisallowFeatures"); }
  void ShowLastWin() override { Made.push_back("ShowLastWin"); }
  void ChangeNumberOfScatters() override { Made.push_back("ChangeNumberOfScatters"); }
  void ShowGameType() override { Made.push_back("ShowGameType"); }
  void ShowFeatureType() override { Made.push_back("ShowFeatureType"); }
  void ShowFeatureStatus() override { Made.push_back("ShowFeatureStatus"); }
  void ToggleFastbars() override { Made.push_back("ToggleFastbars"); }
  // The page is written as its numeric value, not its name, so the recorded text follows whatever
  // number that ConsolePage enumerator has.
  void OpenBank(ConsolePage page) override {
    Made.push_back("OpenBank(" + std::to_string(static_cast<int>(page)) + ")");
  }
  void OpenGameManager() override { Made.push_back("OpenGameManager"); }
};

}  // namespace zolbrant::gui_test
