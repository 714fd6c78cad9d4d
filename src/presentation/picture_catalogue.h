#pragma once
#include <string_view>
#include <vector>

#include "platform/image_list.h"
#include "platform/pictures.h"

namespace zolbrant {

// Every picture the game draws: the symbols by their id, everything else by name, with the
// frame layout stored with them and the screen that alone draws it.
std::vector<PictureSpec> GamePictures();

// The start screen's pictures are decoded ahead with the game screen's; the other screens'
// are decoded when they are first shown.
inline constexpr std::string_view kStartScreen = "menu";

// The pictures compiled into the program.
PictureSource EmbeddedArtwork();

// The frame widths the game relies on whatever the stored pictures say: Scatter and Wildcard
// 135, the roulette wheel 295 and the card symbols 45.
void SetStandardFrameWidths(ImageList& images);

}  // namespace zolbrant
