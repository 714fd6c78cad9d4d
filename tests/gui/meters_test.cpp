// The meter row on the main surface: background, button bar and the three meter texts.
#include "presentation/meters.h"
#include "engine/text_format.h"
#include "gui/screen_fixture.h"

namespace zolbrant::gui_test {
namespace {

TEST(MeterTexts, CreditsOrMoneyAsTheMetersAreSet) {
  GameSession s;
  s.Bet.LinesPlayed = 20;
  s.Bet.BetPerLine = 10;
  s.Meters.Credits = -12345;
  s.Machine.Denomination = Currency::FromRaw(200);
  struct Case {
    bool money;
    double win;
    MeterTexts want;
  } cases[] = {
      {false, 1234567, {"200", "1,234,567", "12,345"}},
      {false, 0, {"200", "0", "12,345"}},
      {true, 150, {"$4.00", "$3.00", "$246.90"}},
  };
  for (const Case& c : cases) {
    const MeterTexts got = FormatMeters(s.Meters, s.Bet, s.Machine, c.win, c.money);
    EXPECT_EQ(got.Bet, c.want.Bet);
    EXPECT_EQ(got.Win, c.want.Win);
    EXPECT_EQ(got.Credits, c.want.Credits);
  }
  s.Bet.BetPerLine = 1000;
  EXPECT_EQ(FormatMeters(s.Meters, s.Bet, s.Machine, 0, false).Bet, "20000")
      << "the bet is a plain integer";
}

class MetersTest : public ScreenTest {
 protected:
  // Left and right ends of the white text pixels in a row band of the main surface.
  static std::pair<int, int> WhiteSpan(const Pixels& p, int x0, int x1, int y0, int y1) {
    int first = -1;
    int last = -1;
    for (int x = x0; x < x1; ++x) {
      for (int y = y0; y < y1; ++y) {
        const Colour c = p.At(x, y);
        if (c.R > 200 && c.G > 200 && c.B > 200) {
          if (first < 0) first = x;
          last = x;
        }
      }
    }
    return {first, last};
  }
};

TEST_F(MetersTest, TheMetersSitOnTheBackgroundAtTheirPlaces) {
  session_.Meters.Credits = 12345;
  session_.Bet.BetPerLine = 10;
  session_.Activity.AutoplayActive = false;
  Screen().Context().Settings.ShowWinsInDollars = false;
  window_->DrawMeters(1000);
  const Pixels p = Read(Surface::Main);
  EXPECT_EQ(p.At(10, 10), kGameBackground);
  EXPECT_EQ(p.At(10, 520), BarColour(0));
  // 12 pt bold at 96 dpi: the texts start at their x and lie in the band from y 42.
  const FontSpec font{"Verdana", 12, true, false};
  for (auto [x, text, next] : {std::tuple{160, "200", 293}, std::tuple{293, "1,000", 495},
                               std::tuple{495, "12,345", 800}}) {
    const auto [first, last] = WhiteSpan(p, x - 10, next, 38, 66);
    const int width = Surfaces().MeasureText(font, text).x;
    EXPECT_GE(first, x) << text;
    EXPECT_LE(first, x + 3) << text;
    EXPECT_NEAR(last - first + 1, width, 4) << text;
  }
  // Nothing is written above or below the meter band.
  EXPECT_EQ(WhiteSpan(p, 0, 800, 70, 500).first, -1);
}

TEST_F(MetersTest, TheBarRestsOnItsAutoplayFrameWhileAutoplayRuns) {
  session_.Activity.AutoplayActive = true;
  window_->DrawMeters(0);
  EXPECT_EQ(Read(Surface::Main).At(10, 520), BarColour(5));
}

TEST_F(MetersTest, NothingIsDrawnWhileTheFlowerBonusHasTheScreen) {
  window_->DrawGameBackground();
  const Pixels before = Read(Surface::Main);
  session_.Activity.FlowerBonusRunning = true;
  session_.Meters.CurrentWin = 40;
  window_->DrawMeters(99999);
  EXPECT_EQ(Read(Surface::Main).Argb, before.Argb);
  session_.Activity.FlowerBonusRunning = false;
  window_->DrawMeters(0);
  EXPECT_EQ(session_.Meters.CurrentWin, 40) << "drawing the meters leaves the pending win alone";
}

}  // namespace
}  // namespace zolbrant::gui_test
