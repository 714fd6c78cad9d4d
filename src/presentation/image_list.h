#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/image_item.h"

namespace zolbrant {

// Where pictures come from: the encoded picture (PNG) stored under a name, or an empty span
// when there is none. The program passes the embedded artwork; tests may pass their own.
using PictureSource = std::function<std::span<const std::uint8_t>(std::string_view name)>;

// The pictures compiled into the program.
PictureSource EmbeddedArtwork();

// Every picture the game draws, loaded once into the renderer. Symbols are found by their id
// (the picture's index), everything else by name, ignoring case. A picture that is missing or
// cannot be decoded is simply not there: lookups give null and drawing it draws nothing.
class ImageList {
 public:
  ImageList(SDL_Renderer* renderer, PictureSource source);
  ~ImageList();
  ImageList(const ImageList&) = delete;
  ImageList& operator=(const ImageList&) = delete;

  // Symbol pictures by id 1..14; null for 0 ("Left Blank" has no picture) and unknown ids.
  const ImageItem* Item(int index) const;
  const ImageItem* Find(std::string_view name) const;

  // Adds a picture the built-in table does not list (other screens' artwork), cut into frames
  // of the given size (0: the whole picture). Returns null when the source has no such picture.
  const ImageItem* Add(std::string_view name, int frame_width = 0, int frame_height = 0);

  // The frame widths the game relies on whatever the stored pictures say: Scatter and
  // Wildcard 135, the roulette wheel 295 and the card symbols 45.
  void SetStandardFrameWidths();
  // The card gamble draws its card symbols 60 wide and sets that before it draws.
  void SetFrameWidth(std::string_view name, int width);

  // The renderer lost its textures: decode every picture again.
  void Reload();

 private:
  struct Entry {
    ImageItem item;
    int index = -1;               // symbol id, or -1 for pictures found by name
    bool black_is_clear = false;  // pictures without an alpha channel see through black
  };
  ImageItem* FindMutable(std::string_view name);
  bool Load(Entry& entry);

  SDL_Renderer* renderer_;
  PictureSource source_;
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace zolbrant
