/*
 * Drives the card double-up of TGamble through the real ZolbrantCycle on a VirtualHost. Recording
 * presenter, sound, services and card view let each test read back what was shown, played and
 * saved. The tests check the payouts, when a gamble is refused, that nothing else starts while a
 * card is settled, the layout and history helpers, the automatic double-up after a free-game
 * trigger with its long-run return, and that quitting keeps a drawn result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bonus/zolbrant_cycle.h"
#include "engine/cycle_fixture.h"
#include "gamble/gamble.h"
#include "platform/headless/memory_file_system.h"

namespace zolbrant::testing {
namespace {

// Records instead of painting: the stake and gambles won on each card screen, each outcome and
// each drawn suit. The 703x384 surface and the 60 from PrepareCardPictures feed the card layout
// that Click aims at.
class RecordingCardView final : public CardGambleView {
 public:
  std::vector<double> ScreenWins;  // the stake of every card screen shown
  std::vector<std::int32_t> ScreenGamblesWon;
  std::vector<bool> Outcomes;  // true "GAMBLE WON!"
  std::vector<std::int32_t> DrawnCards;

  std::int32_t SurfaceWidth() override { return 703; }
  std::int32_t SurfaceHeight() override { return 384; }
  std::int32_t PrepareCardPictures() override { return 60; }
  void Blank() override {}
  void ShowCardScreen(const CardScreenContent& content) override {
    ScreenWins.push_back(content.Win);
    ScreenGamblesWon.push_back(content.GamblesWon);
  }
  void DrawCardHistory(const CardLayout&, const std::string&) override {}
  void DrawDrawnCard(const CardLayout&, std::int32_t suit) override { DrawnCards.push_back(suit); }
  void ShowCardOutcome(const CardLayout&, bool won) override { Outcomes.push_back(won); }
};

// The real game cycle with the gamble on the virtual host.
struct GambleFixture {
  GameSession session;
  VirtualHost host;
  RecordingPresenter screen;
  RecordingSound sound;
  RecordingServices services{session};
  MemoryFileSystem files;  // without the game folder: the record file goes nowhere
  // The gamble shares the session with the cycle and writes its record through the memory file
  // system.
  TGamble gamble{session, files};
  RecordingCardView view;
  std::deque<Window> windows;
  std::unique_ptr<GameCycle> cycle;

  GambleFixture() {
    session.GameFolder = "/nonexistent-zolbrant-folder/game";
    session.Options.SoundsOn = true;
    session.Rng.Seed(7);
    EnterPayLines(session.Pays, session.Machine);
    ActivateAllPaylines(session.Pays);
    for (int reel = 1; reel <= kMaxReels; ++reel)
      session.Reels.ReelStates[reel].Position = 10 * reel;
    GameCycle::Options options;
    // Each game lays out the next queued window, or a losing one when the queue is empty. During
    // flower games the strips are left as they are.
    options.LayOutStrips = [this](GameSession& s) {
      if (s.Activity.FlowerGamesRunning) return;
      Window next = kLosingWindow;
      if (!windows.empty()) {
        next = windows.front();
        windows.pop_front();
      }
      LandWindow(s, next);
    };
    cycle =
        std::make_unique<ZolbrantCycle>(session, host, screen, sound, services, gamble, options);
    // Connect needs the cycle, so it must come after the cycle is built.
    gamble.Connect(*cycle, view);
  }

  // Seeds the generator so that the next card drawn is `suit`.
  void NextSuit(std::int32_t suit) {
    // Tries seeds upward until a fresh generator's first RandInt(4) equals the wanted suit. This
    // relies on the gamble drawing its card with the next RandInt(4) from session.Rng.
    for (std::uint64_t seed = 1;; ++seed) {
      Random probe(seed);
      if (probe.RandInt(4) == suit) {
        session.Rng.Seed(seed);
        return;
      }
    }
  }
  // Clicks the middle of a pick's card.
  void Click(std::int32_t pick) {
    const CardArea& a = gamble.Layout.Areas[static_cast<std::size_t>(pick)];
    // Integer midpoint of the area, in surface coordinates, which is what HandleClick takes.
    gamble.HandleClick((a.X1 + a.X2) / 2, (a.Y1 + a.Y2) / 2);
  }
  bool Played(const std::string& name) const {
    return std::count(sound.Played.begin(), sound.Played.end(), name) > 0;
  }
};

// A suit constant serves as a suit pick, and kPickRed and kPickBlack are the colour picks. From a
// stake of 10, a right colour gives 20, a right suit 40 and any wrong pick 0.
TEST(CardGambleTest, ColourDoublesSuitQuadruplesAWrongPickLoses) {
  struct Case {
    std::int32_t pick;
    std::int32_t drawn;
    double win;  // after the card, from 10
  };
  const Case cases[] = {
      {kPickBlack, kSpades, 20}, {kPickBlack, kClubs, 20}, {kPickBlack, kHearts, 0},
      {kPickRed, kDiamonds, 20}, {kPickRed, kHearts, 20},  {kPickRed, kClubs, 0},
      {kHearts, kHearts, 40},    {kSpades, kSpades, 40},   {kClubs, kSpades, 0},
      {kDiamonds, kHearts, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pick " + std::to_string(c.pick) + " drawn " + std::to_string(c.drawn));
    GambleFixture f;
    f.session.Meters.CurrentWin = 10;
    f.session.Meters.Credits = 1000;
    // Opening the gamble already marks the win as gambled; the card is drawn only on the click.
    ASSERT_TRUE(f.gamble.ButtonDoubleUpClick());
    EXPECT_TRUE(f.gamble.WinGambled);
    f.NextSuit(c.drawn);
    f.Click(c.pick);
    EXPECT_EQ(f.session.Meters.CurrentWin, c.win);
    EXPECT_EQ(f.session.Meters.DisplayedWin, c.win);
    // Credits stay unchanged because the gambled amount lives only in CurrentWin until it is
    // collected.
    EXPECT_EQ(f.session.Meters.Credits, 1000);
    // The history stores each drawn suit as a digit, newest first.
    EXPECT_EQ(f.session.Profile.GambleHistory.front(), static_cast<char>('0' + c.drawn));
    EXPECT_EQ(f.view.DrawnCards, std::vector<std::int32_t>{c.drawn});
    EXPECT_TRUE(f.Played("Spin"));
    EXPECT_FALSE(f.session.Activity.GambleActive);
    if (c.win > 0) {
      // The new amount is offered again.
      EXPECT_EQ(f.view.Outcomes, std::vector<bool>{true});
      EXPECT_TRUE(f.Played("Congrats"));
      EXPECT_TRUE(f.gamble.AcceptsClicks());
      EXPECT_EQ(f.view.ScreenWins.back(), c.win);
      EXPECT_EQ(f.view.ScreenGamblesWon.back(), 1);
      // Only a won card checks the best wins; a lost one never does.
      EXPECT_EQ(f.services.BestWinChecks, 1);
    } else {
      EXPECT_EQ(f.view.Outcomes, std::vector<bool>{false});
      EXPECT_TRUE(f.Played("Bounce"));
      EXPECT_FALSE(f.gamble.Active);
      EXPECT_EQ(f.services.BestWinChecks, 0);
    }
    // The profile holds the result at once.
    EXPECT_GE(f.services.ProfileSaves, 1);
  }
}

TEST(CardGambleTest, ThreeSuitsInARowAndOnlyTheFirstChecksTheBestWins) {
  GambleFixture f;
  f.session.Meters.CurrentWin = 10;
  ASSERT_TRUE(f.gamble.ButtonDoubleUpClick());
  for (std::int32_t suit : {kHearts, kClubs, kDiamonds}) {
    f.NextSuit(suit);
    f.Click(suit);
  }
  // Each right suit pick quadruples the stake: 10, 40, 160, 640. A card screen is shown for each
  // stake.
  EXPECT_EQ(f.session.Meters.CurrentWin, 640);
  EXPECT_EQ(f.gamble.GamblesWon, 3);
  EXPECT_EQ(f.services.BestWinChecks, 1);
  EXPECT_EQ(f.view.ScreenWins, (std::vector<double>{10, 40, 160, 640}));
  // The history is newest first, so the draws hearts, clubs, diamonds read in reverse.
  EXPECT_EQ(f.session.Profile.GambleHistory.substr(0, 3), "213");
}

TEST(CardGambleTest, GambleIsRefusedWhenTheWinCannotBeGambled) {
  struct Case {
    const char* name;
    std::function<void(GambleFixture&)> setup;
  };
  // Each case adds one condition to a win of 50 that could otherwise be gambled. Refusing must
  // show no new card screen and leave the win as it was. 3e10 is refused as too large.
  const Case cases[] = {
      {"no win", [](GambleFixture& f) { f.session.Meters.CurrentWin = 0; }},
      {"free games", [](GambleFixture& f) { f.session.Activity.InFeature = true; }},
      {"spin", [](GambleFixture& f) { f.session.Activity.SpinInProgress = true; }},
      {"card being settled", [](GambleFixture& f) { f.session.Activity.GambleActive = true; }},
      {"already gambled", [](GambleFixture& f) { f.gamble.WinGambled = true; }},
      {"gamble showing", [](GambleFixture& f) { ASSERT_TRUE(f.gamble.ButtonDoubleUpClick()); }},
      {"beyond the meter", [](GambleFixture& f) { f.session.Meters.CurrentWin = 3e10; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GambleFixture f;
    f.session.Meters.CurrentWin = 50;
    c.setup(f);
    const std::size_t screens = f.view.ScreenWins.size();
    const double win = f.session.Meters.CurrentWin;
    EXPECT_FALSE(f.gamble.ButtonDoubleUpClick());
    EXPECT_EQ(f.view.ScreenWins.size(), screens);
    EXPECT_EQ(f.session.Meters.CurrentWin, win);
  }
}

TEST(CardGambleTest, AWonWinIsKeptByTheNextGameAndALostOneAddsNothing) {
  for (const bool win : {true, false}) {
    SCOPED_TRACE(win ? "won" : "lost");
    GambleFixture f;
    f.session.Meters.Credits = 1000;
    f.session.Meters.CurrentWin = 100;
    ASSERT_TRUE(f.gamble.ButtonDoubleUpClick());
    f.NextSuit(kHearts);
    f.Click(win ? kPickRed : kPickBlack);
    // The next game collects CurrentWin into credits and bets 200. A won 100 has become 200,
    // giving 1000 + 200 - 200; a lost one adds nothing. It also clears the gamble's state.
    f.cycle->Prestartgame();
    EXPECT_EQ(f.session.Meters.Credits, 1000 + (win ? 200 : 0) - 200);  // the new game bets 200
    EXPECT_FALSE(f.gamble.WinGambled);
    EXPECT_FALSE(f.gamble.Active);
    EXPECT_FALSE(f.gamble.AcceptsClicks());
  }
}

TEST(CardGambleTest, NothingStartsWhileACardIsSettled) {
  GambleFixture f;
  f.session.Meters.Credits = 1000;
  f.session.Meters.CurrentWin = 100;
  ASSERT_TRUE(f.gamble.ButtonDoubleUpClick());
  f.NextSuit(kSpades);
  bool tried = false;
  // Half-way through the "GAMBLE WON!" pause: a spin, a second pick and a second gamble.
  f.host.PostAfter(500, [&] {
    tried = true;
    EXPECT_TRUE(f.session.Activity.GambleActive);
    f.cycle->Prestartgame();
    f.Click(kPickRed);
    EXPECT_FALSE(f.gamble.ButtonDoubleUpClick());
  });
  f.Click(kPickBlack);
  EXPECT_TRUE(tried);
  EXPECT_EQ(f.session.Counters.GamesPlayed, 0);
  EXPECT_EQ(f.session.Meters.Credits, 1000);
  EXPECT_EQ(f.session.Meters.CurrentWin, 200);
  EXPECT_EQ(f.view.DrawnCards.size(), 1u);
  // After the pause the doubled 200 is offered again.
  EXPECT_TRUE(f.gamble.AcceptsClicks());
}

TEST(CardGambleTest, ClicksOutsideTheCardsDoNothing) {
  GambleFixture f;
  f.session.Meters.CurrentWin = 10;
  ASSERT_TRUE(f.gamble.ButtonDoubleUpClick());
  const CardLayout& l = f.gamble.Layout;
  // A point on the card back, one left of the pick cards and one just right of the Hearts card all
  // miss.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{
           {l.Back.X + 10, l.Back.Y + 10}, {9, l.CenterY}, {l.Areas[kHearts].X2 + 1, l.CenterY}}) {
    f.gamble.HandleClick(x, y);
  }
  EXPECT_TRUE(f.view.DrawnCards.empty());
  // Both edges of a card answer.
  f.gamble.HandleClick(l.Areas[kPickRed].X2, l.Areas[kPickRed].Y1);
  EXPECT_EQ(f.view.DrawnCards.size(), 1u);
}

TEST(CardGambleTest, CardAreasSitWhereTheCardsAreDrawn) {
  // For a 703x384 surface and 60-pixel cards, the picks stack in 60-pixel rows at x 10..70 and the
  // suits at x 633..693, ten pixels in from each edge. The card back is 120 square, and the
  // fourteen 30-pixel history slots sit side by side along y 341, from x 141 to 531.
  const CardLayout l = ComputeCardLayout(703, 384, 60, 60);
  EXPECT_EQ(l.Areas[kHearts], (CardArea{633, 693, 72, 132}));
  EXPECT_EQ(l.Areas[kSpades], (CardArea{633, 693, 252, 312}));
  EXPECT_EQ(l.Areas[kPickRed], (CardArea{10, 70, 132, 192}));
  EXPECT_EQ(l.Areas[kPickBlack], (CardArea{10, 70, 192, 252}));
  EXPECT_EQ(l.Back, (CardRect{283, 133, 120, 120}));
  EXPECT_EQ(l.History[0], (CardRect{141, 341, 30, 30}));
  EXPECT_EQ(l.History[13], (CardRect{531, 341, 30, 30}));
}

TEST(CardGambleTest, HistoryKeepsTheLastFourteenDraws) {
  std::string history = "11111111111111";
  // CardHistoryFrame reads the digit at an index as a suit frame. A character that is not a suit
  // digit, or an index past the end, gives the card back.
  EXPECT_EQ(CardHistoryFrame(history, 13), kClubs);
  for (std::int32_t i = 0; i < 15; ++i) PushCardHistory(history, i % 4);
  // Of fifteen pushes, only the fourteen newest remain, newest first: the last push was 14 % 4 =
  // 2.
  EXPECT_EQ(history, "21032103210321");
  // A profile holding something else shows card backs there.
  EXPECT_EQ(CardHistoryFrame("7x", 0), kCardBackFrame);
  EXPECT_EQ(CardHistoryFrame("0", 5), kCardBackFrame);
}

// Three Scatters start the free games; the feature's win goes to the player's automatic pick.
TEST(CardGambleTest, AutomaticDoubleUpTakesTheFeatureWinWithEachPick) {
  // A pick of -1 turns the automatic double-up off. Picks from kPickBlack up are colours and pay
  // 2; lower picks are suits and pay 4.
  for (std::int32_t pick = -1; pick <= kLastPick; ++pick) {
    SCOPED_TRACE("pick " + std::to_string(pick));
    GambleFixture f;
    f.session.Meters.Credits = 100000;
    f.gamble.SetDoubleUpAutoPick(pick);
    // Three Scatters start the free games, whose win then gets exactly one automatic card.
    f.windows.push_back(WithScatters(3));
    f.cycle->Prestartgame();
    const auto label = [&](const char* text) {
      return std::count(f.screen.FeatureLabels.begin(), f.screen.FeatureLabels.end(), text) > 0;
    };
    if (pick < 0) {
      EXPECT_FALSE(label(kAutoDoubleUpRunning));
      EXPECT_TRUE(f.view.ScreenWins.empty());
      continue;
    }
    ASSERT_FALSE(f.view.ScreenWins.empty());
    ASSERT_EQ(f.view.DrawnCards.size(), 1u);
    const double stake = f.view.ScreenWins.front();
    ASSERT_GT(stake, 0);
    const std::int32_t drawn = f.view.DrawnCards.front();
    const bool red = drawn == kDiamonds || drawn == kHearts;
    const bool won = pick == kPickRed ? red : pick == kPickBlack ? !red : pick == drawn;
    EXPECT_EQ(f.view.Outcomes, std::vector<bool>{won});
    EXPECT_EQ(f.session.Meters.CurrentWin, won ? stake * (pick >= kPickBlack ? 2 : 4) : 0);
    EXPECT_TRUE(label(kAutoDoubleUpRunning));
    EXPECT_EQ(f.screen.FeatureLabels.back(), kAutoDoubleUpDone);
    EXPECT_FALSE(f.gamble.Active);
    // The player may still gamble what is left by hand.
    EXPECT_FALSE(f.gamble.WinGambled);
    // A kept win can still be gambled by hand, but a lost one leaves nothing, so the button
    // refuses.
    EXPECT_EQ(f.gamble.ButtonDoubleUpClick(), won);
  }
}

// A fair pick returns the stake on average: many automatic double-ups of 100 credits each.
TEST(CardGambleTest, LongSessionOfAutomaticDoubleUpsReturnsTheStake) {
  constexpr int kRounds = 40000;
  for (std::int32_t pick = 0; pick <= kLastPick; ++pick) {
    SCOPED_TRACE("pick " + std::to_string(pick));
    GambleFixture f;
    // Each pick gets its own seed, so the six runs draw different card sequences.
    f.session.Rng.Seed(1000 + static_cast<std::uint64_t>(pick));
    f.gamble.SetDoubleUpAutoPick(pick);
    double returned = 0;
    for (int i = 0; i < kRounds; ++i) {
      f.session.Meters.CurrentWin = 100;
      // Each call draws one card for the current 100 with the chosen pick and leaves the result in
      // CurrentWin.
      f.gamble.RunAutoGamble();
      returned += f.session.Meters.CurrentWin;
    }
    const double ratio = returned / (100.0 * kRounds);
    // Five standard errors: a colour pays 2 with odds 1/2, a suit 4 with odds 1/4.
    const double spread = (pick >= kPickBlack ? 1.0 : std::sqrt(3.0)) / std::sqrt(kRounds);
    EXPECT_NEAR(ratio, 1.0, 5 * spread);
  }
}

}  // namespace
}  // namespace zolbrant::testing

namespace zolbrant::testing {
namespace {

// Quitting while the result shows keeps the result: the profile saved it when the card was
// drawn.
TEST(CardGambleTest, QuittingWhileTheCardShowsKeepsItsResult) {
  for (const bool win : {true, false}) {
    SCOPED_TRACE(win ? "won" : "lost");
    GambleFixture f;
    f.session.Meters.CurrentWin = 100;
    ASSERT_TRUE(f.gamble.ButtonDoubleUpClick());
    f.NextSuit(kClubs);
    double saved = -1;
    // OnSave captures CurrentWin at every save, so the last save must already hold the drawn
    // result.
    f.services.OnSave = [&] { saved = f.session.Meters.CurrentWin; };
    // The quit comes 300 ms into the result pause, so QuitRequested escapes from the pump that the
    // click runs.
    f.host.PostAfter(300, [&] { f.host.RequestQuit(); });
    EXPECT_THROW(f.Click(win ? kPickBlack : kPickRed), QuitRequested);
    EXPECT_EQ(f.session.Meters.CurrentWin, win ? 200 : 0);
    EXPECT_EQ(saved, f.session.Meters.CurrentWin);
    // GambleActive is cleared even though the pause was cut short by the throw.
    EXPECT_FALSE(f.session.Activity.GambleActive);
  }
}

}  // namespace
}  // namespace zolbrant::testing
