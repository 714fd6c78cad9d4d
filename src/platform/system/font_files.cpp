#include "platform/system/font_files.h"

#include <array>
#include <cctype>
#include <filesystem>

namespace zolbrant {
namespace {

struct Family {
  std::string_view windows_name;  // lower case
  std::string_view folder;
  // Regular, bold, italic, bold italic.
  std::array<std::string_view, 4> files;
};

constexpr std::array<Family, 4> kFamilies = {{
    {"verdana",
     "dejavu",
     {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
      "DejaVuSans-BoldOblique.ttf"}},
    {"arial",
     "liberation2",
     {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
      "LiberationSans-BoldItalic.ttf"}},
    {"times new roman",
     "liberation2",
     {"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf", "LiberationSerif-Italic.ttf",
      "LiberationSerif-BoldItalic.ttf"}},
    {"courier new",
     "liberation2",
     {"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf", "LiberationMono-Italic.ttf",
      "LiberationMono-BoldItalic.ttf"}},
}};

constexpr std::array<std::string_view, 3> kFontRoots = {
    "/usr/share/fonts/truetype", "/usr/local/share/fonts", "/usr/share/fonts"};

}  // namespace

std::string LowerFontName(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

namespace {

// Finds a file of the family in the usual font folders; Debian also ships Liberation 1 as
// "liberation".
std::string Locate(const Family& family, std::string_view file) {
  for (std::string_view root : kFontRoots) {
    for (std::string_view folder : {family.folder, std::string_view("liberation")}) {
      std::filesystem::path p = std::filesystem::path(root) / folder / file;
      std::error_code ec;
      if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
  }
  return {};
}

const Family& FamilyFor(std::string_view name) {
  const std::string lower = LowerFontName(name);
  for (const Family& f : kFamilies) {
    if (f.windows_name == lower) return f;
  }
  return kFamilies[1];  // Arial's stand-in, as Windows substitutes a missing face
}

}  // namespace

std::string FindFontFile(std::string_view name, bool bold, bool italic, bool* synthetic_bold,
                         bool* synthetic_italic) {
  const Family& family = FamilyFor(name);
  const int wanted = (bold ? 1 : 0) + (italic ? 2 : 0);
  // The exact style first; the core font packages may lack the slanted cuts, which are then
  // slanted (or emboldened) by the renderer.
  const std::array<int, 4> order = {wanted, wanted & 1, wanted & 2, 0};
  for (int style : order) {
    std::string path = Locate(family, family.files[static_cast<std::size_t>(style)]);
    if (path.empty()) continue;
    if (synthetic_bold != nullptr) *synthetic_bold = bold && (style & 1) == 0;
    if (synthetic_italic != nullptr) *synthetic_italic = italic && (style & 2) == 0;
    return path;
  }
  if (&family != &kFamilies[1])
    return FindFontFile("Arial", bold, italic, synthetic_bold, synthetic_italic);
  return {};
}

}  // namespace zolbrant
