/*
 * Builds the game's three text styles from repeated Canvas::Text calls. The outlined and shadowed
 * styles first draw the text at one-pixel offsets in the second colour, then draw it once more in
 * the main colour, so the main colour always ends on top.
 */
#include "presentation/text_drawing.h"

#include <array>
#include <string>

namespace zolbrant {
namespace {

// An empty font name falls back to Arial.
FontSpec Spec(std::string_view font, int size, bool bold, bool italic) {
  return FontSpec{font.empty() ? std::string("Arial") : std::string(font), size, bold, italic};
}

}  // namespace

void DrawPlainText(Canvas& canvas, std::string_view text, std::string_view font, int x, int y,
                   int size, bool bold, bool italic, Colour colour) {
  canvas.Text(Surface::Main, Spec(font, size, bold, italic), colour, x, y, text);
}

void DrawOutlinedText(Canvas& canvas, Surface surface, std::string_view text, std::string_view font,
                      int x, int y, int size, bool bold, bool italic, Colour outline,
                      Colour colour) {
  const FontSpec spec = Spec(font, size, bold, italic);
  // Six offsets rather than eight: the two missing corners are covered by the strokes anyway.
  constexpr std::array<Point, 6> kOffsets = {{{0, -1}, {0, 1}, {-1, -1}, {-1, 0}, {1, 1}, {1, 0}}};
  // Each offset is one pixel, so the outline is one pixel thick. The main-colour pass after the
  // loop must come last to cover the outline copies' centres.
  for (Point d : kOffsets) canvas.Text(surface, spec, outline, x + d.x, y + d.y, text);
  canvas.Text(surface, spec, colour, x, y, text);
}

void DrawShadowText(Canvas& canvas, std::string_view text, std::string_view font, int x, int y,
                    int size, bool bold, bool italic, Colour shadow, Colour colour) {
  const FontSpec spec = Spec(font, size, bold, italic);
  // The shadow is drawn first at (+1, +1), and the main colour then covers it wherever the two
  // overlap.
  canvas.Text(Surface::Reel, spec, shadow, x + 1, y + 1, text);
  canvas.Text(Surface::Reel, spec, colour, x, y, text);
}

}  // namespace zolbrant
