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

#include "platform/geometry.h"
#include "platform/host.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/image_item.h"

namespace zolbrant {

struct Colour {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  // From 0xRRGGBB.
  static constexpr Colour Rgb(std::uint32_t rgb) {
    return Colour{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                  static_cast<std::uint8_t>(rgb)};
  }
  friend bool operator==(Colour, Colour) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};

// The game's two pictures: the 800 x 600 main surface (background, button bar, meters, whole
// screens) and the reel surface that holds the symbol grid. Window is the composed frame
// itself, in window pixels; only overlays draw on it, while the frame is being composed.
enum class Surface { Main, Reel, Window };

// The drawing operations the game is written against, on two render-target textures, and the
// composition that puts them on the window: the main surface stretched over the drawing area,
// the reel surface in the reel window, then any overlays (captions, menus, dialogs). Presenting
// either surface composes and shows the whole frame, paced to the display refresh.
class Canvas {
 public:
  static constexpr int kMainWidth = 800;
  static constexpr int kMainHeight = 600;

  // Draws on the window's renderer; the canvas does not own either. A frame held back to the
  // display's beat waits through `host`.
  Canvas(SDL_Window* window, SDL_Renderer* renderer, Host& host);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  SDL_Renderer* Renderer() const { return renderer_; }
  SDL_Window* Window() const { return window_; }
  FontCache& Fonts() { return fonts_; }

  // --- Surfaces ---------------------------------------------------------------------------
  void SetReelSurfaceSize(int width, int height);
  Point Size(Surface surface) const;
  // Both targets exist; false after their creation failed (drawing then does nothing).
  bool Ready() const { return main_ != nullptr && reel_ != nullptr; }

  // --- Drawing; every operation silently does nothing when its item or frame is missing ----
  void Fill(Surface surface, Colour colour);
  void FillRect(Surface surface, const Rect& rect, Colour colour, std::uint8_t alpha = 255);
  // A rectangle shading from one colour at its top to another at its bottom.
  void GradientRect(Surface surface, const Rect& rect, Colour top, Colour bottom,
                    std::uint8_t alpha = 255);
  // One frame with its top-left corner at (x, y), blended by the picture's own alpha.
  void DrawItem(Surface surface, const ImageItem* item, int x, int y, int frame);
  void StretchItem(Surface surface, const ImageItem* item, const Rect& rect, int frame);
  // Blends one frame into the rectangle at alpha 0..255 (255 opaque).
  void AlphaItem(Surface surface, const ImageItem* item, const Rect& rect, int frame, int alpha);
  // Text on a transparent background, the top-left of its line box at (x, y).
  void Text(Surface surface, const FontSpec& font, Colour colour, int x, int y,
            std::string_view text);
  // Width and height of the text's line box; 0 x 0 when the font is missing.
  Point MeasureText(const FontSpec& font, std::string_view text);
  // Connected segments through the points with a round pen of the given width.
  void Polyline(Surface surface, Colour colour, int pen_width, std::span<const Point> points);
  // Copies one surface's whole picture into a rectangle of the other.
  void CopySurface(Surface from, Surface to, const Rect& rect);

  // --- Composition ------------------------------------------------------------------------
  // Pixels at the top of the window kept for a menu bar; the drawing area is the rest.
  void SetTopInset(int pixels);
  // The drawing area in window pixels: the main surface scaled to the largest 4:3 rectangle
  // below the inset, centred; the rest of the window is black.
  Rect DrawingArea() const;
  // The reel window, in pixels of the 800 x 600 main surface; it is shown scaled with it.
  void SetReelWindow(const Rect& rect);
  const Rect& ReelWindow() const { return reel_window_; }
  void ShowReelWindow(bool visible) { reel_window_visible_ = visible; }
  bool ReelWindowVisible() const { return reel_window_visible_; }
  // Where the reel surface shows inside the window, in window pixels: scaled to fit the reel
  // window (same proportions) and centred in it.
  Rect ReelPictureRect() const;
  // Converts window pixels to surface pixels, as the mouse handlers need them.
  Point MainPointFromWindow(int x, int y) const;
  bool ReelPointFromWindow(int x, int y, Point* point) const;

  // Something drawn over the surfaces at every composition, in window pixels, in the order
  // added; they may draw with any operation on Surface::Window. Returns a handle for
  // RemoveOverlay.
  using Overlay = std::function<void(Canvas&)>;
  int AddOverlay(Overlay overlay);
  void RemoveOverlay(int handle);

  // Composes both surfaces and shows the frame. The reel surface's present waits for the
  // display refresh unless that wait was removed.
  void Present(Surface surface);
  // Shows the current pictures again without pacing (the window was exposed or resized).
  void Refresh();
  void SetReelVerticalBlankWait(bool wait);
  bool ReelVerticalBlankWait() const { return reel_blank_wait_; }
  // Off: presents never wait (tests that draw hundreds of frames).
  void SetPaced(bool paced) { paced_ = paced; }
  FramePacer& Pacer() { return pacer_; }
  // Off: nothing is drawn or shown; frames are still composed (overlays run), counted and
  // paced. A replay plays thousands of games this way in seconds.
  void SetDrawing(bool drawing) { drawing_ = drawing; }
  bool Drawing() const { return drawing_; }
  std::int64_t FramesPresented() const { return frames_presented_; }

  // --- Lost surfaces ----------------------------------------------------------------------
  // The renderer lost its targets or its whole device: make the targets again (blank). Text
  // pictures are dropped; image items belong to their list, which reloads itself.
  void RecreateTargets();

  // --- Reading back (tests and screenshots) -----------------------------------------------
  // ARGB8888 pixels of a surface, row by row.
  std::vector<std::uint32_t> ReadSurface(Surface surface);
  // The composed frame as the window would show it, without presenting it.
  std::vector<std::uint32_t> ReadComposedFrame(int* width, int* height);

 private:
  bool Select(Surface surface);
  // The window's size in pixels, whatever target is selected.
  Point OutputSize() const;
  void Compose();
  // The stretched main surface for an area of that size, brought up to date.
  SDL_Texture* Backdrop(Point size);
  SDL_Texture* TextPicture(const FontSpec& font, Colour colour, std::string_view text, int* w,
                           int* h);
  void DropTextPictures();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  FontCache fonts_;
  Host& host_;
  FramePacer pacer_;
  SDL_Texture* main_ = nullptr;
  SDL_Texture* reel_ = nullptr;
  // The main surface already stretched to the drawing area: during a spin only the reels
  // change, so the stretch is redone only after the main surface was drawn on.
  SDL_Texture* backdrop_ = nullptr;
  Point backdrop_size_{0, 0};
  bool main_changed_ = true;
  int reel_w_ = 703;
  int reel_h_ = 384;
  int top_inset_ = 0;
  Rect reel_window_{48, 123, 703, 384};
  bool reel_window_visible_ = false;
  bool reel_blank_wait_ = true;
  bool composing_ = false;
  bool paced_ = true;
  bool drawing_ = true;
  std::int64_t frames_presented_ = 0;
  struct OverlayEntry {
    int handle;
    Overlay draw;
  };
  std::vector<OverlayEntry> overlays_;
  int next_overlay_ = 1;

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
