/*
 * Lists the pictures the game loads, provides the compiled-in artwork as the picture source, and
 * fixes the frame widths some animated pictures need. GamePictures puts the symbols first, each
 * cut into 135 by 128 frames and keyed by its id, and then the named pictures with their own frame
 * sizes and the screen tag that says which screen draws them.
 */
#include "presentation/picture_catalogue.h"

#include <array>
#include <cstddef>

#include "engine/symbols.h"
#include "presentation/artwork.h"

namespace zolbrant {
namespace {

// Pictures found by name, with the frame layout stored with them.
constexpr std::array<PictureSpec, 17> kNamedPictures = {{
    {"RS", 0, 0, false},
    {"GameBG", 0, 0, false},
    {"Main Background", 0, 0, false},
    {"Menuscreen", 0, 0, false, "menu"},
    {"Buttons", 800, 90, false},
    {"Paytable", 0, 0, false, "paytable"},
    {"HSBack", 0, 0, false, "top ten"},
    {"IHS", 0, 0, false},
    {"DRB", 60, 60, false},
    {"RChip", 0, 0, false, "roulette"},
    {"RTBackNew", 0, 0, false, "roulette"},
    {"RTWheelNew", 295, 275, false, "roulette"},
    {"RTRedblackNew", 0, 0, false, "roulette"},
    {"RTSelector", 0, 0, false, "roulette"},
    {"RTNewRedblack", 0, 0, false, "roulette"},
    {"Flower feature", 400, 600, false, "feature"},
    {"LargeSundisk", 0, 0, true, "feature"},
}};

constexpr int kSymbolFrameWidth = 135;
constexpr int kSymbolFrameHeight = 128;

}  // namespace

std::vector<PictureSpec> GamePictures() {
  std::vector<PictureSpec> pictures;
  // Symbols 1..14 by id; 0 ("Left Blank") has no picture.
  for (int id = 1; id <= kSymbolCount; ++id) {
    PictureSpec symbol;
    // kSymbolPictureNames is indexed by symbol id, so it needs an entry for every id up to
    // kSymbolCount.
    symbol.Name = kSymbolPictureNames[static_cast<std::size_t>(id)];
    symbol.FrameWidth = kSymbolFrameWidth;
    symbol.FrameHeight = kSymbolFrameHeight;
    symbol.Index = id;
    pictures.push_back(symbol);
  }
  // Named pictures come after the symbols and keep the frame sizes given in kNamedPictures, where
  // 0 means the whole picture.
  pictures.insert(pictures.end(), kNamedPictures.begin(), kNamedPictures.end());
  return pictures;
}

PictureSource EmbeddedArtwork() {
  return [](std::string_view name) -> std::span<const std::uint8_t> {
    const EmbeddedPicture* picture = FindEmbeddedPicture(name);
    // An unknown name gives an empty span, which the image list treats as a missing picture.
    if (picture == nullptr) return {};
    return {reinterpret_cast<const std::uint8_t*>(picture->Data), picture->Size};
  };
}

// PrepScreen calls this at every layout, so widths that other screens changed, such as the card
// gamble's 60, are set back each time.
void SetStandardFrameWidths(ImageList& images) {
  images.SetFrameWidth("Scatter", 135);
  images.SetFrameWidth("Wildcard", 135);
  images.SetFrameWidth("RTWheelNew", 295);
  images.SetFrameWidth("DRB", 45);
}

}  // namespace zolbrant
