#pragma once
#include <string_view>

#include "platform/canvas.h"

namespace zolbrant {

// The game's three ways of writing on its pictures. Font names are the game's own (Verdana,
// Arial); sizes are points.

// Plain text on the main surface.
void DrawPlainText(Canvas& canvas, std::string_view text, std::string_view font, int x, int y,
                   int size, bool bold, bool italic, Colour colour);

// Text with a one-pixel outline in another colour, on either surface.
void DrawOutlinedText(Canvas& canvas, Surface surface, std::string_view text, std::string_view font,
                      int x, int y, int size, bool bold, bool italic, Colour outline,
                      Colour colour);

// Text with a one-pixel drop shadow down and to the right, on the reel surface.
void DrawShadowText(Canvas& canvas, std::string_view text, std::string_view font, int x, int y,
                    int size, bool bold, bool italic, Colour shadow, Colour colour);

}  // namespace zolbrant
