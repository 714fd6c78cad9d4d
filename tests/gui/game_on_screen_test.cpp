// Whole games on the real window: the game cycle on a virtual clock draws through the main
// window, and the player sees the window the game evaluated.
#include <functional>
#include <vector>

#include "bonus/zolbrant_cycle.h"
#include "engine/game_services.h"
#include "platform/sound_player.h"
#include "gui/screen_fixture.h"
#include "platform/headless/virtual_host.h"

namespace zolbrant::gui_test {
namespace {

class GameOnScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    session_.Meters.Credits = 100000;
    session_.Rng.Seed(20240601);
    cycle_ =
        std::make_unique<ZolbrantCycle>(session_, clock_, *window_, sound_, services_, gamble_);
    window_->AttachCycle(cycle_.get());
  }
  void TearDown() override {
    window_->AttachCycle(nullptr);
    cycle_.reset();
    ScreenTest::TearDown();
  }

  // Frames presented at every pump while the reels move.
  std::vector<std::int64_t> WatchSpin() {
    std::vector<std::int64_t> frames;
    watch_ = [this, &frames] {
      if (!cycle_->ReelsMoving()) return;
      frames.push_back(Surfaces().FramesPresented());
      // Once per pump: the next pump, not this one, looks again.
      const std::int64_t pump = clock_.Pumps();
      clock_.PostWhen([this, pump] { return clock_.Pumps() > pump; }, watch_);
    };
    clock_.PostWhen([this] { return cycle_->ReelsMoving(); }, watch_);
    cycle_->Prestartgame();
    // Let the count-up and anything else the game left running finish.
    while (clock_.TimerEnabled(GameTimer::Pay)) clock_.PumpMessages(true);
    return frames;
  }

  void ExpectCellsShowTheWindow() {
    const Pixels reel = Read(Surface::Reel);
    for (int cell = 1; cell <= 15; ++cell) {
      const Point m = CellMiddle(cell);
      const int symbol = session_.Reels.WindowSymbols[static_cast<std::size_t>(cell)];
      const Colour shown = reel.At(m.x + 60, m.y + 60);  // a corner no highlight reaches
      // A won cell may be showing the highlight frame; a wild or scatter an animation frame.
      if (symbol == kWildcard || symbol == kScatter) {
        EXPECT_EQ(shown.R, SymbolColour(symbol).R) << "cell " << cell;
      } else if (shown != kFlasherGold) {
        EXPECT_EQ(shown, SymbolColour(symbol)) << "cell " << cell;
      }
    }
  }

  VirtualHost clock_;
  NullSoundPlayer sound_;
  GameServices services_;
  GambleHooks gamble_;
  std::unique_ptr<ZolbrantCycle> cycle_;
  std::function<void()> watch_;
};

TEST_F(GameOnScreenTest, AfterEachSpinEveryCellShowsTheSymbolTheGameEvaluated) {
  session_.Options.ReelSpeed = 2;
  for (int game = 0; game < 2; ++game) {
    const std::vector<std::int64_t> frames = WatchSpin();
    ASSERT_GT(frames.size(), 100u);
    EXPECT_GT(frames.back() - frames.front(), 50) << "the spin is animated";
    EXPECT_TRUE(Surfaces().ReelWindowVisible());
    ExpectCellsShowTheWindow();
  }
  EXPECT_EQ(session_.Counters.GamesPlayed, 2);
}

TEST_F(GameOnScreenTest, InUltrafastModeNothingIsPresentedWhileTheReelsMove) {
  session_.Options.UltrafastMode = true;
  session_.Options.WinCounterOn = false;
  const std::vector<std::int64_t> frames = WatchSpin();
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames.front(), frames.back());
  ExpectCellsShowTheWindow();
}

}  // namespace
}  // namespace zolbrant::gui_test
