// The canvas, the picture list and the composition of the two surfaces on the window.
#include "gui/screen_fixture.h"
#include "platform/frame_pacer.h"
#include "platform/sdl/image_list.h"
#include "platform/sdl/input_translation.h"
#include "presentation/picture_catalogue.h"

namespace zolbrant::gui_test {
namespace {

using CanvasTest = ScreenTest;

TEST_F(CanvasTest, PicturesAreFoundByIdOrByNameIgnoringCase) {
  ImageList& images = window_->Images();
  EXPECT_EQ(images.Item(0), nullptr) << "the blank symbol has no picture";
  ASSERT_NE(images.Item(kKing), nullptr);
  EXPECT_EQ(images.Item(kKing), images.Find("kInG"));
  EXPECT_EQ(images.Find("largesundisk"), images.Find("LargeSundisk"));
  EXPECT_EQ(images.Find("No Such Picture"), nullptr);
  EXPECT_EQ(images.Find("DRB"), nullptr) << "the test pictures have no cards";
  EXPECT_EQ(images.Item(kScatter)->FrameCount(), 60);
  EXPECT_EQ(images.Item(kWildcard)->FrameCount(), 26);
  EXPECT_EQ(images.Item(kTlaloc)->FrameCount(), 1) << "a 138 x 140 picture holds one frame";
  EXPECT_EQ(images.Find("Buttons")->FrameCount(), 13);
  EXPECT_EQ(images.Find("Flower feature")->FrameCount(), 2);
}

TEST_F(CanvasTest, MissingPicturesAndFramesDrawNothing) {
  Surfaces().Fill(Surface::Reel, kBlack);
  const std::vector<std::uint32_t> before = Surfaces().ReadSurface(Surface::Reel);
  Surfaces().DrawItem(Surface::Reel, nullptr, 0, 0, 0);
  Surfaces().DrawItem(Surface::Reel, window_->Images().Item(kKing), 0, 0, 1);
  Surfaces().DrawItem(Surface::Reel, window_->Images().Item(kWildcard), 0, 0, 26);
  Surfaces().DrawItem(Surface::Reel, window_->Images().Item(kScatter), 0, 0, -1);
  Surfaces().StretchItem(Surface::Reel, window_->Images().Find("nothing"), Rect{0, 0, 50, 50}, 0);
  EXPECT_EQ(Surfaces().ReadSurface(Surface::Reel), before);
  // Frames run left to right, then top to bottom.
  Surfaces().DrawItem(Surface::Reel, window_->Images().Item(kWildcard), 0, 0, 14);
  EXPECT_EQ(Read(Surface::Reel).At(10, 10), SymbolColour(kWildcard, 14));
}

// Pictures are decoded behind the first screen and made into textures when first looked up:
// whichever comes first, the decoding thread or the lookup, each comes out whole, and after the
// renderer loses its textures they come back, looked up before or not.
TEST_F(CanvasTest, PicturesDecodedBehindTheFirstScreenComeOutWhole) {
  const std::vector<std::pair<std::string, Point>> sizes = {{"LargeSundisk", {566, 568}},
                                                            {"Flower feature", {800, 600}},
                                                            {"Buttons", {800, 1170}},
                                                            {"GameBG", {800, 600}},
                                                            {"RS", {5, 801}},
                                                            {"Flasher", {135, 128}},
                                                            {"King", {135, 128}}};
  for (int lost_after : {0, 3, 7}) {
    SCOPED_TRACE(lost_after);
    SdlImageList images(Surfaces().Renderer(), pictures_.Source(), GamePictures(), kStartScreen);
    SetStandardFrameWidths(images);
    // From the end of the list back, so lookups meet pictures the thread has not reached.
    for (int i = 0; i < lost_after; ++i) {
      const ImageItem* item = images.Find(sizes[static_cast<std::size_t>(i)].first);
      ASSERT_NE(item, nullptr) << sizes[static_cast<std::size_t>(i)].first;
    }
    images.Reload();
    for (const auto& [name, size] : sizes) {
      const ImageItem* item = images.Find(name);
      ASSERT_NE(item, nullptr) << name;
      EXPECT_EQ(item->Width, size.x) << name;
      EXPECT_EQ(item->Height, size.y) << name;
    }
    Surfaces().Fill(Surface::Reel, kBlack);
    Surfaces().DrawItem(Surface::Reel, images.Item(kKing), 0, 0, 0);
    EXPECT_EQ(Read(Surface::Reel).At(10, 10), SymbolColour(kKing));
  }
}

// A picture of one colour, encoded as PNG.
std::vector<std::uint8_t> SolidPng(int w, int h, Colour c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.R, c.G, c.B, 255));
  std::vector<std::uint8_t> png(static_cast<std::size_t>(w * h * 4 + 4096));
  SDL_RWops* rw = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  IMG_SavePNG_RW(s, rw, 0);
  png.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return png;
}

// Only one of the screens shown now and then keeps its pictures; the game screen's stay, and a
// picture let go comes back whole when looked up, before or after the renderer loses textures.
TEST_F(CanvasTest, AScreensPicturesGoWhenAnotherScreensAreLookedUpAndComeBackWhole) {
  const Colour red{200, 0, 0};
  const Colour blue{0, 0, 200};
  const Colour green{0, 150, 0};
  const std::map<std::string, std::vector<std::uint8_t>> pngs = {
      {"paytable", SolidPng(80, 60, red)},
      {"hsback", SolidPng(40, 30, blue)},
      {"gamebg", SolidPng(20, 20, green)}};
  SdlImageList images(
      Surfaces().Renderer(),
      [&pngs](std::string_view name) -> std::span<const std::uint8_t> {
        auto it = pngs.find(Lower(std::string(name)));
        if (it == pngs.end()) return {};
        return it->second;
      },
      GamePictures(), kStartScreen);
  SetStandardFrameWidths(images);
  const ImageItem* game = images.Find("GameBG");
  const ImageItem* paytable = images.Find("Paytable");
  ASSERT_NE(game, nullptr);
  ASSERT_NE(paytable, nullptr);
  ASSERT_NE(images.Find("HSBack"), nullptr);
  EXPECT_EQ(paytable->Texture, nullptr) << "the paytable's picture went with its screen";
  EXPECT_NE(game->Texture, nullptr) << "the game screen's pictures stay";

  for (bool lost : {false, true}) {
    SCOPED_TRACE(lost);
    if (lost) {
      ASSERT_NE(images.Find("HSBack"), nullptr);
      images.Reload();
    }
    ASSERT_EQ(images.Find("paytable"), paytable) << "the same item, its texture made again";
    ASSERT_NE(paytable->Texture, nullptr);
    EXPECT_EQ(paytable->Width, 80);
    EXPECT_EQ(paytable->Height, 60);
    Surfaces().Fill(Surface::Reel, kBlack);
    Surfaces().DrawItem(Surface::Reel, paytable, 0, 0, 0);
    EXPECT_EQ(Read(Surface::Reel).At(40, 30), red);
    EXPECT_EQ(Read(Surface::Reel).At(90, 30), kBlack);
  }
}

TEST_F(CanvasTest, TheCardPicturesAreCutAtTheWidthsTheGameSetsWhateverTheyStore) {
  static const std::vector<std::uint8_t> cards = [] {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 420, 60, 32, SDL_PIXELFORMAT_RGBA32);
    std::vector<std::uint8_t> png(200000);
    SDL_RWops* rw = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    IMG_SavePNG_RW(s, rw, 0);
    png.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return png;
  }();
  SdlImageList images(
      Surfaces().Renderer(),
      [](std::string_view name) -> std::span<const std::uint8_t> {
        if (Lower(std::string(name)) == "drb") return cards;
        return {};
      },
      GamePictures(), kStartScreen);
  SetStandardFrameWidths(images);
  ASSERT_NE(images.Find("drb"), nullptr);
  EXPECT_EQ(images.Find("DRB")->FrameCount(), 9) << "45 wide after the standard widths";
  images.SetFrameWidth("DRB", 60);
  EXPECT_EQ(images.Find("DRB")->FrameCount(), 7);
  SetStandardFrameWidths(images);
  EXPECT_EQ(images.Find("DRB")->FrameW(), 45);
}

TEST_F(CanvasTest, TheFrameShowsTheMainSurfaceStretchedAndTheReelsInTheirWindow) {
  window_->EnterGameScreen();
  Pixels frame = ReadFrame();
  ASSERT_EQ(frame.Width, 800);
  ASSERT_EQ(frame.Height, 600);
  EXPECT_EQ(frame.At(20, 20), kGameBackground);
  EXPECT_EQ(frame.At(48 + 67, 123 + 64), SymbolColour(session_.Reels.WindowSymbols[1]));
  EXPECT_EQ(frame.At(48 + 702, 123 + 383), SymbolColour(session_.Reels.WindowSymbols[15]));
  EXPECT_EQ(frame.At(47, 200), kGameBackground);

  // Points on the window map back to the surfaces.
  const Point main = Surfaces().MainPointFromWindow(400, 300);
  EXPECT_EQ(main.x, 400);
  EXPECT_EQ(main.y, 300);
  Point reel{};
  ASSERT_TRUE(Surfaces().ReelPointFromWindow(48 + 142, 123 + 5, &reel));
  EXPECT_EQ(reel.x, 142);
  EXPECT_EQ(reel.y, 5);
  EXPECT_FALSE(Surfaces().ReelPointFromWindow(20, 20, &reel));

  // A menu bar above the drawing area moves everything down.
  Surfaces().SetTopInset(20);
  EXPECT_EQ(Surfaces().MainPointFromWindow(0, 20).y, 0);
  Surfaces().SetTopInset(0);

  // Whatever surface was drawn on last, the drawing area is the window's.
  Surfaces().Fill(Surface::Reel, kBlack);
  EXPECT_EQ(Surfaces().DrawingArea().w, 800);
  EXPECT_EQ(Surfaces().DrawingArea().h, 600);
  window_->InitScreen(true);

  // Before the first game the reel window is hidden.
  Surfaces().ShowReelWindow(false);
  frame = ReadFrame();
  EXPECT_EQ(frame.At(48 + 67, 123 + 64), kGameBackground);
}

TEST_F(CanvasTest, AResizedWindowStretchesTheScreenAndKeepsTheReelsInTheirFrame) {
  window_->EnterGameScreen();
  SDL_SetWindowSize(sdl_window_->Window(), 1600, 1200);
  // The renderer and then the window see the new size through the event queue.
  SDL_Event event;
  SDL_PumpEvents();
  while (SDL_PollEvent(&event) == 1) {
    if (const std::optional<InputEvent> input = TranslateEvent(event)) window_->HandleEvent(*input);
  }
  const Pixels frame = ReadFrame();
  ASSERT_EQ(frame.Width, 1600);
  ASSERT_EQ(frame.Height, 1200);
  EXPECT_EQ(frame.At(40, 40), kGameBackground);
  // The reels fill (96, 246) .. (1502, 1014): twice the 800 x 600 place.
  EXPECT_EQ(frame.At(96 + 4, 246 + 4), SymbolColour(session_.Reels.WindowSymbols[1]));
  EXPECT_EQ(frame.At(1502 - 4, 1014 - 4), SymbolColour(session_.Reels.WindowSymbols[15]));
  EXPECT_EQ(frame.At(92, 400), kGameBackground);
  EXPECT_EQ(Surfaces().MainPointFromWindow(800, 600).x, 400);
}

// At every size and proportion the window shows the one 800 x 600 picture scaled, with black
// bars where the window is wider or taller, and the reels inside their frame on it.
TEST_F(CanvasTest, EveryWindowSizeShowsTheSamePictureScaledWithTheReelsInTheirFrame) {
  window_->EnterGameScreen();
  struct SizeCase {
    int w, h;
    Rect area;
  };
  const SizeCase cases[] = {
      {800, 600, {0, 0, 800, 600}},       {1024, 768, {0, 0, 1024, 768}},
      {1280, 1024, {0, 32, 1280, 960}},   {1920, 1080, {240, 0, 1440, 1080}},
      {2560, 1080, {560, 0, 1440, 1080}}, {1000, 600, {100, 0, 800, 600}},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    SDL_SetWindowSize(sdl_window_->Window(), c.w, c.h);
    SDL_Event event;
    SDL_PumpEvents();
    while (SDL_PollEvent(&event) == 1) {
      if (const std::optional<InputEvent> input = TranslateEvent(event))
        window_->HandleEvent(*input);
    }
    const Rect area = Surfaces().DrawingArea();
    EXPECT_EQ(area.x, c.area.x);
    EXPECT_EQ(area.y, c.area.y);
    EXPECT_EQ(area.w, c.area.w);
    EXPECT_EQ(area.h, c.area.h);

    const Pixels frame = ReadFrame();
    ASSERT_EQ(frame.Width, c.w);
    const double s = static_cast<double>(area.w) / 800;
    const auto at = [&](double x, double y) {
      return frame.At(area.x + static_cast<int>(x * s), area.y + static_cast<int>(y * s));
    };
    // The reel window's corners on the picture: (48, 123) .. (751, 507).
    EXPECT_EQ(at(48 + 3, 123 + 3), SymbolColour(session_.Reels.WindowSymbols[1]));
    EXPECT_EQ(at(751 - 3, 507 - 3), SymbolColour(session_.Reels.WindowSymbols[15]));
    EXPECT_EQ(at(48 - 2, 200), kGameBackground);
    EXPECT_EQ(at(400, 123 - 4), kGameBackground);
    if (area.x > 0) {
      EXPECT_EQ(frame.At(area.x / 2, c.h / 2), kBlack);
    }
    if (area.y > 0) {
      EXPECT_EQ(frame.At(c.w / 2, area.y / 2), kBlack);
    }
    // A click on the picture lands on the same point of the 800 x 600 surface at every size.
    const Point main = Surfaces().MainPointFromWindow(area.x + area.w / 2, area.y + area.h / 2);
    EXPECT_EQ(main.x, 400);
    EXPECT_EQ(main.y, 300);
  }
}

TEST(FramePacer, HoldsEarlyFramesToTheRefreshBeatAndNeverCatchesUp) {
  using Clock = FramePacer::Clock;
  FramePacer pacer;
  pacer.SetRefreshRate(0);
  EXPECT_EQ(pacer.RefreshRate(), 60) << "unknown rates count as 60 Hz";
  pacer.SetRefreshRate(75);
  EXPECT_EQ(pacer.RefreshRate(), 75);
  pacer.SetRefreshRate(60);
  const Clock::time_point t0{};
  EXPECT_EQ(pacer.NextPresentTime(t0), t0) << "the first frame goes at once";
  // A frame 2 ms later waits for the next beat.
  const Clock::time_point beat1 = t0 + pacer.Period();
  EXPECT_EQ(pacer.NextPresentTime(t0 + std::chrono::milliseconds(2)), beat1);
  // A frame that a synchronised driver returned on the beat is not held.
  const Clock::time_point on_beat = beat1 + pacer.Period() - std::chrono::microseconds(300);
  EXPECT_EQ(pacer.NextPresentTime(on_beat), on_beat);
  // A late frame starts a new beat from where it is.
  const Clock::time_point late = on_beat + std::chrono::milliseconds(100);
  EXPECT_EQ(pacer.NextPresentTime(late), late);
  EXPECT_EQ(pacer.NextPresentTime(late + std::chrono::milliseconds(1)), late + pacer.Period());
}

}  // namespace
}  // namespace zolbrant::gui_test
