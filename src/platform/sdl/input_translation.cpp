/*
 * Converts SDL events into the game's own InputEvent, key and modifier bits, and drops what the
 * game does not use. TranslateEvent switches on the event type and hands the key, button and
 * window details to TranslateKey, TranslateModifiers, TranslateButton and WindowEvent. Anything
 * unmatched yields std::nullopt rather than an event of some default kind. A key the game does not
 * name still arrives as a KeyDown or KeyUp, with Key::Unknown.
 */
#include "platform/sdl/input_translation.h"

namespace zolbrant {

// Letters, digits and F1..F12 use SDL's consecutive codes: SDLK_c gives LetterKey('C'), SDLK_7
// gives DigitKey(7) and SDLK_F3 gives FunctionKey(3). Left and right Shift, Ctrl, Alt and Gui each
// fold into one key, while keypad Enter stays apart from Return.
Key TranslateKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return LetterKey(static_cast<char>('A' + (key - SDLK_a)));
  if (key >= SDLK_0 && key <= SDLK_9) return DigitKey(key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return FunctionKey(1 + (key - SDLK_F1));
  switch (key) {
    case SDLK_RETURN:
      return Key::Return;
    case SDLK_KP_ENTER:
      return Key::KeypadEnter;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_PAUSE:
      return Key::Pause;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_INSERT:
      return Key::Insert;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_PAGEUP:
      return Key::PageUp;
    case SDLK_PAGEDOWN:
      return Key::PageDown;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return Key::Ctrl;
    case SDLK_LALT:
    case SDLK_RALT:
      return Key::Alt;
    case SDLK_LGUI:
    case SDLK_RGUI:
      return Key::Gui;
    case SDLK_CAPSLOCK:
      return Key::CapsLock;
    case SDLK_NUMLOCKCLEAR:
      return Key::NumLock;
    case SDLK_SCROLLLOCK:
      return Key::ScrollLock;
    case SDLK_MODE:
      return Key::Mode;
    default:
      return Key::Unknown;
  }
}

// Each SDL group mask covers both sides, so KMOD_LALT or KMOD_RALT alone sets kModAlt. The Num,
// Caps and Mode lock bits are dropped.
std::uint8_t TranslateModifiers(Uint16 mod) {
  std::uint8_t out = 0;
  if ((mod & KMOD_SHIFT) != 0) out |= kModShift;
  if ((mod & KMOD_CTRL) != 0) out |= kModCtrl;
  if ((mod & KMOD_ALT) != 0) out |= kModAlt;
  if ((mod & KMOD_GUI) != 0) out |= kModGui;
  return out;
}

namespace {

// Only left, right and middle are named; extra buttons such as SDL_BUTTON_X1 all become Other.
MouseButton TranslateButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return MouseButton::Other;
  }
}

// Only the listed window events are kept; moves, SDL_WINDOWEVENT_RESIZED and the rest give
// nothing. The new width and height arrive through SIZE_CHANGED, in data1 and data2.
std::optional<InputEvent> WindowEvent(const SDL_WindowEvent& window) {
  InputEvent out;
  switch (window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      out.Type = InputEvent::Kind::Resized;
      out.X = window.data1;
      out.Y = window.data2;
      return out;
    case SDL_WINDOWEVENT_EXPOSED:
      out.Type = InputEvent::Kind::Exposed;
      return out;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      out.Type = InputEvent::Kind::FocusGained;
      return out;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      out.Type = InputEvent::Kind::FocusLost;
      return out;
    case SDL_WINDOWEVENT_LEAVE:
      out.Type = InputEvent::Kind::PointerLeft;
      return out;
    case SDL_WINDOWEVENT_CLOSE:
      out.Type = InputEvent::Kind::CloseRequested;
      return out;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<InputEvent> TranslateEvent(const SDL_Event& event) {
  InputEvent out;
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.Type = event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
      out.KeyCode = TranslateKey(event.key.keysym.sym);
      out.Modifiers = TranslateModifiers(event.key.keysym.mod);
      // True for the key-down events SDL repeats while a key is held, false for the first press.
      out.Repeat = event.key.repeat != 0;
      return out;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      out.Type = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown
                                                   : InputEvent::Kind::MouseUp;
      out.Button = TranslateButton(event.button.button);
      out.X = event.button.x;
      out.Y = event.button.y;
      return out;
    case SDL_MOUSEMOTION:
      out.Type = InputEvent::Kind::MouseMove;
      out.X = event.motion.x;
      out.Y = event.motion.y;
      return out;
    case SDL_MOUSEWHEEL:
      out.Type = InputEvent::Kind::Wheel;
      out.WheelX = static_cast<float>(event.wheel.x);
      out.WheelY = static_cast<float>(event.wheel.y);
      return out;
    case SDL_TEXTINPUT:
      out.Type = InputEvent::Kind::Text;
      // The event's buffer is a zero-terminated UTF-8 string, and it is read up to that zero.
      out.Text = event.text.text;
      return out;
    case SDL_WINDOWEVENT:
      return WindowEvent(event.window);
    // Lost render targets and a lost render device are passed on as events of their own, not
    // dropped like other unmatched types.
    case SDL_RENDER_TARGETS_RESET:
      out.Type = InputEvent::Kind::SurfacesLost;
      return out;
    case SDL_RENDER_DEVICE_RESET:
      out.Type = InputEvent::Kind::DeviceLost;
      return out;
    default:
      return std::nullopt;
  }
}

}  // namespace zolbrant
