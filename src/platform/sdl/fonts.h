#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace zolbrant {

// How a text is set: the game names its fonts by their Windows names and sizes in points.
struct FontSpec {
  std::string Name = "Arial";
  int Points = 10;
  bool Bold = false;
  bool Italic = false;
};

// Open fonts by name, size and style. Verdana and Arial are not free, so the metric-compatible
// DejaVu Sans and Liberation Sans stand in for them; any other name falls back to Arial's
// stand-in, as a missing font did on the original platform. Sizes are points at 96 dots per
// inch, the resolution the game's layout was made for.
class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Null when no usable font file exists on this machine; text then draws nothing.
  TTF_Font* Get(const FontSpec& spec);

  // The file that stands in for a font name and style, or empty when none is installed.
  static std::string FontFile(std::string_view name, bool bold, bool italic, bool* synthetic_bold,
                              bool* synthetic_italic);

 private:
  using Key = std::tuple<std::string, int, bool, bool>;
  std::map<Key, TTF_Font*> fonts_;
  bool ttf_ready_ = false;
};

}  // namespace zolbrant
