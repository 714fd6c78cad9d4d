/*
 * MainWindow owns the canvas, the picture list and the GameScreen built on them, and forwards each
 * presenter call to one part of that screen. Open must succeed first, because every method apart
 * from HandleEvent dereferences screen_ or canvas_. Window events end up in RebuildSurfaces or
 * RedrawMainScreen. RedrawMainScreen redraws the meters once the game screen has been shown, and
 * the start screen before that.
 */
#include "app/main_window.h"

#include "presentation/picture_catalogue.h"

#include "engine/game_cycle.h"
#include "platform/system/startup_trace.h"

namespace zolbrant {

MainWindow::MainWindow(GameSession& session, ProgramHost& host, GameWindow& window)
    : session_(session), host_(host), window_(window) {}

MainWindow::~MainWindow() {
  // The screen draws on the canvas and the canvas on the window: undo in that order.
  screen_.reset();
  images_.reset();
  canvas_.reset();
}

// Order matters: the canvas comes from the opened window, the pictures and screen are built on the
// canvas, and the screen is sized from the window's current mode before it is prepped. If the
// window fails to open, nothing else is created and the window's error is left in *error.
bool MainWindow::Open(const WindowOptions& options, std::string* error, PictureSource pictures) {
  if (!window_.Open(options, error)) return false;
  TraceStartup("renderer-created");
  canvas_ = window_.MakeCanvas(host_);
  // Only windowed mode keeps room for the menu bar; in any other mode the inset is 0.
  canvas_->SetTopInset(window_.Mode() == WindowMode::Window ? options.TopInset : 0);
  // An empty picture source falls back to the embedded artwork.
  images_ = window_.MakeImageList(pictures ? std::move(pictures) : EmbeddedArtwork(),
                                  GamePictures(), kStartScreen);
  SetStandardFrameWidths(*images_);
  screen_ = std::make_unique<GameScreen>(session_, *canvas_, *images_);
  const ScreenMode screen = window_.Screen();
  screen_->SetScreenSize(screen.Width, screen.Height);
  screen_->PrepScreen();
  return true;
}

void MainWindow::ShowStartScreen() {
  PrepScreen();
  Canvas& canvas = *canvas_;
  canvas.Fill(Surface::Main, kBlack);
  const int bar = screen_->Layout().ButtonBarHeight;
  // The background is stretched to the main height minus the button bar plus 20 pixels. For
  // example, a 60-pixel bar gives a height of kMainHeight - 40.
  canvas.StretchItem(Surface::Main, images_->Find("Main Background"),
                     Rect{0, 0, Canvas::kMainWidth, Canvas::kMainHeight - bar + 20}, 0);
  screen_->MeterRow().DrawBar();
  canvas.Present(Surface::Main);
}

void MainWindow::EnterGameScreen() {
  // The game-screen flag is set first, so later redraws in RedrawMainScreen take the meter branch
  // instead of the start screen.
  screen_->SetGameScreenShown(true);
  LeaveMenuScreen();
  ShowReelWindow();
  screen_->InitScreen(true);
  DrawMeters(session_.Meters.DisplayedWin);
}

void MainWindow::RedrawMainScreen() {
  if (screen_->GameScreenShown()) {
    DrawMeters(session_.Meters.DisplayedWin);
  } else {
    ShowStartScreen();
  }
}

void MainWindow::HandleEvent(const InputEvent& event) {
  // Before Open has made a canvas, every event is ignored.
  if (!canvas_) return;
  switch (event.Type) {
    case InputEvent::Kind::SurfacesLost:
      RebuildSurfaces(false);
      break;
    case InputEvent::Kind::DeviceLost:
      // Losing the device also loses the textures, so the pictures are reloaded too. Losing only
      // the surfaces just remakes the render targets.
      RebuildSurfaces(true);
      break;
    case InputEvent::Kind::Resized:
      Resized();
      break;
    case InputEvent::Kind::Exposed:
      canvas_->Refresh();
      break;
    case InputEvent::Kind::FocusGained:
      Reactivated();
      break;
    case InputEvent::Kind::CloseRequested:
      host_.RequestQuit();
      break;
    default:
      break;
  }
}

void MainWindow::Resized() {
  PrepScreen();
  // The game background is drawn before the meters, and only while the game screen is shown.
  if (screen_->GameScreenShown()) DrawGameBackground();
  RedrawMainScreen();
}

void MainWindow::Reactivated() {
  // Nothing happens while the app is closing, or when the window does not recover its lost mode.
  if (session_.Activity.AppClosing || !window_.RecoverLostMode()) return;
  // When a cycle is attached, its flashing and count-up stop before the surfaces are remade.
  if (cycle_ != nullptr) cycle_->StopFlashAndCountUp();
  RebuildSurfaces(false);
}

void MainWindow::RebuildSurfaces(bool pictures_lost) {
  const ScreenMode screen = window_.Screen();
  // The screen size is taken again first, since a mode change may have come with the loss.
  screen_->SetScreenSize(screen.Width, screen.Height);
  canvas_->RecreateTargets();
  if (pictures_lost) images_->Reload();
  screen_->RestoreSurfaces();
  RedrawMainScreen();
}

// --- GamePresenter -----------------------------------------------------------------------

void MainWindow::ShowGameScreen() {
  LeaveMenuScreen();
  DrawGameBackground();
}

void MainWindow::LeaveMenuScreen() {
  PrepScreen();
}

void MainWindow::DrawGameBackground() {
  screen_->MeterRow().DrawGameBackground();
}

void MainWindow::ParkOptionsPanel() {
  // The options panel belongs to the menus; there is nothing to park without it.
}

void MainWindow::RefreshMainCaption() {
  window_.SetTitle("Quorvex \xC2\xAE: " + session_.Machine.GameName);
}

void MainWindow::ShowReelWindow() {
  canvas_->ShowReelWindow(true);
  canvas_->Refresh();
}

void MainWindow::MarkGameScreenShown() {
  // Only the first call sets the flag and preps the screen; later calls do nothing.
  if (!screen_->GameScreenShown()) {
    screen_->SetGameScreenShown(true);
    PrepScreen();
  }
}

void MainWindow::RefreshStatisticsIfShown() {
  // The statistics are shown by the management console, which is not open in this window.
}

void MainWindow::PrepScreen() {
  screen_->PrepScreen();
}

void MainWindow::InitScreen(bool present) {
  screen_->InitScreen(present);
}

void MainWindow::DrawSpinStep(const SpinFrame& frame) {
  screen_->Reels().DrawSpinStep(frame);
}

void MainWindow::ShowHeldFlowers(const HeldFlowerCells& cells) {
  screen_->Reels().ShowHeldFlowers(cells);
}

void MainWindow::HideHeldFlowers() {
  screen_->Reels().HideHeldFlowers();
}

void MainWindow::DrawMeters(double shownWin) {
  screen_->MeterRow().DrawMeters(shownWin);
}

void MainWindow::ResetWinDisplay() {
  screen_->Wins().Reset();
}

void MainWindow::FlashTick() {
  screen_->Wins().FlashTimerTick();
}

// The captions are drawn over the composed frame, so a change shows at the next present; the
// game often waits right after changing one, so it is shown at once.
void MainWindow::UpdateFeatureLabel(const std::string& text, bool visible) {
  screen_->Labels().UpdateFeatureLabel(text, visible);
  canvas_->Refresh();
}

// Only a refresh is done here, so that the labels show at once, as in the label updates above.
void MainWindow::PlaceFeatureLabels() {
  canvas_->Refresh();
}

void MainWindow::SetFeatureMultiplier(std::int32_t multiplier) {
  // The number becomes its caption through MultiplierCaption, then takes the same path as plain
  // text.
  SetMultiplierText(MultiplierCaption(multiplier));
}

void MainWindow::SetMultiplierText(const std::string& text) {
  screen_->Labels().SetMultiplierText(text);
  canvas_->Refresh();
}

void MainWindow::ShowMultiplierLabel(bool visible) {
  screen_->Labels().ShowMultiplierLabel(visible);
  canvas_->Refresh();
}

void MainWindow::SunDiskFrame(std::int32_t i, bool shrinking) {
  screen_->Effects().SunDiskFrame(i, shrinking);
}

void MainWindow::DropWildsFrame(std::int32_t i, const WildDropRows& rows) {
  screen_->Effects().DropWildsFrame(i, rows);
}

void MainWindow::ShowCurtains(std::string_view picture, std::int32_t step) {
  screen_->Effects().ShowCurtains(picture, step);
}

}  // namespace zolbrant
