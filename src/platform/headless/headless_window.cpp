/*
 * Windows that keep a mode and a size but show nothing. Open and SetWindowed only derive mode_ and
 * size_ from screen_, and the canvas watches size_ through a reference.
 */
#include "platform/headless/headless_window.h"

#include "platform/headless/headless_canvas.h"
#include "platform/headless/headless_image_list.h"

namespace zolbrant {

bool HeadlessWindow::Open(const WindowOptions& options, std::string* /*error*/) {
  title_ = options.Title;
  // A display nobody sees is never switched: full screen is its own size.
  SetWindowed(options.RunInWindow && screen_.Width != 800, options.TopInset);
  return true;
}

void HeadlessWindow::SetWindowed(bool windowed, int top_inset) {
  if (windowed) {
    mode_ = WindowMode::Window;
    // The window is the 800 x 600 area plus the inset above it, e.g. 630 high for a 30-pixel menu
    // bar.
    size_ = Point{800, 600 + top_inset};
  } else {
    mode_ = screen_.Width == 800 ? WindowMode::FullScreen800 : WindowMode::ScaledFullScreen;
    size_ = Point{screen_.Width, screen_.Height};
  }
}

std::unique_ptr<Canvas> HeadlessWindow::MakeCanvas(Host& host) {
  // The canvas keeps a reference to size_, so later SetWindowed calls resize it; the window must
  // outlive the canvas.
  return std::make_unique<HeadlessCanvas>(host, size_);
}

std::unique_ptr<ImageList> HeadlessWindow::MakeImageList(PictureSource source,
                                                         std::vector<PictureSpec> catalogue,
                                                         std::string_view /*start_screen*/) {
  return std::make_unique<HeadlessImageList>(std::move(source), catalogue);
}

}  // namespace zolbrant
