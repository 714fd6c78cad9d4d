#pragma once
#include <cstdint>
#include <string>

namespace zolbrant {

// The keys the game, its menus and its boxes tell apart. Letters, digits and function keys are
// each one run, so Key::A + n is the n-th letter.
enum class Key : std::uint16_t {
  Unknown = 0,
  Return,
  KeypadEnter,
  Space,
  Escape,
  Pause,
  Tab,
  Backspace,
  Delete,
  Insert,
  Home,
  End,
  PageUp,
  PageDown,
  Left,
  Right,
  Up,
  Down,
  // Keys that only modify others.
  Shift,
  Ctrl,
  Alt,
  Gui,
  CapsLock,
  NumLock,
  ScrollLock,
  Mode,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Count,
};

constexpr Key LetterKey(char upper) {
  return static_cast<Key>(static_cast<int>(Key::A) + (upper - 'A'));
}
constexpr Key DigitKey(int digit) {
  return static_cast<Key>(static_cast<int>(Key::Digit0) + digit);
}
constexpr Key FunctionKey(int number) {
  return static_cast<Key>(static_cast<int>(Key::F1) + number - 1);
}
constexpr bool IsModifierKey(Key key) {
  return key >= Key::Shift && key <= Key::Mode;
}

// Modifier keys held with a key or a click, as bits.
enum KeyModifier : std::uint8_t {
  kModShift = 1,
  kModCtrl = 2,
  kModAlt = 4,
  kModGui = 8,
};

enum class MouseButton : std::uint8_t { Left, Right, Middle, Other };

// What the player (or the system) did to the game's window, as the game sees it: keys, the
// mouse, typed text and what happened to the window. Positions are in window pixels.
struct InputEvent {
  enum class Kind : std::uint8_t {
    KeyDown,
    KeyUp,
    MouseDown,
    MouseUp,
    MouseMove,
    Wheel,
    Text,
    Resized,
    Exposed,
    FocusGained,
    FocusLost,
    PointerLeft,
    CloseRequested,  // the window's close box
    SurfacesLost,    // the drawing targets were lost: draw everything again
    DeviceLost,      // the whole drawing device was lost: pictures must be made again too
  };

  Kind Type = Kind::KeyDown;
  Key KeyCode = Key::Unknown;
  std::uint8_t Modifiers = 0;  // KeyModifier bits
  bool Repeat = false;         // a key held down, repeating
  MouseButton Button = MouseButton::Left;
  int X = 0;
  int Y = 0;
  float WheelX = 0;
  float WheelY = 0;
  std::string Text;  // UTF-8, for Kind::Text

  bool HasModifier(KeyModifier modifier) const { return (Modifiers & modifier) != 0; }
  bool IsWindowEvent() const { return Type >= Kind::Resized; }
};

}  // namespace zolbrant
