/*
 * Draws the management console as an ImGui panel registered with the layer, and runs its bank,
 * name and cutoff actions. Each frame, Build clears the control spots, refreshes the statistics
 * texts and redraws the chosen tab page. Every tab, button and check box is noted in spots_ so
 * callers can find it by caption. A widget never changes state in the frame it is clicked: its
 * action is posted to the layer and runs later. Actions that move money or change the name refuse
 * while a game runs, ask through the dialog boxes, then save and refresh.
 */
#include "app/console_window.h"

#include <imgui.h>

#include <utility>

#include "app/history_chart.h"
#include "app/imgui_widgets.h"
#include "app/main_menu.h"
#include "engine/text_format.h"
#include "stats/bank.h"

namespace zolbrant {
namespace {

constexpr char kRunInWindowCaption[] =
    "Run the game in a Window. Use when your system is not able to properly run the game "
    "fullscreen (requires game restart)";
const ImVec2 kConsoleSize(770, 560);
constexpr float kStatisticsColumn = 318;
const ImVec2 kChartSize(418, 270);
constexpr float kBankButtonWidth = 205;

// Fills one table row: the label in the first column and the value in the second.
void Row(const char* label, const std::string& value) {
  ImGui::TableNextRow();
  ImGui::TableNextColumn();
  ImGui::TextUnformatted(label);
  ImGui::TableNextColumn();
  ImGui::TextUnformatted(value.c_str());
}

// Callers may call EndTable only when this returns true, as ImGui requires. The label column is
// fixed at 170 pixels and the value column takes the rest.
bool BeginStatisticsTable(const char* id) {
  if (!ImGui::BeginTable(id, 2, ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerH)) {
    return false;
  }
  ImGui::TableSetupColumn("label", ImGuiTableColumnFlags_WidthFixed, 170);
  ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch);
  return true;
}

}  // namespace

// The panel is drawn only while visible_ is set. Texts() runs once here so texts_ is filled before
// the first frame is built.
ConsoleWindow::ConsoleWindow(ImGuiLayer& layer, ConsoleServices services)
    : layer_(layer), s_(std::move(services)) {
  panel_ = layer_.AddPanel(ImGuiLayer::Panel{[this] { return visible_; }, [this] { Build(); }});
  Texts();
}

ConsoleWindow::~ConsoleWindow() {
  // The panel's callbacks capture this, so they must leave the layer before the object goes.
  layer_.RemovePanel(panel_);
}

const StatisticsTexts& ConsoleWindow::Texts() {
  StatisticsSources sources;
  // When a callback is not set, the hours fall back to 0 and the score season to 1.
  sources.HoursRunning = s_.HoursRunning ? s_.HoursRunning() : 0;
  sources.ShowWinsInDollars = s_.Common.ShowWinsInDollars;
  sources.PlayerNameLong = s_.Common.PlayerNameLong;
  sources.Token = s_.ScoreSeason ? s_.ScoreSeason() : 1;
  // Refills texts_ in place. The returned reference shows the new values after each later call.
  ShowStatistics(s_.Session, sources, texts_);
  return texts_;
}

void ConsoleWindow::Open(ConsolePage page) {
  // Only the first opening centres the window; later openings keep wherever the player left it.
  if (!shown_before_) centre_next_ = true;
  shown_before_ = true;
  visible_ = true;
  page_ = page;
  // select_page_ makes the tab bar switch to page_ instead of keeping the player's last tab.
  select_page_ = true;
  focus_next_ = true;
  // A tab bar places its tabs in the frame after the one it first appears in.
  layer_.Refresh();
  layer_.Refresh();
}

void ConsoleWindow::Close() {
  // Closing an already hidden console does nothing, so the Closed callback runs only when the
  // window was visible.
  if (!visible_) return;
  visible_ = false;
  layer_.Refresh();
  if (s_.Closed) s_.Closed();
}

bool ConsoleWindow::Button(const std::string& caption, std::function<void()> action, float width) {
  // The text after "##" keeps the ImGui id on the full caption, while ShownCaption decides the
  // visible text.
  const std::string label = ShownCaption(caption) + "##" + caption;
  const bool pressed = ImGui::Button(label.c_str(), ImVec2(width, 0));
  spots_.Note(caption);
  // The action is posted, not called, so it runs outside the frame being drawn.
  if (pressed && action) layer_.Post(std::move(action));
  return pressed;
}

void ConsoleWindow::Check(const std::string& caption, bool value, std::function<void(bool)> set,
                          const char* shown_as) {
  const std::string label =
      (shown_as != nullptr ? std::string(shown_as) : ShownCaption(caption)) + "##" + caption;
  // ImGui toggles only this copy. The spot records the incoming value, so the tick stays what the
  // source holds until the posted setter runs.
  bool shown = value;
  const bool changed = ImGui::Checkbox(label.c_str(), &shown);
  spots_.NoteTick(caption, value);
  if (changed) layer_.Post([set = std::move(set), shown] { set(shown); });
}

void ConsoleWindow::Build() {
  spots_.Clear();
  Texts();
  const ImGuiViewport* view = ImGui::GetMainViewport();
  // Cleared after one use so the window is placed only once and can be moved afterwards.
  if (centre_next_) {
    ImGui::SetNextWindowPos(view->GetCenter(), ImGuiCond_Always, ImVec2(0.5F, 0.5F));
    centre_next_ = false;
  }
  ImGui::SetNextWindowSize(kConsoleSize, ImGuiCond_Always);
  // std::exchange reads and clears the flag in one step, so focus is taken in a single frame only.
  if (std::exchange(focus_next_, false)) ImGui::SetNextWindowFocus();
  bool open = true;
  // The "###console" suffix keeps the window's id fixed while the caption text changes.
  const std::string title = texts_.WindowCaption + "###console";
  constexpr ImGuiWindowFlags kFlags =
      ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings;
  if (ImGui::Begin(title.c_str(), &open, kFlags)) {
    // The pages child gets a negative height, which leaves room at the bottom for the footer row.
    const float footer = ImGui::GetFrameHeightWithSpacing() + 8;
    ImGui::BeginChild("##pages", ImVec2(0, -footer));
    if (ImGui::BeginTabBar("##console-pages")) {
      // While a page is being forced, only the tab for page_ gets SetSelected. Otherwise the open
      // tab writes its page back to page_, so Page() follows the player's clicks.
      const auto tab = [this](const char* caption, ConsolePage page) {
        const ImGuiTabItemFlags flags =
            select_page_ && page_ == page ? ImGuiTabItemFlags_SetSelected : 0;
        const bool selected = ImGui::BeginTabItem(caption, nullptr, flags);
        spots_.Note(caption);
        if (selected) {
          if (!select_page_) page_ = page;
        }
        return selected;
      };
      if (tab("Game Statistics", ConsolePage::Statistics)) {
        StatisticsPage();
        ImGui::EndTabItem();
      }
      if (tab("Game Options", ConsolePage::Options)) {
        OptionsPage();
        ImGui::EndTabItem();
      }
      if (tab("Roulette", ConsolePage::Roulette)) {
        RoulettePage();
        ImGui::EndTabItem();
      }
      // Cleared after one pass of the tab bar so the player can change tabs freely.
      select_page_ = false;
      ImGui::EndTabBar();
    }
    ImGui::EndChild();
    Footer();
  }
  ImGui::End();
  // The title bar's close button clears open. Close is posted so visible_ and the Closed callback
  // change after this frame.
  if (!open) layer_.Post([this] { Close(); });
}

void ConsoleWindow::StatisticsPage() {
  // The left column has a fixed width, and SameLine then puts the chart and buttons beside it.
  ImGui::BeginChild("##statistics", ImVec2(kStatisticsColumn, 0), true);
  ImGui::TextColored(ImGui::GetStyleColorVec4(ImGuiCol_CheckMark), "Game Statistics");
  if (BeginStatisticsTable("##general")) {
    Row("Player name:", texts_.PlayerName);
    Row("Games played:", texts_.GamesPlayed);
    Row("Features:", texts_.Features);
    Row("Games since last feature:", texts_.LastFeature);
    // The level row has no label and appears only when LevelVisible is set.
    if (texts_.LevelVisible) Row("", texts_.Level);
    Row("Double-ups won:", texts_.DoubleUpsWon);
    Row("Double-ups lost:", texts_.DoubleUpsLost);
    Row("Hours this session:", texts_.RunningHours);
    Row("Highscore season:", texts_.LargestWinHint);
    ImGui::EndTable();
  }
  ImGui::Spacing();
  ImGui::TextColored(ImGui::GetStyleColorVec4(ImGuiCol_CheckMark), "%s",
                     texts_.AmountsCaption.c_str());
  if (BeginStatisticsTable("##amounts")) {
    Row("Bank balance:", texts_.BankBalance);
    Row("Machine credits:", texts_.MachineCredits);
    Row("Largest win:", texts_.LargestWin);
    Row("Largest Feature Win:", texts_.LargestFeatureWin);
    Row("Session spending:", texts_.SessionSpending);
    Row("Session win:", texts_.SessionWin);
    Row("Historical win:", texts_.HistoricalWin);
    Row("Autoplay shutoff:", texts_.AutoplayShutoff);
    ImGui::EndTable();
  }
  ImGui::EndChild();
  ImGui::SameLine();
  ImGui::BeginGroup();
  // The chart's series are rebuilt from the history on every frame.
  DrawChart("history", kHistoryChartTitle, HistoryChartSeries(s_.History.History()), kChartSize);
  Button("Clear Graph", [this] { ClearGraph(); });
  ImGui::Spacing();
  Button(
      kBorrowCaption, [this] { Borrow(); }, kBankButtonWidth);
  ImGui::SameLine();
  Button(
      kBankCaption, [this] { BankWins(); }, kBankButtonWidth);
  Button(
      kResetBankCaption, [this] { ResetBankBalance(); }, kBankButtonWidth);
  ImGui::SameLine();
  Button(
      kChangeNameCaption, [this] { ChangeName(); }, kBankButtonWidth);
  // Added groups draw below the bank buttons in the order they were added. They receive spots_ so
  // their controls can be noted too.
  for (const ConsoleGroup& group : statistics_actions_) group(spots_);
  ImGui::EndGroup();
}

void ConsoleWindow::OptionsPage() {
  // Check boxes read the session's current values. The setters change TGameOptions only when the
  // posted action runs.
  const GameSession& s = s_.Session;
  const TCommonData& c = s_.Common;
  TGameOptions& o = s_.Options;
  const ImVec4 heading = ImGui::GetStyleColorVec4(ImGuiCol_CheckMark);

  ImGui::BeginChild("##sound", ImVec2(360, 250), true);
  ImGui::TextColored(heading, "Sound");
  Check("&Play General Sounds", s.Options.SoundsOn, [&o](bool v) { o.SetSounds(v, false); });
  Check("Play &Music during a Feature", s.Options.FeatureMusicOn,
        [&o](bool v) { o.SetFeatureMusic(v, false); });
  Check("Play m&usic during win payouts", s.Options.MusicOn,
        [&o](bool v) { o.SetMusic(v, false); });
  Check("Play &greetings on game startup", s.Options.GreetingsOn,
        [&o](bool v) { o.SetGreetings(v, false); });
  Check("Play a &sound as reels start spinning", s.Options.SpinBeepOn,
        [&o](bool v) { o.SetSpinBeep(v, false); });
  Check("&Play sound as scatter symbols land", s.Options.ScatterSoundOn,
        [&o](bool v) { o.SetScatterSound(v, false); });
  Check("Play special Plentora sounds (SE Games only).", s.Options.PlentoraSoundOn,
        [&o](bool v) { o.SetPlentoraSound(v, false); });
  Button(
      "&All sounds on", [&o] { o.SetAllSounds(true); }, 150);
  ImGui::SameLine();
  Button(
      "&All sounds off", [&o] { o.SetAllSounds(false); }, 150);
  ImGui::EndChild();

  ImGui::SameLine();
  ImGui::BeginChild("##gameplay", ImVec2(0, 250), true);
  ImGui::TextColored(heading, "Gameplay");
  Check("Wincounter On", s.Options.WinCounterOn, [&o](bool v) { o.SetWinCounter(v, false); });
  Check("Turn autoplay off after feature", c.AutoplayOffAfterFeature,
        [&o](bool v) { o.SetAutoplayOffAfterFeature(v, false); });
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted("Feature Autostart Timer");
  ImGui::SameLine(200);
  ImGui::AlignTextToFramePadding();
  ImGui::Text("%d seconds.", s.Options.FeatureTimerSeconds);
  ImGui::SameLine(310);
  // The new timer is read from the session when the posted action runs, not while drawing, so two
  // queued steps both count.
  if (const int step = UpDownButtons("Feature timer", ImGui::GetFrameHeight(), spots_); step != 0) {
    layer_.Post(
        [&o, step] { o.SetFeatureTimer(o.Session().Options.FeatureTimerSeconds + step, false); });
  }
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted("Autoplay Shutoff");
  ImGui::SameLine(200);
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(texts_.AutoplayShutoff.c_str());
  // AutoCutoffOn is held as an int. This box writes 1 or 0 straight into the session's options,
  // not through TGameOptions.
  Check("Automatically set at level of best highscore", s.Options.AutoCutoffOn != 0,
        [this](bool v) { s_.Session.Options.AutoCutoffOn = v ? 1 : 0; });
  Button(
      "Cha&nge", [this] { ChangeCutoff(); }, 120);
  ImGui::SameLine();
  Button("Set to cur&rent highscore", [this] { CutoffToHighscore(); });
  ImGui::EndChild();

  ImGui::BeginChild("##graphics", ImVec2(0, 0), true);
  ImGui::TextColored(heading, "Graphics");
  Check("Play extra animations during free games", c.AnimateSunDisk,
        [&o](bool v) { o.SetAnimateSunDisk(v, false); });
  Check("Play in &Ultrafast mode - reel speeds are greatly increased.", s.Options.UltrafastMode,
        [&o](bool v) { o.SetUltrafast(v, false); });
  // The run-in-window box is greyed out while IsWideScreen holds for the options' screen.
  ImGui::BeginDisabled(IsWideScreen(o.Screen()));
  // The short text is shown, but the long caption stays the id and the spot key. The setter
  // ignores the new value and just toggles.
  Check(
      kRunInWindowCaption, s.Options.RunInWindow, [&o](bool) { o.ToggleRunInWindow(false); },
      "Run the game in a Window.");
  // The rest of the long caption, wrapped under the box.
  ImGui::Indent(ImGui::GetFrameHeight() + ImGui::GetStyle().ItemInnerSpacing.x);
  ImGui::PushTextWrapPos(0);
  ImGui::TextDisabled(
      "Use when your system is not able to properly run the game fullscreen "
      "(requires game restart)");
  ImGui::PopTextWrapPos();
  // Unindent uses the same amount as the Indent above so later items line up again.
  ImGui::Unindent(ImGui::GetFrameHeight() + ImGui::GetStyle().ItemInnerSpacing.x);
  ImGui::EndDisabled();
  for (const ConsoleGroup& group : option_groups_) group(spots_);
  ImGui::EndChild();
}

void ConsoleWindow::RoulettePage() {
  // A page set through SetRoulettePage replaces the built-in layout completely.
  if (roulette_page_) {
    roulette_page_(spots_);
    return;
  }
  const ImVec4 heading = ImGui::GetStyleColorVec4(ImGuiCol_CheckMark);
  ImGui::BeginChild("##roulette-history", ImVec2(250, 0), true);
  ImGui::TextColored(heading, "Roulette Win History");
  if (ImGui::BeginTable(
          "##roulette-table", 3,
          ImGuiTableFlags_Borders | ImGuiTableFlags_RowBg | ImGuiTableFlags_ScrollY)) {
    ImGui::TableSetupColumn("Bet");
    ImGui::TableSetupColumn("Drawn");
    ImGui::TableSetupColumn("Win");
    ImGui::TableHeadersRow();
    ImGui::EndTable();
  }
  ImGui::EndChild();
  ImGui::SameLine();
  ImGui::BeginChild("##roulette-statistics", ImVec2(0, 0), true);
  ImGui::TextColored(heading, "Roulette Statistics");
  const ImVec2 size(230, 210);
  // One empty bar series lets each chart draw its frame and title with no data.
  const std::vector<ChartSeries> none = {ChartSeries{ChartSeries::Kind::Bars}};
  DrawChart("numbers", "NUMBER SELECTION", none, size);
  ImGui::SameLine();
  DrawChart("red-black", "RED/BLACK SELECTION", none, size);
  DrawChart("even-odd", "EVEN/ODD SELECTION", none, size);
  ImGui::SameLine();
  DrawChart("dozens", "1st 2nd 3rd 12", none, size);
  ImGui::EndChild();
}

void ConsoleWindow::Footer() {
  ImGui::Separator();
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted("Player Winnings:");
  ImGui::SameLine(150);
  ImGui::Text("This Session  %s", texts_.SessionReturn.c_str());
  ImGui::SameLine(360);
  ImGui::Text("Since Start  %s", texts_.HistoricalReturn.c_str());
  // Puts the 100-pixel Close button against the right edge of the content area.
  ImGui::SameLine(ImGui::GetWindowContentRegionMax().x - 100);
  Button(
      "&Close", [this] { Close(); }, 100);
}

// --- Actions --------------------------------------------------------------------------------

bool ConsoleWindow::RefusedDuringGame() {
  // When GameRunning is not set, nothing is refused.
  if (!s_.GameRunning || !s_.GameRunning()) return false;
  s_.Boxes.MessageBox(kBusyMessage, "Bank", DialogKind::Information, DialogButtons::Ok);
  return true;
}

std::string ConsoleWindow::TellerCaption() {
  // Falls back to teller 1 when no TellerNumber callback is set.
  return "Teller " + std::to_string(s_.TellerNumber ? s_.TellerNumber() : 1);
}

// After money moves, the profile is saved, the credit meter is updated and the console is redrawn.
void ConsoleWindow::AfterMoneyChange() {
  if (s_.SaveProfile) s_.SaveProfile();
  if (s_.RefreshCreditMeter) s_.RefreshCreditMeter();
  layer_.Refresh();
}

void ConsoleWindow::Borrow() {
  if (RefusedDuringGame()) return;
  std::string text = "0";
  if (s_.Boxes.InputQuery(TellerCaption(), kBorrowPrompt, text) != DialogChoice::Ok) return;
  // BorrowCredits reads the typed text. When nothing moved, its message is shown and nothing is
  // saved.
  const BankOutcome outcome = BorrowCredits(s_.Session.Meters, text);
  if (!outcome.Moved) {
    s_.Boxes.MessageBox(outcome.Message, kBorrowCaption, DialogKind::Error, DialogButtons::Ok);
    return;
  }
  // The cash sound plays only when the outcome asks for it and a callback exists.
  if (outcome.PlayCash && s_.PlayCash) s_.PlayCash();
  AfterMoneyChange();
}

void ConsoleWindow::BankWins() {
  if (RefusedDuringGame()) return;
  // The box is pre-filled from the meters, so confirming without typing banks that amount.
  std::string text = BankPrefill(s_.Session.Meters);
  if (s_.Boxes.InputQuery(TellerCaption(), kBankPrompt, text) != DialogChoice::Ok) return;
  const BankOutcome outcome = BankCredits(s_.Session.Meters, text);
  if (!outcome.Moved) {
    s_.Boxes.MessageBox(outcome.Message, kBankCaption, DialogKind::Error, DialogButtons::Ok);
    return;
  }
  AfterMoneyChange();
}

void ConsoleWindow::ResetBankBalance() {
  if (RefusedDuringGame()) return;
  if (s_.Boxes.MessageBox(kResetBankWarning, kResetBankCaption, DialogKind::Warning,
                          DialogButtons::OkCancel) != DialogChoice::Ok) {
    return;
  }
  // Runs only after the warning box is confirmed with OK; Cancel or closing the box leaves the
  // balance alone.
  ResetBank(s_.Session.Meters);
  AfterMoneyChange();
}

void ConsoleWindow::ChangeName() {
  if (RefusedDuringGame()) return;
  std::string text = s_.Common.PlayerNameLong;
  const std::string caption = "Quorvex Registry Office, Celibrant " +
                              std::to_string(s_.TellerNumber ? s_.TellerNumber() : 1);
  if (s_.Boxes.InputQuery(caption, kNamePrompt, text) != DialogChoice::Ok) return;
  const NameOutcome outcome =
      ChangePlayerName(s_.Session.Meters, s_.Session.Profile, s_.Common.PlayerNameLong, text);
  // A fined name change takes the money path: save and credit-meter update. It skips the registry
  // sync that an accepted name gets.
  if (outcome.Fined) {
    s_.Boxes.MessageBox(kObscenityMessage, kChangeNameCaption, DialogKind::Warning,
                        DialogButtons::Ok);
    AfterMoneyChange();
    return;
  }
  s_.Common.SyncRegistry(true, false);
  if (s_.SaveProfile) s_.SaveProfile();
  layer_.Refresh();
}

void ConsoleWindow::ChangeCutoff() {
  // The box is pre-filled in the unit it reads.
  const bool money = s_.Common.ShowWinsInDollars;
  // For example, a cutoff of 500 credits at a denomination of 0.05 shows "25.00" in money and
  // "500" in credits.
  std::string text =
      money ? FormatFixed(
                  s_.Session.Options.AutoplayCutoff * s_.Session.Machine.Denomination.ToDouble(), 2)
            : FormatFixed(s_.Session.Options.AutoplayCutoff, 0);
  if (s_.Boxes.InputQuery(kCutoffPrompt, kCutoffPrompt, text) != DialogChoice::Ok) return;
  // An empty result means the new cutoff was accepted; otherwise the text explains the refusal and
  // nothing is saved.
  if (const auto error =
          ChangeAutoplayCutoff(s_.Session.Options, s_.Session.Machine, text, money)) {
    s_.Boxes.MessageBox(*error, kCutoffPrompt, DialogKind::Error, DialogButtons::Ok);
    return;
  }
  if (s_.SaveProfile) s_.SaveProfile();
  layer_.Refresh();
}

void ConsoleWindow::CutoffToHighscore() {
  // Uses the best feature win, not the best game win. Unlike the bank actions, it asks nothing and
  // does not check for a running game.
  s_.Session.Options.AutoplayCutoff = s_.Session.Best.BestFeatureWin;
  if (s_.SaveProfile) s_.SaveProfile();
  layer_.Refresh();
}

void ConsoleWindow::ClearGraph() {
  // The chart reads the history each frame, so the refresh shows it empty at once.
  s_.History.ClearHistory();
  layer_.Refresh();
}

}  // namespace zolbrant
