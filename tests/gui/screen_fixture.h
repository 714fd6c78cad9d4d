#pragma once
// A real main window on SDL's offscreen driver, drawing test pictures in which every symbol is
// a flat colour of its own (and every animation frame its own shade), so one pixel tells which
// picture and frame were drawn there.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "engine/paylines.h"
#include "engine/reels.h"
#include "engine/session.h"
#include "engine/symbols.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/desktop_host.h"
#include "platform/sdl/game_window.h"

namespace zolbrant::gui_test {

inline Colour SymbolColour(int id, int frame = 0) {
  return Colour{static_cast<std::uint8_t>(16 + 15 * id), static_cast<std::uint8_t>(3 * frame), 160};
}
inline constexpr Colour kFlasherGold{250, 200, 40};
inline constexpr int kFlasherBorder = 10;
inline constexpr Colour kSeparator{200, 200, 200};
inline constexpr Colour kGameBackground{30, 60, 30};
inline constexpr Colour kStartBackground{60, 20, 60};
inline constexpr Colour kSunDisk{255, 220, 0};
inline Colour BarColour(int frame) {
  return Colour{static_cast<std::uint8_t>(40 + 10 * frame), 40, 90};
}
inline Colour CurtainColour(int frame) {
  return Colour{10, static_cast<std::uint8_t>(100 + 100 * frame), 10};
}

inline std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Pictures at the sizes and frame layouts of the game's own, encoded as PNG like the artwork.
class TestPictures {
 public:
  TestPictures() {
    for (int id = 1; id <= kSymbolCount; ++id) {
      const std::string name(kSymbolPictureNames[static_cast<std::size_t>(id)]);
      int w = 135;
      int h = 128;
      if (id == kScatter) w = 1350, h = 768;
      if (id == kWildcard) w = 1755, h = 256;
      if (id == kTlaloc) w = 138, h = 140;
      AddFrames(name, w, h, 135, 128, [id](int f) { return SymbolColour(id, f); });
    }
    // The highlight frame: a gold border around a see-through middle.
    SDL_Surface* flasher = NewSurface(135, 128);
    SDL_FillRect(flasher, nullptr,
                 SDL_MapRGBA(flasher->format, kFlasherGold.R, kFlasherGold.G, kFlasherGold.B, 255));
    SDL_Rect middle{kFlasherBorder, kFlasherBorder, 135 - 2 * kFlasherBorder,
                    128 - 2 * kFlasherBorder};
    SDL_FillRect(flasher, &middle, SDL_MapRGBA(flasher->format, 0, 0, 0, 0));
    Store("Flasher", flasher);
    AddFrames("RS", 5, 801, 5, 801, [](int) { return kSeparator; });
    AddFrames("GameBG", 800, 600, 800, 600, [](int) { return kGameBackground; });
    AddFrames("Main Background", 800, 600, 800, 600, [](int) { return kStartBackground; });
    AddFrames("Buttons", 800, 1170, 800, 90, BarColour);
    AddFrames("Flower feature", 800, 600, 400, 600, CurtainColour);
    // The disk: opaque inside a circle, clear around it.
    SDL_Surface* disk = NewSurface(566, 568);
    auto* px = static_cast<std::uint32_t*>(disk->pixels);
    for (int y = 0; y < 568; ++y) {
      for (int x = 0; x < 566; ++x) {
        const int dx = x - 283;
        const int dy = y - 284;
        const bool inside = dx * dx + dy * dy < 270 * 270;
        px[y * (disk->pitch / 4) + x] =
            inside ? SDL_MapRGBA(disk->format, kSunDisk.R, kSunDisk.G, kSunDisk.B, 255)
                   : SDL_MapRGBA(disk->format, 0, 0, 0, 0);
      }
    }
    Store("LargeSundisk", disk);
  }

  PictureSource Source() const {
    return [this](std::string_view name) -> std::span<const std::uint8_t> {
      auto it = png_.find(Lower(std::string(name)));
      if (it == png_.end()) return {};
      return it->second;
    };
  }

 private:
  static SDL_Surface* NewSurface(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  }

  template <typename ColourOf>
  void AddFrames(const std::string& name, int w, int h, int fw, int fh, ColourOf colour_of) {
    SDL_Surface* s = NewSurface(w, h);
    const int columns = w / fw;
    for (int row = 0; row < h / fh; ++row) {
      for (int col = 0; col < columns; ++col) {
        const Colour c = colour_of(row * columns + col);
        SDL_Rect r{col * fw, row * fh, fw, fh};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.R, c.G, c.B, 255));
      }
    }
    Store(name, s);
  }

  void Store(const std::string& name, SDL_Surface* s) {
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(s->w) * s->h * 4 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    IMG_SavePNG_RW(s, rw, 0);
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    png_[Lower(name)] = std::move(buffer);
  }

  std::map<std::string, std::vector<std::uint8_t>> png_;
};

// One read-back of a surface.
struct Pixels {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Argb;
  Colour At(int x, int y) const {
    const std::uint32_t p = Argb.at(static_cast<std::size_t>(y) * Width + x);
    return Colour{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                  static_cast<std::uint8_t>(p)};
  }
};

inline std::string Describe(Colour c) {
  char text[32];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.R, c.G, c.B);
  return text;
}

// A fresh session with a known window: strip entries cycle through symbols 1..13.
inline void PrepareSession(GameSession& session) {
  session.Machine.GameName = "Zolbrant";
  session.Machine.RowCount = 3;
  session.Machine.ReelCount = 5;
  session.Options.RunInWindow = true;
  EnterPayLines(session.Pays, session.Machine);
  ActivateAllPaylines(session.Pays);
  for (int reel = 1; reel <= kMaxReels; ++reel) {
    for (int entry = 1; entry <= kStripLength; ++entry) {
      session.Reels.ReelStrips[static_cast<std::size_t>(reel)][static_cast<std::size_t>(entry)] =
          (reel * 3 + entry) % 13 + 1;
    }
    session.Reels.ReelStates[static_cast<std::size_t>(reel)].Position = (reel * 7) % kStripLength;
  }
  SetReelContents(session.Reels, session.Machine);
}

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The software renderer draws straight into the window's own pixels; without this SDL
    // would show them through a hidden GL renderer, loading drivers the tests do not need.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    PrepareSession(session_);
    sdl_window_ = std::make_unique<SdlGameWindow>();
    window_ = std::make_unique<MainWindow>(session_, host_, *sdl_window_);
    WindowOptions options;
    options.ForceFullScreen = false;
    options.RunInWindow = true;
    std::string error;
    ASSERT_TRUE(window_->Open(options, &error, pictures_.Source())) << error;
    Surfaces().SetPaced(false);
  }

  void TearDown() override {
    window_.reset();
    sdl_window_.reset();
    SDL_Quit();
  }

  // The SDL canvas, which can read its pixels back.
  SdlCanvas& Surfaces() { return static_cast<SdlCanvas&>(window_->Surfaces()); }
  GameScreen& Screen() { return window_->Screen(); }
  Pixels Read(Surface surface) {
    Pixels p;
    const Point size = Surfaces().Size(surface);
    p.Width = size.x;
    p.Height = size.y;
    p.Argb = Surfaces().ReadSurface(surface);
    return p;
  }
  Pixels ReadFrame() {
    Pixels p;
    p.Argb = Surfaces().ReadComposedFrame(&p.Width, &p.Height);
    return p;
  }
  // The middle of a window cell on the reel surface (away from any highlight border).
  static Point CellMiddle(int cell) {
    const int reel = (cell - 1) % 5 + 1;
    const int row = (cell - 1) / 5 + 1;
    return Point{142 * (reel - 1) + 67, 128 * (row - 1) + 64};
  }

  TestPictures pictures_;
  GameSession session_;
  DesktopHost host_;
  std::unique_ptr<SdlGameWindow> sdl_window_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace zolbrant::gui_test
