#pragma once
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include "app/app_presenter.h"
#include "app/console_window.h"
#include "app/dialogs.h"
#include "app/game_commands.h"
#include "app/imgui_layer.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "app/menu_screen.h"
#include "app/options_panel.h"
#include "engine/game_cycle.h"
#include "engine/game_services.h"
#include "engine/session.h"
#include "gamble/gamble.h"
#include "persistence/common_data.h"
#include "persistence/game_options.h"
#include "persistence/profile.h"
#include "platform/files.h"
#include "platform/game_window.h"
#include "platform/http.h"
#include "platform/image_list.h"
#include "platform/keyed_store.h"
#include "platform/program_host.h"
#include "platform/sound_player.h"
#include "presentation/button_bar.h"
#include "presentation/card_gamble_screen.h"
#include "presentation/paytable_screen.h"
#include "presentation/roulette_screen.h"
#include "scores/high_scores.h"
#include "scores/ranking_account.h"
#include "scores/score_sender.h"
#include "stats/game_wh.h"

namespace zolbrant {

// The first piece of the operator switch; the switch itself is made at run time from it, the
// game type and the first letter of the game's name.
inline constexpr char kOperatorSwitchWord[] = "/templekeys";
static_assert(sizeof kOperatorSwitchWord - 1 == 11);
std::string OperatorSwitch(const GameSession& session);

inline constexpr char kPausedMessage[] = "Game is Paused, press Enter or click OK to continue.";
inline constexpr char kFeatureCurrent[] = "Feature is current";
inline constexpr char kFeatureNotCurrent[] = "Feature is not current";

// How the program is started.
struct ProgramSetup {
  std::string GameFolder;            // where the game's files live
  std::string FirstArgument;         // the first command-line argument, if any
  bool ThirtyTwoBit = false;         // prefer 32 bits per pixel when switching the display
  bool QuitAfterFirstFrame = false;  // start, show the first screen, then close as the player would
  KeyedStore* Store = nullptr;       // the machine-wide store, which the caller keeps
  FileSystem* Files = nullptr;       // the game folder's files, which the caller keeps
  GameWindow* Window = nullptr;      // the window the game shows in, which the caller keeps
  HttpClient* Http = nullptr;        // the score server's line, which the caller keeps
  PictureSource Pictures;            // null: the pictures built into the program
  SoundPlayer* Sound = nullptr;      // null: silence
  // Called once when the game starts to close, before its last saves.
  std::function<void()> Closing;
  // Also told when each paid game starts and ends (test and measuring tools); null: nobody.
  GameServices* GameWatcher = nullptr;
  // The game's own number format rather than the player's locale (replays that must give the
  // same files on every machine).
  bool FixedTextFormat = false;
  // The program's path the profile records; empty: where this program runs from (a replay
  // names a fixed one, so that its files do not depend on where it was built).
  std::string ProgramPath;
  // Shows a help page; `not_shown` runs, on any thread, when nothing could show it. Null: no
  // browser, which the player is told when asking for help.
  std::function<void(const std::string& path, std::function<void()> not_shown)> OpenHelpPage;
  // Shows an error from before the window exists; null: the window's own error box.
  std::function<void(const std::string& text, const std::string& caption)> StartupError;
};

// The game as the player runs it: the session and every long-lived object around it, the main
// window with its menus, keys, mouse and screens, start-up and shutdown.
class GameProgram final : public GameCommands {
 public:
  // Runs on `host`, which the caller made and keeps: the program's only clock and wait.
  GameProgram(ProgramHost& host, ProgramSetup setup);
  ~GameProgram() override;
  GameProgram(const GameProgram&) = delete;
  GameProgram& operator=(const GameProgram&) = delete;

  // Sets the whole game up, window included. False when it cannot run (the player was told).
  bool FormCreate();
  // The picture before the first game: the menu screen, or the game background with the bar.
  void ShowStartScreen();
  // The message loop, until the player closes the game; then FormClose.
  void Run();
  // Credits the waiting win and saves the profile; each step on its own.
  void FormClose();
  bool QuitsAfterFirstFrame() const { return setup_.QuitAfterFirstFrame; }
  // Who is told of each game's milestones from now on (see ProgramSetup::GameWatcher).
  void WatchGames(GameServices* watcher) { setup_.GameWatcher = watcher; }

  // Every event of the window.
  void HandleEvent(const InputEvent& event);

  // --- GameCommands ---
  void ShowFinalWin() override;
  void SpinRequest() override;
  void PauseGame() override;
  void ShowPaytable() override;
  void MinimiseWindow() override;
  void ToggleFullScreen() override;
  void GameHelp() override;
  void ShowMenuScreen() override;
  void StopReels() override;
  void ToggleReelVerticalBlank() override;
  void TwoFreeGamesLeft() override;
  void RemoveMainMenu() override;
  void ToggleMainMenu() override;
  void BorrowFromBank() override;
  void BankAboveHalfMillion() override;
  void BankExcessCredits() override;
  void ToggleUltrafast() override;
  void ToggleWinCounter() override;
  void ToggleAutoplay() override;
  void ShowPaylines(int first, int last) override;
  void AboutBox() override;
  void CloseGame() override;
  void ShowHighScores() override;
  void SendHighScores() override;
  void DisallowFeatures() override;
  void ShowLastWin() override;
  void ChangeNumberOfScatters() override;
  void ShowGameType() override;
  void ShowFeatureType() override;
  void ShowFeatureStatus() override;
  void ToggleFastbars() override;
  void OpenBank(ConsolePage page) override;
  void OpenGameManager() override;

  // What the window shows and holds, for whoever drives it.
  GameSession& Session() { return session_; }
  ProgramHost& Host() { return host_; }
  MainWindow& Window() { return *window_; }
  GameCycle& Cycle() { return *cycle_; }
  MainMenu& Menu() { return *menu_; }
  ButtonBar& Bar() { return *bar_; }
  PaytableScreen& Paytable() { return *paytable_; }
  MenuScreen& MenuPage() { return menu_screen_; }
  ModalDialogs& Boxes() { return *dialogs_; }
  ImGuiLayer& Gui() { return *imgui_; }
  TGameOptions& Options() { return *options_; }
  TCommonData& Settings() { return *common_; }
  PlayerProfile& Profile() { return *profile_; }
  TGamble& Gamble() { return *gamble_; }
  ConsoleWindow& Console() { return *console_; }
  OptionsPanel& Panel() { return *panel_; }
  TGameWH& History() { return *history_; }
  // The window point where a main-surface point is shown.
  Point WindowPointOf(int x, int y) const;
  // The window rectangle of the paytable's "&Return to game" button.
  Rect ReturnButtonRect() const;

  // --- High scores (high_scores_ui.cpp) ---
  // The top-ten screen on the main surface (presented when flip), and back to what it covered.
  void ShowTop10(bool flip);
  void CloseTop10();
  bool TopTenShown() const { return high_scores_ && high_scores_->Showing; }
  // Asks for the player's ranking account code (the console offers it too).
  void ChangeAccountCode();
  // The send controls may be used: no submission is out. The options panel and the console
  // enable their send buttons by it.
  bool ScoreSendingEnabled() const { return !sender_ || !sender_->Sending(); }
  THighScores* HighScores() { return high_scores_.get(); }

  // The window caption after the title (UpdateMainCap), and its whole text.
  void RefreshMainCaption();
  std::string Caption() const;
  void SetMenuAttached(bool attached);

 private:
  class Services;

  void CreateObjects();
  void ShowError(const std::string& text);
  // Tells the player, once each, what the profile's loads and saves could not do.
  void ShowProfileNotices();
  void ShowGambleNotices();
  // A click on the reel window, in reel-surface pixels.
  void ReelWindowClick(Point reel);
  void ShowInformation(const std::string& text);
  // An error told outside the game window: before it exists, or as it closes.
  void ShowErrorOutsideWindow(const std::string& text, const std::string& caption);
  void HandleMouseDown(const InputEvent& button);
  void HandleWindowEvent(const InputEvent& event);
  void BringToFront();
  void MenuScreenAction(int button);
  void EnterGameScreen();
  void LeaveMenuScreen();
  void SetHandPointer(bool hand);
  void RedrawMainScreen();
  void BuildReturnButton();
  void ClosePaytable();
  void StartBringToFrontWatch();
  void StopBringToFrontWatch();
  void CreateScoreSending();
  void BuildNewBestPanel();
  void HideNewBest();
  void CreateWindows();
  void AddFeatureControls();
  // "&Repair game" on the options panel.
  void RepairGame();

  ProgramSetup setup_;
  GameSession session_;
  KeyedStore* store_ = nullptr;
  FileSystem* files_ = nullptr;
  std::unique_ptr<TCommonData> common_;
  std::unique_ptr<PlayerProfile> profile_;
  std::unique_ptr<TGameWH> history_;
  ProgramHost& host_;
  // Declared before the layers that draw on it, so it goes last.
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<ImGuiLayer> imgui_;
  std::unique_ptr<ModalDialogs> dialogs_;
  ImGuiLayer::ModalHooks modal_hooks_;
  std::unique_ptr<AppPresenter> presenter_;
  NullSoundPlayer silence_;
  std::unique_ptr<GameServices> services_;
  // Made before the game cycle, which calls it when games start and features end.
  std::unique_ptr<TGamble> gamble_;
  std::unique_ptr<CardGambleScreen> card_screen_;
  std::unique_ptr<RouletteScreen> roulette_screen_;
  std::unique_ptr<GameCycle> cycle_;
  std::unique_ptr<TGameOptions> options_;
  std::unique_ptr<Digest> digest_;
  std::unique_ptr<THighScores> high_scores_;
  // Score sending: replies come back through the poster, so it outlives the client.
  std::unique_ptr<RankingAccount> account_;
  std::unique_ptr<ScoreSender> sender_;
  int new_best_panel_ = 0;
  std::unique_ptr<MainMenu> menu_;
  std::unique_ptr<ButtonBar> bar_;
  std::unique_ptr<PaytableScreen> paytable_;
  std::unique_ptr<OptionsPanel> panel_;
  std::unique_ptr<ConsoleWindow> console_;
  std::int64_t started_ms_ = 0;
  std::mt19937 teller_random_{std::random_device{}()};
  MenuScreen menu_screen_;
  int return_button_ = 0;
  bool created_ = false;
  bool closed_ = false;

  std::mutex watch_mutex_;
  std::condition_variable watch_stop_;
  bool watching_ = false;  // under watch_mutex_
  std::thread watcher_;
};

// Runs the game from start-up to exit; the process's exit status.
int RunGameProgram(ProgramHost& host, ProgramSetup setup);

// Writes a failure the program survived to its log (standard error).
void LogFailure(std::string_view what);

}  // namespace zolbrant
