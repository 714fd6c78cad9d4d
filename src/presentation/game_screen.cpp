/*
 * Builds the game screen's parts over one shared ScreenContext and places the reel window. The
 * constructor registers a canvas overlay so the feature captions are drawn over every composed
 * frame, and the destructor removes it again. PrepScreen turns the screen size, the window option,
 * the reel count and the button bar's frame height into a layout and hands it to the canvas.
 * InitScreen and RestoreSurfaces both run it before redrawing, so SetScreenSize has to come first
 * for a new size to count.
 */
#include "presentation/game_screen.h"

#include "presentation/picture_catalogue.h"

namespace zolbrant {

// Members are built in declaration order, so context_ exists before the parts holding a reference
// to it, and reels_ and meters_ exist before effects_ takes them.
GameScreen::GameScreen(GameSession& session, Canvas& canvas, ImageList& images)
    : context_(session, canvas, images),
      reels_(context_),
      wins_(context_),
      meters_(context_),
      labels_(context_),
      effects_(context_, reels_, meters_) {
  labels_overlay_ = canvas.AddOverlay([this](Canvas& c) { labels_.Draw(c); });
}

GameScreen::~GameScreen() {
  context_.Surfaces.RemoveOverlay(labels_overlay_);
}

void GameScreen::SetScreenSize(int width, int height) {
  context_.ScreenWidth = width;
  context_.ScreenHeight = height;
}

void GameScreen::PrepScreen() {
  Canvas& canvas = context_.Surfaces;
  const ImageItem* buttons = context_.Images.Find("Buttons");
  LayoutInput in;
  in.ScreenWidth = context_.ScreenWidth;
  in.ScreenHeight = context_.ScreenHeight;
  in.RunInWindow = context_.Session.Options.RunInWindow;
  in.ReelCount = context_.Session.Machine.ReelCount;
  // Without a Buttons picture the layout is worked out with a bar height of 0.
  in.ButtonsFrameHeight = buttons != nullptr ? buttons->FrameH() : 0;
  context_.Layout = ComputeLayout(in);
  canvas.SetReelSurfaceSize(context_.Layout.ReelSurfaceWidth, context_.Layout.ReelSurfaceHeight);
  canvas.SetReelWindow(context_.Layout.ReelWindow);
  SetStandardFrameWidths(context_.Images);
}

void GameScreen::InitScreen(bool present) {
  PrepScreen();
  reels_.InitScreen(present);
}

void GameScreen::RestoreSurfaces() {
  meters_.DrawGameBackground();
  PrepScreen();
  if (!context_.Session.Activity.GambleActive) InitScreen(true);
}

}  // namespace zolbrant
