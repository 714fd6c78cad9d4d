/*
 * Runs the game's main window and sorts its events: the constructor checks the caller's services,
 * and the destructor takes the parts down in an order that keeps every drawer ahead of the window
 * it draws on. HandleEvent gives each event to the ImGui layer first, then to window, key or mouse
 * handling. Mouse clicks go to the top-ten screen, the reel window, the menu screen or the button
 * bar, in that order. RedrawMainScreen repaints whichever screen the shared flags say is showing:
 * top ten, paytable, menu screen or game screen. Most GameCommands overrides pass straight through
 * to the game cycle, the options or the window. A watcher thread polls for bring-to-front requests
 * and posts them to the host's thread.
 */
#include "app/game_program.h"

#include <cmath>

#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "app/caption.h"
#include "app/game_manager_window.h"
#include "app/help.h"
#include "app/keyboard.h"
#include "engine/reels.h"
#include "engine/sound_cues.h"
#include "platform/instance_guard.h"
#include "platform/system/startup_trace.h"
#include "scores/best_wins.h"

namespace zolbrant {
namespace {

// Size of the paytable's return button in main-surface pixels; ReturnButtonRect scales it with the
// drawing area.
constexpr int kReturnButtonWidth = 128;
constexpr int kReturnButtonHeight = 25;
// Interval between the watcher thread's checks for a bring-to-front request.
constexpr auto kBringToFrontPoll = std::chrono::milliseconds(200);

}  // namespace

// setup_ is moved in first, so the checks below read the member; Pictures, Sound, GameWatcher and
// the callbacks may stay empty.
GameProgram::GameProgram(ProgramHost& host, ProgramSetup setup)
    : setup_(std::move(setup)), host_(host) {
  // The platform's services come from the caller; the program makes none of its own.
  if (setup_.Store == nullptr) throw std::invalid_argument("the game needs its keyed store");
  if (setup_.Files == nullptr) throw std::invalid_argument("the game needs its file system");
  if (setup_.Window == nullptr) throw std::invalid_argument("the game needs its window");
  if (setup_.Http == nullptr) throw std::invalid_argument("the game needs its network line");
}

GameProgram::~GameProgram() {
  // The watcher thread is stopped and joined first, so it cannot post BringToFront while the
  // members below are being destroyed.
  StopBringToFrontWatch();
  // A submission still out is dropped with the sender.
  sender_.reset();
  // Panels are removed while the ImGui layer still exists; an id of zero means the panel was never
  // added.
  if (imgui_ && new_best_panel_ != 0) imgui_->RemovePanel(new_best_panel_);
  if (imgui_ && return_button_ != 0) imgui_->RemovePanel(return_button_);
  // The parts that draw go before the window they draw on.
  console_.reset();
  panel_.reset();
  paytable_.reset();
  bar_.reset();
  menu_.reset();
  high_scores_.reset();
  options_.reset();
  // The window is detached from the cycle before the cycle is reset; the ImGui layer and presenter
  // go before window_, which is destroyed last.
  if (window_) window_->AttachCycle(nullptr);
  cycle_.reset();
  dialogs_.reset();
  card_screen_.reset();
  roulette_screen_.reset();
  imgui_.reset();
  presenter_.reset();
  window_.reset();
}

// --- Start screen ----------------------------------------------------------------------------

void GameProgram::ShowStartScreen() {
  // The greeting depends on the local hour, and the reels are shuffled so the first picture shows
  // random symbols before any spin.
  PlayGreeting(cycle_->sounds(), session_.Options, host_.LocalNow().Hour);
  window_->PrepScreen();
  cycle_->strips().RandomizeAllReels(session_);
  SetReelContents(session_.Reels, session_.Machine);
  host_.PumpMessages(false);
  if (common_->ShowMenuScreen) {
    ShowMenuScreen();
  } else {
    window_->ShowStartScreen();
  }
  TraceStartup("first-screen");
}

// --- Events ----------------------------------------------------------------------------------

void GameProgram::HandleEvent(const InputEvent& event) {
  // Events that arrive before FormCreate sets created_ are dropped, because the window and layers
  // may not exist yet.
  if (!created_) return;
  // The ImGui layer sees every event first, and an event it consumes goes no further.
  if (imgui_->HandleEvent(event)) return;
  if (event.IsWindowEvent()) {
    HandleWindowEvent(event);
  } else if (event.Type == InputEvent::Kind::KeyDown) {
    HandleKeyDown(event, paytable_->PaytableShown, *this);
  } else if (event.Type == InputEvent::Kind::MouseDown && event.Button == MouseButton::Left) {
    HandleMouseDown(event);
  }
}

void GameProgram::HandleWindowEvent(const InputEvent& event) {
  // The screens drawn here redraw themselves; the window knows the game's own.
  const bool own_screen = paytable_->PaytableShown || menu_screen_.Showing || TopTenShown();
  const bool resized = event.Type == InputEvent::Kind::Resized;
  // On a resize one of these screens is repainted here, and the window never sees the event.
  if (own_screen && resized) {
    window_->PrepScreen();
    RedrawMainScreen();
    return;
  }
  window_->HandleEvent(event);
  // Lost surfaces, a lost device or regained focus mean the surfaces were rebuilt, so screens
  // drawn here are painted again after the window has handled the event.
  const bool rebuilt = event.Type == InputEvent::Kind::SurfacesLost ||
                       event.Type == InputEvent::Kind::DeviceLost ||
                       event.Type == InputEvent::Kind::FocusGained;
  if (own_screen && rebuilt) RedrawMainScreen();
  // The window put the reels back on a rebuilt or resized reel surface; a gamble goes on
  // showing.
  if (!own_screen && (rebuilt || resized) && gamble_->ShowingScreen()) gamble_->RedrawScreen();
}

void GameProgram::BringToFront() {
  // Another start of the game asked this one to come forward.
  window_->Window().BringToFront();
}

void GameProgram::HandleMouseDown(const InputEvent& button) {
  Canvas& canvas = window_->Surfaces();
  if (TopTenShown()) {
    // Any click on the top-ten screen closes it, and does nothing else.
    options_->SlideOptionsPanel(0);
    CloseTop10();
    return;
  }
  // A click inside the reel window wins over the main surface: the options panel slides shut, the
  // menu screen is left, and the click goes to the gamble.
  Point reel{};
  if (canvas.ReelPointFromWindow(button.X, button.Y, &reel)) {
    options_->SlideOptionsPanel(0);
    LeaveMenuScreen();
    ReelWindowClick(reel);
    return;
  }
  const Rect area = canvas.DrawingArea();
  const Point at{button.X, button.Y};
  // Clicks outside the drawing area, and any click while the paytable shows, are ignored here.
  if (!Contains(area, at) || paytable_->PaytableShown) return;
  options_->SlideOptionsPanel(0);
  // Window coordinates are mapped back to main-surface pixels before the menu screen or the bar
  // hit-tests them.
  const Point main = canvas.MainPointFromWindow(button.X, button.Y);
  if (menu_screen_.Showing) {
    MenuScreenAction(menu_screen_.HitTest(main.x, main.y));
  } else {
    bar_->HandleBarClick(main.x, main.y);
  }
}

void GameProgram::ReelWindowClick(Point reel) {
  // The gamble takes reel-window clicks only outside a feature, and only when it says it accepts
  // them.
  if (!session_.Activity.InFeature && gamble_->AcceptsClicks())
    gamble_->HandleClick(reel.x, reel.y);
}

Point GameProgram::WindowPointOf(int x, int y) const {
  const Rect area = window_->Surfaces().DrawingArea();
  // Example: with the drawing area at x=40 and twice the main width wide, main x=100 maps to
  // 40+100*2=240; the integer division truncates.
  return Point{area.x + x * area.w / Canvas::kMainWidth, area.y + y * area.h / Canvas::kMainHeight};
}

// --- Menu screen -----------------------------------------------------------------------------

void GameProgram::SetHandPointer(bool hand) {
  window_->Window().SetHandPointer(hand);
}

void GameProgram::ShowMenuScreen() {
  // Its buttons would answer over a game or a card still playing underneath.
  if (cycle_->GameInProgress() || session_.Activity.GambleActive) return;
  // A gamble waiting for the player ends; its win stays on the meter.
  gamble_->LeaveGamble();
  // Music, flashing and count-up stop, the top ten is hidden, and the menu screen is drawn before
  // the hand pointer and its own music start.
  cycle_->sounds().StopMusicNew();
  cycle_->StopFlashAndCountUp();
  if (high_scores_) high_scores_->Showing = false;  // the menu screen takes its place
  menu_screen_.Showing = true;
  menu_screen_.Show(window_->Surfaces(), window_->Images());
  TraceStartup("menu-screen");
  SetHandPointer(true);
  PlayMenuScreenMusic(cycle_->sounds(), session_.Options);
}

void GameProgram::LeaveMenuScreen() {
  // Only clears the flag and restores the pointer; nothing is repainted here.
  menu_screen_.Showing = false;
  SetHandPointer(false);
}

void GameProgram::EnterGameScreen() {
  LeaveMenuScreen();
  window_->EnterGameScreen();
}

void GameProgram::MenuScreenAction(int button) {
  // button is the menu screen's hit-test result; any value other than the five buttons does
  // nothing.
  switch (button) {
    case MenuScreen::kPlay:
      EnterGameScreen();
      break;
    case MenuScreen::kStatistics:
      OpenBank(ConsolePage::Statistics);
      break;
    case MenuScreen::kHighScores:
      ShowTop10(true);
      break;
    case MenuScreen::kHelp:
      GameHelp();
      break;
    case MenuScreen::kExit:
      CloseGame();
      break;
    default:
      break;
  }
}

// --- Screens and the menu bar ----------------------------------------------------------------

void GameProgram::RedrawMainScreen() {
  // Checks the screens in order of precedence: top ten, then paytable, then menu screen, then game
  // screen, with the start screen as the fallback. On the game screen a showing gamble is
  // repainted in place of the reels, and the meters are drawn last.
  if (TopTenShown()) {
    ShowTop10(true);
  } else if (paytable_->PaytableShown) {
    paytable_->Redraw();
  } else if (menu_screen_.Showing) {
    menu_screen_.Show(window_->Surfaces(), window_->Images());
  } else if (window_->Screen().GameScreenShown()) {
    window_->DrawGameBackground();
    if (gamble_->ShowingScreen()) {
      gamble_->RedrawScreen();
    } else {
      window_->InitScreen(true);
    }
    window_->DrawMeters(session_.Meters.DisplayedWin);
  } else {
    window_->ShowStartScreen();
  }
}

void GameProgram::SetMenuAttached(bool attached) {
  // Nothing happens when the state is unchanged; otherwise the top inset becomes the menu's height
  // (or zero), and the screen is prepared and repainted.
  if (menu_->Attached() == attached) return;
  menu_->SetAttached(attached);
  window_->Surfaces().SetTopInset(attached ? menu_->Height() : 0);
  window_->PrepScreen();
  RedrawMainScreen();
}

Rect GameProgram::ReturnButtonRect() const {
  // Its place on the paytable picture, below the pay boxes, scaled with the picture.
  const Rect area = window_->Surfaces().DrawingArea();
  const double scale = static_cast<double>(area.w) / Canvas::kMainWidth;
  const auto px = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
  // Example: a drawing area twice the main width gives scale 2, so the button sits 20 pixels right
  // and 1104 down from the area's corner and measures 256 by 50; lround rounds to the nearest
  // pixel.
  return Rect{area.x + px(10), area.y + px(552), px(kReturnButtonWidth), px(kReturnButtonHeight)};
}

void GameProgram::BuildReturnButton() {
  const Rect r = ReturnButtonRect();
  // A borderless, unpadded ImGui window placed at the rectangle's corner lets the button fill
  // exactly that rectangle.
  ImGui::SetNextWindowPos(ImVec2(static_cast<float>(r.x), static_cast<float>(r.y)));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0F);
  constexpr ImGuiWindowFlags kFlags =
      ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
      ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize;
  if (ImGui::Begin("##paytable", nullptr, kFlags)) {
    const std::string caption = ShownCaption(PaytableScreen::kReturnCaption);
    if (ImGui::Button(caption.c_str(), ImVec2(static_cast<float>(r.w), static_cast<float>(r.h)))) {
      // The close is handed to the layer's Post instead of running while this frame is being
      // built.
      imgui_->Post([this] { ClosePaytable(); });
    }
  }
  // End and the pop of both style vars run whether or not Begin returned true, as ImGui requires
  // for every Begin and every push.
  ImGui::End();
  ImGui::PopStyleVar(2);
}

void GameProgram::ClosePaytable() {
  paytable_->ButtonClosePaytableClick();
}

// --- Caption ---------------------------------------------------------------------------------

std::string GameProgram::Caption() const {
  // The null checks let the caption be computed before the window or the common settings exist.
  return ApplicationTitle(session_) + UpdateMainCap(session_, window_ && window_->NewBestShown(),
                                                    common_ && common_->ShowWinsInDollars);
}

void GameProgram::RefreshMainCaption() {
  // Before creation there is no window title to set.
  if (created_) window_->Window().SetTitle(Caption());
}

// --- Messages --------------------------------------------------------------------------------

void GameProgram::ShowGambleNotices() {
  // While the dialogs or the gamble are missing, nothing is taken, so the notices stay queued.
  if (!dialogs_ || !gamble_) return;
  // Each notice gets its own warning box, shown one after another.
  for (const std::string& text : gamble_->TakeNotices()) {
    dialogs_->MessageBox(text, ApplicationTitle(session_), DialogKind::Warning, DialogButtons::Ok);
  }
}

void GameProgram::ShowInformation(const std::string& text) {
  dialogs_->MessageBox(text, ApplicationTitle(session_), DialogKind::Information,
                       DialogButtons::Ok);
}

void GameProgram::ShowError(const std::string& text) {
  dialogs_->MessageBox(text, ApplicationTitle(session_), DialogKind::Error, DialogButtons::Ok);
}

void GameProgram::ShowProfileNotices() {
  // Before the window exists the notices wait; FormCreate shows them once it does.
  if (!dialogs_ || !profile_) return;
  for (const std::string& text : profile_->TakeNotices()) {
    dialogs_->MessageBox(text, ApplicationTitle(session_), DialogKind::Warning, DialogButtons::Ok);
  }
}

// --- Commands --------------------------------------------------------------------------------

void GameProgram::ShowFinalWin() {
  cycle_->ShowFinalWin();
}

void GameProgram::SpinRequest() {
  cycle_->RequestSpin();
}

void GameProgram::PauseGame() {
  ShowInformation(kPausedMessage);
}

void GameProgram::ShowPaytable() {
  // The paytable opens only between spins and outside a gamble; EndGamble runs only when
  // NewShowPayTable reports that the paytable was shown.
  if (!session_.Activity.SpinInProgress && !session_.Activity.GambleActive &&
      paytable_->NewShowPayTable()) {
    gamble_->EndGamble();
  }
}

void GameProgram::MinimiseWindow() {
  window_->Window().Minimise();
}

void GameProgram::ToggleFullScreen() {
  // windowed is true when the window is not in plain window mode now, so it names the new state.
  // The menu, the top inset, the window and the stored choice all follow it before the screen is
  // repainted.
  const bool windowed = window_->Window().Mode() != WindowMode::Window;
  // A desktop window has its menu bar; a full screen starts without it (M shows it).
  menu_->SetAttached(windowed);
  window_->Surfaces().SetTopInset(windowed ? menu_->Height() : 0);
  window_->Window().SetWindowed(windowed, menu_->Height());
  options_->KeepWindowChoice(windowed);
  window_->PrepScreen();
  RedrawMainScreen();
}

void GameProgram::ShowErrorOutsideWindow(const std::string& text, const std::string& caption) {
  // A caller-supplied StartupError takes precedence over the window's own error box.
  if (setup_.StartupError) {
    setup_.StartupError(text, caption);
  } else {
    setup_.Window->ShowErrorBox(text, caption);
  }
}

void GameProgram::GameHelp() {
  const std::string page = HelpPagePath(session_.GameFolder);
  // The answer may come from the opener's thread; the box is shown on this one.
  auto not_shown = [this] {
    host_.PostFromAnyThread(
        [this] { ShowInformation(HelpNotShownMessage(HelpPagePath(session_.GameFolder))); });
  };
  if (setup_.OpenHelpPage) {
    setup_.OpenHelpPage(page, std::move(not_shown));
  } else {
    // Without an opener the player gets the not-shown message, still through the posted path.
    not_shown();
  }
}

void GameProgram::StopReels() {
  cycle_->HaltReels();
}

void GameProgram::ToggleReelVerticalBlank() {
  window_->Screen().Reels().ToggleVerticalBlankSwitch();
}

void GameProgram::TwoFreeGamesLeft() {
  // Sets the remaining free games to exactly 2, whatever the count was before.
  session_.Feature.FreeGamesRemaining = 2;
}

void GameProgram::RemoveMainMenu() {
  SetMenuAttached(false);
}

void GameProgram::ToggleMainMenu() {
  SetMenuAttached(!menu_->Attached());
}

void GameProgram::BorrowFromBank() {
  cycle_->BorrowFromBank();
}

void GameProgram::BankAboveHalfMillion() {
  cycle_->BankAboveHalfMillion();
}

void GameProgram::BankExcessCredits() {
  cycle_->BankExcessCredits();
}

void GameProgram::ToggleUltrafast() {
  // The option is flipped from its current session value through the options object, not written
  // into the session directly.
  options_->SetUltrafast(!session_.Options.UltrafastMode, false);
}

void GameProgram::ToggleWinCounter() {
  options_->SetWinCounter(!session_.Options.WinCounterOn, false);
}

void GameProgram::ToggleAutoplay() {
  cycle_->AutoPlay();
  // Switched off, AUTOPLAY comes up now rather than when something else redraws the bar.
  if (!session_.Activity.AutoplayActive) cycle_->UpdateCredits(true);
}

void GameProgram::ShowPaylines(int first, int last) {
  // The paytable has the reel window.
  if (paytable_->PaytableShown) return;
  // The flash timer and the music stop before pay lines first to last are drawn over the reels.
  cycle_->StopFlashTimer();
  cycle_->sounds().StopMusicNew();
  window_->Screen().Wins().DrawAlphaPayLines(first, last);
}

void GameProgram::AboutBox() {
  const std::string title = ApplicationTitle(session_);
  // The reel count comes from the machine, and the version line starts with a tab.
  dialogs_->InformationBox(
      title, {title + " is a fantastic " + std::to_string(session_.Machine.ReelCount) +
                  " reel slot machine (pokie) simulation.",
              std::string("\tVersion: ") + kProgramVersionText});
}

void GameProgram::CloseGame() {
  // Only asks the host to quit; the closing steps follow when Run's loop ends.
  host_.RequestQuit();
}

void GameProgram::DisallowFeatures() {
  cycle_->ToggleFeaturesDisallowed();
}

void GameProgram::ShowLastWin() {
  ShowInformation(WinText(session_.Meters.CurrentWin));
}

void GameProgram::ChangeNumberOfScatters() {
  // A cancelled box gives back its default text, which is stored again.
  std::string text = CurrentScatterLimitText(session_.Machine);
  dialogs_->InputQuery(std::string(kChangeScattersCaption), std::string(kChangeScattersPrompt),
                       text);
  // A returned error text means the entry was rejected, and it is shown in an error box.
  if (const std::optional<std::string> error = ChangeNumberofScatters(session_.Machine, text)) {
    ShowError(*error);
  }
}

void GameProgram::ShowGameType() {
  ShowInformation(std::to_string(session_.Machine.GameType));
}

void GameProgram::ShowFeatureType() {
  ShowInformation(std::to_string(session_.Machine.FeatureType));
}

void GameProgram::ShowFeatureStatus() {
  ShowInformation(session_.Activity.InFeature ? kFeatureCurrent : kFeatureNotCurrent);
}

void GameProgram::ToggleFastbars() {
  options_->ToggleFastbars();
}

void GameProgram::OpenBank(ConsolePage page) {
  // The reel speed box and the statistics show themselves from the live values.
  console_->Open(page);
}

void GameProgram::OpenGameManager() {
  // The manager window lives on the stack and Run blocks until the owner closes it; it is given
  // the running game's folder, type and name.
  GameManagerWindow manager(host_, *imgui_, *dialogs_, *files_, modal_hooks_, session_.GameFolder,
                            session_.Machine.GameType, session_.Machine.GameName);
  manager.Run();
}

void GameProgram::RepairGame() {
  common_->RepairSettings(*dialogs_);
}

// --- Bring to front --------------------------------------------------------------------------

void GameProgram::StartBringToFrontWatch() {
  // A second start while the thread is running is ignored.
  if (watcher_.joinable()) return;
  watching_ = true;
  // The request arrives as a signal, which cannot wake the event wait by itself; a light
  // watcher turns it into a window event.
  watcher_ = std::thread([this] {
    std::unique_lock<std::mutex> lock(watch_mutex_);
    // wait_for returns true only once watching_ is false, which ends the loop; each timeout runs
    // one check for a request instead.
    while (!watch_stop_.wait_for(lock, kBringToFrontPoll, [this] { return !watching_; })) {
      // BringToFront touches the window, so it is posted to the host's thread rather than called
      // on the watcher.
      if (TakeBringToFrontRequest()) host_.PostFromAnyThread([this] { BringToFront(); });
    }
  });
}

void GameProgram::StopBringToFrontWatch() {
  {
    // watching_ changes under the mutex, so the watcher cannot miss the notify between testing the
    // flag and waiting.
    const std::lock_guard<std::mutex> lock(watch_mutex_);
    watching_ = false;
  }
  watch_stop_.notify_all();
  // The notify wakes the watcher at once instead of after the poll interval; when no thread was
  // ever started, the join is skipped.
  if (watcher_.joinable()) watcher_.join();
}

}  // namespace zolbrant
