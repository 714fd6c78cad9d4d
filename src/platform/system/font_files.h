#pragma once
#include <string>
#include <string_view>

namespace zolbrant {

// The font file that stands in for a font the game names by its Windows name and style, or
// empty when none is installed. Verdana and Arial are not free, so the metric-compatible DejaVu
// Sans and Liberation Sans stand in for them; any other name falls back to Arial's stand-in, as
// a missing font did on the original platform. The synthetic flags say the style was not found
// and must be drawn slanted or emboldened.
std::string FindFontFile(std::string_view name, bool bold, bool italic, bool* synthetic_bold,
                         bool* synthetic_italic);

// Lower-case ASCII, for comparing font names.
std::string LowerFontName(std::string_view name);

}  // namespace zolbrant
