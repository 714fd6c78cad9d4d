#include "app/keyboard.h"

namespace zolbrant {
namespace {

// The letter commands come as typed characters: Ctrl or Alt with a letter types none.
bool RunLetter(Key code, std::uint8_t mod, GameCommands& commands) {
  if ((mod & (kModCtrl | kModAlt | kModGui)) != 0) return false;
  switch (code) {
    case LetterKey('A'):
      commands.ToggleAutoplay();
      return true;
    case LetterKey('B'):
      commands.BankAboveHalfMillion();
      return true;
    case LetterKey('M'):
      commands.ToggleMainMenu();
      return true;
    case LetterKey('S'):
      commands.SendHighScores();
      return true;
    case LetterKey('O'):
      commands.OpenBank(ConsolePage::Statistics);
      return true;
    case LetterKey('U'):
      commands.ToggleUltrafast();
      return true;
    case LetterKey('W'):
      commands.ToggleWinCounter();
      return true;
    default:
      return false;
  }
}

// Keys that start games: the autoplay switches and the spin keys.
bool StartsGames(Key code) {
  switch (code) {
    case Key::Return:
    case Key::KeypadEnter:
    case Key::Space:
    case FunctionKey(12):
    case LetterKey('A'):
      return true;
    default:
      return false;
  }
}

}  // namespace

bool HandleKeyDown(const InputEvent& event, bool paytable_shown, GameCommands& commands) {
  const Key code = event.KeyCode;
  if (code == FunctionKey(4) && event.HasModifier(kModAlt)) {
    commands.CloseGame();
    return true;
  }
  // Alt+Enter is the desktop's full-screen key, never a game.
  if ((code == Key::Return || code == Key::KeypadEnter) && event.HasModifier(kModAlt)) {
    commands.ToggleFullScreen();
    return true;
  }
  // Alt, Shift and the like arrive as keys of their own before the key they modify; they are
  // not keys the player presses to see the win (Alt+F4 must close without showing it).
  if (paytable_shown || IsModifierKey(code)) return false;

  commands.ShowFinalWin();
  // A held Space would otherwise start game after game, each inside the waits of the last.
  if (event.Repeat && StartsGames(code)) return true;
  switch (code) {
    case Key::Return:
    case Key::KeypadEnter:
    case Key::Space:
      commands.SpinRequest();
      return true;
    case Key::Pause:
      commands.PauseGame();
      return true;
    case Key::Escape:
      commands.MinimiseWindow();
      return true;
    case FunctionKey(1):
      commands.GameHelp();
      return true;
    case FunctionKey(2):
      commands.ShowMenuScreen();
      return true;
    case FunctionKey(3):
      commands.ToggleFastbars();
      return true;
    case FunctionKey(4):
      commands.StopReels();
      return true;
    case FunctionKey(5):
      commands.SendHighScores();
      return true;
    case FunctionKey(6):
      commands.ToggleReelVerticalBlank();
      return true;
    case FunctionKey(7):
      commands.TwoFreeGamesLeft();
      return true;
    case FunctionKey(8):
      commands.ShowHighScores();
      return true;
    case FunctionKey(9):
      commands.RemoveMainMenu();
      return true;
    case FunctionKey(10):
      commands.BorrowFromBank();
      return true;
    case FunctionKey(11):
      commands.ToggleUltrafast();
      return true;
    case FunctionKey(12):
      commands.ToggleAutoplay();
      return true;
    default:
      return RunLetter(code, event.Modifiers, commands);
  }
}

}  // namespace zolbrant
