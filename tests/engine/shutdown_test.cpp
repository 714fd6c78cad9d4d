/*
 * Checks that FormClose, called while a spin, free-game feature and autoplay are all under way,
 * adds the uncollected win to credits and to the win/loss counters before the profile-save step
 * runs, then clears the activity flags and remaining free games, switches off the Pay, Flash and
 * Wait timers and runs the restore step after the save. A second test passes a host whose every
 * call throws, a save step that throws QuitRequested, and then a null host with empty steps, and
 * expects the session to be settled in each case.
 */
#include "engine/shutdown.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/virtual_host.h"

namespace zolbrant {
namespace {

// Builds the state a window close can interrupt: 1000 credits, a 500 win not yet collected, and
// seven free games left with the spin, feature and autoplay flags set. Both tests start from it.
GameSession MidFeatureSession() {
  GameSession s;
  s.Meters.Credits = 1000;
  s.Meters.CurrentWin = 500;
  s.Activity.SpinInProgress = true;
  s.Activity.InFeature = true;
  s.Activity.AutoplayActive = true;
  s.Feature.FreeGamesRemaining = 7;
  return s;
}

TEST(FormClose, CreditsTheUncollectedWinBeforeTheProfileIsSavedAndStopsEverything) {
  GameSession s = MidFeatureSession();
  VirtualHost host;
  int pay_calls = 0;
  host.SetTimerHandler(GameTimer::Pay, [&] { ++pay_calls; });
  for (const auto t : {GameTimer::Pay, GameTimer::Flash, GameTimer::Wait}) {
    host.SetTimerInterval(t, 40);
    host.EnableTimer(t, true);
  }
  // HistoryWinLoss starts at -200 so the expected 300 shows the 500 win being added. DisplayedWin
  // is set below CurrentWin, as if the meter were still counting, so the test can check it is left
  // untouched.
  s.Counters.HistoryWinLoss = -200;
  s.Meters.DisplayedWin = 300;  // counting up
  std::vector<std::string> order;
  GameSession saved;
  CloseSteps steps;
  steps.SaveProfile = [&] {
    order.push_back("save");
    // Copying the whole session inside the save step captures it at the moment of saving, which is
    // how the test tells what was settled before the save from what changed after it.
    saved = s;
  };
  steps.StopMusicAndRestoreDisplay = [&] { order.push_back("restore"); };

  FormClose(s, &host, steps);

  // 1000 credits plus the 500 win gives 1500. SessionWinLoss, starting at 0, becomes 500.
  EXPECT_EQ(saved.Meters.Credits, 1500);
  EXPECT_EQ(saved.Counters.HistoryWinLoss, 300) << "the statistics agree with the credits";
  EXPECT_EQ(saved.Counters.SessionWinLoss, 500);
  EXPECT_EQ(saved.Meters.CurrentWin, 0) << "collected: a restart must not pay it again";
  EXPECT_EQ(saved.Feature.FreeGamesRemaining, 7) << "kept for the next start";
  EXPECT_EQ(s.Meters.DisplayedWin, 300) << "the win meter shows what it showed";
  EXPECT_EQ(order, (std::vector<std::string>{"save", "restore"}));
  EXPECT_TRUE(s.Activity.AppClosing);
  EXPECT_FALSE(s.Activity.SpinInProgress);
  EXPECT_FALSE(s.Activity.InFeature);
  EXPECT_FALSE(s.Activity.AutoplayActive);
  // The saved copy still holds 7 free games but the live session reads 0, so the count is cleared
  // only after the save step has run.
  EXPECT_EQ(s.Feature.FreeGamesRemaining, 0);
  for (const auto t : {GameTimer::Pay, GameTimer::Flash, GameTimer::Wait})
    EXPECT_FALSE(host.TimerEnabled(t));
  // Released handlers never run again, even if something switches the timer back on.
  host.EnableTimer(GameTimer::Pay, true);
  // Posting input 100 ms ahead gives the blocking pump something to wait for, so virtual time
  // moves past two 40 ms Pay intervals while Pay is enabled.
  host.PostAfter(100, [] {});
  host.PumpMessages(true);
  EXPECT_EQ(pay_calls, 0);
}

// Every call fails, as a window that is already half torn down might.
class BrokenHost final : public Host {
 public:
  std::int64_t NowMs() const override { throw std::runtime_error("gone"); }
  LocalTime LocalNow() const override { throw std::runtime_error("gone"); }
  std::uint64_t ClockSeed() const override { throw std::runtime_error("gone"); }
  void Sleep(int) override { throw std::runtime_error("gone"); }
  void SetTimerHandler(GameTimer, std::function<void()>) override {
    throw std::runtime_error("gone");
  }
  void SetTimerInterval(GameTimer, int) override { throw std::runtime_error("gone"); }
  void EnableTimer(GameTimer, bool) override { throw std::runtime_error("gone"); }
  bool TimerEnabled(GameTimer) const override { throw std::runtime_error("gone"); }
  void PumpMessages(bool) override { throw QuitRequested(); }
};

TEST(FormClose, AFailingStepDoesNotKeepTheOthersFromRunning) {
  GameSession s = MidFeatureSession();
  BrokenHost host;
  bool restored = false;
  CloseSteps steps;
  steps.SaveProfile = [] { throw QuitRequested(); };
  steps.StopMusicAndRestoreDisplay = [&] { restored = true; };

  // Every host call throws, and the save step throws QuitRequested. FormClose must absorb all of
  // them and still settle credits to 1500, clear the free games and call the restore step.
  EXPECT_NO_THROW(FormClose(s, &host, steps));
  EXPECT_EQ(s.Meters.Credits, 1500);
  EXPECT_EQ(s.Feature.FreeGamesRemaining, 0);
  EXPECT_TRUE(restored);

  // Without a host and without steps the state is still settled.
  GameSession bare = MidFeatureSession();
  // A null host and default-constructed CloseSteps with no callables are accepted.
  FormClose(bare, nullptr, CloseSteps{});
  EXPECT_EQ(bare.Meters.Credits, 1500);
  EXPECT_TRUE(bare.Activity.AppClosing);
}

}  // namespace
}  // namespace zolbrant
