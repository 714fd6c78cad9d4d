#pragma once
#include <cstdint>
#include <string_view>

namespace zolbrant {

// A title's own feature events, run by the game cycle at fixed points of a game. The engine owns
// this interface and the title's bonus, a layer above it, implements it.
class FeatureEvents {
 public:
  virtual ~FeatureEvents() = default;

  // Three or more Scatters in a paid game.
  virtual void StartFreeGames() = 0;
  // Free games a quit or a crash interrupted, played as the rest of the same feature.
  virtual void ResumeFreeGames() = 0;
  // Counts `count` awarded games up on the feature caption, one game per step.
  virtual void CountUpAward(std::int32_t count, std::string_view suffix,
                            std::string_view soundName) = 0;
  // After each free game: the title's effects on the window the game left.
  virtual void AfterFreeGame() = 0;
  // After a spin inside the feature, while neither flower games nor the flower bonus run.
  virtual void CheckFlowerBonus() = 0;
  virtual bool FlowerGamesRunning() const = 0;
  virtual bool FlowerBonusRunning() const = 0;
  // The meter row showing `shownWin` as the win, unless the feature has the screen.
  virtual void DrawMeters(double shownWin) = 0;
};

}  // namespace zolbrant
