#pragma once
#include <span>
#include <string_view>

#include "platform/embedded_file.h"

namespace zolbrant {

// A picture compiled into the program: the PNG file's bytes, ready for IMG_Load_RW, named as in
// the image list ("King", "Main Background"). The pictures are rendered from the SVG sources in
// assets/art when the program is built, so the game needs no picture files at run time.
using EmbeddedPicture = EmbeddedFile;

// Every embedded picture, symbols first in symbol-id order (King = element 0).
std::span<const EmbeddedPicture> EmbeddedPictures();

// The picture with this name, compared without regard to case; nullptr when there is none.
const EmbeddedPicture* FindEmbeddedPicture(std::string_view name);

}  // namespace zolbrant
