#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/image_item.h"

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

// How a text is set: the game names its fonts by their Windows names and sizes in points.
struct FontSpec {
  std::string Name = "Arial";
  int Points = 10;
  bool Bold = false;
  bool Italic = false;
};

// The game's two pictures: the 800 x 600 main surface (background, button bar, meters, whole
// screens) and the reel surface that holds the symbol grid. Window is the composed frame
// itself, in window pixels; only overlays draw on it, while the frame is being composed.
enum class Surface { Main, Reel, Window };

// What the game draws with: two surfaces and the composition that puts them on the window (the
// main surface stretched over the drawing area, the reel surface in the reel window, then any
// overlays such as captions, menus and dialogs). Presenting either surface composes and shows
// the whole frame, paced to the display refresh. The desktop draws with the SDL renderer; tests
// and headless runs keep only the layout and the frame count.
class Canvas {
 public:
  static constexpr int kMainWidth = 800;
  static constexpr int kMainHeight = 600;

  virtual ~Canvas() = default;

  // --- Surfaces ---------------------------------------------------------------------------
  virtual void SetReelSurfaceSize(int width, int height) = 0;
  virtual Point Size(Surface surface) const = 0;
  // Both surfaces exist; false after their creation failed (drawing then does nothing).
  virtual bool Ready() const = 0;

  // --- Drawing; every operation silently does nothing when its item or frame is missing ----
  virtual void Fill(Surface surface, Colour colour) = 0;
  virtual void FillRect(Surface surface, const Rect& rect, Colour colour,
                        std::uint8_t alpha = 255) = 0;
  // A rectangle shading from one colour at its top to another at its bottom.
  virtual void GradientRect(Surface surface, const Rect& rect, Colour top, Colour bottom,
                            std::uint8_t alpha = 255) = 0;
  // One frame with its top-left corner at (x, y), blended by the picture's own alpha.
  virtual void DrawItem(Surface surface, const ImageItem* item, int x, int y, int frame) = 0;
  virtual void StretchItem(Surface surface, const ImageItem* item, const Rect& rect, int frame) = 0;
  // Blends one frame into the rectangle at alpha 0..255 (255 opaque).
  virtual void AlphaItem(Surface surface, const ImageItem* item, const Rect& rect, int frame,
                         int alpha) = 0;
  // Text on a transparent background, the top-left of its line box at (x, y).
  virtual void Text(Surface surface, const FontSpec& font, Colour colour, int x, int y,
                    std::string_view text) = 0;
  // Width and height of the text's line box; 0 x 0 when the font is missing.
  virtual Point MeasureText(const FontSpec& font, std::string_view text) = 0;
  // Connected segments through the points with a round pen of the given width.
  virtual void Polyline(Surface surface, Colour colour, int pen_width,
                        std::span<const Point> points) = 0;
  // Copies one surface's whole picture into a rectangle of the other.
  virtual void CopySurface(Surface from, Surface to, const Rect& rect) = 0;

  // --- Composition ------------------------------------------------------------------------
  // Pixels at the top of the window kept for a menu bar; the drawing area is the rest.
  virtual void SetTopInset(int pixels) = 0;
  // The drawing area in window pixels: the main surface scaled to the largest 4:3 rectangle
  // below the inset, centred; the rest of the window is black.
  virtual Rect DrawingArea() const = 0;
  // The reel window, in pixels of the 800 x 600 main surface; it is shown scaled with it.
  virtual void SetReelWindow(const Rect& rect) = 0;
  virtual const Rect& ReelWindow() const = 0;
  virtual void ShowReelWindow(bool visible) = 0;
  virtual bool ReelWindowVisible() const = 0;
  // Where the reel surface shows inside the window, in window pixels: scaled to fit the reel
  // window (same proportions) and centred in it.
  virtual Rect ReelPictureRect() const = 0;
  // Converts window pixels to surface pixels, as the mouse handlers need them.
  virtual Point MainPointFromWindow(int x, int y) const = 0;
  virtual bool ReelPointFromWindow(int x, int y, Point* point) const = 0;

  // Something drawn over the surfaces at every composition, in window pixels, in the order
  // added; they may draw with any operation on Surface::Window. Returns a handle for
  // RemoveOverlay.
  using Overlay = std::function<void(Canvas&)>;
  virtual int AddOverlay(Overlay overlay) = 0;
  virtual void RemoveOverlay(int handle) = 0;

  // Composes both surfaces and shows the frame. The reel surface's present waits for the
  // display refresh unless that wait was removed.
  virtual void Present(Surface surface) = 0;
  // Shows the current pictures again without pacing (the window was exposed or resized).
  virtual void Refresh() = 0;
  virtual void SetReelVerticalBlankWait(bool wait) = 0;
  virtual bool ReelVerticalBlankWait() const = 0;
  // Off: presents never wait (tests that draw hundreds of frames).
  virtual void SetPaced(bool paced) = 0;
  // Off: nothing is drawn or shown; frames are still composed (overlays run), counted and
  // paced. A replay plays thousands of games this way in seconds.
  virtual void SetDrawing(bool drawing) = 0;
  virtual bool Drawing() const = 0;
  virtual std::int64_t FramesPresented() const = 0;

  // --- Lost surfaces ----------------------------------------------------------------------
  // The drawing device lost the surfaces or itself: make the surfaces again (blank). Text
  // pictures are dropped; image items belong to their list, which reloads itself.
  virtual void RecreateTargets() = 0;
};

}  // namespace zolbrant
