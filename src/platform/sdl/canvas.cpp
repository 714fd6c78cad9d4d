/*
 * Draws the game on SDL's renderer: the main and reel surfaces are render-target textures, and
 * every drawing call first switches the renderer to its target through Select, which refuses while
 * Drawing() is false. Compose stretches the main surface into the drawing area through a cached
 * backdrop texture, lays the reel texture over it when the reel window is visible, then runs the
 * overlays. Present and Refresh compose, show the frame and report it to the base class. Rendered
 * texts are kept as textures in a least-recently-used cache that is emptied whenever the targets
 * are recreated.
 */
#include "platform/sdl/canvas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/system/startup_trace.h"

namespace zolbrant {
namespace {

// Most text textures kept at once; adding one more destroys the one drawn longest ago.
constexpr std::size_t kTextPictureLimit = 256;

// A zero or negative size becomes 1, so SDL is never asked for an empty texture. Null comes back
// when creation fails, and every caller checks for it. Blend mode none makes a copy of the surface
// replace what lies under it instead of mixing in its alpha.
SDL_Texture* MakeTarget(SDL_Renderer* renderer, int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     std::max(1, w), std::max(1, h));
  if (t != nullptr) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    // Surfaces are shown stretched when the window is not their size.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return t;
}

SDL_Rect Sdl(const Rect& r) {
  return SDL_Rect{r.x, r.y, r.w, r.h};
}

// Opaque and without texture coordinates, for untextured geometry such as pen strokes.
SDL_Vertex Vertex(float x, float y, Colour c) {
  return SDL_Vertex{SDL_FPoint{x, y}, SDL_Color{c.R, c.G, c.B, 255}, SDL_FPoint{0, 0}};
}

}  // namespace

// A failed display index (-1) falls back to display 0, and a failed mode query hands the pacer a
// refresh rate of 0.
SdlCanvas::SdlCanvas(SDL_Window* window, SDL_Renderer* renderer, Host& host)
    : ComposedCanvas(host), window_(window), renderer_(renderer) {
  RecreateTargets();
  int display = window_ != nullptr ? SDL_GetWindowDisplayIndex(window_) : 0;
  SDL_DisplayMode mode{};
  Pacer().SetRefreshRate(
      SDL_GetCurrentDisplayMode(std::max(display, 0), &mode) == 0 ? mode.refresh_rate : 0);
}

// The canvas owns these textures but not the renderer or the window.
SdlCanvas::~SdlCanvas() {
  DropTextPictures();
  if (main_ != nullptr) SDL_DestroyTexture(main_);
  if (reel_ != nullptr) SDL_DestroyTexture(reel_);
  if (backdrop_ != nullptr) SDL_DestroyTexture(backdrop_);
}

// Destroys and remakes both surfaces, cleared to black. The backdrop is only reset here; Backdrop
// rebuilds it on the next compose.
void SdlCanvas::RecreateTargets() {
  DropTextPictures();
  if (main_ != nullptr) SDL_DestroyTexture(main_);
  if (reel_ != nullptr) SDL_DestroyTexture(reel_);
  if (backdrop_ != nullptr) SDL_DestroyTexture(backdrop_);
  backdrop_ = nullptr;
  backdrop_size_ = Point{0, 0};
  main_ = MakeTarget(renderer_, kMainWidth, kMainHeight);
  reel_ = MakeTarget(renderer_, ReelWidth(), ReelHeight());
  Fill(Surface::Main, kBlack);
  Fill(Surface::Reel, kBlack);
}

// Non-positive sizes are ignored, and so is an unchanged size whose texture exists; a missing reel
// texture at the same size is made again. The base class records the size first, so ReelWidth and
// ReelHeight already report it.
void SdlCanvas::SetReelSurfaceSize(int width, int height) {
  if (width <= 0 || height <= 0 ||
      (width == ReelWidth() && height == ReelHeight() && reel_ != nullptr)) {
    return;
  }
  ComposedCanvas::SetReelSurfaceSize(width, height);
  if (reel_ != nullptr) SDL_DestroyTexture(reel_);
  reel_ = MakeTarget(renderer_, width, height);
  Fill(Surface::Reel, kBlack);
}

// Selecting Main sets main_changed_ even when the switch fails, so the backdrop is copied again on
// the next compose. The window can be selected only while Composing() is true.
bool SdlCanvas::Select(Surface surface) {
  if (!Drawing()) return false;
  switch (surface) {
    case Surface::Main:
      main_changed_ = true;
      return main_ != nullptr && SDL_SetRenderTarget(renderer_, main_) == 0;
    case Surface::Reel:
      return reel_ != nullptr && SDL_SetRenderTarget(renderer_, reel_) == 0;
    case Surface::Window:
      return Composing() && SDL_SetRenderTarget(renderer_, nullptr) == 0;
  }
  return false;
}

void SdlCanvas::Fill(Surface surface, Colour colour) {
  if (!Select(surface)) return;
  SDL_SetRenderDrawColor(renderer_, colour.R, colour.G, colour.B, 255);
  SDL_RenderClear(renderer_);
}

void SdlCanvas::FillRect(Surface surface, const Rect& rect, Colour colour, std::uint8_t alpha) {
  if (!Select(surface)) return;
  // An alpha of 255 replaces pixels outright; any lower value blends.
  SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, colour.R, colour.G, colour.B, alpha);
  const SDL_Rect box = Sdl(rect);
  SDL_RenderFillRect(renderer_, &box);
}

void SdlCanvas::GradientRect(Surface surface, const Rect& rect, Colour top, Colour bottom,
                             std::uint8_t alpha) {
  // An empty rectangle returns before any target switch.
  if (rect.w <= 0 || rect.h <= 0 || !Select(surface)) return;
  const auto x0 = static_cast<float>(rect.x);
  const auto y0 = static_cast<float>(rect.y);
  const auto x1 = static_cast<float>(rect.x + rect.w);
  const auto y1 = static_cast<float>(rect.y + rect.h);
  const SDL_Color t{top.R, top.G, top.B, alpha};
  const SDL_Color b{bottom.R, bottom.G, bottom.B, alpha};
  // The top corners take the top colour and the bottom corners the bottom colour, so triangles
  // 0-1-2 and 0-2-3 shade the colour from top to bottom.
  const SDL_Vertex v[4] = {
      {{x0, y0}, t, {0, 0}}, {{x1, y0}, t, {0, 0}}, {{x1, y1}, b, {0, 0}}, {{x0, y1}, b, {0, 0}}};
  const int order[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, v, 4, order, 6);
}

// The frame is drawn at its own size. The alpha mod is set back to full because the texture is
// shared with AlphaItem.
void SdlCanvas::DrawItem(Surface surface, const ImageItem* item, int x, int y, int frame) {
  Rect src;
  if (item == nullptr || !item->FrameRect(frame, &src) || !Select(surface)) return;
  const Rect dst{x, y, src.w, src.h};
  SDL_SetTextureAlphaMod(static_cast<SDL_Texture*>(item->Texture), 255);
  SDL_SetTextureBlendMode(static_cast<SDL_Texture*>(item->Texture),
                          item->Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const SDL_Rect from = Sdl(src);
  const SDL_Rect to = Sdl(dst);
  SDL_RenderCopy(renderer_, static_cast<SDL_Texture*>(item->Texture), &from, &to);
}

void SdlCanvas::StretchItem(Surface surface, const ImageItem* item, const Rect& rect, int frame) {
  AlphaItem(surface, item, rect, frame, 255);
}

void SdlCanvas::AlphaItem(Surface surface, const ImageItem* item, const Rect& rect, int frame,
                          int alpha) {
  Rect src;
  if (item == nullptr || rect.w <= 0 || rect.h <= 0 || !item->FrameRect(frame, &src) ||
      !Select(surface)) {
    return;
  }
  // For example, 300 becomes 255 and -5 becomes 0. An opaque picture at 255 is copied without
  // blending. The mod is reset afterwards so later draws of the same texture are not faded.
  const auto mod = static_cast<Uint8>(std::clamp(alpha, 0, 255));
  SDL_SetTextureAlphaMod(static_cast<SDL_Texture*>(item->Texture), mod);
  SDL_SetTextureBlendMode(static_cast<SDL_Texture*>(item->Texture),
                          item->Opaque && mod == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const SDL_Rect from = Sdl(src);
  const SDL_Rect to = Sdl(rect);
  SDL_RenderCopy(renderer_, static_cast<SDL_Texture*>(item->Texture), &from, &to);
  SDL_SetTextureAlphaMod(static_cast<SDL_Texture*>(item->Texture), 255);
}

SDL_Texture* SdlCanvas::TextPicture(const FontSpec& font, Colour colour, std::string_view text,
                                    int* w, int* h) {
  // The key is font, size, style flags and colour, then the text, with 0x1f between the parts. For
  // example, font "Sans" at 10 points, bold, not italic, colour 255,0,0 and text "5" give
  // "Sans\x1f10b-255,0,0\x1f5".
  std::string key = font.Name + '\x1f' + std::to_string(font.Points) + (font.Bold ? 'b' : '-') +
                    (font.Italic ? 'i' : '-') + std::to_string(colour.R) + ',' +
                    std::to_string(colour.G) + ',' + std::to_string(colour.B) + '\x1f';
  key.append(text);
  auto it = text_pictures_.find(key);
  if (it != text_pictures_.end()) {
    // A cache hit moves its key to the front of the age list; splice leaves the iterator stored in
    // the entry valid.
    text_age_.splice(text_age_.begin(), text_age_, it->second.age);
    *w = it->second.w;
    *h = it->second.h;
    return it->second.texture;
  }
  TTF_Font* ttf = fonts_.Get(font);
  if (ttf == nullptr) return nullptr;
  // SDL_ttf needs a null-terminated string, and a string_view need not be one.
  const std::string copy(text);
  SDL_Surface* pixels =
      TTF_RenderUTF8_Blended(ttf, copy.c_str(), SDL_Color{colour.R, colour.G, colour.B, 255});
  if (pixels == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, pixels);
  // The size is read before the surface is freed.
  const int tw = pixels->w;
  const int th = pixels->h;
  SDL_FreeSurface(pixels);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // At the limit, the key at the back of the age list (the least recently drawn) loses its texture
  // and its entry before the new one goes in.
  if (text_pictures_.size() >= kTextPictureLimit) {
    auto oldest = text_pictures_.find(text_age_.back());
    SDL_DestroyTexture(oldest->second.texture);
    text_pictures_.erase(oldest);
    text_age_.pop_back();
  }
  text_age_.push_front(key);
  // The key can be moved here because push_front stored its own copy.
  text_pictures_.emplace(std::move(key), TextPictureEntry{texture, tw, th, text_age_.begin()});
  *w = tw;
  *h = th;
  return texture;
}

void SdlCanvas::DropTextPictures() {
  for (auto& [key, entry] : text_pictures_) SDL_DestroyTexture(entry.texture);
  text_pictures_.clear();
  text_age_.clear();
}

void SdlCanvas::Text(Surface surface, const FontSpec& font, Colour colour, int x, int y,
                     std::string_view text) {
  // Empty texts return before the cache is looked up. The texture is made before the target is
  // selected.
  if (text.empty() || !Drawing()) return;
  int w = 0;
  int h = 0;
  SDL_Texture* picture = TextPicture(font, colour, text, &w, &h);
  if (picture == nullptr || !Select(surface)) return;
  const Rect dst{x, y, w, h};
  const SDL_Rect to = Sdl(dst);
  SDL_RenderCopy(renderer_, picture, nullptr, &to);
}

// Missing fonts and measuring failures give 0,0; the text cache is not used.
Point SdlCanvas::MeasureText(const FontSpec& font, std::string_view text) {
  TTF_Font* ttf = fonts_.Get(font);
  if (ttf == nullptr) return Point{0, 0};
  int w = 0;
  int h = 0;
  const std::string copy(text);
  if (TTF_SizeUTF8(ttf, copy.c_str(), &w, &h) != 0) return Point{0, 0};
  return Point{w, h};
}

void SdlCanvas::Polyline(Surface surface, Colour colour, int pen_width,
                         std::span<const Point> points) {
  // A single point still draws a round dot. Segments of zero length are skipped, but their points
  // still get their discs.
  if (points.empty() || pen_width <= 0 || !Select(surface)) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const float half = static_cast<float>(pen_width) / 2.0F;
  std::vector<SDL_Vertex> tris;
  tris.reserve(points.size() * 36);
  // Pixel centres, so a pen of width 3 on row y covers rows y - 1 .. y + 1.
  auto centre = [](Point p) {
    return SDL_FPoint{static_cast<float>(p.x) + 0.5F, static_cast<float>(p.y) + 0.5F};
  };
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const SDL_FPoint a = centre(points[i]);
    const SDL_FPoint b = centre(points[i + 1]);
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0.0F) continue;
    // The normal has length half, so the quad is the segment widened by half on each side. For
    // example, from (0,0) to (10,0) with pen 4, the centres are (0.5,0.5) and (10.5,0.5) and the
    // normal is (0,2), so the quad spans rows -1.5 to 2.5.
    const float nx = -dy / len * half;
    const float ny = dx / len * half;
    const SDL_Vertex q[4] = {Vertex(a.x + nx, a.y + ny, colour), Vertex(a.x - nx, a.y - ny, colour),
                             Vertex(b.x - nx, b.y - ny, colour),
                             Vertex(b.x + nx, b.y + ny, colour)};
    for (int k : {0, 1, 2, 0, 2, 3}) tris.push_back(q[k]);
  }
  // Round joins and ends, as a wide pen draws them.
  constexpr int kSides = 12;
  for (Point p : points) {
    const SDL_FPoint c = centre(p);
    for (int s = 0; s < kSides; ++s) {
      const float a0 = static_cast<float>(s) * 2.0F * static_cast<float>(M_PI) / kSides;
      const float a1 = static_cast<float>(s + 1) * 2.0F * static_cast<float>(M_PI) / kSides;
      tris.push_back(Vertex(c.x, c.y, colour));
      tris.push_back(Vertex(c.x + half * std::cos(a0), c.y + half * std::sin(a0), colour));
      tris.push_back(Vertex(c.x + half * std::cos(a1), c.y + half * std::sin(a1), colour));
    }
  }
  // Without an index list, SDL takes the vertices three at a time.
  SDL_RenderGeometry(renderer_, nullptr, tris.data(), static_cast<int>(tris.size()), nullptr, 0);
}

void SdlCanvas::CopySurface(Surface from, Surface to, const Rect& rect) {
  // Only the main and reel surfaces can be sources; the whole source is stretched into rect.
  // Copying a surface onto itself does nothing.
  SDL_Texture* source = from == Surface::Main ? main_ : from == Surface::Reel ? reel_ : nullptr;
  if (source == nullptr || from == to || !Select(to)) return;
  const SDL_Rect target = Sdl(rect);
  SDL_RenderCopy(renderer_, source, nullptr, &target);
}

// Without a renderer, the main surface's size is returned.
Point SdlCanvas::OutputSize() const {
  Point size{kMainWidth, kMainHeight};
  if (renderer_ == nullptr) return size;
  // The renderer reports the size of its current target, so ask with none selected.
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  // The previous target is put back afterwards, so callers keep drawing where they were.
  if (target != nullptr) SDL_SetRenderTarget(renderer_, nullptr);
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  if (target != nullptr) SDL_SetRenderTarget(renderer_, target);
  return size;
}

// An area of exactly the main size uses the main texture itself, with no copy.
SDL_Texture* SdlCanvas::Backdrop(Point size) {
  if (main_ == nullptr) return nullptr;
  if (size.x == kMainWidth && size.y == kMainHeight) return main_;
  // A new size makes a new texture, and main_changed_ forces it to be filled.
  if (backdrop_ == nullptr || backdrop_size_.x != size.x || backdrop_size_.y != size.y) {
    if (backdrop_ != nullptr) SDL_DestroyTexture(backdrop_);
    backdrop_ = MakeTarget(renderer_, size.x, size.y);
    backdrop_size_ = size;
    main_changed_ = true;
  }
  // If the texture cannot be made, the main surface is returned and the renderer stretches it on
  // every compose.
  if (backdrop_ == nullptr) return main_;
  // main_changed_ stays set when the target switch fails, so the copy is tried again next time.
  if (main_changed_ && SDL_SetRenderTarget(renderer_, backdrop_) == 0) {
    SDL_RenderCopy(renderer_, main_, nullptr, nullptr);
    main_changed_ = false;
  }
  return backdrop_;
}

void SdlCanvas::AfterOverlay() {
  // Puts the window back as the target after an overlay has drawn.
  if (Drawing()) SDL_SetRenderTarget(renderer_, nullptr);
}

void SdlCanvas::Compose() {
  if (!Drawing()) {
    // The overlays still run: the menus and boxes among them take their input there.
    RunOverlays();
    return;
  }
  const Rect area = DrawingArea();
  // Backdrop may switch the target, so the window is selected after it.
  SDL_Texture* backdrop = Backdrop(Point{area.w, area.h});
  SDL_SetRenderTarget(renderer_, nullptr);
  // A menu bar's strip and the bars beside or below the picture are not covered by it.
  const Point output = OutputSize();
  // The clear is skipped when the backdrop covers the whole output, since the copy overwrites
  // every pixel.
  if (area.w != output.x || area.h != output.y || backdrop == nullptr) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  const SDL_Rect to = Sdl(area);
  if (backdrop != nullptr) SDL_RenderCopy(renderer_, backdrop, nullptr, &to);
  // The reels go over the stretched main picture.
  if (ReelWindowVisible() && reel_ != nullptr) {
    const Rect pic = ReelPictureRect();
    const SDL_Rect reels = Sdl(pic);
    SDL_RenderCopy(renderer_, reel_, nullptr, &reels);
  }
  RunOverlays();
}

void SdlCanvas::Present(Surface surface) {
  Compose();
  // When not drawing, the frame is still reported, so the pacing and frame counts keep moving.
  if (Drawing()) SDL_RenderPresent(renderer_);
  FramePresented(true, surface);
  // Only the first frame ever presented is traced.
  if (FramesPresented() == 1) TraceStartup("first-frame");
}

void SdlCanvas::SetReelVerticalBlankWait(bool wait) {
  // An unchanged setting returns before the renderer's vsync is touched.
  if (wait == ReelVerticalBlankWait()) return;
  ComposedCanvas::SetReelVerticalBlankWait(wait);
  // The renderer's own wait serves every present; without it the spin runs unsynchronised.
  SDL_RenderSetVSync(renderer_, wait ? 1 : 0);
}

void SdlCanvas::Refresh() {
  Compose();
  if (Drawing()) SDL_RenderPresent(renderer_);
  // Refresh reports the Main surface with false, where Present reports the surface it was given
  // with true.
  FramePresented(false, Surface::Main);
  if (FramesPresented() == 1) TraceStartup("first-frame");
}

std::vector<std::uint32_t> SdlCanvas::ReadSurface(Surface surface) {
  // The window has no texture of its own, so its pixels come from a fresh compose; the size is not
  // passed on.
  if (surface == Surface::Window) {
    int w = 0;
    int h = 0;
    return ReadComposedFrame(&w, &h);
  }
  const Point size = Size(surface);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.x) * size.y);
  // Each row is the width times 4 bytes. The result is empty when the select or the read fails.
  if (!Select(surface) || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                               pixels.data(), size.x * 4) != 0) {
    pixels.clear();
  }
  return pixels;
}

std::vector<std::uint32_t> SdlCanvas::ReadComposedFrame(int* width, int* height) {
  // Composes without presenting, so the read sees what the window would show.
  Compose();
  const Point size = OutputSize();
  const int w = size.x;
  const int h = size.y;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) !=
      0) {
    pixels.clear();
  }
  *width = w;
  *height = h;
  return pixels;
}

}  // namespace zolbrant
