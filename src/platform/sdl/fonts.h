#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/canvas.h"

namespace zolbrant {

// Open fonts by name, size and style, from the files FindFontFile picks. Sizes are points at
// 96 dots per inch, the resolution the game's layout was made for.
class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Null when no usable font file exists on this machine; text then draws nothing.
  TTF_Font* Get(const FontSpec& spec);

 private:
  using Key = std::tuple<std::string, int, bool, bool>;
  std::map<Key, TTF_Font*> fonts_;
  bool ttf_ready_ = false;
};

}  // namespace zolbrant
