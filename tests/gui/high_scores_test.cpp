// The high scores as a player meets them: a new best win shows the "H" sign, F8 shows the top
// ten, and S sends the best win to a ranking server started on this machine.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "gui/play_fixture.h"
#include "scores/ranking_account.h"
#include "scores/score_sender.h"
#include "support/child_process.h"

namespace zolbrant::gui_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class HighScoresTest : public PlayTest {
 protected:
  // Every box from now on as caption|text; each is answered with the next typed text (input
  // boxes) and Enter.
  void WatchBoxes() {
    AtEveryFrame([this] {
      const auto box = Program().Boxes().Current();
      if (!box) {
        answered_ = false;
        return false;
      }
      if (answered_) return false;
      answered_ = true;
      boxes_.push_back(box->Text);
      if (box->Input && !typed_.empty()) {
        PushText(typed_.front().c_str());
        typed_.erase(typed_.begin());
      }
      PushKey(SDLK_RETURN);
      return false;
    });
  }

  // A base-game win that beats every best win so far, judged as a game judges it.
  void WinNewBest(double win) {
    Session().Meters.CurrentWin = win;
    Program().Cycle().CheckBestWins();
  }

  bool HasMenu(const std::string& caption) {
    for (const Menu& menu : Program().Menu().Menus())
      if (menu.Caption == caption) return true;
    return false;
  }

  std::vector<std::string> boxes_;
  std::vector<std::string> typed_;
  bool answered_ = false;
};

TEST_F(HighScoresTest, ANewBestShowsTheSignAndTheTopTenShowsIt) {
  ASSERT_TRUE(Start());
  EnterGame();
  EXPECT_FALSE(HasMenu("H"));
  WinNewBest(250000);
  EXPECT_TRUE(Program().Window().NewBestShown());
  EXPECT_TRUE(HasMenu("H"));
  EXPECT_THAT(Program().Caption(), HasSubstr(" *"));
  EXPECT_EQ(Program().HighScores()->Entries[1].Win, 250000);
  EXPECT_TRUE(Program().HighScores()->IsMarked(1));

  Session().Activity.SpinInProgress = true;  // not during a game
  PushKey(SDLK_F8);
  Pump();
  EXPECT_FALSE(Program().TopTenShown());
  Session().Activity.SpinInProgress = false;

  const int games = Session().Counters.GamesPlayed;
  PushKey(SDLK_F8);
  Pump();
  ASSERT_TRUE(Program().TopTenShown());
  EXPECT_FALSE(Program().Window().Surfaces().ReelWindowVisible());
  ClickMain(600, 300);  // any click goes back, and does nothing else
  Pump();
  EXPECT_FALSE(Program().TopTenShown());
  EXPECT_TRUE(Program().Window().Screen().GameScreenShown());
  EXPECT_EQ(Session().Counters.GamesPlayed, games);

  PushKey(SDLK_F8);  // F2 over the top ten: the menu screen takes its place
  PushKey(SDLK_F2);
  Pump();
  EXPECT_FALSE(Program().TopTenShown());
  EXPECT_TRUE(Program().MenuPage().Showing);
}

TEST_F(HighScoresTest, SendingDuringASpinOnlyAsksToWait) {
  ASSERT_TRUE(Start());
  EnterGame();
  WatchBoxes();
  WinNewBest(5000);
  Session().Activity.SpinInProgress = true;
  PushKey(SDLK_s);
  Pump();
  Session().Activity.SpinInProgress = false;
  EXPECT_THAT(boxes_, ElementsAre(std::string(kWaitForGameMessage)));
  EXPECT_TRUE(Program().ScoreSendingEnabled());
  EXPECT_TRUE(Program().Window().NewBestShown());
}

TEST_F(HighScoresTest, TheBestWinGoesToALocalServerAndItsReplyIsShown) {
  int port = 0;
  const auto server =
      test_data::StartRankingServer(std::string(ZOLBRANT_BINARY_DIR) + "/tools/zolbrant-rankings",
                                    (folder_ / "rankings.db").string(), port);
  ASSERT_GT(port, 0);
  std::ofstream(folder_ / "ranking.cfg") << "host=127.0.0.1:" << port << "\n";
  ASSERT_TRUE(Start());
  EnterGame();
  WatchBoxes();
  WinNewBest(5000);
  typed_ = {"has space", "anna"};
  PushKey(SDLK_s);
  Pump();
  EXPECT_FALSE(Program().ScoreSendingEnabled());  // the request is out; the window goes on
  for (int n = 0; n < 100 && !Program().ScoreSendingEnabled(); ++n) {
    Program().Host().PumpMessages(true);
  }
  EXPECT_THAT(boxes_,
              ElementsAre(std::string(kAccountCodePrompt), std::string(kAccountCodeRuleMessage),
                          std::string(kAccountCodePrompt),
                          "Congratulations! Your score of 5000 is ranked number 1 in this "
                          "season's rankings (1 player)."));
  EXPECT_FALSE(Program().Window().NewBestShown());
  EXPECT_FALSE(HasMenu("H"));
  EXPECT_THAT(Program().Caption(), Not(HasSubstr(" *")));
  EXPECT_EQ(server->Stop(SIGTERM), 0);
}

}  // namespace
}  // namespace zolbrant::gui_test
