#include "app/keyboard.h"

namespace zolbrant {
namespace {

bool IsModifierOnly(SDL_Keycode code) {
  switch (code) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_MODE:
    case SDLK_CAPSLOCK:
    case SDLK_NUMLOCKCLEAR:
    case SDLK_SCROLLLOCK:
      return true;
    default:
      return false;
  }
}

// The letter commands come as typed characters: Ctrl or Alt with a letter types none.
bool RunLetter(SDL_Keycode code, Uint16 mod, GameCommands& commands) {
  if ((mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return false;
  switch (code) {
    case SDLK_a:
      commands.ToggleAutoplay();
      return true;
    case SDLK_b:
      commands.BankAboveHalfMillion();
      return true;
    case SDLK_m:
      commands.ToggleMainMenu();
      return true;
    case SDLK_s:
      commands.SendHighScores();
      return true;
    case SDLK_o:
      commands.OpenBank(ConsolePage::Statistics);
      return true;
    case SDLK_u:
      commands.ToggleUltrafast();
      return true;
    case SDLK_w:
      commands.ToggleWinCounter();
      return true;
    default:
      return false;
  }
}

// Keys that start games: the autoplay switches and the spin keys.
bool StartsGames(SDL_Keycode code) {
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
    case SDLK_F12:
    case SDLK_a:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool HandleKeyDown(const SDL_KeyboardEvent& event, bool paytable_shown, GameCommands& commands) {
  const SDL_Keysym& key = event.keysym;
  const SDL_Keycode code = key.sym;
  if (code == SDLK_F4 && (key.mod & KMOD_ALT) != 0) {
    commands.CloseGame();
    return true;
  }
  // Alt+Enter is the desktop's full-screen key, never a game.
  if ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && (key.mod & KMOD_ALT) != 0) {
    commands.ToggleFullScreen();
    return true;
  }
  // Alt, Shift and the like arrive as keys of their own before the key they modify; they are
  // not keys the player presses to see the win (Alt+F4 must close without showing it).
  if (paytable_shown || IsModifierOnly(code)) return false;

  commands.ShowFinalWin();
  // A held Space would otherwise start game after game, each inside the waits of the last.
  if (event.repeat != 0 && StartsGames(code)) return true;
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
      commands.SpinRequest();
      return true;
    case SDLK_PAUSE:
      commands.PauseGame();
      return true;
    case SDLK_ESCAPE:
      commands.MinimiseWindow();
      return true;
    case SDLK_F1:
      commands.GameHelp();
      return true;
    case SDLK_F2:
      commands.ShowMenuScreen();
      return true;
    case SDLK_F3:
      commands.ToggleFastbars();
      return true;
    case SDLK_F4:
      commands.StopReels();
      return true;
    case SDLK_F5:
      commands.SendHighScores();
      return true;
    case SDLK_F6:
      commands.ToggleReelVerticalBlank();
      return true;
    case SDLK_F7:
      commands.TwoFreeGamesLeft();
      return true;
    case SDLK_F8:
      commands.ShowHighScores();
      return true;
    case SDLK_F9:
      commands.RemoveMainMenu();
      return true;
    case SDLK_F10:
      commands.BorrowFromBank();
      return true;
    case SDLK_F11:
      commands.ToggleUltrafast();
      return true;
    case SDLK_F12:
      commands.ToggleAutoplay();
      return true;
    default:
      return RunLetter(code, key.mod, commands);
  }
}

}  // namespace zolbrant
