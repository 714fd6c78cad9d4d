/*
 * Checks the caption text built for the main window: FeatureLevelText turns a feature level into
 * band words, FeatureLevel works that level out from the session's game and feature counters, and
 * UpdateMainCap joins markers, best score, what is left to beat it and the level into one string.
 * SetUp switches to the plain text format before each test, since every expected string depends on
 * how numbers and money are written.
 */
#include "app/caption.h"

#include <gtest/gtest.h>

#include "engine/text_format.h"

namespace zolbrant::gui_test {
namespace {

class CaptionTest : public ::testing::Test {
 protected:
  // Runs before every test, so the format does not depend on what an earlier test set.
  void SetUp() override { SetTextFormat(TextFormat::Plain()); }
};

TEST_F(CaptionTest, FeatureLevelWordsChangeAtTheirBandEdges) {
  // Each band is checked at both of its edges, and -1 and 20001 fall outside all bands and give an
  // empty string.
  const std::vector<std::pair<std::int64_t, std::string>> cases = {
      {-1, ""},
      {0, "Very Low"},
      {10, "Very Low"},
      {11, "Low"},
      {30, "Low"},
      {31, "Low-Moderate"},
      {50, "Low-Moderate"},
      {51, "Moderate"},
      {60, "Moderate"},
      {61, "Moderate-High"},
      {71, "High"},
      {81, "High-Very High"},
      {91, "Very High-Excellent"},
      {100, "Very High-Excellent"},
      {101, "Excellent"},
      {140, "Excellent"},
      {141, "Excellent-Fantastic"},
      {181, "Fantastic"},
      {290, "Fantastic"},
      {291, "Due Immediately"},
      {20000, "Due Immediately"},
      {20001, ""},
  };
  for (const auto& [level, text] : cases) EXPECT_EQ(FeatureLevelText(level), text) << level;
}

TEST_F(CaptionTest, FeatureLevelComesOnlyAfterAFeature) {
  GameSession s;
  s.Counters.GamesPlayed = 100;
  // A hundred games with no feature awarded yet still give no level at all.
  EXPECT_FALSE(FeatureLevel(s).has_value());
  // Two features in 100 games, the last one 20 games ago: 2% x 25 games.
  s.Counters.FeaturesAwarded = 2;
  s.Counters.GamesAtLastFeature = 80;
  EXPECT_EQ(FeatureLevel(s), 50);
}

TEST_F(CaptionTest, CaptionShowsTheBestScoreAndTheFeatureProbability) {
  GameSession s;
  // At this denomination the 1,000 credits below show as $20.00 when the money form is asked for.
  s.Machine.Denomination = Currency::FromRaw(200);
  // Nothing won yet: the current win reaches 90% of a best score of nothing.
  EXPECT_EQ(UpdateMainCap(s, false, false), " ^]");

  s.Best.BestGameWin = 800;
  s.Best.BestFeatureWin = 1000;  // the larger one counts
  EXPECT_EQ(UpdateMainCap(s, false, false), "    [Current highscore: 1,000]");
  // The third argument switches the score from credits to dollars.
  EXPECT_EQ(UpdateMainCap(s, false, true), "    [Current highscore: $20.00]");
  s.Meters.CurrentWin = 900;
  // 900 won is 90% of the best score of 1,000, so the ^ marker comes back.
  EXPECT_EQ(UpdateMainCap(s, false, false), " ^   [Current highscore: 1,000]");
  // With the second argument set, the * marker takes the place of ^.
  EXPECT_EQ(UpdateMainCap(s, true, false), " *   [Current highscore: 1,000]");

  s.Meters.CurrentWin = 0;
  s.Counters.GamesPlayed = 100;
  s.Counters.FeaturesAwarded = 2;
  s.Counters.GamesAtLastFeature = 80;
  // The level of 50 from the counters falls in the 31..50 band, hence Low-Moderate.
  EXPECT_EQ(UpdateMainCap(s, false, false),
            "    [Current highscore: 1,000, Feature Probability: Low-Moderate]");
}

TEST_F(CaptionTest, DuringAFeatureCaptionShowsWhatIsNeededToBeatTheBestScore) {
  GameSession s;
  s.Machine.Denomination = Currency::FromRaw(200);
  s.Best.BestGameWin = 1000;
  s.Counters.GamesPlayed = 100;
  s.Counters.FeaturesAwarded = 2;
  // The last feature came on the latest game, and InFeature adds the $ marker.
  s.Counters.GamesAtLastFeature = 100;
  s.Activity.InFeature = true;
  s.Meters.CurrentWin = 400;
  // 1,000 - 400 gives 600 credits still needed and 400 / 1,000 gives 40%; in dollars 600 credits
  // are $12.00.
  EXPECT_EQ(UpdateMainCap(s, false, false),
            " $    [Current highscore: 1,000, Credits to beat HighScore: 600 40%]");
  EXPECT_EQ(UpdateMainCap(s, false, true),
            " $    [Current highscore: $20.00, Dollars to beat HighScore: $12.00 40%]");
  // With no best score there is nothing to beat.
  s.Best.BestGameWin = 0;
  EXPECT_EQ(UpdateMainCap(s, false, false), " ^$ ]");
}

}  // namespace
}  // namespace zolbrant::gui_test
