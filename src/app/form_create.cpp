// Start-up of the game: the session, the settings, the game definition, the profile, the
// window and every long-lived object, in the order the game has always made them.
#include <exception>
#include <filesystem>

#include "app/auto_double_up_group.h"
#include "app/auto_roulette_group.h"
#include "app/caption.h"
#include "app/game_program.h"
#include "app/roulette_page.h"
#include "bonus/zolbrant_cycle.h"
#include "engine/failure.h"
#include "engine/paylines.h"
#include "engine/reels.h"
#include "engine/strip_generator.h"
#include "engine/text_format.h"
#include "persistence/game_definition.h"
#include "platform/instance_guard.h"
#include "platform/system/openssl_digest.h"
#include "platform/system/startup_trace.h"
#include "platform/system/user_locale.h"
#include "scores/best_wins.h"
#include "scores/ranking_config.h"
#include "stats/bank.h"

namespace zolbrant {
namespace {

// Before FormCreate names the game, the application is called by its own name.
constexpr char kEarlyTitle[] = "Zolbrant";

// The local date and time as the roulette history shows them.
std::string TimeStampText(const LocalTime& now) {
  const double day = DayCount(now.Year, now.Month, now.Day) +
                     (now.Hour * 3600 + now.Minute * 60 + now.Second) / 86400.0;
  return ShortDate(day) + " " + TimeText(day);
}

}  // namespace

// What a game tells the profile, the best wins, the win history and the statistics.
class GameProgram::Services final : public GameServices {
 public:
  explicit Services(GameProgram& program) : program_(program) {}

  void ReportFailure(std::string_view what) override { LogFailure(what); }

  void SaveProfile() override {
    if (!program_.profile_) return;
    program_.profile_->Save();
    program_.ShowProfileNotices();
  }
  bool CanTakeBets() override {
    if (!program_.profile_) return true;
    const bool works = program_.profile_->SavingWorksAfterRetry();
    program_.ShowProfileNotices();
    return works;
  }
  BestWinOutcome CheckBestWins() override {
    if (!program_.high_scores_) return {};
    return CheckHighScores(program_.session_, *program_.high_scores_);
  }
  void RefreshStatistics() override {
    if (program_.console_ && program_.console_->Visible()) program_.imgui_->Refresh();
  }
  void AddSpin(double percent) override {
    if (program_.history_) program_.history_->AddSpin(percent);
  }
  bool AutoplayOffAfterFeature() const override {
    return program_.common_ && program_.common_->AutoplayOffAfterFeature;
  }
  void PaidGameStarting() override { Tell(&GameServices::PaidGameStarting); }
  void PaidGameEnded() override { Tell(&GameServices::PaidGameEnded); }
  void FreeGamesStarting() override { Tell(&GameServices::FreeGamesStarting); }
  void FreeGamesEnded() override { Tell(&GameServices::FreeGamesEnded); }
  void FlowerBonusStarting() override { Tell(&GameServices::FlowerBonusStarting); }
  void BetTaken(double bet) override { Tell(&GameServices::BetTaken, bet); }
  void FreeGamesAwarded(int count) override { Tell(&GameServices::FreeGamesAwarded, count); }
  void FreeGamePlayed() override { Tell(&GameServices::FreeGamePlayed); }
  void WinGambled(GambleKind kind, double stake, double result) override {
    Tell(&GameServices::WinGambled, kind, stake, result);
  }

 private:
  // Passes a milestone on to whoever watches the games.
  template <typename... Args, typename... Values>
  void Tell(void (GameServices::*event)(Args...), Values... values) {
    if (GameServices* watcher = program_.setup_.GameWatcher) (watcher->*event)(values...);
  }

  GameProgram& program_;
};

std::string OperatorSwitch(const GameSession& session) {
  std::string word = kOperatorSwitchWord;
  word += std::to_string(session.Machine.GameType);
  if (!session.Machine.GameName.empty()) word += session.Machine.GameName.front();
  return word;
}

bool GameProgram::FormCreate() {
  started_ms_ = host_.NowMs();
  SetTextFormat(setup_.FixedTextFormat ? TextFormat{} : UserLocaleTextFormat());

  // 1. The machine-wide settings; they decide whether the display is switched.
  store_ = setup_.Store;
  files_ = setup_.Files;
  common_ = std::make_unique<TCommonData>(*store_);
  const ScreenMode screen = setup_.Window->Screen();
  TraceStartup("settings-read");

  // 2 - 5. The session's defaults (the meters, bet, flags and options start at theirs).
  session_.Machine.RowCount = 3;
  session_.Machine.WildSymbol = kWildcard;
  session_.Activity.AppClosing = false;
  session_.Rng.Seed(host_.ClockSeed());
  session_.GameFolder = setup_.GameFolder;
  session_.Pays.Paytable = {};
  session_.Pays.WinCombos = {};
  session_.Pays.WinComboCount = 0;

  // 6. The game definition.
  switch (LoadGameDef(*files_, session_)) {
    case GameDefLoad::Loaded:
      break;
    case GameDefLoad::FolderMissing:
      ShowErrorOutsideWindow(GameFolderMissingMessage(session_.GameFolder), kEarlyTitle);
      return false;
    case GameDefLoad::Damaged:
      ShowErrorOutsideWindow(kGameDefDamagedMessage, kEarlyTitle);
      return false;
  }

  TraceStartup("game-definition-read");
  // 7. The win history and the player's profile.
  history_ = std::make_unique<TGameWH>(session_, *files_);
  profile_ = std::make_unique<PlayerProfile>(session_, *store_, *files_);
  const bool profile_loaded =
      LoadPlayerSettings(session_, *profile_, ScreenSize{screen.Width, screen.Height});

  // 8, 9. Strips and paylines; the meters are drawn with the first screen. The strips come from
  // the same generator as every game's, so a replay's start is drawn as its games are.
  StripGenerator().RandomizeAllReels(session_);
  ActivateAllPaylines(session_.Pays);

  // 11. The reels start somewhere random.
  for (int reel = 1; reel <= kMaxReels; ++reel) {
    ReelState& state = session_.Reels.ReelStates[static_cast<std::size_t>(reel)];
    state = ReelState{};
    state.Position = session_.RandInt(kStripLength);
    state.Spinning = true;
  }

  TraceStartup("profile-loaded");
  // 12. A profile that cannot be trusted ends the start.
  if (!profile_loaded) {
    ShowErrorOutsideWindow(profile_->StartupError(), ApplicationTitle(session_));
    return false;
  }

  // The window, in the mode the settings and the profile ask for (10: its title).
  imgui_ = std::make_unique<ImGuiLayer>();
  window_ = std::make_unique<MainWindow>(session_, host_, *setup_.Window);
  WindowOptions options;
  options.Title = ApplicationTitle(session_);
  options.ForceFullScreen = common_->ForceFullScreen;
  options.RunInWindow = session_.Options.RunInWindow;
  options.ThirtyTwoBit = setup_.ThirtyTwoBit;
  options.TopInset = imgui_->MenuBarHeight();
  std::string error;
  if (!window_->Open(options, &error, setup_.Pictures)) {
    ShowErrorOutsideWindow("The game window cannot be opened: " + error,
                           ApplicationTitle(session_));
    return false;
  }
  TraceStartup("window-opened");
  imgui_->Attach(window_->Surfaces(), host_, setup_.Window->MakePanelRenderer());
  modal_hooks_ =
      ImGuiLayer::ModalHooks{[this] { host_.RequestQuit(); },
                             [this](const InputEvent& event) { HandleWindowEvent(event); }};
  dialogs_ = std::make_unique<ModalDialogs>(host_, *imgui_, modal_hooks_);
  host_.SetEventHandler([this](const InputEvent& event) { HandleEvent(event); });
  if (window_->Window().ScreenTooLow()) {
    dialogs_->MessageBox(GameWindow::kLowScreenWarning, ApplicationTitle(session_),
                         DialogKind::Warning, DialogButtons::Ok);
  }
  // What the profile load found damaged or repaired.
  ShowProfileNotices();

  // 13. The long-lived objects.
  CreateObjects();
  CreateWindows();

  // 14. The owner's menu, for the operator only.
  menu_->ShowOwnerMenu(!setup_.FirstArgument.empty() &&
                       setup_.FirstArgument == OperatorSwitch(session_));

  // 15. Paylines and pays.
  EnterPayLines(session_.Pays, session_.Machine);
  session_.Machine.ReelStepPixels = 18;

  // 16. Every option shows itself; the screenshots folder.
  options_->RefreshAll();
  std::error_code ignored;
  std::filesystem::create_directory(session_.GameFolder + "/Screenshots", ignored);

  cycle_->UpdateCredits(false);
  created_ = true;
  TraceStartup("objects-created");
  RefreshMainCaption();
  StartBringToFrontWatch();
  return true;
}

void GameProgram::CreateObjects() {
  presenter_ =
      std::make_unique<AppPresenter>(*window_, AppPresenter::Extras{
                                                   [this] {
                                                     // A game is starting: the menu screen is left,
                                                     // and the paytable too (its own close puts the
                                                     // reels back in their window).
                                                     LeaveMenuScreen();
                                                     if (high_scores_)
                                                       high_scores_->Showing = false;
                                                     if (paytable_ && paytable_->PaytableShown)
                                                       ClosePaytable();
                                                   },
                                                   [this] { RefreshMainCaption(); },
                                                   [this](const std::string& text) {
                                                     if (!menu_) return;
                                                     menu_->SetBankCaption(text);
                                                     // Shown now, not at the next frame
                                                     // something else draws.
                                                     if (menu_->Attached())
                                                       window_->Surfaces().Refresh();
                                                   },
                                                   [this] {
                                                     if (options_) options_->SlideOptionsPanel(0);
                                                   },
                                                   [this] {
                                                     if (console_ && console_->Visible())
                                                       imgui_->Refresh();
                                                   },
                                               });
  services_ = std::make_unique<Services>(*this);
  SoundPlayer& sound = setup_.Sound != nullptr ? *setup_.Sound : silence_;
  gamble_ = std::make_unique<TGamble>(session_, *files_);
  cycle_ =
      std::make_unique<ZolbrantCycle>(session_, host_, *presenter_, sound, *services_, *gamble_);
  window_->AttachCycle(cycle_.get());

  GameScreen& screen = window_->Screen();
  card_screen_ = std::make_unique<CardGambleScreen>(screen.Context());
  gamble_->Connect(*cycle_, *card_screen_);
  roulette_screen_ = std::make_unique<RouletteScreen>(screen.Context());
  gamble_->ConnectRoulette(*roulette_screen_, [this] { return TimeStampText(host_.LocalNow()); });
  gamble_->StartUp();
  ShowGambleNotices();
  const ScreenMode mode = window_->Window().Screen();
  OptionHooks hooks;
  hooks.AttachMainMenu = [this](bool attach) { SetMenuAttached(attach); };
  options_ =
      std::make_unique<TGameOptions>(session_, *common_, *profile_, host_, *presenter_, *dialogs_,
                                     ScreenSize{mode.Width, mode.Height}, std::move(hooks));
  options_->StartUp();
  options_->ButtonBarHeight = screen.Layout().ButtonBarHeight;
  screen.Context().Settings.ShowWinsInDollars = common_->ShowWinsInDollars;
  options_->AddObserver([this](GameOption option) {
    if (option != GameOption::ShowWinsInDollars) return;
    window_->Screen().Context().Settings.ShowWinsInDollars = common_->ShowWinsInDollars;
    if (!created_) return;
    if (window_->Screen().GameScreenShown() && !paytable_->PaytableShown && !menu_screen_.Showing) {
      window_->DrawMeters(session_.Meters.DisplayedWin);
    }
    RefreshMainCaption();
  });
  session_.Profile.ProgramPath =
      setup_.ProgramPath.empty() ? RunningProgramPath() : setup_.ProgramPath;

  // The high scores are not needed to play: a failure leaves the game without them.
  const bool scores_loaded = RunSurvivingFailure(
      [this] {
        digest_ = std::make_unique<OpenSslDigest>();
        high_scores_ = std::make_unique<THighScores>(
            session_,
            HighScoresServices{*store_, *files_, *dialogs_, *digest_,
                               [this] {
                                 const LocalTime today = host_.LocalNow();
                                 return DayCount(today.Year, today.Month, today.Day);
                               },
                               [this] { profile_->Save(); }},
            LoadRankingConfig(*files_, session_.GameFolder));
      },
      LogFailure, LogicErrors::Survive);
  if (!scores_loaded) high_scores_.reset();

  CreateScoreSending();
  menu_ = std::make_unique<MainMenu>(*imgui_, *this, session_);
  menu_->SetScoreState(
      {[this] { return window_->NewBestShown(); }, [this] { return ScoreSendingEnabled(); }});
  BarActions actions;
  actions.ShowPaytable = [this] {
    // Showing the pays collects the win, which ends a card gamble waiting for a pick.
    if (paytable_->NewShowPayTable()) gamble_->EndGamble();
  };
  actions.EndProgram = [this] { CloseGame(); };
  actions.Gamble = [this] { gamble_->ButtonDoubleUpClick(); };
  actions.Roulette = [this] { gamble_->StartRoulette(); };
  actions.OpenBank = [this] { OpenBank(ConsolePage::Statistics); };
  bar_ =
      std::make_unique<ButtonBar>(screen.Context(), screen.MeterRow(), *cycle_, std::move(actions));
  paytable_ = std::make_unique<PaytableScreen>(screen, *cycle_);
  return_button_ = imgui_->AddPanel(ImGuiLayer::Panel{[this] { return paytable_->PaytableShown; },
                                                      [this] { BuildReturnButton(); }});
  // A desktop window has its menu from the start (the window was opened with room for it); a
  // full screen gets it with the M key.
  menu_->SetAttached(window_->Window().Mode() == WindowMode::Window);
}

}  // namespace zolbrant

namespace zolbrant {

void GameProgram::CreateWindows() {
  PanelActions actions;
  actions.MainMenu = [this] { ShowMenuScreen(); };
  actions.OpenConsole = [this] { OpenBank(ConsolePage::Statistics); };
  actions.Help = [this] { GameHelp(); };
  actions.Repair = [this] { RepairGame(); };
  actions.MenuBarShown = [this] { return menu_->Attached(); };
  actions.ShowMenuBar = [this](bool shown) { SetMenuAttached(shown); };
  actions.ScreenCovered = [this] { return menu_screen_.Showing || paytable_->PaytableShown; };
  panel_ =
      std::make_unique<OptionsPanel>(*imgui_, window_->Surfaces(), *options_, std::move(actions));

  ConsoleServices services{session_, *common_, *options_, *history_, *dialogs_};
  services.GameRunning = [this] {
    return session_.Activity.SpinInProgress || cycle_->GameInProgress();
  };
  services.SaveProfile = [this] {
    profile_->Save();
    ShowProfileNotices();
  };
  services.RefreshCreditMeter = [this] {
    if (window_->Screen().GameScreenShown() && !paytable_->PaytableShown && !menu_screen_.Showing) {
      cycle_->UpdateCredits(true);
    }
  };
  services.PlayCash = [this] { cycle_->sounds().PlaySoundByName("Cash", 0); };
  services.ScoreSeason = [this] { return high_scores_ ? high_scores_->Token : 1; };
  services.HoursRunning = [this] {
    constexpr double kMsPerHour = 3600.0 * 1000.0;
    return static_cast<double>(host_.NowMs() - started_ms_) / kMsPerHour;
  };
  services.TellerNumber = [this] {
    std::uniform_int_distribution<int> teller(1, kTellerCount);
    return teller(teller_random_);
  };
  services.Closed = [this] {
    if (menu_screen_.Showing) menu_screen_.Show(window_->Surfaces(), window_->Images());
  };
  console_ = std::make_unique<ConsoleWindow>(*imgui_, std::move(services));
  AddFeatureControls();

  // A changed option shows on every control at once, not at the next frame something draws.
  options_->AddObserver([this](GameOption) {
    if (created_) imgui_->Refresh();
  });
  menu_->SetFastbarsShown([this] { return options_->FastbarsVisible; });
}

// The controls of the gambles and of score sending on the panel and the console.
void GameProgram::AddFeatureControls() {
  panel_->AddGroup({"Auto DoubleUp Options", ImVec2(204, 30), ImVec2(177, 175),
                    [this](ControlSpots&) { DrawAutoDoubleUpGroup(*gamble_); }});
  panel_->AddGroup({"Auto Roulette Options", ImVec2(204, 207), ImVec2(177, 106),
                    [this](ControlSpots&) { DrawAutoRouletteGroup(*gamble_); }});
  const auto send_button = [this](const char* caption, ImVec2 size) {
    return [this, caption, size](ControlSpots& spots) {
      // Disabled while a score is on its way, as the menu's send items are.
      ImGui::BeginDisabled(!ScoreSendingEnabled());
      const bool pressed = ImGui::Button((ShownCaption(caption) + "##" + caption).c_str(), size);
      ImGui::EndDisabled();
      spots.Note(caption);
      if (pressed) SendHighScores();
    };
  };
  panel_->AddGroup({"Internet", ImVec2(4, 452), ImVec2(377, 41),
                    send_button("&Send my highscores", ImVec2(141, 21))});
  console_->AddStatisticsAction(send_button("Send Scores to Online Rankings", ImVec2(0, 0)));
  console_->SetRoulettePage(
      [this](ControlSpots&) { DrawRoulettePage(*gamble_, session_.Machine.Denomination); });
}

}  // namespace zolbrant
