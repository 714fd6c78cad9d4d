#pragma once
#include <string_view>

#include "platform/image_item.h"

namespace zolbrant {

// Every picture the game draws. Symbols are found by their id (the picture's index), everything
// else by name, ignoring case. A picture that is missing or cannot be decoded is simply not
// there: lookups give null and drawing it draws nothing. An item looked up earlier may have
// lost its picture since (pictures of screens shown now and then are let go while another such
// screen shows): look pictures up when drawing them.
class ImageList {
 public:
  virtual ~ImageList() = default;

  // Symbol pictures by id 1..14; null for 0 ("Left Blank" has no picture) and unknown ids.
  virtual const ImageItem* Item(int index) const = 0;
  virtual const ImageItem* Find(std::string_view name) const = 0;

  // Adds a picture the built-in table does not list (other screens' artwork), cut into frames
  // of the given size (0: the whole picture). Returns null when the source has no such picture.
  virtual const ImageItem* Add(std::string_view name, int frame_width = 0,
                               int frame_height = 0) = 0;

  // Sets the frame width whatever the stored picture says (the card gamble draws its card
  // symbols 60 wide and sets that before it draws).
  virtual void SetFrameWidth(std::string_view name, int width) = 0;

  // The drawing device lost its pictures: make every picture again.
  virtual void Reload() = 0;
};

}  // namespace zolbrant
