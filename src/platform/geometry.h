#pragma once

namespace zolbrant {

// A point and a rectangle in pixels, with y growing downwards: what the screens, the mouse and
// the canvas measure with.
struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(Point, Point) = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The right and bottom edges are outside the rectangle.
constexpr bool Contains(const Rect& rect, Point point) {
  return point.x >= rect.x && point.y >= rect.y && point.x < rect.x + rect.w &&
         point.y < rect.y + rect.h;
}

}  // namespace zolbrant
