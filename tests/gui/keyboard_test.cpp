#include "app/keyboard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/recording_commands.h"

namespace zolbrant::gui_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct KeyCase {
  SDL_Keycode Key;
  Uint16 Mod;
  std::vector<std::string> Made;  // after the final win every key shows first
};

std::vector<std::string> Press(SDL_Keycode key, Uint16 mod, bool paytable_shown,
                               bool repeat = false) {
  RecordingCommands commands;
  SDL_KeyboardEvent event{};
  event.type = SDL_KEYDOWN;
  event.state = SDL_PRESSED;
  event.repeat = repeat ? 1 : 0;
  event.keysym.sym = key;
  event.keysym.scancode = SDL_GetScancodeFromKey(key);
  event.keysym.mod = mod;
  HandleKeyDown(event, paytable_shown, commands);
  return commands.Made;
}

TEST(KeyboardTest, EveryGameKeyShowsTheFinalWinThenMakesItsRequest) {
  const std::vector<KeyCase> cases = {
      {SDLK_RETURN, KMOD_NONE, {"SpinRequest"}},
      {SDLK_KP_ENTER, KMOD_NONE, {"SpinRequest"}},
      {SDLK_SPACE, KMOD_NONE, {"SpinRequest"}},
      {SDLK_PAUSE, KMOD_NONE, {"PauseGame"}},
      {SDLK_ESCAPE, KMOD_NONE, {"MinimiseWindow"}},
      {SDLK_F1, KMOD_NONE, {"GameHelp"}},
      {SDLK_F2, KMOD_NONE, {"ShowMenuScreen"}},
      {SDLK_F3, KMOD_NONE, {"ToggleFastbars"}},
      {SDLK_F4, KMOD_NONE, {"StopReels"}},
      {SDLK_F5, KMOD_NONE, {"SendHighScores"}},
      {SDLK_F6, KMOD_NONE, {"ToggleReelVerticalBlank"}},
      {SDLK_F7, KMOD_NONE, {"TwoFreeGamesLeft"}},
      {SDLK_F8, KMOD_NONE, {"ShowHighScores"}},
      {SDLK_F9, KMOD_NONE, {"RemoveMainMenu"}},
      {SDLK_F10, KMOD_NONE, {"BorrowFromBank"}},
      {SDLK_F11, KMOD_NONE, {"ToggleUltrafast"}},
      {SDLK_F12, KMOD_NONE, {"ToggleAutoplay"}},
      {SDLK_a, KMOD_NONE, {"ToggleAutoplay"}},
      {SDLK_b, KMOD_SHIFT, {"BankAboveHalfMillion"}},
      {SDLK_m, KMOD_NONE, {"ToggleMainMenu"}},
      {SDLK_s, KMOD_SHIFT, {"SendHighScores"}},
      {SDLK_o, KMOD_NONE, {"OpenBank(0)"}},
      {SDLK_u, KMOD_NONE, {"ToggleUltrafast"}},
      {SDLK_w, KMOD_RSHIFT, {"ToggleWinCounter"}},
      // Keys of no command, and letters typed with Ctrl or Alt, still show the win.
      {SDLK_x, KMOD_NONE, {}},
      {SDLK_s, KMOD_CTRL, {}},
      {SDLK_a, KMOD_CTRL, {}},
      {SDLK_m, KMOD_LALT, {}},
  };
  for (const KeyCase& c : cases) {
    std::vector<std::string> expected = {"ShowFinalWin"};
    expected.insert(expected.end(), c.Made.begin(), c.Made.end());
    EXPECT_EQ(Press(c.Key, c.Mod, false), expected) << SDL_GetKeyName(c.Key) << " mod " << c.Mod;
  }
}

TEST(KeyboardTest, AHeldKeyRepeatsNoGameStartButItsOtherRequests) {
  for (SDL_Keycode key : {SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE, SDLK_F12, SDLK_a}) {
    EXPECT_THAT(Press(key, KMOD_NONE, false, true), ElementsAre("ShowFinalWin"))
        << SDL_GetKeyName(key);
  }
  EXPECT_THAT(Press(SDLK_F4, KMOD_NONE, false, true), ElementsAre("ShowFinalWin", "StopReels"));
}

TEST(KeyboardTest, AltF4ClosesAtOnceEvenOverThePaytable) {
  EXPECT_THAT(Press(SDLK_F4, KMOD_LALT, false), ElementsAre("CloseGame"));
  EXPECT_THAT(Press(SDLK_F4, KMOD_RALT, true), ElementsAre("CloseGame"));
}

// The desktop's full-screen key switches the window, even over the paytable, and plays no game.
TEST(KeyboardTest, AltEnterSwitchesFullScreenAndWindow) {
  EXPECT_THAT(Press(SDLK_RETURN, KMOD_LALT, false), ElementsAre("ToggleFullScreen"));
  EXPECT_THAT(Press(SDLK_KP_ENTER, KMOD_RALT, true), ElementsAre("ToggleFullScreen"));
}

TEST(KeyboardTest, ThePaytableAndLoneModifiersLetNoKeyThrough) {
  for (SDL_Keycode key : {SDLK_RETURN, SDLK_SPACE, SDLK_F2, SDLK_b, SDLK_ESCAPE}) {
    EXPECT_THAT(Press(key, KMOD_NONE, true), IsEmpty()) << SDL_GetKeyName(key);
  }
  for (SDL_Keycode key : {SDLK_LALT, SDLK_RSHIFT, SDLK_LCTRL}) {
    EXPECT_THAT(Press(key, KMOD_NONE, false), IsEmpty()) << SDL_GetKeyName(key);
  }
}

}  // namespace
}  // namespace zolbrant::gui_test
