#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"
#include "platform/composed_canvas.h"
#include "platform/frame_pacer.h"
#include "platform/geometry.h"
#include "platform/host.h"
#include "platform/image_item.h"
#include "platform/sdl/fonts.h"

namespace zolbrant {

// The canvas on SDL: the two surfaces are render-target textures of the window's renderer.
class SdlCanvas final : public ComposedCanvas {
 public:
  // Draws on the window's renderer; the canvas does not own either. A frame held back to the
  // display's beat waits through `host`.
  SdlCanvas(SDL_Window* window, SDL_Renderer* renderer, Host& host);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  SDL_Renderer* Renderer() const { return renderer_; }
  SDL_Window* Window() const { return window_; }
  FontCache& Fonts() { return fonts_; }

  // --- Surfaces ---------------------------------------------------------------------------
  void SetReelSurfaceSize(int width, int height) override;
  bool Ready() const override { return main_ != nullptr && reel_ != nullptr; }

  // --- Drawing ---------------------------------------------------------------------------
  void Fill(Surface surface, Colour colour) override;
  void FillRect(Surface surface, const Rect& rect, Colour colour,
                std::uint8_t alpha = 255) override;
  void GradientRect(Surface surface, const Rect& rect, Colour top, Colour bottom,
                    std::uint8_t alpha = 255) override;
  void DrawItem(Surface surface, const ImageItem* item, int x, int y, int frame) override;
  void StretchItem(Surface surface, const ImageItem* item, const Rect& rect, int frame) override;
  void AlphaItem(Surface surface, const ImageItem* item, const Rect& rect, int frame,
                 int alpha) override;
  void Text(Surface surface, const FontSpec& font, Colour colour, int x, int y,
            std::string_view text) override;
  Point MeasureText(const FontSpec& font, std::string_view text) override;
  void Polyline(Surface surface, Colour colour, int pen_width,
                std::span<const Point> points) override;
  void CopySurface(Surface from, Surface to, const Rect& rect) override;

  // --- Composition ------------------------------------------------------------------------

  void Present(Surface surface) override;
  void Refresh() override;
  void SetReelVerticalBlankWait(bool wait) override;

  // --- Lost surfaces ----------------------------------------------------------------------
  void RecreateTargets() override;

  // --- Reading back (tests and screenshots) -----------------------------------------------
  // ARGB8888 pixels of a surface, row by row.
  std::vector<std::uint32_t> ReadSurface(Surface surface);
  // The composed frame as the window would show it, without presenting it.
  std::vector<std::uint32_t> ReadComposedFrame(int* width, int* height);

 private:
  bool Select(Surface surface);
  // The window's size in pixels, whatever target is selected.
  Point OutputSize() const override;
  void AfterOverlay() override;
  void Compose();
  // The stretched main surface for an area of that size, brought up to date.
  SDL_Texture* Backdrop(Point size);
  SDL_Texture* TextPicture(const FontSpec& font, Colour colour, std::string_view text, int* w,
                           int* h);
  void DropTextPictures();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  FontCache fonts_;
  SDL_Texture* main_ = nullptr;
  SDL_Texture* reel_ = nullptr;
  // The main surface already stretched to the drawing area: during a spin only the reels
  // change, so the stretch is redone only after the main surface was drawn on.
  SDL_Texture* backdrop_ = nullptr;
  Point backdrop_size_{0, 0};
  bool main_changed_ = true;

  // Recently drawn texts: meters and captions repeat their texts frame after frame.
  struct TextPictureEntry {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
    std::list<std::string>::iterator age;
  };
  std::unordered_map<std::string, TextPictureEntry> text_pictures_;
  std::list<std::string> text_age_;  // most recent first
};

}  // namespace zolbrant
