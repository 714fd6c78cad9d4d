#pragma once
#include <vector>

#include "engine/session.h"
#include "platform/canvas.h"
#include "platform/image_list.h"
#include "presentation/screen_layout.h"

namespace zolbrant {

// Machine-wide display choices the screen follows (kept by the options store).
struct ScreenSettings {
  bool ShowWinsInDollars = true;  // meters in money rather than credits
};

// What every part of the game screen draws with and reads from.
struct ScreenContext {
  ScreenContext(GameSession& session, Canvas& canvas, ImageList& images)
      : Session(session), Surfaces(canvas), Images(images) {}

  GameSession& Session;
  Canvas& Surfaces;  // the main and reel surfaces and their composition
  ImageList& Images;
  ScreenSettings Settings;
  ScreenLayout Layout;
  bool GameScreenShown = false;  // the player has left the start and menu screens
  int ScreenWidth = 800;         // the display mode the window is on
  int ScreenHeight = 600;
};

// Top-left corner of a window cell's symbol on the reel surface.
inline Point CellOrigin(int reel, int row) {
  return Point{kReelPitch * (reel - 1), kRowPitch * (row - 1)};
}

}  // namespace zolbrant
