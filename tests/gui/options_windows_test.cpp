// The options panel, the management console and the game manager, driven as a player drives
// them: clicks on the controls where they were drawn, and typed answers to their boxes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_manager_window.h"
#include "app/history_chart.h"
#include "engine/text_format.h"
#include "persistence/game_definition.h"
#include "platform/headless/recording_dialogs.h"
#include "platform/system/posix_file_system.h"
#include "play_fixture.h"
#include "stats/bank.h"

namespace zolbrant::gui_test {
namespace {

using ::testing::ElementsAre;

class OptionsWindowsTest : public PlayTest {
 protected:
  // Every box shown from now on, as caption and text; each is answered with the next answer:
  // a text is typed and confirmed, "<esc>" cancels, nothing left confirms.
  void WatchBoxes() {
    // The same one-answer-per-box scheme as above, but driven by a queue of answers. `answered_`
    // is cleared only once no box is open.
    AtEveryFrame([this] {
      const auto box = Program().Boxes().Current();
      if (!box) {
        answered_ = false;
        return false;
      }
      if (answered_) return false;
      answered_ = true;
      boxes_.push_back(box->Caption + "|" + box->Text);
      std::string answer;
      if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
      }
      // Escape alone cancels the box, with no Enter after it.
      if (answer == "<esc>") {
        PushKey(SDLK_ESCAPE);
        return false;
      }
      // An empty answer, whether none is left or "" was queued, confirms the box with Enter and
      // types nothing.
      if (box->Input && !answer.empty()) PushText(answer.c_str());
      PushKey(SDLK_RETURN);
      return false;
    });
  }

  // The ASSERT returns only from this helper when the control is missing. Refresh runs after the
  // click so that control rectangles and ticks reflect the new state before the next query.
  void Click(const std::optional<Rect>& rect) {
    ASSERT_TRUE(rect.has_value());
    PushClickAt(rect->x + rect->w / 2, rect->y + rect->h / 2);
    Pump();
    Program().Gui().Refresh();
  }
  void OpenPanel() {
    // Refresh runs first so that the panel's "Options" control has a rectangle to click.
    Program().Gui().Refresh();
    Click(Program().Panel().ControlRect("Options"));
    ASSERT_TRUE(Program().Options().OptionsPanelOpen);
  }
  void OpenConsole(ConsolePage page) {
    Program().OpenBank(page);
    Program().Gui().Refresh();
  }
  // Ticked gives an optional<bool>. An empty result compares unequal to both true and false, so a
  // missing control fails the EXPECT_EQ checks.
  std::optional<bool> PanelTick(const std::string& caption) {
    return Program().Panel().Ticked(caption);
  }
  std::optional<bool> ConsoleTick(const std::string& caption) {
    return Program().Console().Ticked(caption);
  }

  std::vector<std::string> boxes_;
  std::deque<std::string> answers_;
  bool answered_ = false;
};

TEST_F(OptionsWindowsTest, AnOptionSetAnywhereShowsOnPanelMenuAndConsoleAndOutlivesARestart) {
  ASSERT_TRUE(Start());
  EnterGame();
  OpenPanel();
  ASSERT_EQ(PanelTick("Play win music"), true);
  Click(Program().Panel().ControlRect("Play win music"));
  EXPECT_FALSE(Session().Options.MusicOn);
  EXPECT_EQ(PanelTick("Play win music"), false);
  // "All sound off" leaves the special sounds alone; the feature timer never goes below 1.
  Session().Options.PlentoraSoundOn = true;
  Click(Program().Panel().ControlRect("All sound off"));
  EXPECT_FALSE(Session().Options.SoundsOn);
  EXPECT_FALSE(Session().Options.ScatterSoundOn);
  EXPECT_TRUE(Session().Options.PlentoraSoundOn);
  Session().Options.FeatureTimerSeconds = 2;
  // From 2, the first down click gives 1, and the two further clicks stay at the floor of 1.
  for (int i = 0; i < 3; ++i) Click(Program().Panel().ControlRect("Feature timer down"));
  EXPECT_EQ(Session().Options.FeatureTimerSeconds, 1);
  Click(Program().Panel().ControlRect("Reel speed up"));
  EXPECT_EQ(Session().Options.ReelSpeed, 3);

  // The console, opened after the panel changes, already shows music and general sounds off.
  OpenConsole(ConsolePage::Options);
  EXPECT_EQ(ConsoleTick("Play m&usic during win payouts"), false);
  EXPECT_EQ(ConsoleTick("&Play General Sounds"), false);
  // The console's Ultrafast box: Ultrafast on and the win counter off, on every control.
  Click(Program().Console().ControlRect(
      "Play in &Ultrafast mode - reel speeds are greatly increased."));
  EXPECT_TRUE(Session().Options.UltrafastMode);
  EXPECT_FALSE(Session().Options.WinCounterOn);
  EXPECT_TRUE(Program().Menu().Checked(MenuCommand::Ultrafast));
  EXPECT_FALSE(Program().Menu().Checked(MenuCommand::WinCounter));
  EXPECT_EQ(PanelTick("Play Ultrafast+"), true);
  EXPECT_EQ(PanelTick("Wincounter on"), false);
  EXPECT_EQ(ConsoleTick("Wincounter On"), false);

  // The menu's win counter item: the panel and the console follow.
  RunMenuCommand(MenuCommand::WinCounter, Program());
  Program().Gui().Refresh();
  EXPECT_EQ(PanelTick("Wincounter on"), true);
  EXPECT_EQ(ConsoleTick("Wincounter On"), true);

  // Closing and starting again reads the options back from the store, so each setting made above
  // must still hold.
  Program().FormClose();
  program_.reset();
  ASSERT_TRUE(Start());
  EXPECT_FALSE(Session().Options.MusicOn);
  EXPECT_FALSE(Session().Options.SoundsOn);
  EXPECT_TRUE(Session().Options.UltrafastMode);
  EXPECT_TRUE(Session().Options.WinCounterOn);
  EXPECT_EQ(Session().Options.FeatureTimerSeconds, 1);
  EXPECT_EQ(Session().Options.ReelSpeed, 3);
}

TEST_F(OptionsWindowsTest, F3HidesAndShowsThePanelWithTheMenuTickAndAGameClickParksIt) {
  ASSERT_TRUE(Start());
  EnterGame();
  OpenPanel();
  EXPECT_TRUE(Program().Menu().Checked(MenuCommand::Fastbars));
  // A click on the reels closes the options panel, but the fastbars stay. The F3 steps below work
  // on them separately.
  ClickMain(600, 300);  // the reels
  Pump();
  EXPECT_FALSE(Program().Options().OptionsPanelOpen);

  PushKey(SDLK_F3);
  Pump();
  Program().Gui().Refresh();
  // F3 hides the fastbars and clears the menu tick and the saved setting together. The panel's
  // Options control then has no rectangle.
  EXPECT_FALSE(Program().Options().FastbarsVisible);
  EXPECT_FALSE(Program().Menu().Checked(MenuCommand::Fastbars));
  EXPECT_FALSE(Program().Settings().ShowFastbars);
  EXPECT_FALSE(Program().Panel().ControlRect("Options").has_value());
  RunMenuCommand(MenuCommand::Fastbars, Program());
  Program().Gui().Refresh();
  EXPECT_TRUE(Program().Options().FastbarsVisible);
  EXPECT_TRUE(Program().Panel().ControlRect("Options").has_value());
}

TEST_F(OptionsWindowsTest, RepairGameDeletesTheSettingsAndSaysSo) {
  ASSERT_TRUE(Start());
  EnterGame();
  WatchBoxes();
  OpenPanel();
  // The settings value exists before the click. Repair deletes it and shows one box containing the
  // completion message.
  ASSERT_TRUE(store_.ValueExists(kSettingsKey, kSettingsValue));
  Click(Program().Panel().ControlRect("&Repair game"));
  EXPECT_FALSE(store_.ValueExists(kSettingsKey, kSettingsValue));
  EXPECT_THAT(boxes_, ElementsAre(::testing::HasSubstr(kRepairCompleteMessage)));
}

TEST_F(OptionsWindowsTest, BankButtonsMoveExactlyWhatWasTypedAndRefuseTheRest) {
  ASSERT_TRUE(Start());
  EnterGame();
  WatchBoxes();
  Session().Meters.Credits = 5000;
  Session().Meters.BankBalance = 0;
  // The bar's BANK button opens the console.
  const auto& bank = Program().Bar().Buttons[kBankButton];
  // The click goes to the middle of the bar's BANK button, which opens the console, not the panel.
  ClickMain((bank.X1 + bank.X2) / 2, (bank.Y1 + bank.Y2) / 2);
  Pump();
  ASSERT_TRUE(Program().Console().Visible());
  Program().Gui().Refresh();
  ConsoleWindow& console = Program().Console();

  // The teller box takes 2500, so credits 5000 become 7500 and the bank 0 becomes -2500.
  answers_ = {"2500"};
  Click(console.ControlRect(kBorrowCaption));
  EXPECT_EQ(Session().Meters.Credits, 7500);
  EXPECT_EQ(Session().Meters.BankBalance, -2500);
  // Each refused amount is followed by an empty answer, which confirms its error box: a fractional
  // amount above the credits, text, and a negative borrow. The Escape then cancels a teller box
  // outright, so nothing moves.
  answers_ = {"7500.5", ""};
  Click(console.ControlRect(kBankCaption));
  answers_ = {"abc", ""};
  Click(console.ControlRect(kBankCaption));
  answers_ = {"-20", ""};
  Click(console.ControlRect(kBorrowCaption));
  answers_ = {"<esc>"};
  Click(console.ControlRect(kBankCaption));
  EXPECT_EQ(Session().Meters.Credits, 7500);
  EXPECT_EQ(Session().Meters.BankBalance, -2500);
  // Banking 7000 leaves 7500 - 7000 = 500 credits and -2500 + 7000 = 4500 in the bank. The console
  // shows the balance times the denomination, formatted with "%2m".
  answers_ = {"7000"};
  Click(console.ControlRect(kBankCaption));
  EXPECT_EQ(Session().Meters.Credits, 500);
  EXPECT_EQ(Session().Meters.BankBalance, 4500);
  EXPECT_EQ(console.Texts().BankBalance,
            FormatValue("%2m", 4500 * Session().Machine.Denomination.ToDouble()));

  // Nothing moves while a game owns the machine.
  Session().Activity.SpinInProgress = true;
  Click(console.ControlRect(kResetBankCaption));
  EXPECT_EQ(Session().Meters.BankBalance, 4500);
  Session().Activity.SpinInProgress = false;
  answers_ = {"<esc>"};
  Click(console.ControlRect(kResetBankCaption));
  EXPECT_EQ(Session().Meters.BankBalance, 4500);
  // With no answers queued, the warning is confirmed with Enter, and the balance goes to 0.
  Click(console.ControlRect(kResetBankCaption));
  EXPECT_EQ(Session().Meters.BankBalance, 0);

  // Each teller box's caption is "Teller" followed by a number. Each error box carries the caption
  // of the button that opened it, and the busy box carries "Bank".
  const auto teller = ::testing::MatchesRegex("Teller [0-9]+\\|.*");
  EXPECT_THAT(boxes_,
              ElementsAre(teller, teller, std::string(kBankCaption) + "|" + kBankTooMuchMessage,
                          teller, std::string(kBankCaption) + "|" + kNotANumberMessage, teller,
                          std::string(kBorrowCaption) + "|" + kNegativeAmountMessage, teller,
                          teller, std::string("Bank|") + kBusyMessage,
                          std::string(kResetBankCaption) + "|" + kResetBankWarning,
                          std::string(kResetBankCaption) + "|" + kResetBankWarning));

  // The profile holds the new balance.
  Program().FormClose();
  program_.reset();
  ASSERT_TRUE(Start());
  // After the restart, the reset balance of 0 and the 500 credits come back from the profile.
  EXPECT_EQ(Session().Meters.Credits, 500);
  EXPECT_EQ(Session().Meters.BankBalance, 0);
}

TEST_F(OptionsWindowsTest, TheKeysAndMenusOpenTheConsoleOnTheirPagesWithoutTouchingTheGame) {
  ASSERT_TRUE(Start());
  EnterGame();
  const double credits = Session().Meters.Credits;
  // The O key opens the console on its Statistics page. The menu commands open it on the Roulette
  // and Statistics pages, and the credits stay as they were.
  PushKey(SDLK_o);
  Pump();
  EXPECT_TRUE(Program().Console().Visible());
  EXPECT_EQ(Program().Console().Page(), ConsolePage::Statistics);
  Program().Console().Close();
  RunMenuCommand(MenuCommand::RouletteStatistics, Program());
  EXPECT_EQ(Program().Console().Page(), ConsolePage::Roulette);
  Program().Gui().Refresh();
  Click(Program().Console().ControlRect("&Close"));
  EXPECT_FALSE(Program().Console().Visible());
  RunMenuCommand(MenuCommand::BankBalance, Program());
  EXPECT_EQ(Program().Console().Page(), ConsolePage::Statistics);
  EXPECT_EQ(Session().Meters.Credits, credits);
}

TEST(HistoryChart, ShowsTheOldestGameLeftmostWithItsMarkersAndAxisStepsOfTen) {
  WinHistory history = FreshWinHistory();
  // SpinReturn runs from index 1, the newest, to kHistoryLength, the oldest. The series reverses
  // it, so Values[i] is SpinReturn[kHistoryLength - i]. For example, i = kHistoryLength - 2 gives
  // SpinReturn[2], which is 120.
  history.SpinReturn[1] = 97.5;  // the newest
  history.SpinReturn[2] = 120;
  history.SpinReturn[kHistoryLength] = 15;  // the oldest
  history.FeatureMarks[3] = 0;
  const std::vector<ChartSeries> series = HistoryChartSeries(history);
  ASSERT_EQ(series.size(), 2U);
  ASSERT_EQ(series[0].Values.size(), kHistoryLength);
  EXPECT_EQ(series[0].Values.front(), 15);
  EXPECT_EQ(series[0].Values.back(), 97.5);
  EXPECT_EQ(series[0].Values[kHistoryLength - 2], 120);
  // The marker series is one value shorter than the return series.
  EXPECT_EQ(series[1].Values.size(), kHistoryLength - 1);
  const ChartAxis axis = AxisFor(series);
  // The values 15, 97.5 and 120 give an axis from 0 to 120 in steps of 20. The values 93 and 104
  // give steps of 10. With no series at all, the axis still has Min below Max.
  EXPECT_EQ(axis.Min, 0);
  EXPECT_EQ(axis.Max, 120);
  EXPECT_EQ(axis.Step, 20);
  EXPECT_EQ(AxisFor({ChartSeries{ChartSeries::Kind::DashDotDotLine, 0, {93, 104}}}).Step, 10);
  const ChartAxis empty = AxisFor({});
  EXPECT_LT(empty.Min, empty.Max);
}

// --- Game manager ----------------------------------------------------------------------------

class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each process gets its own temporary folder, cleared first. It holds a "game" subfolder with
    // a copy of the source tree's definition file, and an "empty" one.
    folder_ =
        std::filesystem::temp_directory_path() / ("zolbrant-manager-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "game");
    std::filesystem::create_directories(folder_ / "empty");
    std::filesystem::copy(std::filesystem::path(ZOLBRANT_SOURCE_DIR) / "game" / kGameDefFileName,
                          folder_ / "game");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string Game() const { return (folder_ / "game").string(); }

  std::filesystem::path folder_;
  RecordingDialogs dialogs_;
  PosixFileSystem files_;
};

TEST_F(GameManagerTest, SavesWhatTheControlsHoldAfterAskingAndReadsItBack) {
  // The form reads the definition file as it is built. The game folder has no subfolders of its
  // own.
  GameManagerForm form(dialogs_, files_, Game());
  EXPECT_EQ(form.Status, kGameFound);
  EXPECT_EQ(form.Input.GameTypeIndex, 23);
  EXPECT_EQ(form.Input.GameName, "Zolbrant");
  EXPECT_THAT(form.Subfolders(), ::testing::IsEmpty());

  form.Input.GameName = "Renamed";
  form.Input.DenominationText = "0.025";
  // Cancel at the overwrite question makes the write fail after exactly one dialog, and the file
  // keeps its old name.
  dialogs_.answers = {DialogChoice::Cancel};
  EXPECT_FALSE(form.WriteGameFile());
  ASSERT_EQ(dialogs_.shown.size(), 1U);
  EXPECT_EQ(dialogs_.shown[0].text, kOverwriteQuestion);
  EXPECT_EQ(ReadGameFile(files_, Game()).Record.GameName, "Zolbrant");

  // With no answer queued, the write goes ahead. The file keeps its fixed size, and "0.025" is
  // stored as raw 250.
  EXPECT_TRUE(form.WriteGameFile());
  EXPECT_EQ(std::filesystem::file_size(GameDefPath(Game())), kGameDefSize);
  const GameFileRead read = ReadGameFile(files_, Game());
  EXPECT_EQ(read.Record.GameName, "Renamed");
  EXPECT_EQ(read.Record.Denomination.raw, 250);
  EXPECT_EQ(read.Record.GameType, 23);
  form.ReadGameFile();
  // Read back, the denomination text shows two decimals, "0.03".
  EXPECT_EQ(form.Input.DenominationText, "0.03");
}

TEST_F(GameManagerTest, AnotherFolderWithoutAGameKeepsTheControlsAndSavesANewOne) {
  // The parent folder has no definition file, and it lists both subfolders.
  GameManagerForm form(dialogs_, files_, folder_.string());
  EXPECT_EQ(form.Status, kNoGameFound);
  EXPECT_THAT(form.Subfolders(), ElementsAre("empty", "game"));
  // After choosing the game folder and then the empty one, the controls still hold what was read
  // from the game folder, and FeatureIndex is -1.
  form.ChooseFolder(Game());
  form.ChooseFolder((folder_ / "empty").string());
  EXPECT_EQ(form.Status, kNoGameFound);
  EXPECT_EQ(form.Input.GameName, "Zolbrant");
  EXPECT_EQ(form.Input.FeatureIndex, -1);

  form.Input.GameTypeIndex = -1;
  form.Input.DenominationText = "two cents";
  // A denomination that is not a number is refused with one message, and no file is written.
  EXPECT_FALSE(form.WriteGameFile());
  EXPECT_FALSE(GameFileExists(files_, form.Folder()));
  ASSERT_EQ(dialogs_.shown.size(), 1U);
  EXPECT_EQ(dialogs_.shown[0].text, kBadDenominationMessage);

  form.Input.DenominationText = "0.05";
  // A valid denomination is saved as raw 500, with -1 kept for the game type and the feature type.
  EXPECT_TRUE(form.WriteGameFile());  // no question: there was nothing to overwrite
  EXPECT_EQ(dialogs_.shown.size(), 1U);
  const GameFileRead read = ReadGameFile(files_, form.Folder());
  EXPECT_EQ(read.Record.GameType, -1);
  EXPECT_EQ(read.Record.FeatureType, -1);
  EXPECT_EQ(read.Record.Denomination.raw, 500);
}

}  // namespace
}  // namespace zolbrant::gui_test
