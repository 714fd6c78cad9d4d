#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace zolbrant {

// Where pictures come from: the encoded picture (PNG) stored under a name, or an empty span
// when there is none. The program passes the embedded artwork; tests may pass their own.
using PictureSource = std::function<std::span<const std::uint8_t>(std::string_view name)>;

// One picture the game draws, as its picture list holds it.
struct PictureSpec {
  std::string_view Name;
  int FrameWidth = 0;  // 0: the whole picture
  int FrameHeight = 0;
  bool BlackIsClear = false;  // a picture without an alpha channel sees through black
  // The screen shown now and then that alone draws the picture; empty for pictures the game
  // screen and the window draw all the time.
  std::string_view Screen = {};
  int Index = -1;  // a symbol's id, by which it is looked up; -1 for pictures found by name
};

}  // namespace zolbrant
