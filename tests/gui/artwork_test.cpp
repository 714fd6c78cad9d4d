// The pictures compiled into the program: every image list item is there, decodes, has the
// size the drawing code cuts its frames from, and carries real artwork.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/geometry.h"
#include "presentation/artwork.h"

namespace zolbrant {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Decodes an embedded picture into 32-bit RGBA so pixels can be read directly.
Surface Decode(std::string_view name) {
  const EmbeddedPicture* picture = FindEmbeddedPicture(name);
  if (picture == nullptr) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(picture->Data, static_cast<int>(picture->Size));
  Surface loaded(IMG_Load_RW(rw, 1));
  if (!loaded) return nullptr;
  return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

struct Rgba {
  int r, g, b, a;
};

Rgba Pixel(const SDL_Surface* s, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
  const std::uint8_t* p = row + x * 4;
  return Rgba{p[0], p[1], p[2], p[3]};
}

double Luma(Rgba c) {
  return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

// Mean absolute colour difference between two equally sized areas.
double AreaDifference(const SDL_Surface* s, Rect a, Rect b) {
  double sum = 0;
  for (int y = 0; y < a.h; ++y) {
    for (int x = 0; x < a.w; ++x) {
      const Rgba p = Pixel(s, a.x + x, a.y + y);
      const Rgba q = Pixel(s, b.x + x, b.y + y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
  }
  return sum / (3.0 * a.w * a.h);
}

double LumaDeviation(const SDL_Surface* s, Rect area) {
  double sum = 0, sum2 = 0;
  const double n = static_cast<double>(area.w) * area.h;
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) {
      const double l = Luma(Pixel(s, x, y));
      sum += l;
      sum2 += l * l;
    }
  }
  const double mean = sum / n;
  return std::sqrt(std::max(0.0, sum2 / n - mean * mean));
}

Rect Frame(int index, int columns, int w, int h) {
  return Rect{(index % columns) * w, (index / columns) * h, w, h};
}

struct Expected {
  const char* name;
  int width;
  int height;
};

// The image list: names and picture sizes the drawing code relies on.
constexpr Expected kItems[] = {
    {"King", 135, 128},
    {"Queen", 135, 128},
    {"Jack", 135, 128},
    {"Flower", 135, 128},
    {"Mitclan", 135, 128},
    {"Scatter", 1350, 768},
    {"Thing", 135, 128},
    {"Tlaloc", 138, 140},
    {"Wildcard", 1755, 256},
    {"Ace", 135, 128},
    {"GoldSun", 135, 128},
    {"Morvishface", 135, 128},
    {"Sidegod", 135, 128},
    {"Flasher", 135, 128},
    {"RS", 5, 801},
    {"GameBG", 800, 600},
    {"Main Background", 800, 600},
    {"Menuscreen", 800, 600},
    {"Buttons", 800, 1170},
    {"Paytable", 800, 600},
    {"LargeSundisk", 566, 568},
    {"Flower feature", 800, 600},
    {"HSBack", 800, 600},
    {"DRB", 420, 60},
    {"RTBackNew", 800, 600},
    {"RTWheelNew", 3540, 275},
    {"RChip", 42, 31},
    {"RTSelector", 30, 30},
    {"RTNewRedblack", 705, 222},
    {"RTRedblackNew", 78, 39},
};

TEST(Artwork, EveryImageListItemDecodesAtItsSize) {
  for (const Expected& item : kItems) {
    SCOPED_TRACE(item.name);
    Surface s = Decode(item.name);
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, item.width);
    EXPECT_EQ(s->h, item.height);
  }
}

TEST(Artwork, LookupIgnoresCaseAndNamesAreUnique) {
  const EmbeddedPicture* bg = FindEmbeddedPicture("Main Background");
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(FindEmbeddedPicture("main BACKGROUND"), bg);
  EXPECT_EQ(FindEmbeddedPicture("gamebg"), FindEmbeddedPicture("GameBG"));
  EXPECT_EQ(FindEmbeddedPicture("Main Backgroun"), nullptr);
  EXPECT_EQ(FindEmbeddedPicture("Left Blank"), nullptr);  // symbol 0 has no picture
  EXPECT_EQ(FindEmbeddedPicture(""), nullptr);

  std::set<std::string> seen;
  for (const EmbeddedPicture& p : EmbeddedPictures()) {
    std::string lower(p.Name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(seen.insert(lower).second) << "duplicate picture " << p.Name;
    EXPECT_GT(p.Size, 8u);
  }
  // Symbols come first in symbol-id order.
  ASSERT_GE(EmbeddedPictures().size(), 14u);
  EXPECT_EQ(EmbeddedPictures()[0].Name, "King");
  EXPECT_EQ(EmbeddedPictures()[13].Name, "Flasher");
}

// Each symbol is drawn opaque into its cell: it must be a real, distinct picture.
TEST(Artwork, SymbolTilesAreOpaqueDetailedAndDistinct) {
  constexpr std::array<const char*, 14> kSymbols = {
      "King",   "Queen",    "Jack", "Flower",  "Mitclan",     "Scatter", "Thing",
      "Tlaloc", "Wildcard", "Ace",  "GoldSun", "Morvishface", "Sidegod", "Flasher"};
  std::array<Surface, kSymbols.size()> tiles;
  const Rect cell{0, 0, 135, 128};
  for (std::size_t i = 0; i < kSymbols.size(); ++i) {
    SCOPED_TRACE(kSymbols[i]);
    tiles[i] = Decode(kSymbols[i]);
    ASSERT_NE(tiles[i], nullptr);
    EXPECT_GT(LumaDeviation(tiles[i].get(), cell), 25.0);
    int transparent = 0;
    for (int y = 0; y < cell.h; ++y)
      for (int x = 0; x < cell.w; ++x) transparent += Pixel(tiles[i].get(), x, y).a < 255;
    EXPECT_EQ(transparent, 0);
  }
  // Two symbols that look alike would be misread on the reels.
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    for (std::size_t j = i + 1; j < tiles.size(); ++j) {
      double sum = 0;
      for (int y = 0; y < cell.h; ++y) {
        for (int x = 0; x < cell.w; ++x) {
          const Rgba p = Pixel(tiles[i].get(), x, y), q = Pixel(tiles[j].get(), x, y);
          sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
      }
      EXPECT_GT(sum / (3.0 * cell.w * cell.h), 12.0) << kSymbols[i] << " vs " << kSymbols[j];
    }
  }
}

// The animation cycles over frames first..last and then starts again at first: every step
// moves, and the wrap is no bigger a jump than the steps inside the cycle.
void ExpectSmoothLoop(const char* name, int columns, int fw, int fh, int first, int last) {
  SCOPED_TRACE(name);
  Surface s = Decode(name);
  ASSERT_NE(s, nullptr);
  double largest_step = 0;
  for (int f = first; f < last; ++f) {
    const double step =
        AreaDifference(s.get(), Frame(f, columns, 135, 128), Frame(f + 1, columns, 135, 128));
    EXPECT_GT(step, 0.05) << "frames " << f << " and " << f + 1 << " are the same";
    largest_step = std::max(largest_step, step);
  }
  const double wrap =
      AreaDifference(s.get(), Frame(last, columns, fw, fh), Frame(first, columns, fw, fh));
  EXPECT_LE(wrap, largest_step * 1.25 + 0.5);
}

TEST(Artwork, AnimationsMoveAndLoop) {
  ExpectSmoothLoop("Scatter", 10, 135, 128, 1, 59);
  ExpectSmoothLoop("Wildcard", 13, 135, 128, 1, 23);
  ExpectSmoothLoop("RTWheelNew", 12, 295, 275, 0, 11);  // the wheel turns through all 12
}

// Button bar frame i shows button i pressed: it differs from the resting frame at that
// button's face and nowhere else, so a press never disturbs its neighbours.
TEST(Artwork, ButtonBarPressedFramesChangeOnlyTheirButton) {
  struct Face {
    int x1, x2, y1, y2;
  };
  // Button 1..12 in bar coordinates (the bar's top is at y 510 on the screen).
  constexpr Face kFaces[13] = {{},
                               {105, 187, 37, 63},
                               {224, 306, 37, 63},
                               {343, 425, 37, 63},
                               {463, 545, 37, 63},
                               {583, 665, 37, 63},
                               {693, 768, 15, 55},
                               {120, 202, 4, 30},
                               {233, 315, 4, 30},
                               {345, 427, 4, 30},
                               {457, 539, 4, 30},
                               {574, 656, 4, 30},
                               {25, 90, 18, 63}};
  Surface s = Decode("Buttons");
  ASSERT_NE(s, nullptr);
  constexpr int kMargin = 3;  // a pushed-in face may move its edge shadow by a pixel or two
  for (int i = 1; i <= 12; ++i) {
    SCOPED_TRACE(i);
    const Face f = kFaces[i];
    int inside = 0, outside = 0;
    for (int y = 0; y < 90; ++y) {
      for (int x = 0; x < 800; ++x) {
        const Rgba p = Pixel(s.get(), x, y), q = Pixel(s.get(), x, 90 * i + y);
        const bool changed = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 6;
        if (!changed) continue;
        const bool near = x >= f.x1 - kMargin && x <= f.x2 + kMargin && y >= f.y1 - kMargin &&
                          y <= f.y2 + kMargin;
        (near ? inside : outside) += 1;
      }
    }
    const int area = (f.x2 - f.x1 + 1) * (f.y2 - f.y1 + 1);
    EXPECT_GT(inside, area / 3);
    EXPECT_EQ(outside, 0);
  }
}

// The sun disk is drawn over the reels: clear around it, solid in the middle.
TEST(Artwork, LargeSunDiskIsClearAroundItsDisk) {
  Surface s = Decode("LargeSundisk");
  ASSERT_NE(s, nullptr);
  for (auto [x, y] : {std::pair{0, 0}, std::pair{565, 0}, std::pair{0, 567}, std::pair{565, 567}}) {
    EXPECT_EQ(Pixel(s.get(), x, y).a, 0) << x << "," << y;
  }
  const Rgba centre = Pixel(s.get(), 283, 284);
  EXPECT_EQ(centre.a, 255);
  EXPECT_GT(centre.r + centre.g + centre.b, 0);  // never the black that a colour key would punch
}

}  // namespace
}  // namespace zolbrant
