/*
 * Checks HandleKeyDown one key at a time. Press wraps a key code, its modifier mask and its repeat
 * flag in a KeyDown InputEvent, runs it against a fresh RecordingCommands and returns the names of
 * the requests it made, in order. Outside the paytable every key first makes ShowFinalWin and then
 * its own request, if it has one. A held key repeats only some of its requests. Alt+F4 and
 * Alt+Enter make a single request, with or without the paytable. While the paytable is shown, and
 * for a lone modifier, no request is made at all.
 */
#include "app/keyboard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/recording_commands.h"

namespace zolbrant::gui_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One row of the table: the key, its modifier mask, and the requests expected after the leading
// ShowFinalWin. An empty list means the key makes ShowFinalWin alone.
struct KeyCase {
  Key Code;
  std::uint8_t Mod;
  std::vector<std::string> Made;  // after the final win every key shows first
};

// Each call gets its own RecordingCommands, so the result holds only this key's requests. `repeat`
// defaults to false, which is a fresh press.
std::vector<std::string> Press(Key key, std::uint8_t mod, bool paytable_shown,
                               bool repeat = false) {
  RecordingCommands commands;
  InputEvent event;
  event.Type = InputEvent::Kind::KeyDown;
  event.Repeat = repeat;
  event.KeyCode = key;
  event.Modifiers = mod;
  HandleKeyDown(event, paytable_shown, commands);
  return commands.Made;
}

TEST(KeyboardTest, EveryGameKeyShowsTheFinalWinThenMakesItsRequest) {
  const std::vector<KeyCase> cases = {
      {Key::Return, 0, {"SpinRequest"}},
      {Key::KeypadEnter, 0, {"SpinRequest"}},
      {Key::Space, 0, {"SpinRequest"}},
      {Key::Pause, 0, {"PauseGame"}},
      {Key::Escape, 0, {"MinimiseWindow"}},
      {FunctionKey(1), 0, {"GameHelp"}},
      {FunctionKey(2), 0, {"ShowMenuScreen"}},
      {FunctionKey(3), 0, {"ToggleFastbars"}},
      {FunctionKey(4), 0, {"StopReels"}},
      {FunctionKey(5), 0, {"SendHighScores"}},
      {FunctionKey(6), 0, {"ToggleReelVerticalBlank"}},
      {FunctionKey(7), 0, {"TwoFreeGamesLeft"}},
      {FunctionKey(8), 0, {"ShowHighScores"}},
      {FunctionKey(9), 0, {"RemoveMainMenu"}},
      {FunctionKey(10), 0, {"BorrowFromBank"}},
      {FunctionKey(11), 0, {"ToggleUltrafast"}},
      {FunctionKey(12), 0, {"ToggleAutoplay"}},
      {LetterKey('A'), 0, {"ToggleAutoplay"}},
      {LetterKey('B'), kModShift, {"BankAboveHalfMillion"}},
      {LetterKey('M'), 0, {"ToggleMainMenu"}},
      {LetterKey('S'), kModShift, {"SendHighScores"}},
      {LetterKey('O'), 0, {"OpenBank(0)"}},
      {LetterKey('U'), 0, {"ToggleUltrafast"}},
      {LetterKey('W'), kModShift, {"ToggleWinCounter"}},
      // Keys of no command, and letters typed with Ctrl or Alt, still show the win.
      {LetterKey('X'), 0, {}},
      {LetterKey('S'), kModCtrl, {}},
      {LetterKey('A'), kModCtrl, {}},
      {LetterKey('M'), kModAlt, {}},
  };
  for (const KeyCase& c : cases) {
    // ShowFinalWin is put in front of each row's list. For example, {Key::Return, 0,
    // {"SpinRequest"}} expects {"ShowFinalWin", "SpinRequest"}, and {LetterKey('X'), 0, {}}
    // expects {"ShowFinalWin"} alone.
    std::vector<std::string> expected = {"ShowFinalWin"};
    expected.insert(expected.end(), c.Made.begin(), c.Made.end());
    EXPECT_EQ(Press(c.Code, c.Mod, false), expected)
        << "key " << static_cast<int>(c.Code) << " mod " << int{c.Mod};
  }
}

TEST(KeyboardTest, AHeldKeyRepeatsNoGameStartButItsOtherRequests) {
  // With Repeat set, the keys that start a game or switch autoplay make only ShowFinalWin. Holding
  // them down therefore never queues more games or flips autoplay back and forth.
  for (Key key : {Key::Return, Key::KeypadEnter, Key::Space, FunctionKey(12), LetterKey('A')}) {
    EXPECT_THAT(Press(key, 0, false, true), ElementsAre("ShowFinalWin"))
        << "key " << static_cast<int>(key);
  }
  // F4 keeps its StopReels on repeat, so holding it still stops the reels.
  EXPECT_THAT(Press(FunctionKey(4), 0, false, true), ElementsAre("ShowFinalWin", "StopReels"));
}

TEST(KeyboardTest, AltF4ClosesAtOnceEvenOverThePaytable) {
  // Neither ShowFinalWin nor anything else comes before CloseGame, and the paytable flag makes no
  // difference.
  EXPECT_THAT(Press(FunctionKey(4), kModAlt, false), ElementsAre("CloseGame"));
  EXPECT_THAT(Press(FunctionKey(4), kModAlt, true), ElementsAre("CloseGame"));
}

// The desktop's full-screen key switches the window, even over the paytable, and plays no game.
TEST(KeyboardTest, AltEnterSwitchesFullScreenAndWindow) {
  EXPECT_THAT(Press(Key::Return, kModAlt, false), ElementsAre("ToggleFullScreen"));
  EXPECT_THAT(Press(Key::KeypadEnter, kModAlt, true), ElementsAre("ToggleFullScreen"));
}

TEST(KeyboardTest, ThePaytableAndLoneModifiersLetNoKeyThrough) {
  // With the paytable shown, even ShowFinalWin is held back, so the list is empty.
  for (Key key : {Key::Return, Key::Space, FunctionKey(2), LetterKey('B'), Key::Escape}) {
    EXPECT_THAT(Press(key, 0, true), IsEmpty()) << "key " << static_cast<int>(key);
  }
  for (Key key : {Key::Alt, Key::Shift, Key::Ctrl}) {
    EXPECT_THAT(Press(key, 0, false), IsEmpty()) << "key " << static_cast<int>(key);
  }
}

}  // namespace
}  // namespace zolbrant::gui_test
