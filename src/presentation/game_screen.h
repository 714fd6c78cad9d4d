#pragma once
#include "presentation/feature_effects.h"
#include "presentation/feature_labels.h"
#include "presentation/meters.h"
#include "presentation/reel_view.h"
#include "presentation/screen_context.h"
#include "presentation/win_display.h"

namespace zolbrant {

// Everything the game screen shows, drawn from the session: the reel grid, the win display,
// the meters with background and bar, the feature captions and the bonus effects. The parts
// share one ScreenContext; this object owns them and places the reel window.
class GameScreen {
 public:
  GameScreen(GameSession& session, Canvas& canvas, ImageList& images);
  ~GameScreen();
  GameScreen(const GameScreen&) = delete;
  GameScreen& operator=(const GameScreen&) = delete;

  ScreenContext& Context() { return context_; }
  ReelView& Reels() { return reels_; }
  WinDisplay& Wins() { return wins_; }
  Meters& MeterRow() { return meters_; }
  FeatureLabels& Labels() { return labels_; }
  FeatureEffects& Effects() { return effects_; }

  // The display mode the window is on; the layout depends on it.
  void SetScreenSize(int width, int height);
  // Scale factors, bar height, reel surface size and reel window place; the standard frame
  // widths of the animated pictures.
  void PrepScreen();
  const ScreenLayout& Layout() const { return context_.Layout; }

  bool GameScreenShown() const { return context_.GameScreenShown; }
  void SetGameScreenShown(bool shown) { context_.GameScreenShown = shown; }

  // PrepScreen, then the full reel redraw.
  void InitScreen(bool present);

  // The surfaces were lost and made again: background and bar, and the reels unless a gamble
  // has the reel window. Whoever shows the main surface's current screen redraws it after.
  void RestoreSurfaces();

 private:
  ScreenContext context_;
  ReelView reels_;
  WinDisplay wins_;
  Meters meters_;
  FeatureLabels labels_;
  FeatureEffects effects_;
  int labels_overlay_ = 0;
};

}  // namespace zolbrant
