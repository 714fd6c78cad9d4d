/*
 * Opens TrueType fonts on demand and keeps each one open until the cache is destroyed, keyed by
 * lowercased name, point size, bold and italic. Get returns a cached entry first and otherwise
 * asks FindFontFile for a file.
 */
#include "platform/sdl/fonts.h"

#include "platform/system/font_files.h"

namespace zolbrant {

FontCache::FontCache() {
  ttf_ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
}

FontCache::~FontCache() {
  for (auto& [key, font] : fonts_) {
    if (font != nullptr) TTF_CloseFont(font);
  }
  // TTF keeps a reference count, so this pairs with the TTF_Init above.
  if (ttf_ready_) TTF_Quit();
}

TTF_Font* FontCache::Get(const FontSpec& spec) {
  if (!ttf_ready_ || spec.Points <= 0) return nullptr;
  Key key{LowerFontName(spec.Name), spec.Points, spec.Bold, spec.Italic};
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  bool synthetic_bold = false;
  bool synthetic_italic = false;
  const std::string path =
      FindFontFile(spec.Name, spec.Bold, spec.Italic, &synthetic_bold, &synthetic_italic);
  TTF_Font* font = nullptr;
  if (!path.empty()) {
    constexpr unsigned kWindowsDpi = 96;
    font = TTF_OpenFontDPI(path.c_str(), spec.Points, kWindowsDpi, kWindowsDpi);
    if (font != nullptr) {
      // SDL_ttf draws bold or italic itself only where FindFontFile found no file with that style.
      int style = TTF_STYLE_NORMAL;
      if (synthetic_bold) style |= TTF_STYLE_BOLD;
      if (synthetic_italic) style |= TTF_STYLE_ITALIC;
      TTF_SetFontStyle(font, style);
      TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
  }
  // A null font is stored too, so a missing file is not searched for again.
  fonts_.emplace(std::move(key), font);
  return font;
}

}  // namespace zolbrant
