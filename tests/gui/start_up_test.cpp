// Start-up of the whole game, and what it leaves behind.
#include <gmock/gmock.h>

#include <filesystem>

#include "app/caption.h"
#include "gui/play_fixture.h"
#include "persistence/game_definition.h"

namespace zolbrant::gui_test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// ElementsAre with one Pair requires exactly one start-up error, given as its message and its box
// caption.
TEST_F(PlayTest, ADamagedGameDefinitionStopsTheStartWithItsBox) {
  std::filesystem::remove(folder_ / "465E42A5-F183-83F5-FC6E-7BF1F4BE7355-gres.txt");
  EXPECT_FALSE(Start());
  EXPECT_THAT(startup_errors_, ElementsAre(Pair(kGameDefDamagedMessage, "Zolbrant")));
}

TEST_F(PlayTest, AMissingGameFolderIsToldAsMissingNotDamaged) {
  // Removing the whole folder must give the missing-folder message naming the path, not the
  // damaged-definition one.
  std::filesystem::remove_all(folder_);
  EXPECT_FALSE(Start());
  EXPECT_THAT(startup_errors_,
              ElementsAre(Pair(GameFolderMissingMessage(folder_.string()), "Zolbrant")));
}

TEST_F(PlayTest, AFirstStartOpensOnTheMenuScreenWithTheGamesTitle) {
  ASSERT_TRUE(Start());
  EXPECT_TRUE(startup_errors_.empty());
  EXPECT_TRUE(Program().MenuPage().Showing);
  EXPECT_FALSE(Program().Window().Surfaces().ReelWindowVisible());
  const std::string title = SDL_GetWindowTitle(SdlWindow().Window());
  // rfind from position 0 can match only at the start, so this checks the title's prefix; the full
  // title must also equal the program's own caption.
  EXPECT_EQ(title.rfind("Quorvex \xC2\xAE: Zolbrant", 0), 0U) << title;
  EXPECT_EQ(title, Program().Caption());
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "Screenshots"));
  EXPECT_EQ(Session().Machine.ReelStepPixels, 18);
  EXPECT_GT(Session().Pays.WinComboCount, 0);
}

// A logout or SIGTERM reaches the game as a quit event, however early it comes.
TEST_F(PlayTest, AQuitDuringStartUpEndsTheProgramCleanly) {
  // The quit is queued before the program is set up, so it is already waiting when start-up first
  // reads events; the run must still return 0 and report no errors.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  DesktopHost host;
  EXPECT_EQ(RunGameProgram(host, Setup(host)), 0);
  EXPECT_TRUE(startup_errors_.empty());
}

}  // namespace
}  // namespace zolbrant::gui_test
