/*
 * Builds the text for the window caption: the title, a feature level worked out from the session's
 * counters, the band word for that level, and the marks and amounts about the best score.
 * FeatureLevel feeds both FeatureLevelText and UpdateMainCap. All of these only read the session.
 */
#include "app/caption.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/text_format.h"

namespace zolbrant {
namespace {

struct LevelBand {
  std::int64_t Top;  // highest level of the band
  const char* Text;
};

// Bands rise in order, and the first band whose Top is at least the level gives the word. For
// example, 55 falls past 50 and within 60, so it reads "Moderate"; exactly 10 reads "Very Low".
constexpr std::array<LevelBand, 12> kLevelBands = {{
    {10, "Very Low"},
    {30, "Low"},
    {50, "Low-Moderate"},
    {60, "Moderate"},
    {70, "Moderate-High"},
    {80, "High"},
    {90, "High-Very High"},
    {100, "Very High-Excellent"},
    {140, "Excellent"},
    {180, "Excellent-Fantastic"},
    {290, "Fantastic"},
    {20000, "Due Immediately"},
}};

}  // namespace

std::string ApplicationTitle(const GameSession& session) {
  return "Quorvex \xC2\xAE: " + session.Machine.GameName;
}

std::optional<std::int64_t> FeatureLevel(const GameSession& session) {
  // A value of GamesAtLastFeature at or below 0 means no feature has been counted yet, and the
  // GamesPlayed check keeps the division below from dividing by zero.
  if (session.Counters.GamesAtLastFeature <= 0 || session.Counters.GamesPlayed <= 0)
    return std::nullopt;
  // Worked example: 4 features in 400 games, the last at game 350, gives a rate of 0.01 and 0.01 *
  // (400 - 350 + 5) * 100 = 55.
  const double rate =
      static_cast<double>(session.Counters.FeaturesAwarded) / session.Counters.GamesPlayed;
  const double due = rate *
                     (static_cast<double>(session.Counters.GamesPlayed) -
                      session.Counters.GamesAtLastFeature + 5) *
                     100;
  return std::llround(due);
}

std::string FeatureLevelText(std::int64_t level) {
  if (level < 0) return {};
  for (const LevelBand& band : kLevelBands) {
    if (level <= band.Top) return band.Text;
  }
  return {};
}

std::string UpdateMainCap(const GameSession& session, bool high_score_item_shown,
                          bool wins_in_money) {
  const double best = std::max(session.Best.BestGameWin, session.Best.BestFeatureWin);
  const double win = session.Meters.CurrentWin;
  const double credit = session.Machine.Denomination.ToDouble();
  std::string caption = " ";
  // The caret marks a win that has reached 90% of the best score. It is only shown while no
  // high-score item is shown.
  if (!high_score_item_shown && win >= 0.9 * best) caption += "^";
  if (high_score_item_shown) caption += "*";
  if (session.Activity.InFeature) caption += "$ ";
  if (best > 0) {
    caption += "   [Current highscore: ";
    // Scores are held in credits, so the money form multiplies them by the machine's denomination.
    caption += wins_in_money ? FormatValue("%-.2m", best * credit) : FormatValue("%-.0n", best);
  }
  if (const std::optional<std::int64_t> level = FeatureLevel(session)) {
    if (!session.Activity.InFeature) {
      caption += ", Feature Probability: " + FeatureLevelText(*level);
    } else if (best > 0) {
      // With no best score yet there is nothing to beat (and no share of it to show).
      const std::string share = FormatValue("%-.0n", win / best * 100) + "%";
      caption +=
          wins_in_money
              ? ", Dollars to beat HighScore: " + FormatValue("%-.2m", (best - win) * credit) +
                    " " + share
              : ", Credits to beat HighScore: " + FormatValue("%-.0n", best - win) + " " + share;
    }
  }
  caption += "]";
  return caption;
}

}  // namespace zolbrant
