#pragma once
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace zolbrant {

// One picture held by the drawing device, cut into equally sized frames numbered from 0, left to
// right, then top to bottom. A frame size of 0 means the whole picture.
struct ImageItem {
  std::string Name;
  // The device's own picture (an SDL texture on the desktop); null while there is none.
  void* Texture = nullptr;
  int Width = 0;
  int Height = 0;
  int FrameWidth = 0;
  int FrameHeight = 0;
  // Every pixel is fully opaque: it is copied rather than blended, which is much cheaper.
  bool Opaque = false;

  int FrameW() const { return FrameWidth > 0 ? FrameWidth : Width; }
  int FrameH() const { return FrameHeight > 0 ? FrameHeight : Height; }
  int Columns() const { return FrameW() > 0 ? Width / FrameW() : 0; }
  int Rows() const { return FrameH() > 0 ? Height / FrameH() : 0; }
  int FrameCount() const { return Columns() * Rows(); }

  // The part of the picture that holds one frame; false for a frame it does not have.
  bool FrameRect(int frame, Rect* rect) const {
    if (Texture == nullptr || frame < 0 || frame >= FrameCount()) return false;
    const int columns = Columns();
    *rect = Rect{(frame % columns) * FrameW(), (frame / columns) * FrameH(), FrameW(), FrameH()};
    return true;
  }
};

// Pictures are looked up by name ignoring case, as the artwork's file names vary in it.
inline bool SamePictureName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace zolbrant
