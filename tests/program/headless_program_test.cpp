// The whole program (start-up, menu screen, keys, mouse, a game, a modal box, closing) on the
// virtual host and the headless window: no SDL, no display and no wall clock in this test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/game_program.h"
#include "platform/headless/headless_window.h"
#include "platform/headless/memory_file_system.h"
#include "platform/headless/memory_store.h"
#include "platform/headless/offline_http_client.h"
#include "platform/headless/virtual_host.h"
#include "replay/money_ledger.h"

namespace zolbrant {
namespace {

constexpr char kGameFolder[] = "/game";
constexpr char kGameDefinition[] = "465E42A5-F183-83F5-FC6E-7BF1F4BE7355-gres.txt";

InputEvent KeyEvent(InputEvent::Kind kind, Key key) {
  InputEvent event;
  event.Type = kind;
  event.KeyCode = key;
  return event;
}

InputEvent MouseEvent(InputEvent::Kind kind, Point at) {
  InputEvent event;
  event.Type = kind;
  event.X = at.x;
  event.Y = at.y;
  return event;
}

class HeadlessProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files_.AddFolder(kGameFolder);
    std::ifstream shipped(std::filesystem::path(ZOLBRANT_SOURCE_DIR) / "game" / kGameDefinition,
                          std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(shipped),
                                          std::istreambuf_iterator<char>()};
    ASSERT_FALSE(bytes.empty());
    ASSERT_TRUE(files_.WriteFileAtomic(std::string(kGameFolder) + "/" + kGameDefinition, bytes,
                                       FileSync::CrashSafe));
    host_.SetLocalStart(LocalTime{2026, 12, 13, 12, 0, 0});
    host_.SetClockSeed(7);

    ProgramSetup setup;
    setup.GameFolder = kGameFolder;
    setup.Store = &store_;
    setup.Files = &files_;
    setup.Window = &window_;
    setup.Http = &http_;
    setup.FixedTextFormat = true;
    setup.ProgramPath = "zolbrant";
    setup.OpenHelpPage = [this](const std::string& page, const std::function<void()>&) {
      help_pages_.push_back(page);
    };
    program_ = std::make_unique<GameProgram>(host_, std::move(setup));
  }

  // Presses and lets go of a key `ms` from now.
  void KeyAfter(std::int64_t ms, Key key) {
    host_.PostInputAfter(ms, KeyEvent(InputEvent::Kind::KeyDown, key));
    host_.PostInputAfter(ms + 60, KeyEvent(InputEvent::Kind::KeyUp, key));
  }
  // A click on a point of the 800 x 600 game picture, `ms` from now.
  void ClickAfter(std::int64_t ms, int x, int y) {
    const Point at = program_->WindowPointOf(x, y);
    host_.PostInputAfter(ms, MouseEvent(InputEvent::Kind::MouseMove, at));
    host_.PostInputAfter(ms, MouseEvent(InputEvent::Kind::MouseDown, at));
    host_.PostInputAfter(ms + 80, MouseEvent(InputEvent::Kind::MouseUp, at));
  }
  bool Idle() {
    const GameSession& s = program_->Session();
    return !program_->Bar().Pressing() && !program_->Cycle().GameInProgress() &&
           !program_->Cycle().CountingUp() && !program_->Cycle().ReelsMoving() &&
           !s.Activity.AutoplayActive && !s.Activity.InFeature;
  }

  VirtualHost host_;
  HeadlessWindow window_;
  MemoryFileSystem files_;
  MemoryStore store_;
  OfflineHttpClient http_{
      [this](std::function<void()> work) { host_.PostFromAnyThread(std::move(work)); }};
  std::vector<std::string> help_pages_;
  std::unique_ptr<GameProgram> program_;
};

TEST_F(HeadlessProgramTest, APlayerStartsPlaysAnswersABoxAndClosesWithoutADisplay) {
  ASSERT_TRUE(program_->FormCreate());
  program_->ShowStartScreen();
  ASSERT_TRUE(program_->MenuPage().Showing);
  EXPECT_NE(window_.Title().find("Zolbrant"), std::string::npos);

  MoneyLedger ledger(program_->Session());
  program_->WatchGames(&ledger);
  ledger.Open();

  // PLAY on the menu screen, then Space for one game.
  ClickAfter(1000, 396, 223);
  std::int32_t games_before = 0;
  host_.PostAfter(
      1400, [this, &games_before] { games_before = program_->Session().Counters.GamesPlayed; });
  KeyAfter(1500, Key::Space);
  // Once that game is over, the Pause box; it is answered with Return, which must not start a
  // game, then the window is closed.
  bool box_seen = false;
  std::int64_t games_while_box_open = -1;
  host_.PostWhen([this, &ledger] { return ledger.Games() == 1 && Idle(); },
                 [this] { KeyAfter(500, Key::Pause); });
  host_.PostWhen([this] { return program_->Boxes().Current().has_value(); },
                 [this, &box_seen, &games_while_box_open] {
                   box_seen = true;
                   games_while_box_open = program_->Session().Counters.GamesPlayed;
                   KeyAfter(300, Key::Return);
                   host_.PostInputAfter(2000, InputEvent{InputEvent::Kind::CloseRequested});
                 });

  const std::int64_t started = host_.NowMs();
  program_->Run();
  ledger.Close();

  EXPECT_FALSE(program_->MenuPage().Showing);
  EXPECT_TRUE(box_seen);
  EXPECT_EQ(games_while_box_open, games_before + 1);
  EXPECT_EQ(program_->Session().Counters.GamesPlayed, games_before + 1);
  EXPECT_EQ(ledger.Games(), 1);
  // The ledger follows every credit from the first start's loan through the bet and the win.
  EXPECT_TRUE(ledger.Ok()) << ledger.Verdict();
  EXPECT_GT(ledger.TotalBet(), 0);
  // A spin is paced frame by frame on the virtual clock: seconds pass, none of them real.
  EXPECT_GT(host_.NowMs() - started, 3000);
  EXPECT_GT(program_->Window().Surfaces().FramesPresented(), 100);
  // The close saved the player's profile through the file system it was given.
  EXPECT_GT(files_.WriteCount(), 1);
  EXPECT_TRUE(window_.ErrorBoxes().empty());
}

TEST_F(HeadlessProgramTest, AGameFolderWithoutItsDefinitionIsToldInTheWindowsErrorBox) {
  ASSERT_TRUE(files_.RemoveFile(std::string(kGameFolder) + "/" + kGameDefinition));
  EXPECT_FALSE(program_->FormCreate());
  ASSERT_EQ(window_.ErrorBoxes().size(), 1U);
}

}  // namespace
}  // namespace zolbrant
